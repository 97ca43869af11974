#pragma once

#include "base/platform.h"
#include "base/random_source.h"
#include "data/station.h"

#include <gtest/gtest.h>

#include <deque>
#include <initializer_list>
#include <map>
#include <memory>
#include <string>

// A generator that hands out a script of values, each written as below(range) + 1 (a database
// number for a pick, 1..5 for an order). Running past the script is a fault of the test.
class ScriptedRandom : public RandomSource {
public:
    ScriptedRandom(std::initializer_list<int> values) : values_(values) {}
    void seed(std::uint64_t) override {}
    int below(int range) override {
        if (values_.empty()) {
            ADD_FAILURE() << "the script ran out (range " << range << ")";
            return 0;
        }
        int value = values_.front();
        values_.pop_front();
        if (value < 1 || value > range) {
            ADD_FAILURE() << value << " outside 1.." << range;
            return 0;
        }
        return value - 1;
    }
    bool finished() const { return values_.empty(); }

private:
    std::deque<int> values_;
};

// A seeded generator that counts its calls by range: picks ask for the database size, orders
// for 5.
class CountingRandom : public RandomSource {
public:
    explicit CountingRandom(std::uint64_t seedValue = 1) : inner_(seedValue) {}
    void seed(std::uint64_t value) override { inner_.seed(value); }
    int below(int range) override {
        ++calls[range];
        return inner_.below(range);
    }
    std::map<int, int> calls;

private:
    MersenneRandom inner_;
};

// A small database built station by station; records above the count stay as they were.
struct QuizDatabase {
    std::unique_ptr<StationArray> stations = std::make_unique<StationArray>();
    int count = 0;

    int add(int zone, float szer, float dlug = 0.0f, std::string name = {}) {
        TStacja& s = (*stations)[++count];
        s.Strefa = zone;
        s.Szer = szer;
        s.Dlug = dlug;
        s.Nazwa.assign(name.empty() ? "S" + std::to_string(count) : name);
        return count;
    }
};
