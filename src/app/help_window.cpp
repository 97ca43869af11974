#include "app/help_window.h"

#include "app/handbook.h"
#include "base/program_state.h"

#include <QApplication>
#include <QScreen>
#include <QShortcut>
#include <QTextBrowser>
#include <QVBoxLayout>

#include <algorithm>

namespace {

// What the window shows in place of a handbook it could not read.
QString ProblemPage(const std::string& problem) {
    return QStringLiteral("<h1>Pomoc</h1><p><b>Nie można pokazać podręcznika.</b></p><p>%1</p>")
        .arg(QString::fromStdString(problem).toHtmlEscaped());
}

} // namespace

// Above the other windows, as the chart windows are: opened in browse mode, it would otherwise
// lie under the chart window it is asked about.
HelpWindow::HelpWindow(const ProgramState& state)
    : QWidget(nullptr, Qt::Window | Qt::WindowStaysOnTopHint), state_(state),
      browser_(new QTextBrowser(this)) {
    setWindowTitle(QStringLiteral("Pomoc"));
    // Links inside the handbook move within it; a teacher's own handbook may also link to the
    // web, which opens in the web browser rather than in this window.
    browser_->setOpenExternalLinks(true);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(browser_);
    // Closed with Esc, as a dialog is: the pupil reads and goes back to work.
    auto* escape = new QShortcut(QKeySequence(Qt::Key_Escape), this);
    connect(escape, &QShortcut::activated, this, &QWidget::close);
}

void HelpWindow::open() {
    if (!isVisible()) {
        load();
        placeOnScreen();
    }
    setWindowState(windowState() & ~Qt::WindowMinimized);
    show();
    raise();
    activateWindow();
}

void HelpWindow::load() {
    // The folder it is in, the user's own or the shared one.
    const HandbookText handbook = ReadHandbook(state_.file(HandbookFileName).parent_path());
    browser_->setHtml(handbook.problem.empty() ? QString::fromUtf8(handbook.html)
                                               : ProblemPage(handbook.problem));
    browser_->moveCursor(QTextCursor::Start);
}

void HelpWindow::placeOnScreen() {
    if (placed_) return;
    placed_ = true;
    const QWidget* active = QApplication::activeWindow();
    const QScreen* screen = active ? active->screen() : QGuiApplication::primaryScreen();
    if (!screen) {
        resize(PreferredWidth, PreferredHeight);
        return;
    }
    const QRect area = screen->availableGeometry();
    const QSize size(std::min(PreferredWidth, area.width() * 9 / 10),
                     std::min(PreferredHeight, area.height() * 9 / 10));
    resize(size);
    move(area.center() - QPoint(size.width() / 2, size.height() / 2));
}
