#pragma once

#include <array>

// Warsaw's rows of the normals 1991-2020, in tenths: the monthly mean, mean daily maximum and
// mean daily minimum temperatures, and the precipitation.
inline constexpr std::array<int, 12> warsawT = {-15, -4,  32,  92, 143, 177,
                                                197, 191, 140, 87, 38,  -1};
inline constexpr std::array<int, 12> warsawX = {10,  26,  74,  145, 198, 231,
                                                252, 247, 191, 129, 65,  23};
inline constexpr std::array<int, 12> warsawN = {-40, -33, -6, 40, 88, 124,
                                                145, 138, 95, 50, 13, -25};
inline constexpr std::array<int, 12> warsawP = {314, 305, 285, 346, 563, 638,
                                                821, 612, 502, 398, 364, 356};
