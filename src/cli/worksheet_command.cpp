#include "cli/chart_options.h"
#include "cli/command_line.h"
#include "cli/commands.h"
#include "cli/database.h"
#include "cli/environment.h"
#include "cli/file_writing.h"
#include "cli/messages.h"
#include "cli/worksheet.h"
#include "data/options.h"
#include "data/options_file.h"

#include <memory>
#include <ostream>

namespace cli {

namespace {

// Everything the karta command's line says that can be checked before anything is read.
std::optional<Failure> CheckWorksheetLine(const CommandLine& line,
                                          std::optional<std::uint64_t>& seed) {
    if (line.difficulty && *line.difficulty != "1" && *line.difficulty != "2" &&
        *line.difficulty != "3")
        return Failure{"zły poziom trudności " + Quoted(*line.difficulty) +
                           ": podaj 1 (łatwy), 2 (losowy) albo 3 (trudny).",
                       true};
    if (line.seed) {
        seed = ParseSeed(*line.seed);
        if (!seed)
            return Failure{"złe ziarno " + Quoted(*line.seed) +
                               ": podaj liczbę całkowitą od 0 do 18446744073709551615, np. "
                               "ziarno wydrukowane na karcie.",
                           true};
    }
    if (!line.output)
        return Failure{"polecenie „karta” wymaga pliku wynikowego: -o PLIK.pdf.", true};
    if (!EndsWith(*line.output, ".pdf"))
        return Failure{"kartę pracy zapisuje się do pliku PDF: nazwa pliku " +
                           Quoted(*line.output) + " powinna kończyć się na .pdf.",
                       true};
    return std::nullopt;
}

// The difficulty of a worksheet: --trudnosc, else the one chosen in "Konf.bin", else the
// program's own default, easy.
std::optional<Failure> WorksheetDifficulty(const CommandLine& line, const Database& database,
                                           int& difficulty) {
    if (line.difficulty) {
        difficulty = std::stoi(*line.difficulty);
        return std::nullopt;
    }
    difficulty = FirstDifficulty;
    std::optional<TKonfiguracja> konfiguracja = ReadOptionsFile(database.file(OptionsFileName));
    if (!konfiguracja) return std::nullopt;
    const OptionsInForce options = ApplyOptions(*konfiguracja);
    if (!options.Trudnosc) return std::nullopt;
    if (*options.Trudnosc > LastDifficulty)
        return Failure{"plik „Konf.bin” nie wybiera żadnego poziomu trudności testu: podaj go "
                       "opcją --trudnosc 1 (łatwy), 2 (losowy) albo 3 (trudny).",
                       true};
    difficulty = *options.Trudnosc;
    return std::nullopt;
}

} // namespace

int RunWorksheet(const CommandLine& line, std::ostream& out, std::ostream& err,
                 const Environment& environment) {
    std::optional<std::uint64_t> seed;
    if (auto problem = CheckWorksheetLine(line, seed)) return Fail(err, *problem);
    if (!environment.drawWorksheet) return Fail(err, {"ta wersja programu nie tworzy kart pracy."});

    std::string problem;
    const std::unique_ptr<Database> database = LoadDatabase(line.data.value_or(""), problem);
    if (!database) return Fail(err, {problem});
    if (auto replaced = ReplacesProgramFile(*database, *line.output)) return Fail(err, {*replaced});
    int difficulty = FirstDifficulty;
    if (auto failure = WorksheetDifficulty(line, *database, difficulty)) return Fail(err, *failure);

    const std::uint64_t used = seed.value_or(ClockSeed());
    WorksheetDraw draw = DrawWorksheet(*database, difficulty, used);
    if (!draw.problem.empty())
        return Fail(err, {"nie można wylosować stacji do karty pracy. " + draw.problem});
    WorksheetTexts texts = MakeWorksheetTexts(*database, draw, difficulty, used);
    const DrawnFile drawn = environment.drawWorksheet(
        WorksheetRequest{*database, std::move(draw), ChartOptionsFor(line, *database, 3),
                         std::move(texts), MakeWorksheetLayout()});
    if (!drawn.bytes) return Fail(err, {drawn.problem});
    if (auto error = WriteWholeFile(*line.output, *drawn.bytes)) return Fail(err, {error->message});
    // The seed reprints the same sheet; it stands on the sheet too.
    out << "Ziarno: " << used << "\n";
    return 0;
}

} // namespace cli
