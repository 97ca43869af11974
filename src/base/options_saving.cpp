/*
 * Writes the options file once saving is allowed and the user's folder exists; any failure gives
 * false.
 */
#include "base/options_saving.h"

#include "base/program_state.h"
#include "data/options.h"

#include <system_error>

bool SaveOptions(const ProgramState& state) {
    if (!state.canSave) return false;
    // An empty folder means the working directory, which needs no creating.
    if (!state.folder.empty()) {
        std::error_code error;
        std::filesystem::create_directories(state.folder, error);
        if (error) return false;
    }
    return ZapiszKonfiguracje(state.fileToWrite(OptionsFileName), state.Konfiguracja);
}
