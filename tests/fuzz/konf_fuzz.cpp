// Any bytes as "Konf.bin": the record is the first twelve bytes, or none when there are fewer
// (the program then takes the defaults), and what the program makes of any record stays within
// its ranges. The reading of the file itself is tested in the core tests.
#include "data/options.h"
#include "data/options_file.h"

#include <algorithm>
#include <cstdlib>
#include <optional>
#include <span>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::optional<TKonfiguracja> read = OptionsFromBytes(std::span(data, size));
    if (read.has_value() != (size >= TKonfiguracja::Size)) std::abort();
    if (read && !std::equal(read->bytes.begin(), read->bytes.end(), data)) std::abort();

    TKonfiguracja Konfiguracja = read.value_or(DefaultOptions());
    const TKonfiguracja before = Konfiguracja;
    OptionsInForce options = ApplyOptions(Konfiguracja);

    TKonfiguracja expected = before;
    expected[TKonfiguracja::AutoPhoto] = before[TKonfiguracja::AutoPhoto] != 0;
    if (!(Konfiguracja == expected)) std::abort();
    if (options.Dzwieki != (before[TKonfiguracja::Sound] != 0)) std::abort();
    if (options.autoPhoto != (before[TKonfiguracja::AutoPhoto] != 0)) std::abort();
    if (options.Trudnosc && (*options.Trudnosc < 1 || *options.Trudnosc > 4)) std::abort();
    if (options.map && (*options.map < 1 || *options.map > 3)) std::abort();
    if (auto item = options.difficultyItem(); item && (*item < 0 || *item > 3)) std::abort();
    (void)Konfiguracja.pointSize();
    return 0;
}
