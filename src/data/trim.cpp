/*
 * Returns a new string with leading and trailing spaces stripped; all-space input gives empty.
 */
#include "data/trim.h"

std::string Przytnij(std::string_view text) {
    std::size_t first = text.find_first_not_of(' ');
    if (first == std::string_view::npos) return {};
    std::size_t last = text.find_last_not_of(' ');
    return std::string(text.substr(first, last - first + 1));
}
