/*
 * Works out where the program's files are read and written. The user's folder comes first,
 * standing for the working directory when empty, then the shared folders; the options file is also
 * looked for in the school folder.
 */
#include "base/program_state.h"

#include "data/file_lookup.h"

namespace {

std::filesystem::path Here(const std::filesystem::path& folder) {
    return folder.empty() ? std::filesystem::path(".") : folder;
}

// With no folder, the bare name is relative to the working directory.
std::filesystem::path Named(const std::filesystem::path& folder, const std::string& name) {
    return folder.empty() ? std::filesystem::path(name) : folder / name;
}

} // namespace

std::vector<std::filesystem::path> ProgramState::searchedFolders() const {
    std::vector<std::filesystem::path> folders{Here(folder)};
    folders.insert(folders.end(), sharedFolders.begin(), sharedFolders.end());
    return folders;
}

std::filesystem::path ProgramState::file(const std::string& name) const {
    std::vector<std::filesystem::path> places{folder};
    places.insert(places.end(), sharedFolders.begin(), sharedFolders.end());
    // When no folder has the file, the path names it in the user's folder.
    return FindFileInFolders(places, name).value_or(Named(folder, name));
}

std::filesystem::path ProgramState::optionsFile() const {
    // A copy in the user's folder wins over the school's; with no folder only the bare name is
    // kept, so the path stays relative.
    if (auto own = FindFileIgnoringCase(Here(folder), OptionsFileName))
        return folder.empty() ? own->filename() : *own;
    if (!schoolFolder.empty())
        if (auto school = FindFileIgnoringCase(schoolFolder, OptionsFileName)) return *school;
    return file(OptionsFileName);
}

std::filesystem::path ProgramState::fileToWrite(const std::string& name) const {
    // An existing file matched regardless of case is overwritten under its own spelling, not
    // duplicated.
    if (auto own = FindFileIgnoringCase(Here(folder), name))
        return folder.empty() ? own->filename() : *own;
    return Named(folder, name);
}
