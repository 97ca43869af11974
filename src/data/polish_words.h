#pragma once

#include <cstddef>
#include <string>
#include <string_view>

// Words of the program's Polish messages (UTF-8).

// The longest text a message quotes, in characters: a name, a cell, a path fits; a longer one
// (a 10 MB cell) is quoted by its beginning and end.
inline constexpr std::size_t LongestQuote = 160;

// „text”: a user's text quoted as the program's messages quote names, cut to LongestQuote
// characters around "…".
std::string PolishQuoted(std::string_view text);

// A count with the form of its noun Polish takes after it: "1 kolumna", "2 kolumny",
// "5 kolumn", "22 kolumny", "12 kolumn".
std::string PolishCount(std::size_t n, const char* one, const char* few, const char* many);
