#pragma once

#include "data/one_based.h"
#include "data/short_string.h"

#include <cstdint>

inline constexpr int MaxStations = 1000;
inline constexpr std::size_t MaxNameLength = 28;
inline constexpr std::size_t MaxLocationLength = 30;

// Twelve monthly values, January = 1 .. December = 12.
using MonthlyValues = OneBased<std::int32_t, 12>;

// One climate station. A plain value: it is always copied whole.
struct TStacja {
    std::int32_t Lp = 0; // the station's row in the table
    ShortString<MaxNameLength> Nazwa;
    std::int32_t Wys = 0;        // altitude, m
    float AmpT = 0;              // annual range, degrees C
    float SrT = 0;               // annual mean, degrees C
    std::int32_t SumaOpadow = 0; // annual precipitation, mm
    MonthlyValues T;             // monthly means, tenths of a degree C
    MonthlyValues O;             // monthly precipitation, mm
    float Szer = 0;              // latitude, north positive
    float Dlug = 0;              // longitude, east positive
    std::int32_t Strefa = 0;     // climatic zone 1..6 (not checked on load)
    std::int32_t Typ = 0;        // climate type number
    ShortString<MaxLocationLength> Polozenie;

    friend bool operator==(const TStacja&, const TStacja&) = default;
};

// The database: index = database number, 1..MaxStations.
using StationArray = OneBased<TStacja, MaxStations>;
