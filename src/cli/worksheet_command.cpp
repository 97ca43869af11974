/*
 * Runs the worksheet command. It checks the command line before reading any file, loads the
 * database, and settles the difficulty. It then draws the distinct sheets and builds one
 * WorksheetRequest, which the environment's drawWorksheet turns into PDF bytes. With --key the
 * same request is drawn twice, once for the sheets and once for the keys. Both PDFs are held in
 * memory and written together at the end, then the seeds are printed to standard output. Every
 * failure is reported to err through Fail, and Fail's result becomes the exit code.
 */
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

#include <filesystem>
#include <memory>
#include <ostream>

namespace cli {

namespace {

// The "general" map, the physical one: a pupil finds the lettered places on it as on the
// map window's.
const std::string SheetMapName = MapFileName(2);

std::optional<Failure> NotAPdf(const std::string& path) {
    // Only the path's ending is checked; nothing is opened here.
    if (EndsWith(path, ".pdf")) return std::nullopt;
    return Failure{"kartę pracy zapisuje się do pliku PDF: nazwa pliku " + Quoted(path) +
                       " powinna kończyć się na .pdf.",
                   true};
}

// --variants: how many different sheets, 1 without it.
std::optional<Failure> VariantCount(const CommandLine& line, int& variants) {
    // Set before anything else, so a missing --variants leaves 1.
    variants = 1;
    if (!line.variants) return std::nullopt;
    const std::optional<int> count = SmallNumber(*line.variants);
    // The count must be in the range 1..MostVariants; anything outside it is a usage error.
    if (!count || *count < 1 || *count > MostVariants)
        return Failure{"zła liczba wariantów " + Quoted(*line.variants) +
                           ": podaj liczbę od 1 do " + std::to_string(MostVariants) + ".",
                       true};
    variants = *count;
    return std::nullopt;
}

// Everything the worksheet command's line says that can be checked before anything is read.
std::optional<Failure> CheckWorksheetLine(const CommandLine& line,
                                          std::optional<std::uint64_t>& seed, int& variants) {
    // The difficulty is compared as exact strings, so forms such as "01" or " 2" are refused. This
    // is also why the later std::stoi on it cannot throw.
    if (line.difficulty && *line.difficulty != "1" && *line.difficulty != "2" &&
        *line.difficulty != "3")
        return Failure{"zły poziom trudności " + Quoted(*line.difficulty) +
                           ": podaj 1 (łatwy), 2 (losowy) albo 3 (trudny).",
                       true};
    // Without --seed, seed stays empty and the caller falls back to ClockSeed.
    if (line.seed) {
        seed = ParseSeed(*line.seed);
        if (!seed)
            return Failure{"złe ziarno " + Quoted(*line.seed) +
                               ": podaj liczbę całkowitą od 0 do 18446744073709551615, np. "
                               "ziarno wydrukowane na karcie.",
                           true};
    }
    if (auto failure = VariantCount(line, variants)) return failure;
    if (!line.output)
        return Failure{"polecenie „worksheet” wymaga pliku wynikowego: -o PLIK.pdf.", true};
    if (auto failure = NotAPdf(*line.output)) return failure;
    if (line.key) {
        if (auto failure = NotAPdf(*line.key)) return failure;
        // The non-throwing form: when the two files cannot be compared, for example because one
        // does not exist yet, this yields false and the string comparison is the only check. When
        // both files exist, the same file reached by two names is caught.
        std::error_code error;
        if (*line.key == *line.output ||
            std::filesystem::equivalent(*line.key, *line.output, error))
            return Failure{"odpowiedzi (--key) i karty (-o) muszą trafić do dwóch różnych plików.",
                           true};
    }
    return std::nullopt;
}

// The map picture the stations are lettered on, when there is one to read; else the sheet
// goes without a map, and the warning says why.
std::filesystem::path SheetMap(const Database& database, std::ostream& err) {
    // A missing or non-regular map picture is only a warning. The empty path returned tells the
    // drawing side to leave the map out.
    const std::filesystem::path picture = database.file(SheetMapName);
    std::error_code error;
    if (std::filesystem::is_regular_file(picture, error)) return picture;
    Report(err, "uwaga: nie ma mapy " + Quoted(SheetMapName) +
                    " w folderze danych, więc karta nie ma mapy z literami stacji.");
    return {};
}

std::string SeedList(const std::vector<WorksheetSheet>& sheets) {
    // For example, one sheet prints "Ziarno: 7", while three sheets print "Ziarna kart: 7, 8, 10".
    if (sheets.size() == 1) return "Ziarno: " + std::to_string(sheets.front().seed) + "\n";
    std::string list = "Ziarna kart:";
    for (std::size_t i = 0; i < sheets.size(); ++i)
        list += (i == 0 ? " " : ", ") + std::to_string(sheets[i].seed);
    return list + "\n";
}

// The difficulty of a worksheet: --difficulty, else the one chosen in "Konf.bin", else the
// program's own default, easy.
std::optional<Failure> WorksheetDifficulty(const CommandLine& line, const Database& database,
                                           int& difficulty) {
    if (line.difficulty) {
        // std::stoi cannot throw here, because CheckWorksheetLine accepts only "1", "2" or "3".
        difficulty = std::stoi(*line.difficulty);
        return std::nullopt;
    }
    difficulty = FirstDifficulty;
    std::optional<TKonfiguracja> konfiguracja = ReadOptionsFile(database.file(OptionsFileName));
    // An options file that is absent or cannot be read, or one that sets no difficulty, leaves the
    // difficulty at easy.
    if (!konfiguracja) return std::nullopt;
    const OptionsInForce options = ApplyOptions(*konfiguracja);
    if (!options.Trudnosc) return std::nullopt;
    // A difficulty above the last one in the options file is a usage error, and the message
    // suggests --difficulty instead.
    if (*options.Trudnosc > LastDifficulty)
        return Failure{"plik „Konf.bin” nie wybiera żadnego poziomu trudności testu: podaj go "
                       "opcją --difficulty 1 (łatwy), 2 (losowy) albo 3 (trudny).",
                       true};
    difficulty = *options.Trudnosc;
    return std::nullopt;
}

} // namespace

namespace {

// Draws the pages into a PDF to be written as path.
std::optional<Failure> DrawWorksheetFile(const Environment& environment,
                                         const WorksheetRequest& request, const std::string& path,
                                         std::vector<OutputFile>& files, std::ostream& err) {
    const DrawnFile drawn = environment.drawWorksheet(request);
    // No bytes means failure. Bytes that come with a problem are kept, and the problem is reported
    // only as a warning.
    if (!drawn.bytes) return Failure{drawn.problem};
    if (!drawn.problem.empty()) Report(err, "uwaga: " + drawn.problem);
    // The PDF joins files in memory and nothing is written here. Its creation date is blanked so
    // that the same seed gives the same file.
    files.push_back({path, WithoutCreationDate(*drawn.bytes)});
    return std::nullopt;
}

} // namespace

int RunWorksheet(const CommandLine& line, std::ostream& out, std::ostream& err,
                 const Environment& environment) {
    std::optional<std::uint64_t> seed;
    int variants = 1;
    // The line is checked first, so a bad option fails before the database or any drawing is
    // tried.
    if (auto problem = CheckWorksheetLine(line, seed, variants)) return Fail(err, *problem);
    // Without a drawWorksheet function the environment cannot make PDFs, so the command stops
    // before reading any data.
    if (!environment.drawWorksheet) return Fail(err, {"ta wersja programu nie tworzy kart pracy."});

    std::string problem;
    const std::unique_ptr<Database> database = LoadDatabase(line.data.value_or(""), problem);
    if (!database) return Fail(err, {problem});
    // Both target paths, -o and --key, are checked against the program's own files before any
    // drawing starts.
    for (const auto& output : {line.output, line.key})
        if (output)
            if (auto replaced = ReplacesProgramFile(*database, *output))
                return Fail(err, {*replaced});
    int difficulty = FirstDifficulty;
    if (auto failure = WorksheetDifficulty(line, *database, difficulty)) return Fail(err, *failure);

    WorksheetDraws drawn =
        DrawWorksheets(*database, difficulty, seed.value_or(ClockSeed()), variants);
    if (drawn.draws.empty())
        return Fail(err, {"nie można wylosować stacji do karty pracy. " + drawn.problem});
    // Getting fewer distinct sheets than --variants asked for is a failure; drawn.problem says
    // why.
    if (static_cast<int>(drawn.draws.size()) < variants)
        return Fail(err, {"nie można wylosować " + std::to_string(variants) +
                          " różnych kart pracy. " + drawn.problem});
    std::vector<WorksheetSheet> sheets;
    // Each draw is moved into its sheet, so drawn.draws is not read again after this loop.
    for (std::size_t i = 0; i < drawn.draws.size(); ++i) {
        WorksheetTexts texts =
            MakeWorksheetTexts(*database, drawn.draws[i], difficulty, drawn.seeds[i]);
        sheets.push_back({std::move(drawn.draws[i]), drawn.seeds[i], std::move(texts)});
    }
    const ChartOptions board = ChartOptionsFor(line, *database, 3);
    WorksheetRequest request{*database,
                             std::move(sheets),
                             line.printSafe ? PrintSafe(board) : board,
                             MakeWorksheetLayout(),
                             line.key ? WorksheetPages::Sheets : WorksheetPages::SheetsAndKeys,
                             SheetMap(*database, err)};
    // The sheets and their keys are one piece of work: both files are written, or neither.
    std::vector<OutputFile> files;
    if (auto failure = DrawWorksheetFile(environment, request, *line.output, files, err))
        return Fail(err, *failure);
    if (line.key) {
        // Only the page selection changes, so both PDFs share the same sheets, options, layout and
        // map.
        request.pages = WorksheetPages::Keys;
        if (auto failure = DrawWorksheetFile(environment, request, *line.key, files, err))
            return Fail(err, *failure);
    }
    // Nothing reaches disk until both PDFs are drawn, so a drawing failure leaves both target
    // files untouched.
    if (auto error = WriteWholeFiles(files)) return Fail(err, {error->message});
    // A seed reprints the same sheet; each stands on its sheet too.
    out << SeedList(request.sheets);
    return 0;
}

} // namespace cli
