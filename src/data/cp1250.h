#pragma once

#include <optional>
#include <string>
#include <string_view>

// Text in stored files is code page 1250, the Central European Windows code page. It stays
// bytes inside records; these conversions are for the places where text meets a screen, a
// terminal or a file in UTF-8.
namespace cp1250 {

// The Unicode code point of one code page 1250 byte. The five bytes the code page leaves
// undefined map to the control character of the same number, as Windows maps them.
char32_t ToUnicode(unsigned char byte);

std::u16string ToUtf16(std::string_view bytes);
std::string ToUtf8(std::string_view bytes);

// UTF-8 to code page 1250. Characters the code page cannot hold, and malformed UTF-8,
// become replacement.
std::string FromUtf8(std::string_view utf8, char replacement = '?');

// UTF-8 to code page 1250, all or nothing: nullopt when a character cannot be held (or the
// UTF-8 is malformed), and that character in missing (U+FFFD for malformed UTF-8).
std::optional<std::string> FromUtf8Exactly(std::string_view utf8, char32_t* missing = nullptr);

} // namespace cp1250
