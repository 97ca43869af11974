// Any bytes as "Baza.txt": the reader, and what later works on its values, must stay within
// their arrays and free of undefined behaviour, and a database written out reads back the same.
#include "data/database_format.h"
#include "data/numbers.h"
#include "data/sea_level.h"
#include "data/sort.h"

#include <cstdlib>
#include <memory>
#include <string_view>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    struct Database {
        StationArray Stacje;
        int LiczbaStacji = 0;
    };
    static auto state = std::make_unique<Database>();
    static auto again = std::make_unique<StationArray>();
    std::string_view file(reinterpret_cast<const char*>(data), size);

    state->LiczbaStacji = database::ReadStations(file, state->Stacje);
    if (state->LiczbaStacji < 0 || state->LiczbaStacji > MaxStations) std::abort();

    std::span<const TStacja> loaded(state->Stacje.items.data(),
                                    static_cast<std::size_t>(state->LiczbaStacji));
    int count = database::ReadStations(database::FormatStations(loaded), *again);
    if (count != state->LiczbaStacji) std::abort();
    for (int i = 1; i <= count; ++i)
        if (!((*again)[i] == state->Stacje[i])) std::abort();

    int key = size > 0 ? data[0] % LastSortKey + 1 : 1;
    SortStations(state->Stacje, state->LiczbaStacji, key);
    ReduceToSeaLevel(state->Stacje, state->LiczbaStacji);
    for (int i = 1; i <= state->LiczbaStacji; ++i) {
        const TStacja& s = state->Stacje[i];
        numbers::OneDecimal(s.Szer, 4);
        numbers::OneDecimal(s.SrT, 7);
        numbers::OneDecimalTenths(s.T[1], 6);
        numbers::Round(s.Dlug * 0.5);
    }
    return 0;
}
