#pragma once

#include "data/station.h"

#include <functional>
#include <string>
#include <string_view>

// The texts that name a station and its annual figures. They are code page 1250 bytes, like
// the record they come from; a window converts them where they meet the screen
// (cp1250::ToUtf16).

// Sets a window's title bar to the given code page 1250 text.
using CaptionHook = std::function<void(std::string_view cp1250)>;

// The one-line station caption: name, location, altitude, latitude, longitude, zone and type,
// e.g. "Stacja - Kraj, 107 m.n.p.m, 52.2 S, 21.0 W \5\2". A coordinate of exactly 0 gets no
// hemisphere letter.
std::string StationCaption(const TStacja& S);

// Writes the station caption into a window's title bar. An empty hook does nothing.
void PodpisStacji(const TStacja& S, const CaptionHook& window);

// The annual figures, "SO=550 \x8CT=7.8 AT=21.3" (that is "ŚT"): the annual precipitation
// as an integer, the mean and the range with one decimal, no leading blanks. With withName
// the station's name and ": " come first, as in the hints of the table and the map:
// "Krak\xF3w: SO=678 \x8CT=8.1 AT=21.2".
std::string FiguresText(const TStacja& S, bool withName = false);
