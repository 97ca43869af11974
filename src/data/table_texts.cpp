/*
 * Supplies the station table's texts by column index: the headings, the row numbers and each
 * station's cell, with the column widths. Numbers are padded to fixed widths through the numbers
 * helpers so that the columns line up; coordinates carry a hemisphere letter except at exactly 0.
 */
#include "data/table_texts.h"

#include "data/numbers.h"
#include "data/station.h"

#include <cmath>

namespace {

// Degrees as the coordinate columns show them: "52.2 N", "21.0 W", "0.0".
std::string coordinate(float value, const char* positive, const char* negative) {
    // A field of 4 holds "52.2" exactly; the sign is dropped and shown by the letter instead.
    std::string text = numbers::OneDecimal(std::fabs(static_cast<double>(value)), 4);
    if (value > 0) text += positive;
    if (value < 0) text += negative;
    return text;
}

} // namespace

// Any column outside 0..34, negative ones too, gets 36, as do the zone and type columns.
int TableColumnWidth(int column) {
    if (column == 0) return 30;
    if (column == 1) return 144;
    if (column == 2) return 128;
    if (column == 3 || column == 4) return 58;
    if (column >= 5 && column <= 8) return 48;
    if (column >= 9 && column <= 32) return 40;
    return 36;
}

std::string TableHeading(int column) {
    static const char* const fixed[] = {"L.p.",  " Nazwa", "Położenie", " Szer.", " Dług.",
                                        " Wys.", " Śr.t.", " Amp.t.",   " Opady"};
    // The range check keeps the index inside the nine fixed headings.
    if (column >= 0 && column <= 8) return fixed[column];
    // Column 9 gives "  T1" and column 20 "  T12"; column 21 gives "   O1".
    if (column >= 9 && column <= 20) return "  T" + std::to_string(column - 8);
    if (column >= 21 && column <= 32) return "   O" + std::to_string(column - 20);
    if (column == 33) return "Strefa";
    if (column == 34) return "Typ";
    return {};
}

std::string TableRowNumber(int row) {
    return numbers::Padded(row, 3);
}

std::string TableCell(const TStacja& s, int column) {
    using numbers::OneDecimal;
    using numbers::Padded;
    // Column 0 and any unknown column fall through and end empty; the row number comes from
    // TableRowNumber.
    switch (column) {
    case 1:
        return s.Nazwa.str();
    case 2:
        return s.Polozenie.str();
    case 3:
        return coordinate(s.Szer, " N", " S");
    case 4:
        return coordinate(s.Dlug, " E", " W");
    case 5:
        return Padded(s.Wys, 4);
    case 6:
        return OneDecimal(s.SrT, 7);
    case 7:
        return OneDecimal(s.AmpT, 7);
    case 8:
        return Padded(s.SumaOpadow, 5);
    case 33:
        return Padded(s.Strefa, 3);
    case 34:
        return Padded(s.Typ, 3);
    default:
        break;
    }
    // Column 9 reads T[1] and column 20 T[12], likewise O for 21..32, so element 0 of either array
    // is never shown.
    if (column >= 9 && column <= 20) return numbers::OneDecimalTenths(s.T[column - 8], 6);
    if (column >= 21 && column <= 32) return Padded(s.O[column - 20], 5);
    return {};
}
