#pragma once

#include <string_view>

// The text without the blanks (spaces, tabs) around it and the CR of a CR LF line end: the
// converter's sources come from both kinds of system.
inline std::string_view trim(std::string_view s) {
    while (!s.empty() && (s.front() == ' ' || s.front() == '\t'))
        s.remove_prefix(1);
    while (!s.empty() && (s.back() == ' ' || s.back() == '\t' || s.back() == '\r'))
        s.remove_suffix(1);
    return s;
}
