// The player profile at start-up with the shipped 330-level tree: building
// the first-run profile (with its version update), saving it through the
// eight local stores (and the minute save's cost on the game's thread), and
// loading it back with its version check; and the
// worst start, an earlier release's profile loaded and rebuilt. The stores
// live in a fresh temporary folder ($MORVI_DATA_DIR when set).

#include <benchmark/benchmark.h>

#include <stdlib.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>

#include "../tests/support/LevelTreeFixture.h"
#include "foundation/ProgressStatus.h"
#include "loaders/MainDataBase.h"
#include "platform/runtime/HeadlessRuntime.h"
#include "playerProfile/PlayerProfile.h"
#include "playerProfile/storage/LocalStorage.h"

namespace {

namespace fs = std::filesystem;
using morvi::foundation::ProgressStatus;
using morvi::loaders::CategoryList;
using morvi::loaders::MainDataBase;
using morvi::platform::HeadlessRuntime;
using morvi::playerProfile::LocalStorage;
using morvi::playerProfile::PlayerProfile;

struct World {
    World() {
        const char* base = std::getenv("MORVI_DATA_DIR");
        std::string pattern = ((base && *base ? fs::path(base) : fs::temp_directory_path()) / "morvi-bench-XXXXXX").string();
        if (!::mkdtemp(pattern.data())) std::abort();
        folder = pattern;
    }
    ~World() {
        std::error_code ec;
        fs::remove_all(folder, ec);
    }

    void save(const PlayerProfile& p, const fs::path& where) {
        LocalStorage store("1.0", runtime, where);
        store._setAllStorages({p._getGlobalDataStorage(), p._getLeaderBoardStorage(), p._getLevelProgressStorage(),
                               p._getTimeIncerementStorage(), p._getOfferStorage(), p._getNewsStorage(),
                               p._getLevelIndexStorage()});
        store._firstRunCompleted();
        store._flushAll();
    }

    std::unique_ptr<PlayerProfile> load(const fs::path& where, bool& migrated) {
        LocalStorage store("1.0", runtime, where);
        auto p = std::make_unique<PlayerProfile>(runtime);
        p->_initPlayerProfile(store._getGlobalDataStorage(), store._getLeaderBoardStorage(),
                              store._getLevelProgressStorage(), store._getTimeIncerementStorage(),
                              store._getOfferStorage(), store._getNewsStorage(), store._getLevelIndexStorage());
        migrated = p->_updateProfileVersion(database, tree);
        return p;
    }

    HeadlessRuntime runtime;
    CategoryList tree = morvi::testsupport::LevelTreeFixture::build();
    MainDataBase database{tree};
    fs::path folder;
};

void BM_FirstRunProfile(benchmark::State& state) {
    World w;
    for (auto _ : state) benchmark::DoNotOptimize(PlayerProfile::_getDefaultPlayerProfile(w.database, w.tree, w.runtime));
}
BENCHMARK(BM_FirstRunProfile)->Unit(benchmark::kMillisecond);

void BM_SaveThroughStores(benchmark::State& state) {
    World w;
    auto p = PlayerProfile::_getDefaultPlayerProfile(w.database, w.tree, w.runtime);
    for (auto _ : state) w.save(*p, w.folder);
}
BENCHMARK(BM_SaveThroughStores)->Unit(benchmark::kMillisecond);

// The minute save as the game's thread pays for it: with offThread the
// stores' bytes are only made and handed to the store writer, which writes
// and syncs them (not timed); without, the whole save waits for the device.
void BM_MinuteSave(benchmark::State& state) {
    World w;
    auto p = PlayerProfile::_getDefaultPlayerProfile(w.database, w.tree, w.runtime);
    LocalStorage store("1.0", w.runtime, w.folder);
    store._setAllStorages({p->_getGlobalDataStorage(), p->_getLeaderBoardStorage(), p->_getLevelProgressStorage(),
                           p->_getTimeIncerementStorage(), p->_getOfferStorage(), p->_getNewsStorage(),
                           p->_getLevelIndexStorage()});
    const bool offThread = state.range(0) != 0;
    for (auto _ : state) {
        if (offThread) store._flushAllOffThread();
        else store._flushAll();
        state.PauseTiming();
        store._finishWrites();
        state.ResumeTiming();
    }
}
BENCHMARK(BM_MinuteSave)->ArgName("offThread")->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

void BM_LoadAndCheckVersion(benchmark::State& state) {
    World w;
    w.save(*PlayerProfile::_getDefaultPlayerProfile(w.database, w.tree, w.runtime), w.folder);
    bool migrated = false;
    for (auto _ : state) benchmark::DoNotOptimize(w.load(w.folder, migrated));
    if (migrated) state.SkipWithError("a saved first-run profile needed a migration");
}
BENCHMARK(BM_LoadAndCheckVersion)->Unit(benchmark::kMillisecond);

// An earlier release's profile with 120 levels played: index, rebuild and recount.
void BM_LoadAndMigrateOldProfile(benchmark::State& state) {
    World w;
    {
        PlayerProfile old(w.runtime);
        old._initPlayerProfile(nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr);
        for (const char* m : {"update1", "update2", "update3", "update4", "update5", "update6"})
            old._setUpdateVersionProfile(m);
        int played = 0;
        for (int world = 0; world < 6 && played < 120; ++world)
            for (int j = 0; j < morvi::testsupport::LevelTreeFixture::LEVELS_PER_WORLD[world] && played < 120; ++j, ++played) {
                const std::string id = "classic/world_" + std::to_string(world) + "/level_" + std::to_string(j);
                old._setLevelStatus(id, ProgressStatus::COMPLETED);
                old._setLevelAchievements(id, played % 3 ? "ach3" : "ach4");
                old._setPlayerLastReadyToBuyLevel(id);
                old._setPlayerMaxLevelPlayed(id);
            }
        w.save(old, w.folder);
    }
    bool migrated = false;
    for (auto _ : state) benchmark::DoNotOptimize(w.load(w.folder, migrated));
    if (!migrated) state.SkipWithError("the old profile was not migrated");
}
BENCHMARK(BM_LoadAndMigrateOldProfile)->Unit(benchmark::kMillisecond);

}  // namespace
