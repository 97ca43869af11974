#pragma once

#include <string_view>

// The test's fixed texts and files. Texts are code page 1250 bytes, as the windows' captions
// and hints hold them; a string literal is split where a hex escape would otherwise swallow
// the next letter.
namespace quiz_texts {

// Slot captions: an open slot, and an open slot whose last answer was wrong ("*** Ź L E ***").
inline constexpr std::string_view OpenSlot = "....................";
inline constexpr std::string_view WrongSlot = "*** \x8F L E ***";

// Hints: an open slot ("Tutaj możesz upuścić"), a taken one ("To miejsce już jest zajęte"),
// a marker ("Stąd możesz zabrać").
inline constexpr std::string_view DropHereHint = "Tutaj mo\xBF"
                                                 "esz upu\x9C"
                                                 "ci\xE6";
inline constexpr std::string_view SlotTakenHint = "To miejsce ju\xBF jest zaj\xEAte";
inline constexpr std::string_view MarkerHint = "St\xB9"
                                               "d mo\xBF"
                                               "esz zabra\xE6";

// Captions of the "Ocena" menu item while the stations are drawn ("Losowanie... ", with its
// trailing blank) and when a draw gave up ("Błąd").
inline constexpr std::string_view DrawingCaption = "Losowanie... ";
inline constexpr std::string_view DrawFailedCaption = "B\xB3\xB9"
                                                      "d";

// The result button's texts.
inline constexpr std::string_view CorrectText = "Brawo!";
inline constexpr std::string_view WrongText = "Niestety!";

// The photograph window's caption over a final grade picture.
inline constexpr std::string_view FinalPictureCaption = "Ocena:";

// Sounds of the test.
inline constexpr std::string_view StartSound = "starttest.wav";
inline constexpr std::string_view CorrectSound = "aplaus.wav";
inline constexpr std::string_view WrongSound = "zle.wav";
// An answer aimed at a taken slot, or at no slot.
inline constexpr std::string_view TakenSlotSound = "woda.wav";

} // namespace quiz_texts
