#pragma once

#include <initializer_list>

class QAction;

// Checks item number checked (1-based) of radio items that share an exclusive group, and
// unchecks the others; 0 checks none, which an exclusive group on its own would not allow.
void CheckRadioItem(std::initializer_list<QAction*> items, int checked);
