/*
 * Loads files from a temporary asset root and checks what reaches the callbacks and when. A load
 * is only queued by the call that asks for it; stepping the headless runtime then delivers either
 * the bytes or a reason for the failure. The fixture's start() ties both callbacks to one Outcome,
 * whose call counter shows early, repeated or unwanted deliveries. The tests without the fixture
 * check the path rule and the choice of the root folder, which need no frames.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <optional>
#include <string>
#include <vector>

#include "support/TempAssetRoot.h"
#include "platform/runtime/AssetLoader.h"
#include "platform/runtime/HeadlessRuntime.h"

using morvi::platform::AssetLoader;
using morvi::platform::HeadlessRuntime;
namespace fs = std::filesystem;

namespace {

using Bytes = std::vector<std::uint8_t>;

// A fresh asset root in a temp folder, set as MORVI_ASSET_ROOT for the test.
struct AssetFiles : ::testing::Test {
    morvi::testsupport::TempAssetRoot assets{"morvi-assets"};
    // Initialized from assets, so it has to stay declared after it.
    const fs::path root = assets.path();
    HeadlessRuntime runtime;

    void write(const std::string& gamePath, const std::string& content) { assets.write(gamePath, content); }

    // What one load gave: the bytes or the failure reason.
    struct Outcome {
        std::optional<Bytes> bytes;
        std::optional<std::string> failure;
        int calls = 0;
    };
    // Both callbacks keep a reference to out, so the Outcome must stay alive and at the same
    // address until the load has ended or been cancelled.
    AssetLoader::LoadId start(AssetLoader& loader, const std::string& path, Outcome& out) {
        return loader.load(
            path,
            [&out](Bytes b) {
                out.bytes = std::move(b);
                ++out.calls;
            },
            [&out](const std::string& reason) {
                out.failure = reason;
                ++out.calls;
            });
    }
};

Bytes bytesOf(const std::string& s) { return Bytes(s.begin(), s.end()); }

}  // namespace

TEST_F(AssetFiles, DeliversTheBytesOnALaterFrameOnlyOnce) {
    // The explicit length 3 keeps the leading zero byte; without it the string would end there and
    // the file would be empty.
    write("asset/output/categoryMain.bin", std::string("\x00\x01\xff", 3));
    write("asset/empty.bin", "");
    AssetLoader loader(runtime);
    Outcome data, empty;
    start(loader, "asset/output/categoryMain.bin", data);
    start(loader, "asset/empty.bin", empty);
    EXPECT_EQ(data.calls, 0);  // never inside the call that asked
    EXPECT_EQ(loader.pending(), 2u);
    runtime.step();
    EXPECT_EQ(data.bytes, bytesOf(std::string("\x00\x01\xff", 3)));
    // An empty file is a success with zero bytes, not a failure.
    EXPECT_EQ(empty.bytes, Bytes{});
    // Further frames must not deliver the finished loads again.
    runtime.step(3);
    EXPECT_EQ(data.calls, 1);
    EXPECT_EQ(empty.calls, 1);
    EXPECT_EQ(loader.pending(), 0u);
}

TEST_F(AssetFiles, MissingFilesFoldersAndRefusedPathsFailLaterWithoutRaising) {
    write("asset/inside.txt", "x");
    fs::create_directories(root / "asset/folder");
    // This file really exists, so "asset/../secret.txt" has to fail because of the parent step and
    // not because nothing is there.
    write("secret.txt", "outside the asset folder, but inside the root");
    AssetLoader loader(runtime);
    const std::vector<std::string> failing = {"asset/missing.bin", "asset/folder", "/etc/hostname",
                                              "asset/../secret.txt", "../secret.txt", ""};
    // Sized before the first load, because the callbacks refer to the elements and a growing
    // vector would move them.
    std::vector<Outcome> outcomes(failing.size());
    for (std::size_t i = 0; i < failing.size(); ++i) start(loader, failing[i], outcomes[i]);
    for (const Outcome& o : outcomes) EXPECT_EQ(o.calls, 0);
    runtime.step();
    for (std::size_t i = 0; i < failing.size(); ++i) {
        SCOPED_TRACE(failing[i]);
        EXPECT_EQ(outcomes[i].calls, 1);
        EXPECT_FALSE(outcomes[i].bytes.has_value());
        // Asserted before the next line looks into the optional, which must hold a reason with
        // some text.
        ASSERT_TRUE(outcomes[i].failure.has_value());
        EXPECT_FALSE(outcomes[i].failure->empty());
    }
}

// Two dots are refused only as a whole path step, so "..hidden" and "a..b" are ordinary names. A
// parent step is refused even where the path would stay inside, as in "asset/output/..". The last
// case needs its length of 9 to carry the zero byte past the end of the C string.
TEST(AssetLoaderPaths, OnlyRelativePathsWithoutParentStepsAreGamePaths) {
    const struct {
        std::string path;
        bool ok;
    } cases[] = {
        {"asset/output/categoryMain.bin", true},
        {"asset/./output/a.xml", true},
        {"asset/..hidden/a", true},
        {"asset/a..b", true},
        {"", false},
        {"/asset/output/a.bin", false},
        {"..", false},
        {"../asset/a.bin", false},
        {"asset/../../etc/passwd", false},
        {"asset/output/..", false},
        {std::string("asset/a\0b", 9), false},
    };
    for (const auto& c : cases) EXPECT_EQ(AssetLoader::isGamePath(c.path), c.ok) << c.path;
}

// Cancelling works once per id, and 0 is not the id of a waiting load. Destroying a loader drops
// its waiting loads too, while the other load of the surviving loader still arrives.
TEST_F(AssetFiles, CancelledAndOrphanedLoadsNeverCallBack) {
    write("asset/a.bin", "a");
    Outcome cancelled, orphaned, kept;
    AssetLoader loader(runtime);
    const auto id = start(loader, "asset/a.bin", cancelled);
    start(loader, "asset/a.bin", kept);
    EXPECT_TRUE(loader.cancel(id));
    EXPECT_FALSE(loader.cancel(id));
    EXPECT_FALSE(loader.cancel(0));
    {
        AssetLoader shortLived(runtime);
        start(shortLived, "asset/a.bin", orphaned);
    }
    runtime.step(2);
    EXPECT_EQ(cancelled.calls, 0);
    EXPECT_EQ(orphaned.calls, 0);
    EXPECT_EQ(kept.calls, 1);
    EXPECT_FALSE(loader.cancel(id));
}

TEST_F(AssetFiles, FilesOverTheCapFail) {
    write("asset/four.bin", "1234");
    write("asset/five.bin", "12345");
    // The cap is inclusive: with a limit of 4 a file of four bytes still loads and one of five
    // fails.
    AssetLoader loader(runtime, 4);
    Outcome four, five;
    start(loader, "asset/four.bin", four);
    start(loader, "asset/five.bin", five);
    runtime.step();
    EXPECT_EQ(four.bytes, bytesOf("1234"));
    EXPECT_FALSE(five.bytes.has_value());
    EXPECT_TRUE(five.failure.has_value());
}

TEST_F(AssetFiles, ACallbackMayDestroyItsLoaderAndAnotherLoadStillArrives) {
    write("asset/a.bin", "a");
    auto loader = std::make_unique<AssetLoader>(runtime);
    Outcome second;
    int first = 0;
    // The callback destroys the loader that is just calling it, so the loader must not touch its
    // own members afterwards. The load of the other loader is due in the same frame and must not
    // get lost.
    loader->load("asset/a.bin", [&](Bytes) { ++first; loader.reset(); }, [](const std::string&) {});
    AssetLoader other(runtime);
    start(other, "asset/a.bin", second);
    runtime.step();
    EXPECT_EQ(first, 1);
    EXPECT_EQ(second.calls, 1);
}

TEST(AssetLoaderRoot, TheEnvironmentWinsElseTheExecutablesFolder) {
    // The variable belongs to the whole process. The final 1 replaces a value that is already set,
    // and the test leaves the variable unset.
    setenv("MORVI_ASSET_ROOT", "/some/root", 1);
    EXPECT_EQ(AssetLoader::assetRoot(), fs::path("/some/root"));
    unsetenv("MORVI_ASSET_ROOT");
    // On Linux this link names the running program, so the fallback is the folder of the test
    // binary itself.
    EXPECT_EQ(AssetLoader::assetRoot(), fs::read_symlink("/proc/self/exe").parent_path());
}
