/*
 * Walks the arguments once. Flags must match exactly, while --seed and --difficulty take a spaced
 * or an equals value. A bad value adds a Polish problem sentence and leaves its field unset.
 */
#include "base/program_arguments.h"

#include "data/numbers.h"
#include "data/polish_words.h"

namespace {

// "--name value" or "--name=value"; the value, and i moved past it, when args[i] is the option.
std::optional<std::string> OptionValue(const std::vector<std::string>& args, std::size_t& i,
                                       const std::string& name) {
    const std::string& arg = args[i];
    // The prefix test accepts "--seed=5" but not "--seedx"; "--seed=" gives an empty value.
    if (arg.rfind(name + "=", 0) == 0) return arg.substr(name.size() + 1);
    if (arg != name) return std::nullopt;
    // A trailing option with nothing after it gives an empty value, which its reader then refuses.
    if (i + 1 == args.size()) return std::string();
    // Moving i past the value keeps the loop from reading "7" of "--seed 7" as an argument of its
    // own.
    return args[++i];
}

void ReadSeed(const std::string& value, ProgramArguments& arguments) {
    arguments.seed = numbers::ParseUnsigned64(value);
    // A value ParseUnsigned64 rejects leaves seed empty.
    if (!arguments.seed)
        arguments.problems.push_back("Złe ziarno " + PolishQuoted(value) +
                                     ": podaj liczbę całkowitą od 0 do 18446744073709551615, "
                                     "np. ziarno wydrukowane na karcie pracy. Test zostanie "
                                     "wylosowany jak zwykle.");
}

void ReadDifficulty(const std::string& value, ProgramArguments& arguments) {
    if (value == "1" || value == "2" || value == "3") {
        // Only the three exact texts pass, so "01" or "2 " are refused; the character minus '0'
        // gives 1..3.
        arguments.difficulty = value[0] - '0';
        return;
    }
    arguments.problems.push_back("Zły poziom trudności " + PolishQuoted(value) +
                                 ": podaj 1 (łatwy), 2 (losowy) albo 3 (trudny). Obowiązuje "
                                 "poziom wybrany w menu.");
}

} // namespace

ProgramArguments ReadProgramArguments(const std::vector<std::string>& args) {
    ProgramArguments arguments;
    // A later --seed replaces an earlier one, and a bad one clears it; a bad --difficulty keeps
    // any earlier good value.
    for (std::size_t i = 0; i < args.size(); ++i) {
        if (args[i] == "--quit-after-title") {
            arguments.quitAfterTitle = true;
        } else if (args[i] == "--help" || args[i] == "-h") {
            arguments.help = true;
        } else if (args[i] == "--version") {
            arguments.version = true;
        } else if (auto seed = OptionValue(args, i, "--seed")) {
            ReadSeed(*seed, arguments);
        } else if (auto difficulty = OptionValue(args, i, "--difficulty")) {
            ReadDifficulty(*difficulty, arguments);
        }
    }
    return arguments;
}
