// aurivel-database-convert: builds the shipped station database "Baza.txt" from the WMO
// climatological standard normals 1991-2020 (WMO / NOAA NCEI).
//
//   aurivel-database-convert [--list] [--gazetteer FILE] [DATA_FOLDER [OUTPUT_FILE]]
//
// DATA_FOLDER defaults to ../shared/data/wmo-normals-1991-2020 beside the repository, the
// output to data/Baza.txt in it. --list prints every station with the row it came from and
// what the rules left out, repaired or moved. The coordinates are checked against the station
// gazetteer of Debian's weather-util-data (FILE, by default where the package puts it) when it
// is there; the database itself does not depend on it.

#include "convert.h"
#include "gazetteer.h"
#include "normals.h"
#include "tables.h"

#include "data/cp1250.h"
#include "data/database_format.h"

#include <array>
#include <cstdio>
#include <exception>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <sstream>
#include <string>
#include <vector>

namespace {

// Reads the whole file as bytes, leaving line ends and encoding to the table parsers.
std::string readText(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    if (!in) throw std::runtime_error("cannot read " + file.string());
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

// UTF-8 text padded with blanks to a width in characters.
std::string padded(const std::string& utf8, std::size_t width) {
    // Counts every byte that is not a UTF-8 continuation byte (10xxxxxx). "równikowa" is 10 bytes
    // but 9 characters, so padding it to 20 adds 11 blanks. printf widths count bytes and would
    // misalign such names.
    std::size_t characters = 0;
    for (char c : utf8)
        if ((static_cast<unsigned char>(c) & 0xC0) != 0x80) ++characters;
    return utf8 + std::string(characters < width ? width - characters : 0, ' ');
}

void printList(const char* heading, const std::vector<std::string>& lines) {
    std::printf("%s: %zu\n", heading, lines.size());
    for (const std::string& line : lines)
        std::printf("  %s\n", line.c_str());
}

void printSummary(const convert::Result& result) {
    // Index 0 is empty, so a zone number from 1 to 6 indexes its name directly.
    static const char* zones[] = {"",
                                  "równikowa",
                                  "zwrotnikowa",
                                  "podzwrotnikowa",
                                  "umiarkowana ciepła",
                                  "umiarkowana chłodna",
                                  "okołobiegunowa"};
    // Rows are zones, with row 0 unused. Column 0 counts stations with a positive latitude; column
    // 1 counts those on the equator or south of it.
    std::array<std::array<int, 2>, 7> count{};
    // Types 1 to 11 are counted at their own index; index 0 stays unused.
    std::array<std::array<int, 12>, 7> types{};
    for (const TStacja& s : result.stations) {
        // Stations whose zone is outside 1 to 6 are left out of the table but still counted in the
        // total printed below.
        if (s.Strefa < 1 || s.Strefa > 6) continue;
        ++count[s.Strefa][s.Szer > 0 ? 0 : 1];
        if (s.Typ >= 1 && s.Typ <= 11) ++types[s.Strefa][s.Typ];
    }
    std::printf("%zu stations\n%s %6s %6s %6s   types 1..11\n", result.stations.size(),
                padded("zone", 22).c_str(), "all", "N", "S");
    for (int z = 1; z <= 6; ++z) {
        std::printf("%d %s %6d %6d %6d  ", z, padded(zones[z], 20).c_str(),
                    count[z][0] + count[z][1], count[z][0], count[z][1]);
        for (int t = 1; t <= 11; ++t)
            std::printf(" %3d", types[z][t]);
        std::printf("\n");
    }
    std::printf("left out by the rules: %zu, repaired: %zu, moved: %zu, zone from the lowland or "
                "the plateau: %zu\n",
                result.leftOut.size(), result.repaired.size(), result.moved.size(),
                result.highland.size());
    if (result.gazetteerChecked)
        std::printf("gazetteer: %zu stations farther than %.0f km from their namesake, marked "
                    "checked; %zu findings\n",
                    result.checkedFar.size(), gazetteer::FarKm, result.coordinateFindings.size());
    else
        std::printf("gazetteer not found: the coordinates were not checked\n");
}

} // namespace

int main(int argc, char** argv) {
    try {
        std::filesystem::path root = AURIVEL_SOURCE_DIR;
        std::filesystem::path data = root.parent_path() / "shared/data/wmo-normals-1991-2020";
        std::filesystem::path output = root / "data/Baza.txt";
        std::filesystem::path gazetteerFile = gazetteer::DefaultFile;
        bool list = false;
        std::vector<std::string> positional;
        // A "--gazetteer" that is the last argument has no file after it, so it is taken as a
        // positional argument.
        for (int i = 1; i < argc; ++i) {
            std::string arg = argv[i];
            if (arg == "--list")
                list = true;
            else if (arg == "--gazetteer" && i + 1 < argc)
                gazetteerFile = argv[++i];
            else
                positional.push_back(arg);
        }
        // Only a data folder and an output file may follow the options.
        if (positional.size() > 2)
            throw std::runtime_error("usage: aurivel-database-convert [--list] [--gazetteer FILE] "
                                     "[DATA_FOLDER [OUTPUT_FILE]]");
        if (positional.size() > 0) data = positional[0];
        if (positional.size() > 1) output = positional[1];

        std::vector<gazetteer::Entry> places;
        // A missing gazetteer is not an error: the build runs without the coordinate check, and
        // the summary says so.
        bool haveGazetteer = std::filesystem::exists(gazetteerFile);
        if (haveGazetteer) places = gazetteer::Load(gazetteerFile);

        std::filesystem::path tables = root / "tools/database";
        // places is passed by address and must live until Build is done with it; nullptr tells
        // Build there is nothing to check against.
        convert::Result result = convert::Build(
            normals::LoadFolder(data), tables::ParseCountries(readText(tables / "kraje.txt")),
            tables::ParseStations(readText(tables / "stacje.txt")),
            haveGazetteer ? &places : nullptr);

        std::string bytes = database::FormatStations(result.stations);
        // The output file is truncated before writing, and a failed flush is turned into an
        // exception.
        std::ofstream out(output, std::ios::binary | std::ios::trunc);
        out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
        if (!out.flush()) throw std::runtime_error("cannot write " + output.string());

        // Warnings and findings go to standard error after the file is written, so they stay apart
        // from the listing on standard output.
        for (const std::string& w : result.warnings)
            std::cerr << "warning: " << w << '\n';
        for (const std::string& f : result.coordinateFindings)
            std::cerr << "coordinates: " << f << '\n';
        if (list) {
            // sources is indexed in step with stations, so each station prints beside the row it
            // came from.
            for (std::size_t i = 0; i < result.stations.size(); ++i) {
                const TStacja& s = result.stations[i];
                // Names and places are held in code page 1250 and are converted to UTF-8 here so
                // that padded can count their characters.
                std::printf("%4d %s | %s | %d %2d | %s\n", s.Lp,
                            padded(cp1250::ToUtf8(s.Nazwa.view()), MaxNameLength).c_str(),
                            padded(cp1250::ToUtf8(s.Polozenie.view()), MaxLocationLength).c_str(),
                            s.Strefa, s.Typ, result.sources[i].c_str());
            }
            printList("left out by the rules", result.leftOut);
            printList("repaired", result.repaired);
            printList("moved", result.moved);
            printList("zone from the lowland or the plateau", result.highland);
            if (result.gazetteerChecked)
                printList("far from the gazetteer, checked", result.checkedFar);
        }
        printSummary(result);
        std::printf("written to %s\n", output.string().c_str());
        return 0;
    } catch (const std::exception& e) {
        std::cerr << "aurivel-database-convert: " << e.what() << '\n';
        return 1;
    }
}
