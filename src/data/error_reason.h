#pragma once

#include <string>

// What the program was doing with a file when the system refused: some refusals read
// differently for each ("brak uprawnień do odczytu" against "do zapisu").
enum class FileUse {
    Reading,
    Writing,
    Running, // starting a program from the file
};

// The reason for a system error (an errno value), in Polish (UTF-8), for a message that names
// the file: "nie można zapisać pliku „x.png”: brak miejsca na dysku". An error without words
// of its own is named by its number and symbol ("błąd systemu nr 121 (EREMOTEIO)"): the
// system's own words would be English, since the programs set no locale.
std::string PolishErrorReason(int error, FileUse use);
