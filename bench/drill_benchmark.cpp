// SPDX-FileCopyrightText: 2026 Qelvoran developers
// SPDX-License-Identifier: MIT

// Throughput of the drill's two hot paths: drawing a problem with its display texts, and
// checking a typed answer. Both run on the user-interface thread at every Enter and every
// keystroke, so each must stay far below a frame.
#include "drill/answer_check.h"
#include "drill/drill_engine.h"

#include <benchmark/benchmark.h>

#include <array>
#include <string_view>

namespace {

// The window's design state: readings 15..3000, tolerance 6, K = 4687.
const drill::DrillSettings designSettings{15, 3000, 6};
constexpr drill::Int16 designStaffConstant = 4687;

drill::DrillEngine designEngine() {
    drill::DrillEngine engine;
    engine.setStaffConstant(designStaffConstant);
    return engine;
}

void drawProblem(benchmark::State& state) {
    drill::DrillEngine engine = designEngine();
    for (auto _ : state) {
        drill::ProblemTexts texts =
            drill::DrillEngine::problemTexts(engine.generateProblem(designSettings));
        benchmark::DoNotOptimize(texts);
    }
    state.SetItemsProcessed(state.iterations());
}
BENCHMARK(drawProblem);

// What the window does per drawing on top of the above: reseed and read the setting texts.
void reseedReadAndDraw(benchmark::State& state) {
    drill::DrillEngine engine = designEngine();
    for (auto _ : state) {
        engine.reseed();
        const drill::DrillSettings settings = engine.readSettings("15", "3000", "6");
        drill::ProblemTexts texts =
            drill::DrillEngine::problemTexts(engine.generateProblem(settings));
        benchmark::DoNotOptimize(texts);
    }
    state.SetItemsProcessed(state.iterations());
}
BENCHMARK(reseedReadAndDraw);

// The problem "1234 - 0567" / "1234+K-5915" and the texts a user types on the way to an
// answer, right and wrong, including the empty box after a click.
const drill::ProblemTexts shownProblem{.firstBlack = "1234",
                                       .secondBlack = "0567",
                                       .redReading = "5915",
                                       .heightDiff = "0667",
                                       .blackRedDiff = "6"};

struct TypedAnswers {
    drill::Exercise exercise;
    std::array<std::string_view, 6> answers;
};

const TypedAnswers heightDifferenceAnswers{drill::Exercise::HeightDifference,
                                           {"", "6", "66", "667", "0667", "600"}};
const TypedAnswers blackRedCheckAnswers{drill::Exercise::BlackRedCheck,
                                        {"", "6", "5", "-3", "12", "-6"}};

void checkAnswers(benchmark::State& state, const TypedAnswers& typed) {
    std::size_t next = 0;
    for (auto _ : state) {
        drill::Verdict verdict = drill::checkAnswer(typed.exercise, typed.answers[next],
                                                    shownProblem, designStaffConstant);
        benchmark::DoNotOptimize(verdict);
        next = next + 1 == typed.answers.size() ? 0 : next + 1;
    }
    state.SetItemsProcessed(state.iterations());
}
BENCHMARK_CAPTURE(checkAnswers, heightDifference, heightDifferenceAnswers);
BENCHMARK_CAPTURE(checkAnswers, blackRedCheck, blackRedCheckAnswers);

} // namespace

BENCHMARK_MAIN();
