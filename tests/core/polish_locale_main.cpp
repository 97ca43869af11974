#include <gtest/gtest.h>

#include <clocale>
#include <cstdio>

// The writers' tests once more in the locale of a Polish desktop, which the program's windows
// take on at start (QApplication sets the process locale from the environment): its printf
// writes decimal commas, and no file may get one.
int main(int argc, char** argv) {
    if (!std::setlocale(LC_ALL, "pl_PL.UTF-8")) {
        std::fprintf(stderr, "The locale pl_PL.UTF-8 is missing: scripts/install-deps makes it.\n");
        return 1;
    }
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
