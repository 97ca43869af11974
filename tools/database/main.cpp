// aurivel-database-convert: builds the shipped station database "Baza.txt" from the WMO
// climatological standard normals 1991-2020 (WMO / NOAA NCEI).
//
//   aurivel-database-convert [--list] [DATA_FOLDER [OUTPUT_FILE]]
//
// DATA_FOLDER defaults to ../shared/data/wmo-normals-1991-2020 beside the repository, the
// output to data/Baza.txt in it. --list prints every station with the row it came from.

#include "convert.h"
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

std::string readText(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    if (!in) throw std::runtime_error("cannot read " + file.string());
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

void printSummary(const convert::Result& result) {
    static const char* zones[] = {"",
                                  "równikowa",
                                  "zwrotnikowa",
                                  "podzwrotnikowa",
                                  "umiarkowana ciepła",
                                  "umiarkowana chłodna",
                                  "okołobiegunowa"};
    std::array<std::array<int, 2>, 7> count{};
    std::array<int, 12> types{};
    for (const TStacja& s : result.stations) {
        if (s.Strefa >= 1 && s.Strefa <= 6) ++count[s.Strefa][s.Szer > 0 ? 0 : 1];
        if (s.Typ >= 1 && s.Typ <= 11) ++types[s.Typ];
    }
    std::printf("%zu stations\n%-22s %6s %6s %6s\n", result.stations.size(), "zone", "all", "N",
                "S");
    for (int z = 1; z <= 6; ++z)
        std::printf("%d %-20s %6d %6d %6d\n", z, zones[z], count[z][0] + count[z][1], count[z][0],
                    count[z][1]);
    std::printf("types:");
    for (int t = 1; t <= 11; ++t)
        std::printf(" %d:%d", t, types[t]);
    std::printf("\n");
}

} // namespace

int main(int argc, char** argv) {
    try {
        std::filesystem::path root = AURIVEL_SOURCE_DIR;
        std::filesystem::path data = root.parent_path() / "shared/data/wmo-normals-1991-2020";
        std::filesystem::path output = root / "data/Baza.txt";
        bool list = false;
        std::vector<std::string> positional;
        for (int i = 1; i < argc; ++i) {
            std::string arg = argv[i];
            if (arg == "--list")
                list = true;
            else
                positional.push_back(arg);
        }
        if (positional.size() > 2)
            throw std::runtime_error(
                "usage: aurivel-database-convert [--list] [DATA_FOLDER [OUTPUT_FILE]]");
        if (positional.size() > 0) data = positional[0];
        if (positional.size() > 1) output = positional[1];

        std::filesystem::path tables = root / "tools/database";
        convert::Result result = convert::Build(
            normals::LoadFolder(data), tables::ParseCountries(readText(tables / "kraje.txt")),
            tables::ParseStations(readText(tables / "stacje.txt")));

        std::string bytes = database::FormatStations(result.stations);
        std::ofstream out(output, std::ios::binary | std::ios::trunc);
        out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
        if (!out.flush()) throw std::runtime_error("cannot write " + output.string());

        for (const std::string& w : result.warnings)
            std::cerr << "warning: " << w << '\n';
        if (list)
            for (std::size_t i = 0; i < result.stations.size(); ++i) {
                const TStacja& s = result.stations[i];
                std::printf("%4d %-28s | %-30s | %d %2d | %s\n", s.Lp,
                            cp1250::ToUtf8(s.Nazwa.view()).c_str(),
                            cp1250::ToUtf8(s.Polozenie.view()).c_str(), s.Strefa, s.Typ,
                            result.sources[i].c_str());
            }
        printSummary(result);
        std::printf("written to %s\n", output.string().c_str());
        return 0;
    } catch (const std::exception& e) {
        std::cerr << "aurivel-database-convert: " << e.what() << '\n';
        return 1;
    }
}
