#pragma once

#include <string>
#include <string_view>

// The text as valid UTF-8: every byte that does not belong to a well-formed sequence (a stray
// continuation byte, a truncated or overlong sequence, a surrogate, a code point above
// U+10FFFF) becomes U+FFFD, so that a terminal or a log shows a mark instead of garbage.
std::string ValidUtf8(std::string_view text);

// Appends the code point as UTF-8.
void AppendUtf8(std::string& out, char32_t c);
