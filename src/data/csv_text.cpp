/*
 * Reads and writes delimited text tables. Decode settles the encoding from a byte order mark or
 * from whether the bytes are valid UTF-8, and gives UTF-8 either way; RecordReader then walks that
 * text through a view it does not own, keeping its position and line number between calls to next.
 * SeparatorOf guesses the separator from the header line, and Field quotes a value for writing so
 * that the reader splits it back the same.
 */
#include "data/csv_text.h"

#include "data/cp1250.h"
#include "data/utf8.h"

namespace csv {

namespace {

constexpr std::string_view Utf8Mark = "\xEF\xBB\xBF";

// UTF-16 after its byte order mark; a lone surrogate or an odd last byte becomes U+FFFD.
std::string fromUtf16(std::string_view bytes, bool bigEndian) {
    std::string out;
    out.reserve(bytes.size());
    const auto unit = [&](std::size_t i) {
        const auto a = static_cast<unsigned char>(bytes[i]);
        const auto b = static_cast<unsigned char>(bytes[i + 1]);
        return static_cast<char32_t>(bigEndian ? (a << 8) | b : (b << 8) | a);
    };
    std::size_t i = 0;
    for (; i + 1 < bytes.size(); i += 2) {
        char32_t c = unit(i);
        // A high surrogate pairs with the next unit only when both of that unit's bytes are there;
        // D83D then DE00 gives 0x10000 + (0x3D << 10) + 0x200 = 0x1F600.
        if (c >= 0xD800 && c <= 0xDBFF && i + 3 < bytes.size()) {
            const char32_t low = unit(i + 2);
            if (low >= 0xDC00 && low <= 0xDFFF) {
                c = 0x10000 + ((c - 0xD800) << 10) + (low - 0xDC00);
                i += 2;
            }
        }
        if (c >= 0xD800 && c <= 0xDFFF) c = 0xFFFD;
        AppendUtf8(out, c);
    }
    // An odd byte count leaves one byte over.
    if (i < bytes.size()) AppendUtf8(out, 0xFFFD);
    return out;
}

} // namespace

Text Decode(std::string_view bytes) {
    if (bytes.starts_with(Utf8Mark)) {
        bytes.remove_prefix(Utf8Mark.size());
        return {ValidUtf8(bytes), Encoding::Utf8};
    }
    if (bytes.starts_with("\xFF\xFE")) return {fromUtf16(bytes.substr(2), false), Encoding::Utf16};
    if (bytes.starts_with("\xFE\xFF")) return {fromUtf16(bytes.substr(2), true), Encoding::Utf16};
    // Taken as UTF-8 only when ValidUtf8 returns the bytes unchanged; otherwise the original
    // bytes, not the repaired copy, are decoded as code page 1250.
    std::string valid = ValidUtf8(bytes);
    if (valid == bytes) return {std::move(valid), Encoding::Utf8};
    return {cp1250::ToUtf8(bytes), Encoding::Cp1250};
}

// A line end at the position: CR LF, CR or LF; its length, 0 when there is none.
std::size_t RecordReader::lineEnd(std::size_t at) const {
    // Needs at < size; a CR followed by an LF counts as one line end of length 2.
    if (text_[at] == '\r') return at + 1 < text_.size() && text_[at + 1] == '\n' ? 2 : 1;
    return text_[at] == '\n' ? 1 : 0;
}

void RecordReader::add(Record& record, std::string& field) {
    // Fields past MostFields are only counted, and flagged when one holds anything but spaces, so
    // a huge line stays cheap.
    if (record.fields.size() < MostFields) {
        record.fields.push_back(std::move(field));
    } else {
        ++record.moreFields;
        record.moreFilled = record.moreFilled || field.find_first_not_of(' ') != std::string::npos;
    }
    field.clear();
}

bool RecordReader::next(Record& record) {
    if (pos_ >= text_.size()) return false;
    record.line = line_;
    record.fields.clear();
    record.moreFields = 0;
    record.moreFilled = false;
    std::string field;
    bool quoted = false;
    bool recordEnded = false;
    while (pos_ < text_.size() && !recordEnded) {
        const char c = text_[pos_];
        // Inside quotes a doubled quote is a literal one, a lone quote ends the quoting, and any
        // line end is kept as a single LF while the line count still advances, so record.line
        // stays the line the record began on.
        if (quoted) {
            if (c == '"') {
                if (pos_ + 1 < text_.size() && text_[pos_ + 1] == '"') {
                    field += '"';
                    pos_ += 2;
                } else {
                    quoted = false;
                    ++pos_;
                }
            } else if (const std::size_t end = lineEnd(pos_)) {
                field += '\n';
                ++line_;
                pos_ += end;
            } else {
                field += c;
                ++pos_;
            }
        } else if (c == '"') {
            quoted = true;
            ++pos_;
        } else if (c == separator_) {
            add(record, field);
            ++pos_;
        } else if (const std::size_t end = lineEnd(pos_)) {
            ++line_;
            pos_ += end;
            recordEnded = true;
        } else {
            field += c;
            ++pos_;
        }
    }
    // The last field is always added, so a line without separators gives one field and a trailing
    // separator an empty last one.
    add(record, field);
    record.unclosedQuote = quoted;
    return true;
}

std::vector<Record> SplitRecords(std::string_view text, char separator) {
    std::vector<Record> records;
    RecordReader reader(text, separator);
    for (Record record; reader.next(record);)
        records.push_back(record);
    return records;
}

char SeparatorOf(std::string_view header) {
    if (header.find('\t') != std::string_view::npos) return '\t';
    int semicolons = 0, commas = 0;
    bool quoted = false;
    for (char c : header) {
        // Separators inside quotes are not counted; a doubled quote toggles twice and so changes
        // nothing. A tie, such as two of each, picks ';'.
        if (c == '"') quoted = !quoted;
        if (quoted) continue;
        semicolons += c == ';';
        commas += c == ',';
    }
    if (semicolons == 0 && commas == 0) return '\0';
    return semicolons >= commas ? ';' : ',';
}

std::string_view FirstLine(std::string_view text) {
    return text.substr(0, text.find_first_of("\r\n"));
}

std::string Field(std::string_view text, char separator) {
    const bool quote =
        text.find_first_of(std::string{separator, '"', '\r', '\n'}) != std::string_view::npos ||
        (!text.empty() && (text.front() == ' ' || text.back() == ' '));
    if (!quote) return std::string(text);
    // A quote inside is doubled: a"b is written "a""b".
    std::string out = "\"";
    for (char c : text) {
        if (c == '"') out += '"';
        out += c;
    }
    return out + "\"";
}

} // namespace csv
