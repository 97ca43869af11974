#include "cli/file_names.h"

#include "data/station.h"

#include <algorithm>
#include <string>
#include <string_view>

namespace cli {

namespace {

using namespace std::literals;

// The letters of code page 1250's 0xC0..0xFF without their marks, capitals then small
// letters; nothing for the signs × and ÷, for ß (spelt out apart) and for the dot above ˙.
constexpr std::string_view UpperRow = "RAAAALCCCEEEEIIDDNNOOOO\0RUUUUYT\0"
                                      "raaaalccceeeeiiddnnoooo\0ruuuuyt\0"sv;
static_assert(UpperRow.size() == 0x40);

// What a byte becomes in a file name; empty for a byte that is none of the kept characters.
std::string_view AsciiLetters(unsigned char c) {
    static constexpr char Kept[] =
        "0123456789ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz-_";
    if (c < 0x80) {
        const std::string_view kept(Kept, sizeof Kept - 1);
        const std::size_t at = kept.find(static_cast<char>(c));
        return at == std::string_view::npos ? ""sv : kept.substr(at, 1);
    }
    switch (c) {
    case 0x8A: // Š
    case 0x8C: // Ś
    case 0xAA: // Ş
        return "S"sv;
    case 0x8D: // Ť
        return "T"sv;
    case 0x8E: // Ž
    case 0x8F: // Ź
    case 0xAF: // Ż
        return "Z"sv;
    case 0x9A: // š
    case 0x9C: // ś
    case 0xBA: // ş
        return "s"sv;
    case 0x9D: // ť
        return "t"sv;
    case 0x9E: // ž
    case 0x9F: // ź
    case 0xBF: // ż
        return "z"sv;
    case 0xA3: // Ł
    case 0xBC: // Ľ
        return "L"sv;
    case 0xB3: // ł
    case 0xBE: // ľ
        return "l"sv;
    case 0xA5: // Ą
        return "A"sv;
    case 0xB9: // ą
        return "a"sv;
    case 0xDF: // ß
        return "ss"sv;
    default:
        break;
    }
    if (c < 0xC0) return ""sv;
    const std::string_view letter = UpperRow.substr(c - 0xC0, 1);
    return letter[0] == '\0' ? ""sv : letter;
}

} // namespace

std::string AsciiNamePart(std::string_view nazwa) {
    std::string part;
    bool gap = false;
    for (const char byte : nazwa) {
        const std::string_view letters = AsciiLetters(static_cast<unsigned char>(byte));
        if (letters.empty()) {
            gap = true;
            continue;
        }
        // A gap next to a dash or an underscore needs no mark of its own.
        const auto joiner = [](char c) { return c == '_' || c == '-'; };
        if (gap && !part.empty() && !joiner(part.back()) && !joiner(letters.front())) part += '_';
        gap = false;
        part += letters;
        if (part.size() >= LongestNamePart) break;
    }
    part.resize(std::min(part.size(), LongestNamePart));
    const std::size_t first = part.find_first_not_of('_');
    if (first == std::string::npos) return {};
    return part.substr(first, part.find_last_not_of('_') - first + 1);
}

std::string ChartFileName(int number, std::string_view nazwa, std::string_view extension) {
    // As many digits as the largest database number has, so the names sort as the numbers.
    static const std::size_t digits = std::to_string(MaxStations).size();
    std::string name = std::to_string(number);
    if (name.size() < digits) name.insert(0, digits - name.size(), '0');
    const std::string part = AsciiNamePart(nazwa);
    if (!part.empty()) name += "-" + part;
    name += extension;
    return name;
}

} // namespace cli
