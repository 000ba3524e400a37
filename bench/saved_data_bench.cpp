// What a commit and a state save cost, without the flush to storage.

#include <benchmark/benchmark.h>

#include "framework/save/save_data_information_utility.h"
#include "support/app.h"

namespace QX_Application {
namespace {

using Utility = SaveDataInfomationUtility;

// Each run gets a freshly started app with 100,000 bytes in state slot 0; the optional lets
// TearDown destroy it before the next.
class SavedData : public benchmark::Fixture {
protected:
    void SetUp(benchmark::State& /*state*/) override {
        app.emplace(test::Setup{.start = false}).StartStage();
        app->Settings().SetStateSave(0, StateSave{._Data = Bytes(100'000, 1)});
    }
    void TearDown(benchmark::State& /*state*/) override { app.reset(); }

    std::optional<test::App> app;
};

BENCHMARK_F(SavedData, CommitSettings)(benchmark::State& state) {
    for (auto _ : state) {
        // Mapping is part of the timed work, together with fetching the bytes and turning them
        // into text.
        app->Settings().Mapping();
        benchmark::DoNotOptimize(Utility::ConvertToStringFromByte(app->Settings().GetByteData()));
    }
}

BENCHMARK_F(SavedData, EncodeSlot)(benchmark::State& state) {
    for (auto _ : state) {
        benchmark::DoNotOptimize(Utility::ConvertToStringFromByte(app->Settings().EncryptionStateSave(0)));
    }
}

BENCHMARK_F(SavedData, DecodeSlot)(benchmark::State& state) {
    // The text is made once, outside the timing. Decoding goes into slot 1, so slot 0, its source,
    // is left alone.
    const std::string text = Utility::ConvertToStringFromByte(app->Settings().EncryptionStateSave(0));
    for (auto _ : state) app->Settings().SetStateSave(1, Utility::ConvertToByteFromString(text));
}

}  // namespace
}  // namespace QX_Application
