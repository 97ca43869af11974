#pragma once

#include "data/polish_words.h"
#include "data/utf8.h"

#include <ostream>
#include <string>
#include <string_view>

namespace cli {

inline constexpr const char* ProgramName = "aurivel-cli";

// „…” quotes around a user's text, as the program's messages quote names; a long text is cut.
inline std::string Quoted(std::string_view text) {
    return PolishQuoted(text);
}

// A message on standard error, named as the program's so that a script's log shows whose it is.
// One line of valid UTF-8, whatever bytes of the command line or the data it quotes: control
// characters show as \x1b (TerminalText).
inline void Report(std::ostream& err, std::string_view message) {
    err << ProgramName << ": " << TerminalText(message) << "\n";
}

} // namespace cli
