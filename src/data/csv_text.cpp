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
    std::string valid = ValidUtf8(bytes);
    if (valid == bytes) return {std::move(valid), Encoding::Utf8};
    return {cp1250::ToUtf8(bytes), Encoding::Cp1250};
}

std::vector<Record> SplitRecords(std::string_view text, char separator) {
    std::vector<Record> records;
    int line = 1;
    std::size_t i = 0;
    // A line end: CR LF, CR or LF; gives its length at i, 0 when there is none.
    const auto lineEnd = [&](std::size_t at) -> std::size_t {
        if (text[at] == '\r') return at + 1 < text.size() && text[at + 1] == '\n' ? 2 : 1;
        return text[at] == '\n' ? 1 : 0;
    };
    while (i < text.size()) {
        Record record;
        record.line = line;
        std::string field;
        bool quoted = false;
        bool recordEnded = false;
        while (i < text.size() && !recordEnded) {
            const char c = text[i];
            if (quoted) {
                if (c == '"') {
                    if (i + 1 < text.size() && text[i + 1] == '"') {
                        field += '"';
                        i += 2;
                    } else {
                        quoted = false;
                        ++i;
                    }
                } else if (const std::size_t end = lineEnd(i)) {
                    field += '\n';
                    ++line;
                    i += end;
                } else {
                    field += c;
                    ++i;
                }
            } else if (c == '"') {
                quoted = true;
                ++i;
            } else if (c == separator) {
                record.fields.push_back(std::move(field));
                field.clear();
                ++i;
            } else if (const std::size_t end = lineEnd(i)) {
                ++line;
                i += end;
                recordEnded = true;
            } else {
                field += c;
                ++i;
            }
        }
        record.fields.push_back(std::move(field));
        record.unclosedQuote = quoted;
        records.push_back(std::move(record));
    }
    return records;
}

char SeparatorOf(std::string_view header) {
    if (header.find('\t') != std::string_view::npos) return '\t';
    int semicolons = 0, commas = 0;
    bool quoted = false;
    for (char c : header) {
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
    std::string out = "\"";
    for (char c : text) {
        if (c == '"') out += '"';
        out += c;
    }
    return out + "\"";
}

} // namespace csv
