// The test on a 1920 x 1080 screen with 1000 stations: F3 from the key to the board, the
// markers and the photograph, and one judged answer (the sounds are silent).
#include "app/controllers.h"
#include "app/main_window.h"
#include "app/program.h"
#include "base/program_state.h"
#include "base/random_source.h"
#include "quiz/quiz_texts.h"

#include "bench_platform.h"
#include "bench_stations.h"

#include <QApplication>
#include <QTest>
#include <benchmark/benchmark.h>

#include <memory>

namespace {

struct Testing : SilentPlatform {
    DatabaseFolder database;
    std::unique_ptr<ProgramState> state = std::make_unique<ProgramState>();
    std::unique_ptr<Program> program;

    Testing() {
        state->folder = database.path();
        program = std::make_unique<Program>(*state, platform);
        program->start();
        QApplication::processEvents();
    }
};

void BM_TestF3(benchmark::State& bench) {
    Testing testing;
    TBaza& baza = testing.program->Baza();
    for (auto _ : bench) {
        QTest::keyClick(&baza, Qt::Key_F3);
        QApplication::processEvents();
    }
    if (testing.state->Tryb != 3) bench.SkipWithError("F3 opened no test");
}
BENCHMARK(BM_TestF3)->Unit(benchmark::kMillisecond)->Repetitions(5)->ReportAggregatesOnly(true);

// Marker 5, the odd one out, into slot 1: a wrong answer, judged and reported.
void BM_JudgedAnswer(benchmark::State& bench) {
    Testing testing;
    Controllers& logic = testing.program->logic();
    logic.quizSetup.TestF31Click();
    for (auto _ : bench) {
        bench.PauseTiming();
        logic.quiz.slotCaptions[1] = std::string(quiz_texts::OpenSlot);
        bench.ResumeTiming();
        logic.answers.dropOnSlot(1, 5);
    }
}
BENCHMARK(BM_JudgedAnswer)
    ->Unit(benchmark::kMicrosecond)
    ->Repetitions(5)
    ->ReportAggregatesOnly(true);

} // namespace

int main(int argc, char** argv) {
    return RunWindowBenchmarks(argc, argv);
}
