#include "app/main_window.h"

#include "app/program_state.h"
#include "data/baza_load.h"
#include "data/options.h"

#include <QLabel>
#include <QMessageBox>

MainWindow::MainWindow(ProgramState& state, QWidget* parent)
    : QMainWindow(parent), state_(state), status_(new QLabel(this)) {
    setWindowTitle(QStringLiteral("Aurivel - Wendrow"));
    status_->setAlignment(Qt::AlignCenter);
    setCentralWidget(status_);
    resize(512, 256);

    state_.Tryb = 1;
    state_.Trudnosc = 1;
    state_.Dzwieki = 1;
    WczytajKonfiguracje(state_);

    LoadError error;
    if (WczytajBaze(state_, &error)) {
        status_->setText(tr("Wczytano stacji: %1").arg(state_.LiczbaStacji));
    } else {
        status_->setText(QString::fromStdString(error.message));
    }
    state_.NrStacji = 1;
}

QString MainWindow::statusText() const { return status_->text(); }
