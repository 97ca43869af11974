#pragma once

class QKeyEvent;

// The keys the program's handlers know, by the numbers of the keyboard's virtual keys: the
// arrows 37..40 and Enter 13. Other keys give 0.
int VirtualKey(const QKeyEvent& event);

// The character a key press gives: 13 for Enter, 32 for Space, else the text's first
// character, 0 for none.
int KeyCharacter(const QKeyEvent& event);
