#include "data/options.h"

#include "app/program_state.h"

OptionMarks WczytajKonfiguracje(ProgramState& state) {
    if (auto record = ReadKonfiguracjaFile(state.file(KonfFileName)))
        state.Konfiguracja = *record;
    else
        DomyslnaKonfiguracja(state);
    return ApplyKonfiguracja(state);
}

OptionMarks ApplyKonfiguracja(ProgramState& state) {
    TKonfiguracja& k = state.Konfiguracja;
    OptionMarks marks;

    state.Dzwieki = k[TKonfiguracja::Sound] != 0 ? 1 : 0;
    marks.sound = state.Dzwieki != 0;

    std::uint8_t difficulty = k[TKonfiguracja::Difficulty];
    if (difficulty >= 1 && difficulty <= 4) {
        state.Trudnosc = difficulty;
        marks.difficulty = difficulty == 4 ? 0 : difficulty;
    }

    k[TKonfiguracja::AutoPhoto] = k[TKonfiguracja::AutoPhoto] != 0 ? 1 : 0;
    marks.autoPhoto = k[TKonfiguracja::AutoPhoto] != 0;

    std::uint8_t map = k[TKonfiguracja::Map];
    if (map >= 1 && map <= 3) {
        state.PlikMapy = MapFileName(map);
        marks.map = map;
    }
    return marks;
}

void DomyslnaKonfiguracja(ProgramState& state) {
    state.Konfiguracja = DefaultKonfiguracja();
    ZapiszKonfiguracje(state);
}

bool ZapiszKonfiguracje(const ProgramState& state) {
    return WriteKonfiguracjaFile(state.file(KonfFileName), state.Konfiguracja);
}

void UstawTrudnosc(ProgramState& state, int difficulty) {
    state.Trudnosc = static_cast<std::uint8_t>(difficulty);
    state.Konfiguracja[TKonfiguracja::Difficulty] = static_cast<std::uint8_t>(difficulty);
    ZapiszKonfiguracje(state);
}

void PrzelaczDzwieki(ProgramState& state) {
    state.Dzwieki = state.Dzwieki != 0 ? 0 : 1;
    state.Konfiguracja[TKonfiguracja::Sound] = state.Dzwieki;
    ZapiszKonfiguracje(state);
}

void PrzelaczAutomatycznaFotografie(ProgramState& state) {
    std::uint8_t& autoPhoto = state.Konfiguracja[TKonfiguracja::AutoPhoto];
    autoPhoto = autoPhoto == 0 ? 1 : 0;
    ZapiszKonfiguracje(state);
}

std::string MapFileName(int n) { return "mapa" + std::to_string(n) + ".bmp"; }
