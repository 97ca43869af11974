#pragma once

#include <string>
#include <string_view>

// A key that sorts code page 1250 text in Polish alphabetical order, ignoring case: "a" < "ą"
// < "b" ... "l" < "ł" ... "z" < "ź" < "ż"; other accented letters sort with their plain
// letter.
std::string PolishSortKey(std::string_view cp1250);
