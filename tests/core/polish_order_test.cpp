/*
 * Checks that PolishSortKey puts code page 1250 names into Polish alphabetical order: the UTF-8
 * names are converted to bytes, sorted by comparing their keys, and converted back to compare with
 * the expected list.
 */
#include "data/polish_order.h"

#include "data/cp1250.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

namespace {

TEST(PolishSortKey, FollowsThePolishAlphabet) {
    std::vector<std::string> utf8 = {
        "Żagań", "Zabrze", "Łódź",  "Lublin", "Ścinawa", "Szczecin", "Sandomierz", "Ełk",
        "Ęcice", "Ąbrowo", "Ateny", "Źrebce", "azja",    "Ostrava",  "Óbuda",      "Zürich"};
    std::vector<std::string> bytes;
    for (const auto& u : utf8)
        bytes.push_back(cp1250::FromUtf8(u));
    std::sort(bytes.begin(), bytes.end(), [](const std::string& a, const std::string& b) {
        return PolishSortKey(a) < PolishSortKey(b);
    });
    std::vector<std::string> sorted;
    for (const auto& b : bytes)
        sorted.push_back(cp1250::ToUtf8(b));
    // Case is ignored (Ateny before azja), each marked letter follows every word of its plain
    // letter (Ó after Ostrava, Ś after Szczecin), and Zürich falls between Zabrze and Źrebce.
    std::vector<std::string> expected = {
        "Ateny", "azja",       "Ąbrowo",   "Ełk",     "Ęcice",  "Lublin", "Łódź",   "Ostrava",
        "Óbuda", "Sandomierz", "Szczecin", "Ścinawa", "Zabrze", "Zürich", "Źrebce", "Żagań"};
    EXPECT_EQ(sorted, expected);
}

} // namespace
