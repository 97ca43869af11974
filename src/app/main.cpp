#include "app/main_window.h"
#include "app/program_state.h"

#include <QApplication>
#include <memory>

int main(int argc, char* argv[]) {
    QApplication app(argc, argv);
    auto state = std::make_unique<ProgramState>();
    MainWindow window(*state);
    window.show();
    return app.exec();
}
