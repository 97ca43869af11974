/*
 * Holds the single table of aurivel-cli's commands and the two lookups over it. Each entry pairs a
 * command's name and optional former name with the runner that does its work, the options it
 * accepts, the kind of arguments it takes and its block of --help text. CheckCommand reads the
 * option list and argument kind, the runner is what is called for the command, and the usage text
 * comes from the blocks. FindCommand matches either name, so a renamed command keeps answering to
 * its old name through formerName.
 */
#include "cli/commands.h"

namespace cli {

namespace {

// Built once, before use, and never changed; order here is the order of --help and of the names
// listed when no command is given. Option lists hold only the long forms, because the check sees
// "-o" as "--output" and "--trudnosc" as "--difficulty". Each usage raw string starts with its
// indented first line and ends with a newline. chart takes Stations, so its usage covers both a
// single file and a folder of many charts; export takes StationsOrAll, the one kind where no
// station means every one.
const std::vector<Command> AllCommands = {
    {"chart",
     "",
     RunChart,
     {"--data", "--size", "--scale", "--colours", "--format", "--zoom", "--output"},
     Arguments::Stations,
     R"(  chart STACJA --size SZERxWYS [--scale lin|log] [--colours 1|2] [--zoom N] -o PLIK
      Zapisuje wykres klimatyczny stacji tak, jak pokazuje go okno wykresu o obszarze
      SZER x WYS pikseli (każdy wymiar od 1 do 10000): do pliku PNG, a gdy nazwa PLIKU
      kończy się na .svg, do pliku SVG. Skala opadów (lin: liniowa, log: logarytmiczna)
      i zestaw kolorów słupków opadowych są domyślnie takie, jak w „Konf.bin”.
  chart STACJA... --size SZERxWYS [--scale lin|log] [--colours 1|2] [--format png|svg]
        [--zoom N] -o FOLDER/
      Zapisuje wykresy wielu stacji do FOLDERU (tworzy go, jeśli go nie ma), każdy
      w osobnym pliku nazwanym numerem i nazwą stacji, np. 0042-Krakow.png, i wypisuje
      nazwy zapisanych plików. Stacje podaje się numerami, nazwami, zakresami numerów
      (np. 1-50) albo słowem all (wszystkie). Format: png (domyślnie) albo svg.
)"},
    {"map",
     "",
     RunMap,
     {"--data", "--layer", "--month", "--map", "--size", "--zoom", "--output"},
     Arguments::None,
     R"(  map --layer WARSTWA [--month 1..12] [--map 1|2|3] [--size SZERxWYS] [--zoom N] -o PLIK
      Zapisuje mapę tematyczną tak, jak pokazuje ją okno mapy o obszarze SZER x WYS
      pikseli: obraz mapy „mapa<n>.bmp” z punktami stacji w kolorach warstwy, legendą
      i tytułem, do pliku PNG albo SVG (gdy nazwa PLIKU kończy się na .svg). Bez --map
      mapa jest ta wybrana w „Konf.bin”, bez --size rozmiar jest rozmiarem obrazu mapy;
      wielkość punktów stacji jest taka, jak w „Konf.bin”. WARSTWA to jedna z:
        opady                 roczna suma opadów
        temperatura           średnia temperatura roczna
        amplituda             roczna amplituda temperatury
        najcieplejszy         najcieplejszy miesiąc
        najchlodniejszy       najchłodniejszy miesiąc
        najwilgotniejszy      miesiąc największych opadów
        najsuchszy            miesiąc najmniejszych opadów
        temperatura-miesiaca  średnia temperatura miesiąca podanego w --month
        opady-miesiaca        suma opadów miesiąca podanego w --month
      --month (1 styczeń, ..., 12 grudzień) podaje się tylko przy dwóch ostatnich.
  --zoom N (1..4) przy chart i map: obraz N razy większy, każdy piksel okna jako
      kwadrat N x N (linie i cyfry N razy grubsze, ostre), np. na rzutnik.
)"},
    {"worksheet",
     "karta",
     RunWorksheet,
     {"--data", "--difficulty", "--seed", "--variants", "--key", "--greyscale", "--output"},
     Arguments::None,
     R"(  worksheet [--difficulty 1|2|3] [--seed ZIARNO] [--variants N] [--key PLIK.pdf]
        [--greyscale] -o PLIK.pdf
      Zapisuje kartę pracy do wydruku (PDF, A4): cztery klimatogramy bez podpisów
      z testu wylosowanego tak, jak losuje go „Test F3”, z jednostkami (°C, mm) i opisem
      krzywej i słupków, linię na odpowiedź pod każdym, listę pięciu stacji do wyboru
      (z państwem; jedna nie pasuje do żadnego wykresu) i mapę „mapa2.bmp” z tymi
      stacjami oznaczonymi literami A–E; po kartach odpowiedzi dla nauczyciela. Poziom
      trudności testu: 1 łatwy, 2 losowy, 3 trudny, domyślnie taki, jak w „Konf.bin”.
      Wypisuje ziarno losowania („Ziarno: N”, jest też na karcie): --seed N z tymi samymi
      danymi daje tę samą kartę, bajt w bajt, a „aurivel --seed N” ten sam test w programie.
      --variants N (1..40): N różnych kart (kolejne ziarna), odpowiedzi do wszystkich
      na końcu. --key PLIK.pdf: odpowiedzi w osobnym pliku. --greyscale: wykresy
      w odcieniach szarości dla drukarki czarno-białej (bez paska barw miesięcy).
      Dawne nazwy „karta” i --trudnosc nadal działają.
)"},
    {"caption",
     "",
     RunCaption,
     {"--data"},
     Arguments::OneStation,
     R"(  caption STACJA
      Wypisuje podpis stacji: nazwę, położenie, wysokość, współrzędne, strefę i typ.
)"},
    {"table",
     "",
     RunTable,
     {"--data", "--sort", "--sea-level"},
     Arguments::None,
     R"(  table [--sort KLUCZ] [--sea-level]
      Wypisuje tabelę stacji: wiersz nagłówków, potem wiersz na stację, 35 kolumn
      rozdzielonych tabulatorami. --sea-level: temperatury zredukowane do poziomu morza;
      --sort KLUCZ: baza posortowana według klucza (po redukcji, gdy podano obie opcje).
)"},
    {"stats",
     "",
     RunStats,
     {"--data"},
     Arguments::None,
     R"(  stats
      Wypisuje statystykę rozmieszczenia stacji według stref klimatycznych i półkul.
)"},
    {"import",
     "",
     RunImport,
     {"--data", "--dry-run", "--skip-bad", "--template", "--output"},
     Arguments::TableFile,
     R"(  import TABELA.csv [--dry-run] [--skip-bad]
      Dodaje do bazy stacje z tabeli arkusza (CSV rozdzielany średnikami albo przecinkami,
      albo TSV; UTF-8 albo Windows-1250; przecinek albo kropka dziesiętna): nagłówek, potem
      wiersz na stację – nazwa, położenie, szerokość, długość, wysokość (m), 12 temperatur
      miesięcy (°C), 12 sum opadów (mm) i, nieobowiązkowo, strefa i typ (puste wyznaczają
      reguły). Stacje trafiają w porządek nazw; poprzednia baza zostaje jako „Baza.txt.bak”.
      Gdy któryś wiersz jest błędny, wypisuje błędy (wiersz i kolumna; najwyżej 20, dalej
      ich liczbę) i niczego nie zapisuje; --skip-bad dodaje poprawne wiersze. --dry-run
      pokazuje, co zostałoby dodane, ze strefą i typem i ich uzasadnieniem, także gdy
      w bazie brak miejsca (mówi wtedy, ile stacji trzeba najpierw usunąć), i niczego
      nie zapisuje.
  import --template [-o PLIK.csv]
      Wypisuje wzór tabeli: nagłówek i dwa przykładowe wiersze.
)"},
    {"export",
     "",
     RunExport,
     {"--data", "--output"},
     Arguments::StationsOrAll,
     R"(  export [STACJA...] [-o PLIK.csv]
      Wypisuje stacje (bez STACJI: wszystkie) w tabeli, którą czyta import, ze strefą i typem.
)"},
    {"remove",
     "",
     RunRemove,
     {"--data", "--dry-run", "--yes"},
     Arguments::Stations,
     R"(  remove STACJA... [--dry-run] [--yes]
      Usuwa stacje z bazy, np. by zrobić miejsce na własne (baza mieści 1000 stacji);
      poprzednia baza zostaje jako „Baza.txt.bak”. Usunięcie wszystkich stacji bazy
      (np. remove all) trzeba potwierdzić opcją --yes; bez niej nic się nie zmienia.
)"},
};

} // namespace

// Returns a reference to the static table, valid for the program's whole run; CheckCommand
// iterates it to list the names when no command is given.
const std::vector<Command>& Commands() {
    return AllCommands;
}

// A linear scan in which the first match wins; names are compared exactly, case included, so
// "Chart" is unknown. The emptiness test on formerName matters because an empty argument is
// positional. Without it, "" would equal chart's empty former name and run chart. The returned
// pointer points into the static table, so it stays valid.
const Command* FindCommand(std::string_view name) {
    for (const Command& command : AllCommands)
        if (name == command.name || (!command.formerName.empty() && name == command.formerName))
            return &command;
    return nullptr;
}

} // namespace cli
