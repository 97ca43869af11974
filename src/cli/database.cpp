#include "cli/database.h"

#include "app/handbook.h"
#include "cli/database_lock.h"
#include "cli/messages.h"
#include "data/cp1250.h"
#include "data/database_file.h"
#include "data/file_lookup.h"
#include "data/options.h"
#include "data/options_file.h"
#include "data/user_folder.h"
#include "quiz/quiz_texts.h"
#include "side/photo_file.h"

#include <algorithm>
#include <cstdlib>
#include <system_error>
#include <vector>

namespace cli {

namespace {

// The place a name would be written: absolute, links resolved as far as they exist. A
// relative name none of whose parts exists yet ("Konf.bin" in a folder without one) is made
// absolute first, or it would stay as it is and be compared as if it were nowhere.
std::optional<std::filesystem::path> Place(const std::filesystem::path& path) {
    std::error_code error;
    const std::filesystem::path absolute =
        std::filesystem::absolute(path.empty() ? std::filesystem::path(".") : path, error);
    if (error) return std::nullopt;
    std::filesystem::path place = std::filesystem::weakly_canonical(absolute, error);
    if (error) return std::nullopt;
    return place;
}

// Whether two names lead to one file, or would once the first is written. A file the folder
// lacks (no "Konf.bin" yet) must not be made from the output either.
bool SameFile(const std::filesystem::path& a, const std::filesystem::path& b) {
    std::error_code error;
    if (std::filesystem::equivalent(a, b, error)) return true;
    const std::optional<std::filesystem::path> placeA = Place(a);
    return placeA && placeA == Place(b);
}

} // namespace

std::vector<std::filesystem::path> Database::folders() const {
    std::vector<std::filesystem::path> all{folder.empty() ? std::filesystem::path(".") : folder};
    all.insert(all.end(), shared.begin(), shared.end());
    return all;
}

std::filesystem::path Database::file(const std::string& name) const {
    std::vector<std::filesystem::path> places{folder};
    places.insert(places.end(), shared.begin(), shared.end());
    return FindFileInFolders(places, name)
        .value_or(folder.empty() ? std::filesystem::path(name) : folder / name);
}

namespace {

// Where an installed aurivel-cli finds its files without --data: as the program does.
void UseInstalledFolders(Database& database) {
    std::error_code error;
    const std::filesystem::path self = std::filesystem::read_symlink("/proc/self/exe", error);
    if (error) return;
    const DataFolders chosen =
        ChooseDataFolders(self, std::getenv("XDG_DATA_HOME"), std::getenv("HOME"));
    if (chosen.shared.empty()) return;
    database.folder = chosen.user;
    database.shared = {chosen.shared};
}

} // namespace

std::unique_ptr<Database> DatabaseFolders(const std::filesystem::path& folder) {
    auto database = std::make_unique<Database>();
    database->folder = folder;
    if (folder.empty()) UseInstalledFolders(*database);
    return database;
}

std::unique_ptr<Database> LoadDatabase(const std::filesystem::path& folder, std::string& problem) {
    std::unique_ptr<Database> database = DatabaseFolders(folder);
    LoadError error;
    const std::filesystem::path file = database->file(DatabaseFileName);
    std::optional<int> count = LoadStations(file, database->Stacje, &error);
    if (!count) {
        problem = error.message;
        std::error_code missing;
        if (!std::filesystem::exists(file, missing)) {
            // The message names the first folder; an installed one also looked in the others.
            if (database->folders().size() > 1) {
                problem += " Szukano też w folderach:";
                for (const std::filesystem::path& place : database->shared)
                    problem += " " + Quoted(place.string());
                problem += ".";
            }
            problem += " Folder danych podaje się opcją --data FOLDER.";
        }
        return nullptr;
    }
    database->LiczbaStacji = *count;
    return database;
}

namespace {

// Every file the program reads from its data folder: the database, the options, the maps, the
// title and stand-in pictures, the grades' pictures and tunes, the sounds, the handbook; and
// the files it keeps beside the database, its backup and its lock.
std::vector<std::string> ProgramFileNames() {
    std::vector<std::string> names = {
        DatabaseFileName, OptionsFileName, "czolo.bmp", StandByPhotograph, HandbookFileName,
        "start.wav",      "Przeg.wav",     "wskaz.wav", "5.mid",           "6.mid"};
    names.push_back(std::string(DatabaseFileName) + ".bak");
    names.push_back(DatabaseLockName());
    for (std::string_view sound : {quiz_texts::StartSound, quiz_texts::CorrectSound,
                                   quiz_texts::WrongSound, quiz_texts::TakenSlotSound})
        names.emplace_back(sound);
    for (int n = 1; n <= 3; ++n)
        names.push_back(MapFileName(n));
    for (int grade = 1; grade <= 6; ++grade) {
        names.push_back(std::to_string(grade) + ".bmp");
        if (grade <= 4) names.push_back(std::to_string(grade) + ".wav");
    }
    return names;
}

std::string AsciiLower(std::string text) {
    for (char& c : text)
        if (c >= 'A' && c <= 'Z') c = static_cast<char>(c + ('a' - 'A'));
    return text;
}

// The names, and each station's photograph ("Name.bmp").
std::vector<std::string> ReadNames(const Database& database) {
    std::vector<std::string> names = ProgramFileNames();
    for (int i = 1; i <= database.LiczbaStacji; ++i)
        names.push_back(cp1250::ToUtf8(database.Stacje[i].Nazwa.view()) + ".bmp");
    return names;
}

} // namespace

std::optional<std::string> ReplacesProgramFile(const Database& database,
                                               const std::string& output) {
    const std::filesystem::path target = Place(output).value_or(output);
    bool inDataFolder = false;
    for (const std::filesystem::path& place : database.folders())
        inDataFolder = inDataFolder || target.parent_path() == Place(place);
    const std::string outputName = AsciiLower(target.filename().string());
    for (const std::string& name : ReadNames(database)) {
        // Under any case of its name in a data folder, where the program finds it so; and
        // anywhere through a link to the file the program reads.
        bool replaces = inDataFolder && AsciiLower(name) == outputName;
        for (const std::filesystem::path& place : database.folders())
            if (!replaces)
                if (auto read = FindFileIgnoringCase(place, name))
                    replaces = SameFile(output, *read);
        if (replaces)
            return "plik wynikowy " + Quoted(output) + " zastąpiłby plik programu " + Quoted(name) +
                   "; podaj inną nazwę.";
    }
    return std::nullopt;
}

} // namespace cli
