#pragma once

#include <string>
#include <string_view>

namespace cli {

// The longest part of a file name taken from a station's name, in bytes.
inline constexpr std::size_t LongestNamePart = 64;

// A station name (code page 1250) as a part of a file name that every system and every
// teacher's pen drive takes: letters without their accents ("Łódź" gives "Lodz", "ß" "ss"),
// digits, '-' and '_'; each run of anything else (blanks, dots, slashes, signs) one '_', never
// at either end; at most LongestNamePart bytes. May be empty.
std::string AsciiNamePart(std::string_view nazwa);

// The file of a station's chart in a folder of charts: its database number in four digits,
// a dash and AsciiNamePart of its name, then the extension (".png"): "0042-Krakow.png", or
// "0042.png" for a name with nothing left. The number first means no hidden file, no "." or
// "..", and the files listed in the database's order.
std::string ChartFileName(int number, std::string_view nazwa, std::string_view extension);

} // namespace cli
