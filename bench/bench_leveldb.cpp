// The level database at start-up: inflating and decoding the whole 330-level
// file, and the id database over it. Level XML stays undecoded, as in the game.

#include <benchmark/benchmark.h>

#include <cstdlib>

#include "../tests/support/LevelTreeFixture.h"
#include "loaders/LevelLoaderBin.h"
#include "loaders/MainDataBase.h"

namespace {

using morvi::loaders::LevelLoaderBin;
using morvi::loaders::MainDataBase;

void DecodeDatabaseFile(benchmark::State& state) {
    const auto file = morvi::testsupport::LevelTreeFixture::databaseFile();
    for (auto _ : state) {
        auto categories = LevelLoaderBin::decodeDatabaseFile(file, nullptr);
        if (!categories) std::abort();
        benchmark::DoNotOptimize(categories->size());
    }
    state.counters["file_bytes"] = static_cast<double>(file.size());
}
BENCHMARK(DecodeDatabaseFile)->Unit(benchmark::kMillisecond);

void DecodeAndIndex(benchmark::State& state) {
    const auto file = morvi::testsupport::LevelTreeFixture::databaseFile();
    for (auto _ : state) {
        auto categories = LevelLoaderBin::decodeDatabaseFile(file, nullptr);
        if (!categories) std::abort();
        MainDataBase db(*categories);
        benchmark::DoNotOptimize(&db);
    }
}
BENCHMARK(DecodeAndIndex)->Unit(benchmark::kMillisecond);

}  // namespace
