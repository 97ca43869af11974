#pragma once

#include "data/station.h"

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>

// The text form of the station database: 35 lines a station, one value a line.
namespace database {

inline constexpr int LinesPerStation = 35;

// An integer line: leading spaces, an optional sign, decimal digits, nothing else, and a
// value that fits 32 bits. nullopt for a bad line.
std::optional<std::int32_t> ParseInteger(std::string_view line);

// A real line: leading spaces, an optional sign, digits with an optional point (".5" and
// "5." included), an optional exponent; nothing else. nullopt for a bad line, and for a
// value beyond the range of a 32-bit float.
std::optional<float> ParseReal(std::string_view line);

// Reads stations from the bytes of a file into Stacje[1..], at most MaxStations, and returns
// how many it read. Records above the count are left as they were. A line ends at CR LF, at a
// lone CR and at a lone LF alike, so that a file saved on Linux reads as its CR LF copy: an LF
// is never a character of a line. The data end at the first Ctrl+Z; a station the end cuts
// short is still read. docs/dane.md gives these rules to teachers.
int ReadStations(std::string_view file, StationArray& Stacje);

// The file form of stations: code page 1250 bytes as stored, CR LF line ends.
std::string FormatStations(std::span<const TStacja> stations);

} // namespace database
