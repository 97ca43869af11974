/*
 * Checks one radio item by its position, lifting the group's exclusivity while it does so.
 */
#include "app/radio_items.h"

#include <QAction>
#include <QActionGroup>

void CheckRadioItem(std::initializer_list<QAction*> items, int checked) {
    if (items.size() == 0) return;
    QActionGroup* group = (*items.begin())->actionGroup();
    if (group) group->setExclusionPolicy(QActionGroup::ExclusionPolicy::None);
    int n = 0;
    for (QAction* item : items)
        item->setChecked(++n == checked);
    if (group) group->setExclusionPolicy(QActionGroup::ExclusionPolicy::Exclusive);
}
