/*
 * Builds the main window's menu bar and the station table's pop-up menu as QActions, handing back
 * every action in a MainMenu or TablePopupMenu for the window to connect. Sort commands in both
 * menus are stored by key 1..32: eight fixed keys, then two twelve-month submenus made by
 * addMonths, with index 0 left null. Shortcuts are made application-wide. BuildMainMenu also adds
 * the actions to the window itself, so the keys of items in closed submenus still fire.
 */
#include "app/main_menu.h"

#include "widgets/radio_items.h"

#include <QActionGroup>
#include <QMainWindow>
#include <QMenu>
#include <QMenuBar>

namespace {

using Months = std::array<const char*, 12>;

const Months months = {"Styczeń", "Luty",     "Marzec",   "Kwiecień",    "Maj",      "Czerwiec",
                       "Lipiec",  "Sierpień", "Wrzesień", "Październik", "Listopad", "Grudzień"};

// The same months as two of the menus spell them.
Months withMonth(int month, const char* caption) {
    // Copies the shared names and replaces the given month (1..12) with the given caption; the
    // shared array is left untouched.
    Months spelled = months;
    spelled[static_cast<std::size_t>(month - 1)] = caption;
    return spelled;
}

// The main menu's keys work from every window of the program, as the pupil works in the
// map or the chart window as much as in the main one.
void setShortcut(QAction& action, const QKeySequence& shortcut) {
    // An empty sequence leaves the action as it was, so items without a key get no shortcut
    // context either.
    if (shortcut.isEmpty()) return;
    action.setShortcut(shortcut);
    action.setShortcutContext(Qt::ApplicationShortcut);
}

QAction* addItem(QMenu& menu, const char* caption, const QKeySequence& shortcut = {}) {
    QAction* action = menu.addAction(QString::fromUtf8(caption));
    setShortcut(*action, shortcut);
    return action;
}

void addMonths(QMenu& parent, const char* caption, const Months& names, int firstKey,
               std::array<QAction*, 33>& keys) {
    QMenu* submenu = parent.addMenu(QString::fromUtf8(caption));
    // Month m lands at firstKey + m. With firstKey 8 the months fill keys 9..20, and with 20 they
    // fill keys 21..32, so the array must hold index 32.
    for (int m = 1; m <= 12; ++m)
        keys[static_cast<std::size_t>(firstKey + m)] =
            addItem(*submenu, names[static_cast<std::size_t>(m - 1)]);
}

QAction* addRadio(QMenu& menu, QActionGroup& group, const char* caption,
                  const QKeySequence& shortcut = {}) {
    QAction* action = AddRadioItem(menu, group, QString::fromUtf8(caption));
    setShortcut(*action, shortcut);
    return action;
}

QAction* addCheck(QMenu& menu, const char* caption, bool checked) {
    QAction* action = addItem(menu, caption);
    action->setCheckable(true);
    action->setChecked(checked);
    return action;
}

QAction* addBarItem(QMenuBar& bar, const char* caption, const QKeySequence& shortcut = {}) {
    QAction* action = bar.addAction(QString::fromUtf8(caption));
    setShortcut(*action, shortcut);
    return action;
}

void buildSortMenu(QMenu& sort, MainMenu& m) {
    const char* captions[] = {"Nazw",
                              "Położenia",
                              "Szerokości geograficznej",
                              "Długości geograficznej",
                              "Wyspkości w m.n.p.m.",
                              "Średniej temperaury rocznej",
                              "Rocznej amplitudy temperatury",
                              "Sumy rocznej opadów"};
    for (int key = 1; key <= 8; ++key)
        m.sortKeys[static_cast<std::size_t>(key)] = addItem(
            sort, captions[key - 1], QKeySequence(Qt::CTRL | Qt::Key(Qt::Key_F1 + key - 1)));
    // Monthly temperatures take keys 9..20 and monthly precipitation takes 21..32.
    addMonths(sort, "Średniej temperatury miesięcznej", months, 8, m.sortKeys);
    addMonths(sort, "Miesięcznej sumy opadów", withMonth(10, "Pażdziernik"), 20, m.sortKeys);
}

} // namespace

MainMenu BuildMainMenu(QMainWindow& window) {
    MainMenu m;
    QMenuBar& bar = *window.menuBar();

    m.browse = addBarItem(bar, "&Przeglądanie F2", Qt::Key_F2);
    m.test = addBarItem(bar, "&Test F3", Qt::Key_F3);

    m.options = bar.addMenu(QStringLiteral("&Opcje"));
    m.sort = m.options->addMenu(QStringLiteral("Sortuj bazę według"));
    buildSortMenu(*m.sort, m);
    m.statistics = addItem(*m.options, "&Statystyka rozmieszczenia stacji");
    m.restoreWindows = addItem(*m.options, "Przywróć &domyślne położenie okien");

    QMenu* difficulty = m.options->addMenu(QStringLiteral("&Trudność testu..."));
    // QActionGroup is exclusive by Qt's default, so at most one of its checkable actions stays
    // checked. Parented to the window, it lives as long as the window.
    m.difficultyGroup = new QActionGroup(&window);
    m.difficulty[1] = addRadio(*difficulty, *m.difficultyGroup, "Ł&atwy - dydaktyczny");
    m.difficulty[2] = addRadio(*difficulty, *m.difficultyGroup, "&Losowy");
    m.difficulty[3] = addRadio(*difficulty, *m.difficultyGroup, "&Trudny");
    // The mark starts on item 1, matching FormCreate's default difficulty; checkDifficulty moves
    // it later.
    m.difficulty[1]->setChecked(true);

    m.sound = addCheck(*m.options, "Włączone &efekty dźwiękowe", true);
    m.autoPhoto = addCheck(*m.options, "&Automatyczna aktualizacja fotografii", false);

    QMenu* maps = m.options->addMenu(QStringLiteral("&Mapa..."));
    m.mapGroup = new QActionGroup(&window);
    m.maps[1] =
        addRadio(*maps, *m.mapGroup, "&Rozkład temperatur na powierzchni oceanów", Qt::Key_F6);
    m.maps[2] = addRadio(*maps, *m.mapGroup, "&Ogólnofizyczna", Qt::Key_F7);
    m.maps[3] = addRadio(*maps, *m.mapGroup, "Mapa użytkownika", Qt::Key_F8);
    // Map 1 is checked at start, and F6..F8 pick maps 1..3.
    m.maps[1]->setChecked(true);

    m.seaLevel = addCheck(*m.options, "Temperatury zredukowane do poziomu morza", false);
    m.about = addItem(*m.options, "&O autorze");

    m.grade = addBarItem(bar, "Ocena");
    // Hidden until showTestControls shows it for a test.
    m.grade->setVisible(false);
    m.quit = addBarItem(bar, "&Koniec");

    // Shortcuts of items inside closed menus work while the window is active.
    window.addActions(bar.actions());
    // bar.actions() holds only the bar's own items, so each sort item, sitting one or two submenus
    // deep, is added on its own; the null index 0 is skipped.
    for (QAction* action : m.sortKeys)
        if (action) window.addAction(action);
    // The map items are added likewise, since they carry F6..F8 but sit inside the "&Mapa..."
    // submenu.
    window.addActions(m.mapGroup->actions());
    return m;
}

TablePopupMenu BuildTablePopupMenu(QWidget& owner) {
    TablePopupMenu p;
    // Owned by the given widget, which deletes it along with itself.
    p.menu = new QMenu(&owner);
    const char* captions[] = {"Sortuj wg nazw",
                              "Sortuj wg położenia",
                              "Sortuj wg szerokości geograficznej",
                              "Sortuj wg długości geograficznej",
                              "Sortuj wg wysokości w m.n.p.m.",
                              "Sortuj wg średniej temperatury rocznej",
                              "Sortuj wg rocznej amplitudy temperatury",
                              "Sortuj wg rocznej sumy opadów"};
    for (int key = 1; key <= 8; ++key)
        p.sortKeys[static_cast<std::size_t>(key)] = addItem(*p.menu, captions[key - 1]);
    // The pop-up fills the same keys as the main menu's sort items, so one key means one sort
    // order in both menus.
    addMonths(*p.menu, "Sortuj wg średniej temperatury miesięcznej", withMonth(4, "Kwieicień"), 8,
              p.sortKeys);
    addMonths(*p.menu, "Sortuj wg miesięcznej sumy opadów", months, 20, p.sortKeys);
    return p;
}
