#pragma once

#include <optional>
#include <vector>

// The lowland around a plateau or mountain station, whose zone the station may not outdo.
namespace lowland {

// Stations below this altitude are lowland stations: those below climate::HighlandAltitude.
inline constexpr double LowlandBelow = 450;
// A lowland station this near makes a highland station one that rises over a lowland; with
// none this near it stands on a plateau (Tibet, the Altiplano, the Mexican plateau, the
// Mongolian and Anatolian plateaus). The reach takes in the Amazon's lowland 159 km from
// Monopamba in the Andes of the equator.
inline constexpr double NearKm = 175;
// The lowland stations this near are the lowland around it. The wider circle reaches from a
// peak to the lowland beyond its own coast or valley (from Izaña on Tenerife to Lanzarote).
inline constexpr double AroundKm = 300;

struct Station {
    double latitude = 0;
    double longitude = 0;
    int zone = 0;
};

// The coldest zone (climate::Colder; of zones 1 and 2, which are equally warm, 2) among the
// lowland stations within AroundKm of the place, when one of them lies within NearKm; nullopt
// otherwise.
std::optional<int> ZoneAround(double latitude, double longitude,
                              const std::vector<Station>& lowland);

} // namespace lowland
