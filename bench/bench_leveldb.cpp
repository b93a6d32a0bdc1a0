// The level database at start-up: inflating and decoding the whole 330-level
// file, and the id database over it, both on the shipped database the build
// compiles and on the tests' synthetic tree. Level XML stays undecoded, as in
// the game.

#include <benchmark/benchmark.h>

#include <cstdlib>
#include <cstdint>
#include <fstream>
#include <iterator>
#include <vector>

#include "../tests/support/LevelTreeFixture.h"
#include "loaders/LevelLoaderBin.h"
#include "loaders/MainDataBase.h"

namespace {

using morvi::loaders::LevelLoaderBin;
using morvi::loaders::MainDataBase;

// The shipped file, or the synthetic tree's.
std::vector<std::uint8_t> databaseFile(bool shipped) {
    if (!shipped) return morvi::testsupport::LevelTreeFixture::databaseFile();
    std::ifstream in(MORVI_BUILD_ROOT "/asset/output/categoryMain.bin", std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

void DecodeDatabaseFile(benchmark::State& state) {
    const auto file = databaseFile(state.range(0) != 0);
    if (file.empty()) return state.SkipWithError("no database file: build the levels target");
    for (auto _ : state) {
        auto categories = LevelLoaderBin::decodeDatabaseFile(file, nullptr);
        if (!categories) std::abort();
        benchmark::DoNotOptimize(categories->size());
    }
    state.counters["file_bytes"] = static_cast<double>(file.size());
}
BENCHMARK(DecodeDatabaseFile)->ArgName("shipped")->Arg(1)->Arg(0)->Unit(benchmark::kMillisecond);

void DecodeAndIndex(benchmark::State& state) {
    const auto file = databaseFile(state.range(0) != 0);
    if (file.empty()) return state.SkipWithError("no database file: build the levels target");
    for (auto _ : state) {
        auto categories = LevelLoaderBin::decodeDatabaseFile(file, nullptr);
        if (!categories) std::abort();
        MainDataBase db(*categories);
        benchmark::DoNotOptimize(&db);
    }
}
BENCHMARK(DecodeAndIndex)->ArgName("shipped")->Arg(1)->Arg(0)->Unit(benchmark::kMillisecond);

}  // namespace
