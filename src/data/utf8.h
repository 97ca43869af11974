#pragma once

#include <cstddef>
#include <string>
#include <string_view>

// The text as valid UTF-8: every byte that does not belong to a well-formed sequence (a stray
// continuation byte, a truncated or overlong sequence, a surrogate, a code point above
// U+10FFFF) becomes U+FFFD, so that a terminal or a log shows a mark instead of garbage.
std::string ValidUtf8(std::string_view text);

// Whether the code point is a control character: C0 (U+0000..U+001F), DEL, or C1
// (U+0080..U+009F, where code page 1250's five unused bytes land).
bool IsControl(char32_t c);

// Whether the UTF-8 text holds a control character.
bool HasControl(std::string_view utf8);

// Text from a file or a user as it may go to a terminal: valid UTF-8 (as ValidUtf8) with every
// control character written visibly as \xNN ("\x1b", "\x0a", "\x81"), so that a station's
// name can neither steer the terminal (an escape sequence recolours it, moves the cursor,
// retitles the window) nor start a line of its own.
std::string TerminalText(std::string_view text);

// The text shortened to at most `most` characters (code points, most >= 2), its beginning
// and its end kept around "…", so that a message quoting a 10 MB cell stays one short line
// and a long path keeps its file name.
std::string Excerpt(std::string_view text, std::size_t most);

// Appends the code point as UTF-8.
void AppendUtf8(std::string& out, char32_t c);
