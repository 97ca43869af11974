#include "data/station_text.h"

#include "data/numbers.h"

#include <cmath>

namespace {

// The short strings the texts are assembled in; with the field limits of the record nothing
// is ever cut, but the limits stand.
constexpr std::size_t NameAndDash = 31;
constexpr std::size_t NameAndLocation = 61;
constexpr std::size_t NameAndColon = 30;

std::string CutTo(std::string text, std::size_t limit) {
    if (text.size() > limit) text.resize(limit);
    return text;
}

// |value| with one decimal and the hemisphere letter; none for exactly 0.
std::string Coordinate(float value, const char* positive, const char* negative) {
    std::string text = numbers::OneDecimal(std::fabs(static_cast<double>(value)));
    if (value > 0) text += positive;
    if (value < 0) text += negative;
    return text;
}

} // namespace

std::string StationCaption(const TStacja& S) {
    std::string text = CutTo(S.Nazwa.str() + " - ", NameAndDash);
    text = CutTo(text + S.Polozenie.str(), NameAndLocation);
    text += ", " + std::to_string(S.Wys) + " m.n.p.m";
    text += ", " + Coordinate(S.Szer, " N", " S");
    text += ", " + Coordinate(S.Dlug, " E", " W");
    text += " \\" + std::to_string(S.Strefa) + "\\" + std::to_string(S.Typ);
    return text;
}

void PodpisStacji(const TStacja& S, const CaptionHook& window) {
    if (window) window(StationCaption(S));
}

std::string FiguresText(const TStacja& S, bool withName) {
    // The table's hint asks for the mean in a field of 3 and the range in a field of 2; a
    // number with one decimal always fills those, so every variant reads the same.
    std::string text = withName ? CutTo(S.Nazwa.str() + ": ", NameAndColon) : std::string();
    text += "SO=" + std::to_string(S.SumaOpadow);
    text += " \x8CT=" + numbers::OneDecimal(S.SrT, 3);
    text += " AT=" + numbers::OneDecimal(S.AmpT, 2);
    return text;
}
