#include "data/database_format.h"

#include <algorithm>
#include <charconv>

namespace database {

namespace {

constexpr char CtrlZ = 26;

bool isDigit(char c) {
    return c >= '0' && c <= '9';
}

std::size_t skipSpaces(std::string_view s, std::size_t i) {
    while (i < s.size() && s[i] == ' ')
        ++i;
    return i;
}

std::size_t skipDigits(std::string_view s, std::size_t i) {
    while (i < s.size() && isDigit(s[i]))
        ++i;
    return i;
}

// Splits a file into lines. A CR ends a line and takes an LF right after it along; a lone
// LF ends a line too, so that files saved on Linux read the same as their CR LF copies.
class LineReader {
public:
    explicit LineReader(std::string_view text) : text_(text) {}

    bool atEnd() const { return pos_ >= text_.size(); }

    // The next line without its end; an empty line once the text is used up.
    std::string_view next() {
        std::size_t start = pos_;
        while (pos_ < text_.size() && text_[pos_] != '\r' && text_[pos_] != '\n')
            ++pos_;
        std::string_view line = text_.substr(start, pos_ - start);
        if (pos_ < text_.size()) {
            bool cr = text_[pos_] == '\r';
            ++pos_;
            if (cr && pos_ < text_.size() && text_[pos_] == '\n') ++pos_;
        }
        return line;
    }

private:
    std::string_view text_;
    std::size_t pos_ = 0;
};

// The power of ten of the first significant digit of a well-formed unsigned real, such as
// 2 for "123.4" and -3 for "0.00123e0"; saturated far beyond any float.
long long decimalOrder(std::string_view number) {
    constexpr long long cap = 1'000'000'000'000LL;
    std::size_t point = number.find('.');
    std::size_t exponentAt = number.find_first_of("eE");
    std::string_view mantissa = number.substr(0, exponentAt);
    if (point == std::string_view::npos || point > mantissa.size()) point = mantissa.size();

    long long order = -cap; // all zeros: as small as can be
    for (std::size_t k = 0; k < mantissa.size(); ++k) {
        if (mantissa[k] == '.' || mantissa[k] == '0') continue;
        order =
            k < point ? static_cast<long long>(point - k - 1) : -static_cast<long long>(k - point);
        break;
    }
    if (exponentAt == std::string_view::npos) return order;

    std::size_t k = exponentAt + 1;
    bool negativeExponent = false;
    if (number[k] == '+' || number[k] == '-') negativeExponent = number[k++] == '-';
    long long exponent = 0;
    for (; k < number.size(); ++k)
        exponent = std::min(cap, exponent * 10 + (number[k] - '0'));
    return order + (negativeExponent ? -exponent : exponent);
}

std::int32_t integerOr(std::string_view line, std::int32_t bad) {
    return ParseInteger(line).value_or(bad);
}

float realOr(std::string_view line) {
    return ParseReal(line).value_or(0.0f);
}

void readStation(LineReader& lines, TStacja& s) {
    s.Lp = integerOr(lines.next(), 1);
    s.Nazwa.assign(lines.next());
    s.Polozenie.assign(lines.next());
    s.Szer = realOr(lines.next());
    s.Dlug = realOr(lines.next());
    s.Wys = integerOr(lines.next(), 0);
    s.SrT = realOr(lines.next());
    s.AmpT = realOr(lines.next());
    s.SumaOpadow = integerOr(lines.next(), 0);
    s.Strefa = integerOr(lines.next(), 0);
    s.Typ = integerOr(lines.next(), 0);
    for (int m = 1; m <= 12; ++m)
        s.T[m] = integerOr(lines.next(), 0);
    for (int m = 1; m <= 12; ++m)
        s.O[m] = integerOr(lines.next(), 0);
}

// Shortest text that reads back as the same float.
std::string realText(float value) {
    char buffer[64];
    auto result = std::to_chars(buffer, buffer + sizeof buffer, value);
    return std::string(buffer, result.ptr);
}

} // namespace

std::optional<std::int32_t> ParseInteger(std::string_view line) {
    std::size_t i = skipSpaces(line, 0);
    bool negative = false;
    if (i < line.size() && (line[i] == '+' || line[i] == '-')) negative = line[i++] == '-';
    std::size_t digitsStart = i;
    std::size_t digitsEnd = skipDigits(line, i);
    if (digitsEnd == digitsStart || digitsEnd != line.size()) return std::nullopt;

    // Accumulate the magnitude; 2^31 itself is allowed for a negative value.
    constexpr std::int64_t limit = std::int64_t{1} << 31;
    std::int64_t magnitude = 0;
    for (std::size_t k = digitsStart; k < digitsEnd; ++k) {
        magnitude = magnitude * 10 + (line[k] - '0');
        if (magnitude > limit) return std::nullopt;
    }
    if (!negative && magnitude == limit) return std::nullopt;
    return static_cast<std::int32_t>(negative ? -magnitude : magnitude);
}

std::optional<float> ParseReal(std::string_view line) {
    std::size_t i = skipSpaces(line, 0);
    bool negative = false;
    if (i < line.size() && (line[i] == '+' || line[i] == '-')) negative = line[i++] == '-';
    std::size_t numberStart = i;

    std::size_t intEnd = skipDigits(line, i);
    std::size_t fractionEnd = intEnd;
    if (intEnd < line.size() && line[intEnd] == '.') fractionEnd = skipDigits(line, intEnd + 1);
    bool mantissaHasDigits = intEnd > numberStart || fractionEnd > intEnd + 1;
    if (!mantissaHasDigits) return std::nullopt;

    std::size_t end = fractionEnd;
    if (end < line.size() && (line[end] == 'e' || line[end] == 'E')) {
        std::size_t k = end + 1;
        if (k < line.size() && (line[k] == '+' || line[k] == '-')) ++k;
        std::size_t expEnd = skipDigits(line, k);
        if (expEnd == k) return std::nullopt;
        end = expEnd;
    }
    if (end != line.size()) return std::nullopt;

    float value = 0;
    auto [ptr, error] = std::from_chars(line.data() + numberStart, line.data() + end, value);
    if (error == std::errc::result_out_of_range) {
        // Too small reads as zero; too large is a value the field cannot hold.
        if (decimalOrder(line.substr(numberStart, end - numberStart)) > 0) return std::nullopt;
        value = 0;
    } else if (error != std::errc{} || ptr != line.data() + end) {
        return std::nullopt;
    }
    return negative ? -value : value;
}

int ReadStations(std::string_view file, StationArray& Stacje) {
    std::size_t ctrlZ = file.find(CtrlZ);
    if (ctrlZ != std::string_view::npos) file = file.substr(0, ctrlZ);

    LineReader lines(file);
    int count = 0;
    // The end is tested only before a station starts: one cut short is still read.
    while (!lines.atEnd() && count < MaxStations)
        readStation(lines, Stacje[++count]);
    return count;
}

std::string FormatStations(std::span<const TStacja> stations) {
    std::string out;
    out.reserve(stations.size() * 200);
    auto line = [&out](std::string_view text) {
        out += text;
        out += "\r\n";
    };
    for (const TStacja& s : stations) {
        line(std::to_string(s.Lp));
        line(s.Nazwa.view());
        line(s.Polozenie.view());
        line(realText(s.Szer));
        line(realText(s.Dlug));
        line(std::to_string(s.Wys));
        line(realText(s.SrT));
        line(realText(s.AmpT));
        line(std::to_string(s.SumaOpadow));
        line(std::to_string(s.Strefa));
        line(std::to_string(s.Typ));
        for (int m = 1; m <= 12; ++m)
            line(std::to_string(s.T[m]));
        for (int m = 1; m <= 12; ++m)
            line(std::to_string(s.O[m]));
    }
    return out;
}

} // namespace database
