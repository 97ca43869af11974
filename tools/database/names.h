#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

// Station names and places as the database shows them.
namespace names {

// A station name of the normals in plain words: "NEW_YORK_CNTRL_PK_TWR" -> "New York Cntrl Pk
// Twr", "AlgerDarElBeida" -> "Alger Dar El Beida", "SANTIAGO_DEL_ESTERO_AERO" -> "Santiago del
// Estero". Words are split at underscores, blanks and changes from small to capital letters;
// words in capitals get small letters after the first; particles such as "de", "del", "am"
// stay small inside a name; the words that only say what kind of station it is (airport,
// automatic station, distance and bearing from a town, ...) are dropped at either end.
// Cyrillic look-alike letters that slipped into the Latin names are read as Latin. UTF-8.
std::string FormatSourceName(std::string_view raw);

// Whether a station name of the normals places the station at a distance and bearing from
// the place it names ("ABERDEEN_35_WNW", "GAYLORD_9SSW"): the station is not at that place.
bool NamesADistanceFromAPlace(std::string_view raw);

// UTF-8 text in code page 1250. Letters the code page lacks become their nearest plain
// letters ("à" -> "a", "ñ" -> "n", "ø" -> "o", "æ" -> "ae", "ș" -> "ş"); nullopt when a
// character has no such stand-in.
std::optional<std::string> ToCp1250(std::string_view utf8);

// Code page 1250 text of at most limit bytes: whole words are dropped from the end until it
// fits, and only a single word longer than the limit is cut.
std::string FitWords(std::string_view text, std::size_t limit);

} // namespace names
