#pragma once

#include <optional>
#include <string>

struct ProgramState;

inline constexpr const char* KonfFileName = "Konf.bin";

// What the options menu shows after the options were read. An empty optional leaves the
// menu's marks as the menu was built.
struct OptionMarks {
    bool sound = false;             // "Włączone &efekty dźwiękowe"
    std::optional<int> difficulty;  // 1..3 the one checked, 0 none of the three
    bool autoPhoto = false;         // "&Automatyczna aktualizacja fotografii"
    std::optional<int> map;         // 1..3 the one checked
};

// Reads "Konf.bin" into Konfiguracja (writing the defaults when it is missing, unreadable or
// short) and applies it to Dzwieki, Trudnosc and PlikMapy. Expects the start-up values
// Dzwieki = Trudnosc = 1 to be set already.
OptionMarks WczytajKonfiguracje(ProgramState& state);

// Applies the options held in Konfiguracja to Dzwieki, Trudnosc and PlikMapy, and turns
// byte 2 into 0 or 1.
OptionMarks ApplyKonfiguracja(ProgramState& state);

// Puts the default options into Konfiguracja and writes them.
void DomyslnaKonfiguracja(ProgramState& state);

// Writes Konfiguracja to "Konf.bin". A failure changes nothing and is not reported to the
// user: the options stay in force for this run. Returns whether the file was written.
bool ZapiszKonfiguracje(const ProgramState& state);

// The option commands' effect on the state, saving at once.
void UstawTrudnosc(ProgramState& state, int difficulty); // 1..3
void PrzelaczDzwieki(ProgramState& state);
void PrzelaczAutomatycznaFotografie(ProgramState& state);

// "mapa<n>.bmp" for n = 1..3.
std::string MapFileName(int n);
