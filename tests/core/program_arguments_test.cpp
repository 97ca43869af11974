// What the program takes from its command line.
#include "base/program_arguments.h"

#include <gtest/gtest.h>

TEST(ProgramArguments, SeedAndDifficultyOrWhatIsWrongWithThem) {
    // The cases show the seed taking the whole uint64 range in either the spaced or the = form and
    // refusing a negative value, a refused difficulty not stopping a later seed from being read,
    // and an unknown option such as -platform raising no problem.
    struct Case {
        std::vector<std::string> args;
        std::optional<std::uint64_t> seed;
        std::optional<int> difficulty;
        std::string problem; // the start of the only one, or none
    } cases[] = {
        {{}, {}, {}, ""},
        {{"--seed", "77"}, 77, {}, ""},
        {{"--seed=18446744073709551615", "--difficulty", "2"}, 18446744073709551615u, 2, ""},
        {{"-platform", "offscreen", "--quit-after-title"}, {}, {}, ""},
        {{"--seed", "-3"}, {}, {}, "Złe ziarno „-3”: podaj liczbę całkowitą"},
        {{"--seed"}, {}, {}, "Złe ziarno „”"},
        {{"--difficulty", "4", "--seed", "5"}, 5, {}, "Zły poziom trudności „4”"},
        {{"--difficulty=trudny"}, {}, {}, "Zły poziom trudności „trudny”"},
    };
    for (const Case& c : cases) {
        const ProgramArguments arguments = ReadProgramArguments(c.args);
        const std::string shown = c.args.empty() ? "(none)" : c.args.front();
        EXPECT_EQ(arguments.seed, c.seed) << shown;
        EXPECT_EQ(arguments.difficulty, c.difficulty) << shown;
        if (c.problem.empty()) {
            EXPECT_TRUE(arguments.problems.empty()) << shown;
        } else {
            // ASSERT ends the whole test when the count is wrong, so problems[0] is read only when
            // exactly one exists; rfind at position 0 tests the expected text as a prefix of it.
            ASSERT_EQ(arguments.problems.size(), 1u) << shown;
            EXPECT_EQ(arguments.problems[0].rfind(c.problem, 0), 0u) << arguments.problems[0];
        }
    }
    EXPECT_TRUE(ReadProgramArguments({"--quit-after-title"}).quitAfterTitle);
    // Help is set even when it comes after other options, in its long and its short form.
    for (const char* help : {"--help", "-h"})
        EXPECT_TRUE(ReadProgramArguments({"--seed", "1", help}).help) << help;
    EXPECT_TRUE(ReadProgramArguments({"--version"}).version);
    // Options are matched whole: --versions sets nothing.
    EXPECT_FALSE(ReadProgramArguments({"--versions"}).version);
    // Here --seed takes --help as its value, so help stays unset.
    EXPECT_FALSE(ReadProgramArguments({"--seed", "--help"}).help) << "the seed's value";
}
