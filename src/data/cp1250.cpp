/*
 * Converts between code page 1250 bytes and Unicode text. Bytes below 0x80 stand for themselves;
 * the upper half goes through one 128-entry table, indexed by the byte minus 0x80 to decode and
 * searched from its start to encode. UTF-8 input is taken apart one sequence at a time by
 * decodeUtf8, whose U+FFFD for a malformed sequence the table cannot hold, so FromUtf8 turns it
 * into the replacement and FromUtf8Exactly fails on it.
 */
#include "data/cp1250.h"

#include "data/utf8.h"

#include <array>
#include <cstdint>

namespace cp1250 {

namespace {

// Code points of the bytes 0x80..0xFF.
constexpr std::array<char16_t, 128> upperHalf = {
    0x20AC, 0x0081, 0x201A, 0x0083, 0x201E, 0x2026, 0x2020, 0x2021, //
    0x0088, 0x2030, 0x0160, 0x2039, 0x015A, 0x0164, 0x017D, 0x0179, //
    0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022, 0x2013, 0x2014, //
    0x0098, 0x2122, 0x0161, 0x203A, 0x015B, 0x0165, 0x017E, 0x017A, //
    0x00A0, 0x02C7, 0x02D8, 0x0141, 0x00A4, 0x0104, 0x00A6, 0x00A7, //
    0x00A8, 0x00A9, 0x015E, 0x00AB, 0x00AC, 0x00AD, 0x00AE, 0x017B, //
    0x00B0, 0x00B1, 0x02DB, 0x0142, 0x00B4, 0x00B5, 0x00B6, 0x00B7, //
    0x00B8, 0x0105, 0x015F, 0x00BB, 0x013D, 0x02DD, 0x013E, 0x017C, //
    0x0154, 0x00C1, 0x00C2, 0x0102, 0x00C4, 0x0139, 0x0106, 0x00C7, //
    0x010C, 0x00C9, 0x0118, 0x00CB, 0x011A, 0x00CD, 0x00CE, 0x010E, //
    0x0110, 0x0143, 0x0147, 0x00D3, 0x00D4, 0x0150, 0x00D6, 0x00D7, //
    0x0158, 0x016E, 0x00DA, 0x0170, 0x00DC, 0x00DD, 0x0162, 0x00DF, //
    0x0155, 0x00E1, 0x00E2, 0x0103, 0x00E4, 0x013A, 0x0107, 0x00E7, //
    0x010D, 0x00E9, 0x0119, 0x00EB, 0x011B, 0x00ED, 0x00EE, 0x010F, //
    0x0111, 0x0144, 0x0148, 0x00F3, 0x00F4, 0x0151, 0x00F6, 0x00F7, //
    0x0159, 0x016F, 0x00FA, 0x0171, 0x00FC, 0x00FD, 0x0163, 0x02D9, //
};

// The byte of a code point is the point itself below 0x80, else 0x80 plus its index in the table,
// found by a linear search; replacement when the table lacks it.
char fromUnicode(char32_t c, char replacement) {
    if (c < 0x80) return static_cast<char>(c);
    for (std::size_t i = 0; i < upperHalf.size(); ++i)
        if (upperHalf[i] == c) return static_cast<char>(0x80 + i);
    return replacement;
}

// Decodes one UTF-8 sequence at text[pos], advancing pos; returns U+FFFD for a malformed one.
char32_t decodeUtf8(std::string_view text, std::size_t& pos) {
    auto lead = static_cast<unsigned char>(text[pos++]);
    if (lead < 0x80) return lead;
    // The lead byte gives the count of continuation bytes; 0x80..0xBF cannot start a sequence, and
    // no sequence led by a byte above 0xF4 is valid.
    int extra = lead >= 0xF0 ? 3 : lead >= 0xE0 ? 2 : lead >= 0xC0 ? 1 : -1;
    if (extra < 0 || lead > 0xF4) return 0xFFFD;
    // Keeps the payload bits of the lead: 0x1F for two bytes, 0x0F for three, 0x07 for four.
    char32_t c = lead & (0x3F >> extra);
    for (int k = 0; k < extra; ++k) {
        // On a bad or missing continuation byte pos stays on it, so the next call reads it again
        // as a lead.
        if (pos >= text.size()) return 0xFFFD;
        auto next = static_cast<unsigned char>(text[pos]);
        if ((next & 0xC0) != 0x80) return 0xFFFD;
        c = (c << 6) | (next & 0x3F);
        ++pos;
    }
    constexpr char32_t smallest[] = {0, 0x80, 0x800, 0x10000};
    // Rejects overlong forms (0xC0 0x80 decodes to 0, below the 0x80 a two-byte sequence needs),
    // values past U+10FFFF and surrogates.
    if (c < smallest[extra] || c > 0x10FFFF || (c >= 0xD800 && c <= 0xDFFF)) return 0xFFFD;
    return c;
}

} // namespace

char32_t ToUnicode(unsigned char byte) {
    return byte < 0x80 ? char32_t{byte} : char32_t{upperHalf[byte - 0x80]};
}

// One UTF-16 unit per byte, since each table entry is a char16_t.
std::u16string ToUtf16(std::string_view bytes) {
    std::u16string out;
    out.reserve(bytes.size());
    for (char b : bytes)
        out += static_cast<char16_t>(ToUnicode(static_cast<unsigned char>(b)));
    return out;
}

std::string ToUtf8(std::string_view bytes) {
    std::string out;
    out.reserve(bytes.size() + bytes.size() / 4);
    for (char b : bytes)
        AppendUtf8(out, ToUnicode(static_cast<unsigned char>(b)));
    return out;
}

std::string FromUtf8(std::string_view utf8, char replacement) {
    std::string out;
    out.reserve(utf8.size());
    std::size_t pos = 0;
    while (pos < utf8.size())
        out += fromUnicode(decodeUtf8(utf8, pos), replacement);
    return out;
}

std::optional<std::string> FromUtf8Exactly(std::string_view utf8, char32_t* missing) {
    std::string out;
    out.reserve(utf8.size());
    std::size_t pos = 0;
    while (pos < utf8.size()) {
        const char32_t c = decodeUtf8(utf8, pos);
        // U+FFFD is not in the code page, so malformed UTF-8 fails here too.
        const char byte = fromUnicode(c, '\0');
        // A zero byte is the right answer only for U+0000; any other character that comes back as
        // zero is missing.
        if (byte == '\0' && c != 0) {
            if (missing) *missing = c;
            return std::nullopt;
        }
        out += byte;
    }
    return out;
}

} // namespace cp1250
