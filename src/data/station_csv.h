#pragma once

#include "data/csv_text.h"
#include "data/station.h"

#include <span>
#include <string>
#include <string_view>
#include <vector>

// Stations as a table a spreadsheet opens: a header row, then a row a station with its name,
// place, latitude, longitude, altitude, twelve monthly temperatures (degrees C), twelve
// monthly precipitation totals (mm) and, optionally, its zone and type.
namespace station_csv {

inline constexpr int MeasuredColumns = 29;   // without zone and type
inline constexpr int ClassifiedColumns = 31; // with them

// The names of the columns as the header written here gives them (UTF-8).
std::vector<std::string> ColumnNames();

// A fault of a row: the line, the column (from 1; 0 for the row as a whole), what and why.
struct Fault {
    int line = 0;
    int column = 0;
    std::string columnName; // as the file's header names it
    std::string text;       // UTF-8, Polish
};

// "wiersz 5, kolumna C (szerokość): ...", or "wiersz 5: ..." for a whole row; a long header
// name is cut as a quote is.
std::string Describe(const Fault& fault);

// How many faults a reading keeps: the first ones by line, enough to show what is wrong. The
// rest are only counted, so that a table of 240 000 bad rows costs no more than one of 20.
inline constexpr std::size_t KeptFaults = 20;

// Adds the fault to the kept ones while there is room among them, else counts it in more.
void AddFault(std::vector<Fault>& faults, std::size_t& more, Fault fault);

// The spreadsheet name of a column: 1 A, 26 Z, 27 AA.
std::string ColumnLetters(int column);

struct Row {
    int line = 0;
    // Lp 0; name and place in code page 1250; annual figures computed from the months;
    // Strefa and Typ as given, else 0.
    TStacja station;
    bool zoneGiven = false;
    bool typeGiven = false;
};

struct Table {
    std::vector<Row> rows;     // the rows without a fault, in the file's order
    std::vector<Fault> faults; // the first KeptFaults, by line
    std::size_t moreFaults = 0;
    csv::Encoding encoding = csv::Encoding::Utf8;
    char separator = ';';
};

// Reads a table file's bytes, checking each row. tabs: fields parted by tabs whatever the
// header holds (a .tsv file).
Table Read(std::string_view bytes, bool tabs);

// The stations as a table with zone and type: ';' between fields, decimal commas, UTF-8 after
// a byte order mark, CR LF line ends, so that a spreadsheet in Polish settings opens it
// as it is. Reading it back gives the same records. A control character in a name or place
// (which no table brings in) is written visibly, as \x1b.
std::string Write(std::span<const TStacja> stations);

// An example table: the header and two filled rows, zone and type left for the rules.
std::string Template();

} // namespace station_csv
