#pragma once

#include <string>
#include <string_view>

namespace maps {

// GMT sets text in the PostScript fonts, one byte a letter in the encoding PS_CHAR_ENCODING
// names; ISO-8859-2 (Latin 2) has every Polish letter and the degree sign. Converts UTF-8 text
// to it; throws std::runtime_error for a character Latin 2 lacks rather than drop it.
inline constexpr const char* GmtTextEncoding = "ISO-8859-2";
std::string ToLatin2(std::string_view utf8);

} // namespace maps
