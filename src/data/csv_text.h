#pragma once

#include <string>
#include <string_view>
#include <vector>

// Text tables as spreadsheets save them: one record a line, fields parted by a separator,
// a field with the separator, a quote or a line end inside written in double quotes.
namespace csv {

enum class Encoding { Utf8, Cp1250, Utf16 };

struct Text {
    std::string utf8;
    Encoding encoding = Encoding::Utf8;
};

// The text of a saved table as UTF-8. A byte order mark says UTF-8 or UTF-16 (Excel's
// "Unicode text"); without one, text that is valid UTF-8 is taken as UTF-8, any other as code
// page 1250, in which a spreadsheet in Polish Windows saves.
Text Decode(std::string_view bytes);

struct Record {
    int line = 0; // the line the record starts on, from 1
    std::vector<std::string> fields;
    bool unclosedQuote = false; // a quoted field runs to the end of the text
};

// The records of the text, fields split at separator and unquoted. CR LF, LF and CR all end
// a line; a line end inside quotes belongs to the field.
std::vector<Record> SplitRecords(std::string_view utf8, char separator);

// The separator a header line uses: a tab when it holds one, else whichever of ';' and ','
// it holds more of outside quotes; '\0' when it holds none.
char SeparatorOf(std::string_view headerLine);

// The first line of the text, without its line end.
std::string_view FirstLine(std::string_view text);

// A field as written in a record: quoted when it holds the separator, a quote, a line end or
// spaces at either end.
std::string Field(std::string_view text, char separator);

} // namespace csv
