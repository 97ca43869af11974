#pragma once

#include <string>

struct TStacja;

// The station table's 35 columns: 0 the row number, 1 name, 2 location, 3 latitude,
// 4 longitude, 5 altitude, 6 mean, 7 range, 8 annual precipitation, 8 + m month m's
// temperature, 20 + m month m's precipitation, 33 zone, 34 type.
inline constexpr int TableColumns = 35;

// Width of a column in pixels.
int TableColumnWidth(int column);

// Height of every row, the headings' included, in pixels.
inline constexpr int TableRowHeight = 18;

// The heading of a column (UTF-8).
std::string TableHeading(int column);

// Row number i as column 0 shows it.
std::string TableRowNumber(int row);

// The text of a station's cell in columns 1..34: code page 1250 bytes, as stored (the names
// and locations are the station's own bytes; the numbers are plain ASCII).
std::string TableCell(const TStacja& station, int column);
