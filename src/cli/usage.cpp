/*
 * Builds the help text. It starts with a fixed Polish preamble, adds each command's own usage text
 * in the order Commands() gives them, then ends with the notes on naming stations, the sort keys
 * and the exit codes.
 */
#include "cli/command_line.h"

#include "cli/commands.h"

namespace cli {

std::string Usage() {
    std::string usage = R"(Użycie: aurivel-cli [--data FOLDER] POLECENIE [ARGUMENTY]

Czyta bazę stacji „Baza.txt”, opcje „Konf.bin” i obrazy map z bieżącego folderu albo
z folderu podanego w --data. Zmienia tylko „Baza.txt”, poleceniami import i remove
(poprzednia zostaje jako „Baza.txt.bak”). Tekst wypisuje w UTF-8; znaki sterujące z nazw
stacji i z plików pokazuje jako \x1b itp.

Polecenia:
)";
    // No separator is added between entries, so each command's usage text supplies its own line
    // breaks.
    for (const Command& command : Commands())
        usage += command.usage;
    // The key numbers listed here must agree with the range the table command accepts and with the
    // keys that SortStations understands.
    return usage + R"(
STACJA to numer stacji w bazie (1, 2, ...) albo jej nazwa, np. "Kraków"; nazwa może
mieć inną wielkość liter, jeśli wskazuje jedną stację. Nazwę ze spacjami ujmij
w cudzysłów. Gdy któregoś wykresu nie da się zapisać, pozostałe są zapisywane dalej
(chyba że zabraknie miejsca albo folder nie przyjmuje plików), a kod wyjścia to 1.

Klucze sortowania:
   1 nazwa             2 położenie          3 szerokość geograficzna
   4 długość geogr.    5 wysokość           6 średnia temperatura roczna
   7 amplituda temperatury                  8 roczna suma opadów
   9..20 temperatura miesiąca (9 styczeń, ..., 20 grudzień)
  21..32 opady miesiąca (21 styczeń, ..., 32 grudzień)

Kod wyjścia: 0 gdy się udało, 1 przy błędzie (opis błędu na standardowym wyjściu błędów).
)";
}

} // namespace cli
