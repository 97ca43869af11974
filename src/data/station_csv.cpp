/*
 * Converts between the station table's text form and TStacja records. Read decodes the bytes,
 * settles the separator, takes the first non-blank record as the header, and rejects the file
 * unless the header is 29 or 31 wide. Each later row of a fitting width goes to a RowReader, which
 * checks every cell, reports faults through AddFault and yields a record only when it finds none.
 * Numbers pass through parseDecimal as exact digits and a scale, so range checks and rounding
 * happen in integers. Write and Template go the other way: a byte order mark, the ColumnNames
 * header, then ';'-separated rows.
 */
#include "data/station_csv.h"

#include "data/annual_figures.h"
#include "data/cp1250.h"
#include "data/numbers.h"
#include "data/polish_words.h"
#include "data/utf8.h"

#include <charconv>
#include <cstdint>
#include <optional>

namespace station_csv {

namespace {

// Spreadsheet column numbers from 1: temperatures fill 6..17 and precipitation 18..29, so the 29
// measured columns end at 29, and zone and type make 30 and 31.
constexpr int NameColumn = 1, PlaceColumn = 2, LatitudeColumn = 3, LongitudeColumn = 4,
              AltitudeColumn = 5, FirstTemperatureColumn = 6, FirstPrecipitationColumn = 18,
              ZoneColumn = 30, TypeColumn = 31;

constexpr const char* MonthAbbreviations[12] = {"sty", "lut", "mar", "kwi", "maj", "cze",
                                                "lip", "sie", "wrz", "paź", "lis", "gru"};

std::string columns(std::size_t n) {
    return PolishCount(n, "kolumna", "kolumny", "kolumn");
}

// The blanks a spreadsheet leaves in a cell: space, no-break space, narrow no-break space.
constexpr std::string_view Blanks[] = {" ", "\xC2\xA0", "\xE2\x80\xAF"};

// The length of the blank the text starts (or ends) with; 0 for none.
std::size_t leadingBlank(std::string_view text) {
    for (std::string_view blank : Blanks)
        if (text.starts_with(blank)) return blank.size();
    return 0;
}

std::size_t trailingBlank(std::string_view text) {
    for (std::string_view blank : Blanks)
        if (text.ends_with(blank)) return blank.size();
    return 0;
}

std::string_view trimmed(std::string_view text) {
    // Blanks are removed repeatedly, so a mixed run such as a space followed by a no-break space
    // goes entirely. A cell of blanks alone becomes empty, which blank() and the empty-cell checks
    // depend on.
    while (const std::size_t n = leadingBlank(text))
        text.remove_prefix(n);
    while (const std::size_t n = trailingBlank(text))
        text.remove_suffix(n);
    return text;
}

// A number as a spreadsheet writes it: an optional sign ("-", "+" or the minus sign),
// digits in groups of three parted by spaces or not, a decimal point or comma.
struct Decimal {
    std::int64_t digits = 0; // the digits without the point, signed
    int scale = 0;           // how many of them follow the point
    std::string plain;       // "-12.5", for reading as a float
};

std::optional<Decimal> parseDecimal(std::string_view text) {
    // Fifteen digits keep digits below 10^15, so a bound scaled by the same power of ten still
    // fits in int64: 9000 × 10^15 is 9 × 10^18.
    constexpr int MostDigits = 15;
    Decimal d;
    bool negative = false;
    if (text.starts_with('-') || text.starts_with('+')) {
        negative = text.front() == '-';
        text.remove_prefix(1);
    } else if (text.starts_with("\xE2\x88\x92")) {
        negative = true;
        text.remove_prefix(3);
    }
    std::string integer, fraction;
    std::size_t i = 0, group = 0;
    bool grouped = false;
    while (i < text.size()) {
        const char c = text[i];
        if (c >= '0' && c <= '9') {
            integer += c;
            ++group;
            ++i;
            continue;
        }
        const std::size_t gap = leadingBlank(text.substr(i));
        if (!gap) break;
        // A thousands gap: after one to three digits, or after a full group.
        if (group == 0 || group > 3 || (grouped && group != 3)) return std::nullopt;
        grouped = true;
        group = 0;
        i += gap;
    }
    // The final group after a gap must also be three digits: "1 234" gives 1234, while "1 23" and
    // "1234 567" fail.
    if (grouped && group != 3) return std::nullopt;
    // Either mark is accepted, and fraction digits take no gaps. "12," gives an empty fraction and
    // scale 0; ",5" gives an empty integer part.
    if (i < text.size() && (text[i] == '.' || text[i] == ',')) {
        for (++i; i < text.size() && text[i] >= '0' && text[i] <= '9'; ++i)
            fraction += text[i];
    }
    // Anything left over, such as a letter, a second mark or a trailing sign, rejects the text, as
    // does a sign or mark with no digits at all.
    if (i != text.size() || (integer.empty() && fraction.empty())) return std::nullopt;
    if (integer.size() + fraction.size() > MostDigits) return std::nullopt;
    for (char c : integer + fraction)
        d.digits = d.digits * 10 + (c - '0');
    if (negative) d.digits = -d.digits;
    d.scale = static_cast<int>(fraction.size());
    // The added "0" keeps a digit after the point when the fraction is empty ("12," gives "12.0")
    // without changing the value. "-1 234,5" gives digits -12345, scale 1 and "-1234.50".
    d.plain = (negative ? "-" : "") + (integer.empty() ? "0" : integer) + "." + fraction + "0";
    return d;
}

// The number in units of 10^-places, rounded halves to even, exactly.
std::int64_t inUnits(const Decimal& d, int places) {
    // Example: 1,25 at places 1 has digits 125 and scale 2, so the divisor is 10, and the half
    // 12.5 goes to 12. -2,4 at places 1 needs no scaling and stays -24.
    std::int64_t value = d.digits;
    int scale = d.scale;
    for (; scale < places; ++scale)
        value *= 10;
    std::int64_t divisor = 1;
    for (; scale > places; --scale)
        divisor *= 10;
    return numbers::RoundQuotient(value, divisor);
}

// Reads one row's cells into a station, collecting the faults.
class RowReader {
public:
    // Holds references to the record, header and table, so it lives only for the one row that Read
    // builds it for.
    RowReader(const csv::Record& record, const std::vector<std::string>& header, Table& table)
        : record_(record), header_(header), table_(table) {}

    // Every column is checked even after a fault, so one row reports all its faults. failed_
    // decides at the end, and the annual figures are computed only for a row without any faults.
    std::optional<Row> read() {
        Row row;
        row.line = record_.line;
        TStacja& s = row.station;
        // The name is required; an empty place gives an empty text rather than a fault.
        if (auto name = text(NameColumn, MaxNameLength, true)) s.Nazwa.assign(*name);
        if (auto place = text(PlaceColumn, MaxLocationLength, false)) s.Polozenie.assign(*place);
        if (auto d = number(LatitudeColumn, -90, 90, "szerokość geograficzna", "°"))
            s.Szer = asFloat(*d);
        if (auto d = number(LongitudeColumn, -180, 180, "długość geograficzna", "°"))
            s.Dlug = asFloat(*d);
        if (auto d = number(AltitudeColumn, -500, 9000, "wysokość", " m"))
            s.Wys = static_cast<std::int32_t>(inUnits(*d, 0));
        for (int m = 1; m <= 12; ++m) {
            if (auto d = number(FirstTemperatureColumn + m - 1, -80, 50,
                                "średnia temperatura miesiąca", " °C"))
                s.T[m] = static_cast<std::int32_t>(inUnits(*d, 1));
        }
        for (int m = 1; m <= 12; ++m) {
            if (auto d = number(FirstPrecipitationColumn + m - 1, 0, 5000, "suma opadów miesiąca",
                                " mm"))
                s.O[m] = static_cast<std::int32_t>(inUnits(*d, 0));
        }
        // Under a 29-column header these cells read as empty, so zone and type stay 0, are not
        // marked as given, and are left to the rules.
        s.Strefa = classNumber(ZoneColumn, 6, "strefa", row.zoneGiven);
        s.Typ = classNumber(TypeColumn, 11, "typ", row.typeGiven);
        if (failed_) return std::nullopt;
        ComputeAnnualFigures(s);
        return row;
    }

private:
    void fault(int column, std::string what) {
        failed_ = true;
        const std::size_t k = static_cast<std::size_t>(column - 1);
        AddFault(table_.faults, table_.moreFaults,
                 {record_.line, column, k < header_.size() ? header_[k] : "", std::move(what)});
    }

    std::string_view cell(int column) const {
        const std::size_t k = static_cast<std::size_t>(column - 1);
        // A column past the row's end reads as empty. This is how rows of 29 or 30 fields under a
        // 31-column header leave zone and type blank.
        return k < record_.fields.size() ? trimmed(record_.fields[k]) : std::string_view{};
    }

    // Checks run in this order: empty, control characters, slashes in a name, conversion to code
    // page 1250, then length. The length counts code page bytes, so a Polish letter that takes two
    // bytes in UTF-8 counts once.
    std::optional<std::string> text(int column, std::size_t limit, bool required) {
        const std::string_view value = cell(column);
        const char* what = column == NameColumn ? "nazwa" : "położenie";
        if (value.empty()) {
            if (required) fault(column, "brak nazwy stacji.");
            return required ? std::nullopt : std::optional<std::string>("");
        }
        if (HasControl(value)) {
            fault(column, std::string(what) + " zawiera koniec wiersza albo znak sterujący.");
            return std::nullopt;
        }
        if (column == NameColumn && value.find_first_of("/\\") != std::string_view::npos) {
            fault(column, "nazwa nie może zawierać „/” ani „\\”: z nazwy powstaje nazwa pliku "
                          "zdjęcia stacji.");
            return std::nullopt;
        }
        // missing receives the character that has no code page byte, and it is written back in
        // UTF-8 for the message.
        char32_t missing = 0;
        std::optional<std::string> bytes = cp1250::FromUtf8Exactly(value, &missing);
        if (!bytes) {
            std::string character;
            AppendUtf8(character, missing);
            fault(column, std::string("znaku ") + PolishQuoted(character) +
                              " nie da się zapisać w bazie (strona kodowa 1250); zastąp go "
                              "podobną literą.");
            return std::nullopt;
        }
        if (bytes->size() > limit) {
            fault(column, std::string(what) + " " + PolishQuoted(value) + " ma " +
                              PolishCount(bytes->size(), "znak", "znaki", "znaków") +
                              ", a mieści się najwyżej " + std::to_string(limit) + ".");
            return std::nullopt;
        }
        return bytes;
    }

    std::optional<Decimal> number(int column, int lowest, int highest, const char* what,
                                  const char* unit) {
        const std::string_view value = cell(column);
        if (value.empty()) {
            // Columns 6..29 are the 24 monthly values, so their empty-cell message names them.
            fault(column, column >= FirstTemperatureColumn && column < ZoneColumn
                              ? "pusta komórka; potrzeba 12 temperatur i 12 sum opadów."
                              : "pusta komórka; potrzeba liczby.");
            return std::nullopt;
        }
        std::optional<Decimal> d = parseDecimal(value);
        if (!d) {
            fault(column, PolishQuoted(value) + " to nie liczba.");
            return std::nullopt;
        }
        // Compared exactly: 90,0001 is beyond 90.
        const auto scaled = [&](int bound) {
            std::int64_t v = bound;
            for (int k = 0; k < d->scale; ++k)
                v *= 10;
            return v;
        };
        // The bound is raised by the number's own scale, so the comparison needs no floats:
        // 90,0001 has digits 900001 and scale 4, and is compared against 900000 for 90.
        if (d->digits < scaled(lowest) || d->digits > scaled(highest)) {
            fault(column, PolishQuoted(value) + ": " + what + " musi być od " +
                              std::to_string(lowest) + " do " + std::to_string(highest) + unit +
                              ".");
            return std::nullopt;
        }
        return d;
    }

    // plain always has a digit on each side of a point and never a '+' or a comma, which is the
    // form from_chars reads.
    static float asFloat(const Decimal& d) {
        float value = 0;
        std::from_chars(d.plain.data(), d.plain.data() + d.plain.size(), value);
        return value;
    }

    // An empty cell gives 0 with given false. Otherwise only a whole number from 1 to highest
    // passes, so "3,0" fails on its scale while "3" gives 3.
    std::int32_t classNumber(int column, int highest, const char* what, bool& given) {
        const std::string_view value = cell(column);
        given = false;
        if (value.empty()) return 0;
        std::optional<Decimal> d = parseDecimal(value);
        if (!d || d->scale != 0 || d->digits < 1 || d->digits > highest) {
            fault(column, PolishQuoted(value) + ": " + what + " to liczba całkowita od 1 do " +
                              std::to_string(highest) + " albo pusta komórka (wtedy wyznaczają " +
                              "ją reguły).");
            return 0;
        }
        given = true;
        return static_cast<std::int32_t>(d->digits);
    }

    const csv::Record& record_;
    const std::vector<std::string>& header_;
    Table& table_;
    bool failed_ = false;
};

bool blank(const csv::Record& record) {
    // A row of separators alone counts as blank too, since all its fields are empty.
    for (const std::string& field : record.fields)
        if (!trimmed(field).empty()) return false;
    return true;
}

// How many fields a record has: kept, those left after the empty ones at its end, or all of
// them when one past csv::MostFields is filled.
std::size_t Width(const csv::Record& record, std::size_t kept) {
    return record.moreFilled ? record.fields.size() + record.moreFields : kept;
}

// Spreadsheets write empty cells past the last filled column of some rows.
void dropTrailingEmpty(std::vector<std::string>& fields, std::size_t keep) {
    // Rows keep at least the header's width, since keep is that width; the header itself passes 0
    // and loses every trailing empty cell.
    while (fields.size() > keep && trimmed(fields.back()).empty())
        fields.pop_back();
}

std::string separatorName(char separator) {
    return separator == '\t' ? "tabulator" : PolishQuoted(std::string(1, separator));
}

// A row of the wrong width: what went wrong, as far as it shows.
std::string widthFault(const csv::Record& record, std::size_t expected, char separator) {
    // The fields are joined again and split by each other separator; if the first record then has
    // an expected width, the message blames the separator. Example: under a ';' header, a
    // comma-separated row splits by ',' into 29 fields.
    std::string text =
        columns(Width(record, record.fields.size())) + " zamiast " + std::to_string(expected);
    std::string joined;
    for (std::size_t k = 0; k < record.fields.size(); ++k)
        joined += (k ? std::string(1, separator) : "") + record.fields[k];
    for (char other : {';', ',', '\t'}) {
        if (other == separator) continue;
        std::size_t width = csv::SplitRecords(joined, other).front().fields.size();
        if (width == expected || width == MeasuredColumns || width == ClassifiedColumns)
            return text + ": pola rozdzielono znakiem " + separatorName(other) + ", a nagłówek " +
                   "znakiem " + separatorName(separator) + ".";
    }
    // With ',' between fields, decimal commas split numbers, so such a row has too many fields.
    if (separator == ',' && record.fields.size() > expected)
        return text + ": przy przecinku między polami liczby pisze się z kropką (12.5) albo " +
               "w cudzysłowie.";
    return text + " (tyle, ile w nagłówku).";
}

} // namespace

std::vector<std::string> ColumnNames() {
    std::vector<std::string> names = {"nazwa", "położenie", "szerokość", "długość", "wysokość (m)"};
    for (const char* month : MonthAbbreviations)
        names.push_back(std::string("T ") + month + " (°C)");
    for (const char* month : MonthAbbreviations)
        names.push_back(std::string("O ") + month + " (mm)");
    names.push_back("strefa");
    names.push_back("typ");
    return names;
}

std::string ColumnLetters(int column) {
    std::string letters;
    // Bijective base 26: 28 gives 'B' from 27 % 26, then column 1 gives 'A', making "AB". A column
    // of 0 or less gives an empty text.
    for (; column > 0; column = (column - 1) / 26)
        letters.insert(letters.begin(), static_cast<char>('A' + (column - 1) % 26));
    return letters;
}

void AddFault(std::vector<Fault>& faults, std::size_t& more, Fault fault) {
    if (faults.size() < KeptFaults)
        faults.push_back(std::move(fault));
    else
        ++more;
}

std::string Describe(const Fault& f) {
    std::string where = "wiersz " + std::to_string(f.line);
    if (f.column > 0) {
        where += ", kolumna " + ColumnLetters(f.column);
        if (!f.columnName.empty()) where += " (" + Excerpt(f.columnName, LongestQuote) + ")";
    }
    return where + ": " + f.text;
}

Table Read(std::string_view bytes, bool tabs) {
    Table table;
    csv::Text text = csv::Decode(bytes);
    table.encoding = text.encoding;
    // tabs forces tab separation; otherwise the first line decides, and a zero from SeparatorOf
    // falls back to ';'.
    const char separator = tabs ? '\t' : csv::SeparatorOf(csv::FirstLine(text.utf8));
    table.separator = separator ? separator : ';';
    csv::RecordReader records(text.utf8, table.separator);
    csv::Record record;
    bool found = records.next(record);
    // Blank records before the header are skipped, so leading empty lines do not become the
    // header.
    while (found && blank(record))
        found = records.next(record);
    if (!found) {
        table.faults.push_back({1, 0, "", "plik nie ma ani nagłówka, ani wierszy ze stacjami."});
        return table;
    }
    std::vector<std::string> header = record.fields;
    // The header drops every trailing empty cell and trims its names, so 29 names followed by
    // empty cells still count as 29.
    if (!record.moreFilled) dropTrailingEmpty(header, 0);
    for (std::string& name : header)
        name = std::string(trimmed(name));
    // A header of the wrong width stops the reading with a single fault and no rows. faults is
    // still empty at this point, so the fault is added directly.
    if (record.moreFilled ||
        (header.size() != MeasuredColumns && header.size() != ClassifiedColumns)) {
        table.faults.push_back(
            {record.line, 0, "",
             "nagłówek ma " + columns(Width(record, header.size())) + "; potrzeba " +
                 std::to_string(MeasuredColumns) + " (nazwa, położenie, szerokość, długość, " +
                 "wysokość, 12 temperatur, 12 sum opadów) albo " +
                 std::to_string(ClassifiedColumns) + " (do tego strefa i typ)."});
        return table;
    }
    while (records.next(record)) {
        if (blank(record)) continue;
        // A row with an unclosed quote is reported and skipped without reading its cells.
        if (record.unclosedQuote) {
            AddFault(table.faults, table.moreFaults,
                     {record.line, 0, "", "cudzysłów otwarty i niezamknięty."});
            continue;
        }
        if (!record.moreFilled) dropTrailingEmpty(record.fields, header.size());
        // A row fits when its width equals the header's or, under a 31-column header, is 29 or 30,
        // with the missing cells read as empty. Under a 29-column header, a row of 31 does not
        // fit.
        const bool fits = !record.moreFilled && (record.fields.size() == header.size() ||
                                                 (header.size() == ClassifiedColumns &&
                                                  record.fields.size() >= MeasuredColumns &&
                                                  record.fields.size() < ClassifiedColumns));
        if (!fits) {
            AddFault(table.faults, table.moreFaults,
                     {record.line, 0, "", widthFault(record, header.size(), table.separator)});
            continue;
        }
        // RowReader adds its own faults to table; only a row without faults is kept.
        if (std::optional<Row> row = RowReader(record, header, table).read())
            table.rows.push_back(*row);
    }
    return table;
}

namespace {

std::string decimalComma(std::string text) {
    for (char& c : text)
        if (c == '.') c = ',';
    return text;
}

std::string realText(float value) {
    char buffer[64];
    // to_chars without a format gives the shortest text that reads back as the same float; the
    // point then becomes a comma.
    auto result = std::to_chars(buffer, buffer + sizeof buffer, value);
    return decimalComma(std::string(buffer, result.ptr));
}

std::string tenthsText(std::int32_t tenths) {
    // Widening before negation keeps the lowest int32 representable; -5 gives "-0,5" and 138 gives
    // "13,8".
    const std::int64_t magnitude = tenths < 0 ? -std::int64_t{tenths} : tenths;
    return (tenths < 0 ? "-" : "") + std::to_string(magnitude / 10) + "," +
           std::to_string(magnitude % 10);
}

std::string line(const std::vector<std::string>& fields) {
    std::string out;
    for (std::size_t k = 0; k < fields.size(); ++k)
        out += (k ? ";" : "") + csv::Field(fields[k], ';');
    return out + "\r\n";
}

constexpr std::string_view ByteOrderMark = "\xEF\xBB\xBF";

} // namespace

std::string Write(std::span<const TStacja> stations) {
    std::string out(ByteOrderMark);
    out += line(ColumnNames());
    for (const TStacja& s : stations) {
        // The field order follows ColumnNames; names and places go from code page 1250 to UTF-8
        // before TerminalText.
        std::vector<std::string> fields = {TerminalText(cp1250::ToUtf8(s.Nazwa.view())),
                                           TerminalText(cp1250::ToUtf8(s.Polozenie.view())),
                                           realText(s.Szer), realText(s.Dlug),
                                           std::to_string(s.Wys)};
        for (int m = 1; m <= 12; ++m)
            fields.push_back(tenthsText(s.T[m]));
        for (int m = 1; m <= 12; ++m)
            fields.push_back(std::to_string(s.O[m]));
        fields.push_back(std::to_string(s.Strefa));
        fields.push_back(std::to_string(s.Typ));
        out += line(fields);
    }
    return out;
}

std::string Template() {
    // Two example rows, to be replaced by a school's own measurements: a lowland town and a
    // mountain one, zone and type left empty for the rules.
    const std::vector<std::vector<std::string>> rows = {
        {"Przykład – Nowy Sącz",
         "Polska",
         "49,62",
         "20,69",
         "290",
         "-2,4",
         "-1,0",
         "3,0",
         "8,9",
         "13,8",
         "17,0",
         "18,9",
         "18,3",
         "13,6",
         "8,6",
         "3,9",
         "-0,8",
         "38",
         "36",
         "45",
         "58",
         "90",
         "100",
         "110",
         "80",
         "65",
         "50",
         "45",
         "42",
         "",
         ""},
        {"Przykład – Kasprowy Wierch",
         "Polska",
         "49,23",
         "19,98",
         "1987",
         "-7,5",
         "-7,6",
         "-5,4",
         "-1,9",
         "2,9",
         "5,9",
         "7,9",
         "7,9",
         "4,3",
         "1,0",
         "-2,8",
         "-6,2",
         "100",
         "100",
         "130",
         "150",
         "190",
         "240",
         "260",
         "200",
         "140",
         "120",
         "110",
         "110",
         "",
         ""},
    };
    // Framed the same way as Write's output, so Read takes the template; its empty zone and type
    // cells read as not given.
    std::string out(ByteOrderMark);
    out += line(ColumnNames());
    for (const std::vector<std::string>& row : rows)
        out += line(row);
    return out;
}

} // namespace station_csv
