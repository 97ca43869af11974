#include "data/polish_order.h"

#include "data/cp1250.h"

namespace {

// Position of a byte in the Polish alphabet, folding other accents to their plain letter:
// 3 slots a letter (plain, Polish variant, second Polish variant: z, ź, ż).
int letterWeight(char32_t c) {
    struct Fold {
        char32_t from;
        char base;
        int variant;
    };
    static const Fold folds[] = {
        {U'ą', 'a', 1}, {U'ć', 'c', 1}, {U'ę', 'e', 1}, {U'ł', 'l', 1}, {U'ń', 'n', 1},
        {U'ó', 'o', 1}, {U'ś', 's', 1}, {U'ź', 'z', 1}, {U'ż', 'z', 2}, {U'á', 'a', 0},
        {U'â', 'a', 0}, {U'ă', 'a', 0}, {U'ä', 'a', 0}, {U'ç', 'c', 0}, {U'č', 'c', 0},
        {U'ď', 'd', 0}, {U'đ', 'd', 0}, {U'é', 'e', 0}, {U'ë', 'e', 0}, {U'ě', 'e', 0},
        {U'í', 'i', 0}, {U'î', 'i', 0}, {U'ĺ', 'l', 0}, {U'ľ', 'l', 0}, {U'ň', 'n', 0},
        {U'ô', 'o', 0}, {U'ö', 'o', 0}, {U'ő', 'o', 0}, {U'ŕ', 'r', 0}, {U'ř', 'r', 0},
        {U'ş', 's', 0}, {U'š', 's', 0}, {U'ß', 's', 0}, {U'ţ', 't', 0}, {U'ť', 't', 0},
        {U'ú', 'u', 0}, {U'ů', 'u', 0}, {U'ü', 'u', 0}, {U'ű', 'u', 0}, {U'ý', 'y', 0},
        {U'ž', 'z', 0},
    };
    char32_t small = c;
    if (c >= U'A' && c <= U'Z') small = c + 32;
    if (small >= U'a' && small <= U'z') return static_cast<int>(small - U'a') * 3;
    // Capitals of the accented letters: compare through their small forms.
    for (const Fold& f : folds) {
        char32_t capital = f.from == U'ß' ? f.from : f.from - 32;
        if (f.from >= 0x100) capital = f.from - 1; // Latin Extended-A: capital precedes small
        if (c == f.from || c == capital) return (f.base - 'a') * 3 + f.variant;
    }
    return -1;
}

} // namespace

std::string PolishSortKey(std::string_view text) {
    std::string key;
    for (char byte : text) {
        char32_t c = cp1250::ToUnicode(static_cast<unsigned char>(byte));
        int weight = letterWeight(c);
        if (weight >= 0)
            key += static_cast<char>(0x40 + weight);
        else if (c == U' ')
            key += '\x01';
        else if (c >= U'0' && c <= U'9')
            key += static_cast<char>(0x10 + (c - U'0'));
        else
            key += '\x02';
    }
    // Equal by the alphabet: fall back on the bytes, so that the order is total.
    key += '\0';
    key += text;
    return key;
}
