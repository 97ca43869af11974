#pragma once

#include <cstddef>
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

// The most fields a record keeps: far more than any table has columns, few enough that a
// 16 MB line of separators costs kilobytes, not the 32 bytes a field that it would take whole.
inline constexpr std::size_t MostFields = 1024;

struct Record {
    int line = 0;                    // the line the record starts on, from 1
    std::vector<std::string> fields; // the first MostFields
    std::size_t moreFields = 0;      // how many followed them
    bool moreFilled = false;         // whether one of those holds more than spaces
    bool unclosedQuote = false;      // a quoted field runs to the end of the text
};

// The records of the text one at a time, fields split at separator and unquoted. CR LF, LF
// and CR all end a line; a line end inside quotes belongs to the field. A table of many rows
// is read with the memory of one.
class RecordReader {
public:
    RecordReader(std::string_view utf8, char separator) : text_(utf8), separator_(separator) {}

    // The next record into record; false at the end of the text.
    bool next(Record& record);

private:
    std::size_t lineEnd(std::size_t at) const;
    static void add(Record& record, std::string& field);

    std::string_view text_;
    char separator_;
    std::size_t pos_ = 0;
    int line_ = 1;
};

// Every record of the text, as RecordReader reads them.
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
