/*
 * Menu radio-item helpers: items are added as checkable actions of a group, and their check states
 * are set with the group's exclusivity briefly lifted.
 */
#include "widgets/radio_items.h"

#include <QAction>
#include <QActionGroup>
#include <QMenu>

void CheckRadioItem(std::initializer_list<QAction*> items, int checked) {
    if (items.size() == 0) return;
    QActionGroup* group = (*items.begin())->actionGroup();
    // The first item's group stands for all of them; with exclusivity lifted, checked 0 can clear
    // every item.
    if (group) group->setExclusionPolicy(QActionGroup::ExclusionPolicy::None);
    int n = 0;
    for (QAction* item : items)
        item->setChecked(++n == checked);
    if (group) group->setExclusionPolicy(QActionGroup::ExclusionPolicy::Exclusive);
}

QAction* AddRadioItem(QMenu& menu, QActionGroup& group, const QString& caption) {
    QAction* action = menu.addAction(caption);
    action->setCheckable(true);
    group.addAction(action);
    return action;
}
