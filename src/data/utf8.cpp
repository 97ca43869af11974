/*
 * Validates, cleans and shortens UTF-8 text. SequenceLength is the one well-formedness check
 * shared by ValidUtf8, HasControl and TerminalText; a malformed byte is handled on its own and the
 * scan resumes at the next byte. CodePoint decodes only sequences SequenceLength has accepted,
 * Excerpt counts characters by their lead bytes without validating, and AppendUtf8 encodes in the
 * other direction.
 */
#include "data/utf8.h"

namespace {

// U+FFFD, written out as its three UTF-8 bytes.
constexpr std::string_view Replacement = "\xEF\xBF\xBD";

// The length of the well-formed sequence that starts at text[i], or 0.
std::size_t SequenceLength(std::string_view text, std::size_t i) {
    // Bytes are read as unsigned so that comparisons with 0x80 and up hold whatever the signedness
    // of char.
    const auto byte = [&](std::size_t k) { return static_cast<unsigned char>(text[k]); };
    const unsigned char lead = byte(i);
    if (lead < 0x80) return 1;
    std::size_t length = 0;
    unsigned char low = 0x80, high = 0xBF; // the range of the second byte
    // 0xC0 and 0xC1 are left out because they could only encode code points below 0x80.
    if (lead >= 0xC2 && lead <= 0xDF) {
        length = 2;
    } else if (lead >= 0xE0 && lead <= 0xEF) {
        length = 3;
        if (lead == 0xE0) low = 0xA0;  // no overlong forms
        if (lead == 0xED) high = 0x9F; // no surrogates
    } else if (lead >= 0xF0 && lead <= 0xF4) {
        length = 4;
        if (lead == 0xF0) low = 0x90;
        if (lead == 0xF4) high = 0x8F; // nothing above U+10FFFF
    } else {
        return 0;
    }
    // A sequence cut short by the end of the text is malformed; its lead byte alone is rejected
    // and the bytes after it are judged one by one.
    if (i + length > text.size()) return 0;
    // Example: E0 80 80 fails here, its second byte being below 0xA0.
    if (byte(i + 1) < low || byte(i + 1) > high) return 0;
    for (std::size_t k = 2; k < length; ++k)
        if (byte(i + k) < 0x80 || byte(i + k) > 0xBF) return 0;
    return length;
}

} // namespace

std::string ValidUtf8(std::string_view text) {
    std::string valid;
    valid.reserve(text.size());
    for (std::size_t i = 0; i < text.size();) {
        const std::size_t length = SequenceLength(text, i);
        if (length == 0) {
            // One mark per rejected byte: a truncated E2 82 at the end becomes two marks, as 82
            // alone starts nothing.
            valid += Replacement;
            ++i;
        } else {
            valid += text.substr(i, length);
            i += length;
        }
    }
    return valid;
}

bool IsControl(char32_t c) {
    return c < 0x20 || (c >= 0x7F && c <= 0x9F);
}

namespace {

// The code point of the well-formed sequence of the given length at text[i].
char32_t CodePoint(std::string_view text, std::size_t i, std::size_t length) {
    const auto byte = [&](std::size_t k) { return static_cast<unsigned char>(text[i + k]); };
    if (length == 1) return byte(0);
    // The lead byte keeps 0x1F, 0x0F or 0x07 for lengths 2, 3, 4; e.g. C3 A9 gives (0x03 << 6) |
    // 0x29 = 0xE9.
    char32_t c = byte(0) & (0x7F >> length);
    for (std::size_t k = 1; k < length; ++k)
        c = (c << 6) | (byte(k) & 0x3F);
    return c;
}

} // namespace

bool HasControl(std::string_view utf8) {
    for (std::size_t i = 0; i < utf8.size();) {
        const std::size_t length = SequenceLength(utf8, i);
        // Malformed bytes are stepped over here and never count as control characters.
        if (length && IsControl(CodePoint(utf8, i, length))) return true;
        i += length ? length : 1;
    }
    return false;
}

std::string TerminalText(std::string_view text) {
    constexpr char Hex[] = "0123456789abcdef";
    std::string shown;
    shown.reserve(text.size());
    for (std::size_t i = 0; i < text.size();) {
        const std::size_t length = SequenceLength(text, i);
        if (length == 0) {
            shown += Replacement;
            ++i;
            continue;
        }
        // Example: ESC becomes "\x1b", and C2 81 decodes to 0x81 and becomes "\x81"; every control
        // is below 0xA0, so two hex digits suffice.
        if (const char32_t c = CodePoint(text, i, length); IsControl(c)) {
            shown += "\\x";
            shown += Hex[c >> 4];
            shown += Hex[c & 0xF];
        } else {
            shown += text.substr(i, length);
        }
        i += length;
    }
    return shown;
}

std::string Excerpt(std::string_view text, std::size_t most) {
    // Characters are counted by the bytes that start them, so a malformed text is cut too.
    const auto starts = [](char b) { return (static_cast<unsigned char>(b) & 0xC0) != 0x80; };
    std::size_t characters = 0;
    for (char b : text)
        characters += starts(b);
    if (characters <= most) return std::string(text);
    // For most 10, tail is 3 and head 6: six characters, the ellipsis and the last three make 10.
    const std::size_t tail = (most - 1) / 3, head = most - 1 - tail;
    std::size_t headEnd = 0;
    // Stops on the lead byte of the character after the head's last, so the head keeps whole
    // characters with their continuation bytes.
    for (std::size_t seen = 0; headEnd < text.size(); ++headEnd)
        if (starts(text[headEnd]) && seen++ == head) break;
    std::size_t tailStart = text.size();
    // Walks back until tail lead bytes have been passed, so tailStart sits on a lead byte.
    for (std::size_t seen = 0; tailStart > 0 && seen < tail;)
        seen += starts(text[--tailStart]);
    return std::string(text.substr(0, headEnd)) + "…" + std::string(text.substr(tailStart));
}

void AppendUtf8(std::string& out, char32_t c) {
    // One to four bytes by the code point's size; below 0x80 the byte is the code point itself.
    if (c < 0x80) {
        out += static_cast<char>(c);
    } else if (c < 0x800) {
        out += static_cast<char>(0xC0 | (c >> 6));
        out += static_cast<char>(0x80 | (c & 0x3F));
    } else if (c < 0x10000) {
        out += static_cast<char>(0xE0 | (c >> 12));
        out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (c & 0x3F));
    } else {
        out += static_cast<char>(0xF0 | (c >> 18));
        out += static_cast<char>(0x80 | ((c >> 12) & 0x3F));
        out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (c & 0x3F));
    }
}
