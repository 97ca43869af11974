#pragma once

#include "base/platform.h"

#include <random>

// A Mersenne twister: seeded from the clock by the program, from a fixed number by tests.
class MersenneRandom : public RandomSource {
public:
    explicit MersenneRandom(std::uint64_t seedValue = 1) : engine_(seedValue) {}
    void seed(std::uint64_t value) override { engine_.seed(value); }
    int below(int range) override {
        if (range <= 0) return 0;
        return std::uniform_int_distribution<int>(0, range - 1)(engine_);
    }

private:
    std::mt19937_64 engine_;
};
