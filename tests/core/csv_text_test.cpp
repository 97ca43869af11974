/*
 * Checks the CSV layer in small steps. Decode turns raw bytes into UTF-8 text and reports which
 * encoding it recognised. SplitRecords cuts that text into records of fields and notes the line
 * each record starts on. SeparatorOf picks the separator from a line, and Field quotes one value
 * for writing. The last test feeds Field's output back into SplitRecords, so the writing and
 * reading rules must stay inverse to each other.
 */
#include "data/csv_text.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using namespace std::string_literals;

TEST(CsvDecode, TellsTheEncodingsASpreadsheetSavesIn) {
    struct Case {
        std::string bytes;
        csv::Encoding encoding;
        std::string utf8;
    };
    // Each case pairs raw bytes with the encoding Decode should report and the UTF-8 it should
    // give. The first two differ only by three leading bytes and must decode to the same text.
    // Empty input counts as UTF-8 and gives nothing. The cases holding a zero byte use the s
    // suffix, so the std::string keeps its full length; built from a plain literal it would stop
    // at the first zero.
    const Case cases[] = {
        {"\xEF\xBB\xBF\xC5\x81\xC3\xB3\x64\xC5\xBA", csv::Encoding::Utf8, "Łódź"},
        {"\xC5\x81\xC3\xB3\x64\xC5\xBA", csv::Encoding::Utf8, "Łódź"},
        {"\xA3\xF3\x64\x9F", csv::Encoding::Cp1250, "Łódź"},       // not UTF-8: code page 1250
        {"\xFF\xFE\x41\x01\x3B\x00"s, csv::Encoding::Utf16, "Ł;"}, // UTF-16 LE, Excel
        {"\xFE\xFF\x01\x41\x00\x3B"s, csv::Encoding::Utf16, "Ł;"}, // UTF-16 BE
        {"\xFF\xFE\x3D\xD8\x00\xDE"s, csv::Encoding::Utf16, "😀"},  // a surrogate pair
        {"\xFF\xFE\x41"s, csv::Encoding::Utf16, "\xEF\xBF\xBD"},   // an odd last byte
        {"", csv::Encoding::Utf8, ""},
    };
    for (const Case& c : cases) {
        const csv::Text text = csv::Decode(c.bytes);
        // Streaming c.utf8 names the failing case in the report.
        EXPECT_EQ(text.encoding, c.encoding) << c.utf8;
        EXPECT_EQ(text.utf8, c.utf8);
    }
}

// Keeps only each record's fields, dropping line and overflow data, so a whole split can be
// compared in one EXPECT_EQ.
std::vector<std::vector<std::string>> fieldsOf(const std::vector<csv::Record>& records) {
    std::vector<std::vector<std::string>> fields;
    for (const csv::Record& r : records)
        fields.push_back(r.fields);
    return fields;
}

TEST(CsvRecords, SplitAtTheSeparatorOutsideQuotesWithEveryKindOfLineEnd) {
    const std::string text = "a;\"b;c\";\"say \"\"hi\"\"\"\r\n"
                             "1;2\n"
                             "x;\"two\r\nlines\";y\r"
                             "last";
    const std::vector<csv::Record> records = csv::SplitRecords(text, ';');
    const std::vector<std::vector<std::string>> expected = {
        {"a", "b;c", "say \"hi\""}, {"1", "2"}, {"x", "two\nlines", "y"}, {"last"}};
    EXPECT_EQ(fieldsOf(records), expected);
    // The line each record starts on, counting the line inside the quotes.
    ASSERT_EQ(records.size(), 4u);
    EXPECT_EQ(records[2].line, 3);
    EXPECT_EQ(records[3].line, 5);
    EXPECT_FALSE(records[3].unclosedQuote);
}

TEST(CsvRecords, AQuoteLeftOpenIsMarkedAndEmptyFieldsAreKept) {
    // The open quote takes in the rest of the text, LF included, so one record comes back whose
    // third field holds everything after the quote. The empty field between the two separators is
    // kept.
    const std::vector<csv::Record> records = csv::SplitRecords("a;;\"open;b\nc", ';');
    ASSERT_EQ(records.size(), 1u);
    EXPECT_TRUE(records[0].unclosedQuote);
    EXPECT_EQ(records[0].fields, (std::vector<std::string>{"a", "", "open;b\nc"}));
}

TEST(CsvRecords, AVeryWideLineKeepsItsFirstFieldsAndCountsTheRest) {
    // A 16 MB line of separators would otherwise hold 16 million strings.
    const std::vector<csv::Record> records =
        csv::SplitRecords(std::string(csv::MostFields + 9, ';') + "\n" +
                              std::string(3 * csv::MostFields, ';') + "x;  \nlast",
                          ';');
    ASSERT_EQ(records.size(), 3u);
    EXPECT_EQ(records[0].fields.size(), csv::MostFields);
    // MostFields + 9 separators make MostFields + 10 fields. The first MostFields are kept and the
    // other 10 only counted, and all of them are empty.
    EXPECT_EQ(records[0].moreFields, 10u);
    EXPECT_FALSE(records[0].moreFilled);
    // The second line has 3·MostFields + 1 separators, so it has 3·MostFields + 2 fields. After
    // the MostFields kept, 2·MostFields + 2 are counted, and the x among them sets moreFilled.
    EXPECT_EQ(records[1].moreFields, 2 * csv::MostFields + 2);
    EXPECT_TRUE(records[1].moreFilled);
    EXPECT_EQ(records[2].line, 3);
    EXPECT_EQ(records[2].moreFields, 0u);
    EXPECT_EQ(records[2].fields, std::vector<std::string>{"last"});
}

TEST(CsvSeparator, TabThenTheCommonerOfSemicolonAndCommaOutsideQuotes) {
    // A tab wins even when semicolons outnumber it. Otherwise the commoner of semicolon and comma
    // wins, with commas inside quotes not counted. A line with none of the three gives the zero
    // character.
    EXPECT_EQ(csv::SeparatorOf("a\tb;c;d"), '\t');
    EXPECT_EQ(csv::SeparatorOf("nazwa;położenie;szerokość"), ';');
    EXPECT_EQ(csv::SeparatorOf("nazwa,położenie,szerokość"), ',');
    EXPECT_EQ(csv::SeparatorOf("\"a,b,c\";x;y"), ';');
    EXPECT_EQ(csv::SeparatorOf("nazwa"), '\0');
}

TEST(CsvField, QuotedOnlyWhenItMustBe) {
    // Quoting depends on the separator in use: a comma needs no quotes in a semicolon file. A
    // quote inside a field is doubled, and a leading space also forces quotes.
    EXPECT_EQ(csv::Field("Rosja, Syberia", ';'), "Rosja, Syberia");
    EXPECT_EQ(csv::Field("Rosja, Syberia", ','), "\"Rosja, Syberia\"");
    EXPECT_EQ(csv::Field("a\"b", ';'), "\"a\"\"b\"");
    EXPECT_EQ(csv::Field(" lead", ';'), "\" lead\"");
    // Round trip: a field holding both the separator and quotes must split back into exactly one
    // field equal to the input.
    const std::string field = csv::Field("x;\"y\"", ';');
    EXPECT_EQ(csv::SplitRecords(field, ';').front().fields, (std::vector<std::string>{"x;\"y\""}));
}

} // namespace
