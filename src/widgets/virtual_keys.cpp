/*
 * Turns Qt key events into the numbers the handlers take: virtual-key codes for the arrows and
 * Enter, and character codes for typed keys.
 */
#include "widgets/virtual_keys.h"

#include <QKeyEvent>

int VirtualKey(const QKeyEvent& event) {
    switch (event.key()) {
    case Qt::Key_Left:
        return 37;
    case Qt::Key_Up:
        return 38;
    case Qt::Key_Right:
        return 39;
    case Qt::Key_Down:
        return 40;
    case Qt::Key_Return:
    // Both the main and the keypad Enter give 13.
    case Qt::Key_Enter:
        return 13;
    default:
        return 0;
    }
}

int KeyCharacter(const QKeyEvent& event) {
    if (event.key() == Qt::Key_Return || event.key() == Qt::Key_Enter) return 13;
    if (event.key() == Qt::Key_Space) return 32;
    QString text = event.text();
    // Only the first UTF-16 unit of the text is used.
    return text.isEmpty() ? 0 : text.at(0).unicode();
}
