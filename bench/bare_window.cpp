// The floor for start-up: a bare Qt window of the main window's first size, reporting when it
// has been drawn as the program's probe does.
#include "startup_report.h"

#include <QApplication>
#include <QEvent>
#include <QWidget>

namespace {

class BareWindow : public QWidget {
protected:
    bool event(QEvent* e) override {
        bool handled = QWidget::event(e);
        if (e->type() == QEvent::Paint && !shown_) {
            shown_ = true;
            QTimer::singleShot(0, this, ReportShownAndQuit);
        }
        return handled;
    }

private:
    bool shown_ = false;
};

} // namespace

int main(int argc, char* argv[]) {
    QApplication app(argc, argv);
    BareWindow window;
    window.resize(512, 256);
    window.show();
    return QApplication::exec();
}
