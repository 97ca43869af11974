// Any bytes as "Konf.bin": reading never fails, and the options in force are the file's first
// twelve bytes, or the defaults when it is shorter.
#include "data/options.h"
#include "data/options_file.h"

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
    TKonfiguracja Konfiguracja = WczytajKonfiguracje(folder / "Konf.bin");
    OptionsInForce options = ApplyOptions(Konfiguracja);

    TKonfiguracja expected = DefaultOptions();
    if (size >= TKonfiguracja::Size)
        std::copy(data, data + TKonfiguracja::Size, expected.bytes.begin());
    expected[TKonfiguracja::AutoPhoto] = expected[TKonfiguracja::AutoPhoto] != 0;
    if (!(Konfiguracja == expected)) std::abort();
    if (options.Dzwieki != (expected[TKonfiguracja::Sound] != 0)) std::abort();
    if (options.Trudnosc && (*options.Trudnosc < 1 || *options.Trudnosc > 4)) std::abort();
    if (options.map && (*options.map < 1 || *options.map > 3)) std::abort();
    (void)Konfiguracja.pointSize();
    return 0;
}
