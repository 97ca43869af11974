#pragma once

#include <initializer_list>

class QAction;
class QActionGroup;
class QMenu;
class QString;

// A checkable item of a menu, one of a radio group.
QAction* AddRadioItem(QMenu& menu, QActionGroup& group, const QString& caption);

// Checks item number checked (1-based) of radio items that share an exclusive group, and
// unchecks the others; 0 checks none, which an exclusive group on its own would not allow.
void CheckRadioItem(std::initializer_list<QAction*> items, int checked);
