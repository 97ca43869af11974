/*
 * Explains in Polish why a test draw failed. An unknown level or an empty database is reported
 * first. For the easy test it names the zones and hemispheres with missing stations, for the
 * random test it says whether any five stations lie far enough apart, and for the hard test it
 * gives a fixed text. It only scans the station array from 1 to the clamped count.
 */
#include "quiz/draw_failure.h"

#include "quiz/draws.h"

#include <algorithm>
#include <vector>

namespace {

// Indexed by zone 1..6; entry 0 is unused so Strefa indexes the table directly.
constexpr const char* ZoneNames[] = {"",
                                     "równikowej",
                                     "zwrotnikowej",
                                     "podzwrotnikowej",
                                     "umiarkowanej ciepłej",
                                     "umiarkowanej chłodnej",
                                     "okołobiegunowej"};

enum class Hemisphere { North, South, Any };

bool In(const TStacja& s, int zone, Hemisphere h) {
    if (s.Strefa != zone) return false;
    // A station on the equator itself (Szer 0) is in neither hemisphere, only in Any.
    return h == Hemisphere::Any || (h == Hemisphere::North ? s.Szer > 0 : s.Szer < 0);
}

bool Exists(const StationArray& Stacje, int count, int zone, Hemisphere h) {
    for (int i = 1; i <= count; ++i)
        if (In(Stacje[i], zone, h)) return true;
    return false;
}

std::string Where(int zone, Hemisphere h) {
    std::string text = std::string("strefy ") + ZoneNames[zone];
    if (h == Hemisphere::North) text += " na półkuli północnej";
    if (h == Hemisphere::South) text += " na półkuli południowej";
    return text;
}

// What the easy draw cannot find after a zone-1 station of one hemisphere: it then needs
// zones 2 to 5 on alternate hemispheres (zone 6 anywhere may stand in for the fifth after a
// southern start).
std::vector<std::string> MissingAfter(const StationArray& Stacje, int count, bool northStart) {
    std::vector<std::string> missing;
    for (int zone = 2; zone <= 5; ++zone) {
        // The hemispheres alternate by zone: from a northern start zones 3 and 5 are northern and
        // 2 and 4 southern; from a southern start the reverse.
        bool north = (zone % 2 == 1) == northStart;
        Hemisphere h = north ? Hemisphere::North : Hemisphere::South;
        bool found = Exists(Stacje, count, zone, h);
        // From a southern start zone 5 is looked for in the south, but a zone-6 station anywhere,
        // the equator included, counts too.
        if (zone == 5 && !northStart) found = found || Exists(Stacje, count, 6, Hemisphere::Any);
        if (!found) missing.push_back(Where(zone, h));
    }
    return missing;
}

std::string Joined(const std::vector<std::string>& parts) {
    std::string text;
    for (std::size_t i = 0; i < parts.size(); ++i)
        text += (i == 0 ? "" : i + 1 == parts.size() ? " ani " : ", ") + parts[i];
    return text;
}

std::string EasyReason(const StationArray& Stacje, int count) {
    const std::string needs = "Test łatwy potrzebuje stacji stref od równikowej do umiarkowanej "
                              "chłodnej, kolejno na przemian na obu półkulach. ";
    bool north = Exists(Stacje, count, 1, Hemisphere::North);
    bool south = Exists(Stacje, count, 1, Hemisphere::South);
    if (!north && !south) {
        // Zone-1 stations exist but all have latitude 0, so neither hemisphere can start the draw.
        if (!Exists(Stacje, count, 1, Hemisphere::Any))
            return needs + "W bazie nie ma żadnej stacji strefy równikowej.";
        return needs + "Stacje strefy równikowej w bazie leżą tylko na samym równiku, a test "
                       "zaczyna od jednej z nich na półkuli północnej albo południowej.";
    }
    std::vector<std::string> reasons;
    // Each hemisphere with a zone-1 station is tried as a start; a start with nothing missing adds
    // no reason.
    for (bool start : {true, false}) {
        if (start ? !north : !south) continue;
        std::vector<std::string> missing = MissingAfter(Stacje, count, start);
        if (missing.empty()) continue;
        reasons.push_back(std::string("Po stacji strefy równikowej na półkuli ") +
                          (start ? "północnej" : "południowej") + " brak stacji " +
                          Joined(missing) + ".");
    }
    // Every possible start finds all its zones, so the draw failed by chance.
    if (reasons.empty()) return needs + "Spróbuj wylosować test jeszcze raz.";
    std::string text = needs;
    for (const std::string& reason : reasons)
        text += reason + " ";
    // Drops the blank after the last reason; reasons is not empty here.
    text.pop_back();
    return text;
}

// Whether five stations lie at least ten degrees apart from one another; a greedy look,
// enough to tell a database that has none from one where the draw was unlucky.
bool FiveFarApart(const StationArray& Stacje, int count) {
    // Stations are taken in array order, each kept when ZaBlisko holds against none kept so far;
    // the scan stops at five.
    std::vector<int> chosen;
    for (int i = 1; i <= count && chosen.size() < 5; ++i)
        if (std::none_of(chosen.begin(), chosen.end(),
                         [&](int j) { return ZaBlisko(Stacje[i], Stacje[j]); }))
            chosen.push_back(i);
    return chosen.size() == 5;
}

} // namespace

std::string DrawFailureReason(std::uint8_t Trudnosc, const StationArray& Stacje, int LiczbaStacji) {
    // Clamped to 0..MaxStations; a negative count reads as an empty database.
    const int count = std::clamp(LiczbaStacji, 0, MaxStations);
    if (Trudnosc < 1 || Trudnosc > 3)
        return "Nieznany poziom trudności testu w pliku „Konf.bin”: wybierz go w menu "
               "„Opcje”, „Trudność testu...”.";
    if (count == 0) return "Baza stacji jest pusta: nie ma z czego ułożyć testu.";
    if (Trudnosc == 1) return EasyReason(Stacje, count);
    if (Trudnosc == 2)
        return FiveFarApart(Stacje, count)
                   ? "Nie udało się wylosować pięciu stacji odległych od siebie o co najmniej "
                     "10 stopni. Spróbuj jeszcze raz."
                   : "Test losowy potrzebuje pięciu stacji odległych od siebie o co najmniej "
                     "10 stopni; w bazie ich nie ma.";
    // Level 3 gets a fixed text without looking at the stations.
    return "Test trudny potrzebuje pięciu stacji jednej strefy klimatycznej, leżących na jednej "
           "półkuli i odległych od siebie o co najmniej 10 stopni; w wylosowanej strefie ich nie "
           "ma. Spróbuj jeszcze raz albo wybierz inny poziom trudności.";
}
