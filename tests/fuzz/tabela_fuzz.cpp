// Any bytes as a spreadsheet's table of stations: the reader, the import's plan and the
// database it writes must stay within their arrays and free of undefined behaviour; what it
// accepts fits the database's fields, and the database written reads back with the stations
// added.
#include "data/database_edit.h"
#include "data/database_format.h"
#include "data/station_csv.h"
#include "data/station_import.h"

#include <cstdlib>
#include <memory>
#include <string_view>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static auto loaded = std::make_unique<StationArray>();
    std::string_view bytes(reinterpret_cast<const char*>(data), size);
    const bool tabs = size > 0 && data[0] % 2 == 1;
    const station_csv::Table table = station_csv::Read(bytes, tabs);
    for (const station_csv::Fault& f : table.faults)
        if (f.line < 1 || f.column < 0 || station_csv::Describe(f).empty()) std::abort();

    // A database of two stations, one of them a lowland a mountain station may heed.
    TStacja lowland;
    lowland.Lp = 1;
    lowland.Nazwa.assign("Nizina");
    lowland.Szer = 50;
    lowland.Dlug = 20;
    lowland.Strefa = 4;
    TStacja other = lowland;
    other.Lp = 2;
    other.Nazwa.assign("Inna");
    const TStacja existing[] = {lowland, other};
    const std::string file = database::FormatStations(existing);

    const station_import::Plan plan = station_import::PlanImport(table, existing, 2);
    std::vector<TStacja> added;
    for (const station_import::Added& a : plan.added) {
        if (a.station.Nazwa.view().empty() || a.station.Strefa < 1 || a.station.Strefa > 6 ||
            a.station.Typ < 1 || a.station.Typ > 11)
            std::abort();
        added.push_back(a.station);
    }
    const database::Insertion insertion = database::InsertStations(file, added);
    const int count = database::ReadStations(insertion.file, *loaded);
    if (count != 2 + static_cast<int>(added.size())) std::abort();
    for (std::size_t k = 0; k < added.size(); ++k) {
        TStacja written = (*loaded)[insertion.numbers[k]];
        written.Lp = added[k].Lp;
        if (!(written == added[k])) std::abort();
    }
    // What the import accepted is written out as a table that reads back the same.
    const station_csv::Table again = station_csv::Read(station_csv::Write(added), false);
    if (again.rows.size() != added.size() || !again.faults.empty()) std::abort();
    return 0;
}
