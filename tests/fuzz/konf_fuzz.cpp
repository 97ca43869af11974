// Any bytes as "Konf.bin": reading never fails, and the options in force are the file's first
// twelve bytes, or the defaults when it is shorter.
#include "app/program_state.h"
#include "data/konfiguracja.h"
#include "data/options.h"

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <memory>
#include <unistd.h>

namespace {

std::filesystem::path scratchFolder() {
    std::string pattern = (std::filesystem::temp_directory_path() / "konf-fuzz-XXXXXX").string();
    if (!::mkdtemp(pattern.data())) std::abort();
    return pattern;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static const std::filesystem::path folder = scratchFolder();
    {
        std::ofstream out(folder / "Konf.bin", std::ios::binary | std::ios::trunc);
        out.write(reinterpret_cast<const char*>(data), static_cast<std::streamsize>(size));
    }
    auto state = std::make_unique<ProgramState>();
    state->Folder = folder;
    state->Dzwieki = state->Trudnosc = 1;
    OptionMarks marks = WczytajKonfiguracje(*state);

    TKonfiguracja expected = DefaultKonfiguracja();
    if (size >= TKonfiguracja::Size) std::copy(data, data + TKonfiguracja::Size, expected.bytes.begin());
    expected[TKonfiguracja::AutoPhoto] = expected[TKonfiguracja::AutoPhoto] != 0;
    if (!(state->Konfiguracja == expected)) std::abort();
    if (marks.sound != (state->Dzwieki == 1)) std::abort();
    if (state->Trudnosc < 1 || state->Trudnosc > 4) std::abort();
    if (!state->PlikMapy.empty() && state->PlikMapy.size() != 9) std::abort();
    (void)state->Konfiguracja.pointSize();
    return 0;
}
