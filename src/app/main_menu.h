#pragma once

#include <array>

class QAction;
class QActionGroup;
class QMainWindow;
class QMenu;
class QWidget;

// The main window's menu bar, in its order, with the captions, access letters, shortcuts
// and marks it has when the window is built. The window connects the commands.
struct MainMenu {
    QAction* browse = nullptr;           // "&Przeglądanie F2"
    QAction* test = nullptr;             // "&Test F3"
    QMenu* options = nullptr;            // "&Opcje"
    QMenu* sort = nullptr;               // "Sortuj bazę według"
    std::array<QAction*, 33> sortKeys{}; // by key 1..32
    QAction* statistics = nullptr;
    QAction* restoreWindows = nullptr;
    QActionGroup* difficultyGroup = nullptr;
    std::array<QAction*, 4> difficulty{}; // 1..3
    QAction* sound = nullptr;
    QAction* autoPhoto = nullptr;
    QActionGroup* mapGroup = nullptr;
    std::array<QAction*, 4> maps{}; // 1..3
    QAction* seaLevel = nullptr;
    QAction* about = nullptr;
    QAction* grade = nullptr; // "Ocena", hidden outside the test
    QAction* quit = nullptr;  // "&Koniec"
};

MainMenu BuildMainMenu(QMainWindow& window);

// The station table's pop-up menu with the sort commands, by key 1..32.
struct TablePopupMenu {
    QMenu* menu = nullptr;
    std::array<QAction*, 33> sortKeys{};
};
TablePopupMenu BuildTablePopupMenu(QWidget& owner);
