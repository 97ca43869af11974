#pragma once

#include <filesystem>
#include <optional>
#include <string>

struct TStacja;

inline constexpr const char* StandByPhotograph = "Brak.bmp";

// The name a station's photograph is kept under: its name and ".bmp", in code page 1250 bytes
// as the record holds it. This is also the text remembered as the photograph handled last.
std::string PhotographName(const TStacja& station);

// Where that photograph is in the folder, when the name can be a file of it: the bytes become
// UTF-8 for the file system, and a name that could lead elsewhere ("/" or "\" inside, or
// "." or "..") never reaches it — such a station has no photograph.
std::optional<std::filesystem::path> PhotographPath(const std::filesystem::path& folder,
                                                    const TStacja& station);
