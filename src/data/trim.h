#pragma once

#include <string>
#include <string_view>

// The text without leading and trailing spaces (only the space character counts).
std::string Przytnij(std::string_view text);
