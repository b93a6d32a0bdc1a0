/*
 * Drives the three sound loaders on a headless runtime with a fake audio device and temporary
 * files. Each test writes list files, builds a loader and passes it to the fixture's start(),
 * which steps the runtime until the database is reported. A recording file reader notes what is
 * opened and how many loads run at once. The fake device gives each sound a length equal to its
 * byte count, so a length tells which source a sound came from. Loaders must be given their lists
 * before start() is called.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "loaders/sound/EmbeddedSounds.h"
#include "loaders/sound/SoundLoader.h"
#include "loaders/sound/SoundLoaderCombinate.h"
#include "loaders/sound/SoundLoaderEmbeded.h"
#include "platform/audio/FakeAudio.h"
#include "platform/runtime/AssetLoader.h"
#include "platform/runtime/HeadlessRuntime.h"
#include "support/TempAssetRoot.h"

using morvi::loaders::EmbeddedSound;
using morvi::loaders::SoundLoader;
using morvi::loaders::SoundLoaderCombinate;
using morvi::loaders::SoundLoaderEmbeded;
using morvi::platform::AssetLoader;
using morvi::platform::FakeAudio;
using morvi::platform::HeadlessRuntime;
using morvi::platform::Runtime;
using morvi::soundEngine::SoundDatabase;
using morvi::testsupport::TempAssetRoot;

namespace {

const std::string EFFECTS = "asset/output/sound/sounds.xml";
const std::string SOUNDTRACKS = "asset/output/sound/soundtrack.xml";

// The effect list's names in file order, with the folder each lies in.
std::vector<std::pair<std::string, std::string>> effectList() {
    std::vector<std::pair<std::string, std::string>> out;
    const std::string skins = "asset/output/sound/sounds/skins/";
    // The full list has 64 entries: 4 combo voices, 15 explosions, 16 grow sounds, because "poop"
    // has four where the other skins have three, and 29 names without a skin.
    for (int i = 1; i <= 4; ++i) out.emplace_back("combo" + std::to_string(i) + "Voice_classic", skins + "classic/combos/");
    for (const std::string skin : {"classic", "poop", "candy", "alien", "shape"}) {
        for (int i = 1; i <= 3; ++i) out.emplace_back("fishExplosion" + std::to_string(i) + "_" + skin, skins + skin + "/");
        for (int i = 1; i <= (skin == "poop" ? 4 : 3); ++i)
            out.emplace_back("fishGrow" + std::to_string(i) + "_" + skin, skins + skin + "/");
    }
    for (const char* name :
         {"empty", "achievementGain1", "achievementGain2", "achievementGain3", "leaderboardOpen", "lifeWarning",
          "noGold", "goldAdd", "skinActivated", "mineExplosion", "skinBuy", "achievementGoldFishGain", "boost1",
          "boost2", "boost3_start", "boost3_explostion", "boostUnlocked", "boostStartDrag", "buy", "comboMeterDown",
          "comboMeterUp", "goldFishGainComboMeter", "levelCompleted", "levelFailed", "levelStart", "levelStart2",
          "buttonClick", "fireworks", "mineUp"})
        out.emplace_back(name, "asset/output/sound/sounds/");
    return out;
}

const std::vector<std::string> kSoundtracks = {"soundtrack_inGame1", "soundtrack_inGame1_noVoice",
                                               "soundtrack_inGame2", "soundtrack_inGameMenu", "soundtrack_mainMenu"};

std::string url(const std::string& name, const std::string& folder) {
    // One sound's file name differs from its id: "empty" lies in "_empty.mp3". The url therefore
    // has to come from the list and not from the name.
    return folder + (name == "empty" ? "_empty" : name) + ".mp3";
}

std::string listXml(const std::vector<std::pair<std::string, std::string>>& entries) {
    std::string xml = "<?xml version=\"1.0\" encoding=\"utf-8\"?>\n<data>\n";
    // An empty address is written as an empty url attribute, which the tests use for a sound that
    // has no file.
    for (const auto& [name, address] : entries)
        xml += "  <sound soundID=\"" + name + "\" url=\"" + address + "\"/>\n";
    return xml + "</data>\n";
}

struct Log {
    std::vector<std::string> opened;
    // Runtime time at which each list ended, whether it was read or failed.
    std::vector<std::int64_t> listsReadAt;
    int soundFilesInFlight = 0;
    int maxSoundFilesInFlight = 0;
    int listsInFlight = 0;
    int maxListsInFlight = 0;
};

// The game's files, with a record of what was opened and how many sound files at once.
class SpyFiles : public AssetLoader {
public:
    // The log is held by reference and outlives the readers, so the counts run on over all readers
    // a loader asks for.
    SpyFiles(Runtime& runtime, Log& log) : AssetLoader(runtime), m_runtime(runtime), m_log(log) {}

    LoadId load(const std::string& path, Loaded onLoaded, Failed onFailed) override {
        m_log.opened.push_back(path);
        const bool list = path.ends_with(".xml");
        // The count goes up before the maximum is taken, so the load that is just starting is
        // included.
        if (list) m_log.maxListsInFlight = std::max(m_log.maxListsInFlight, ++m_log.listsInFlight);
        else m_log.maxSoundFilesInFlight = std::max(m_log.maxSoundFilesInFlight, ++m_log.soundFilesInFlight);
        // The callbacks get the log and the runtime directly instead of this, so they do not
        // depend on this reader still existing when a file ends.
        Log* log = &m_log;
        Runtime* runtime = &m_runtime;
        // Runs ahead of the loader's own callback. A load started from within that callback is
        // thus not counted as running alongside the one that just ended.
        const auto ended = [log, runtime, list] {
            if (list) {
                log->listsReadAt.push_back(runtime->getTimer());
                --log->listsInFlight;
            } else {
                --log->soundFilesInFlight;
            }
        };
        return AssetLoader::load(
            path, [ended, onLoaded](std::vector<std::uint8_t> bytes) { ended(); onLoaded(std::move(bytes)); },
            [ended, onFailed](const std::string& reason) { ended(); onFailed(reason); });
    }

private:
    Runtime& m_runtime;
    Log& m_log;
};

// A compiled-in set: each sound's length (on the fake device) is its byte count.
struct Embedded {
    // Owns the text that the entries in sounds point to, just as data owns their bytes. The object
    // must therefore outlive the loader that uses sounds, and a copy would still point into the
    // one it was made from.
    std::vector<std::string> names;
    std::vector<std::vector<unsigned char>> data;
    std::vector<EmbeddedSound> sounds;

    Embedded(const std::vector<std::string>& of, std::size_t bytes) : names(of) {
        // Each sound is one byte longer than the one before. From 300 bytes, the first has length
        // 300 and the 64th has 363, so a mixed-up pair would be noticed.
        for (std::size_t i = 0; i < names.size(); ++i) data.emplace_back(bytes + i, 7);
        for (std::size_t i = 0; i < names.size(); ++i) sounds.push_back({names[i].c_str(), data[i].data(), data[i].size()});
    }
};

std::vector<std::string> effectNames() {
    std::vector<std::string> out;
    for (const auto& e : effectList()) out.push_back(e.first);
    return out;
}

struct Loading : ::testing::Test {
    TempAssetRoot root{"morvi-sound-lists"};
    HeadlessRuntime runtime;
    FakeAudio audio{runtime};
    Log log;
    std::shared_ptr<SoundDatabase> database;
    int reports = 0;
    // Stays at -1 until a report arrives.
    std::int64_t reportedAt = -1;

    // Each call gives a new reader, and all of them write to the fixture's one log.
    SoundLoader::FileSource files() {
        return [this] { return std::make_unique<SpyFiles>(runtime, log); };
    }
    void writeShippedLists() {
        std::vector<std::pair<std::string, std::string>> effects;
        for (const auto& [name, folder] : effectList()) effects.emplace_back(name, url(name, folder));
        root.write(EFFECTS, listXml(effects));
        std::vector<std::pair<std::string, std::string>> tracks;
        for (const auto& name : kSoundtracks) tracks.emplace_back(name, url(name, "asset/output/sound/soundtrack/"));
        root.write(SOUNDTRACKS, listXml(tracks));
        for (const auto& name : kSoundtracks) root.write("asset/output/sound/soundtrack/" + name + ".mp3", std::string(5000, 'm'));
        // Present, but never to be read: the compiled-in set has them.
        for (const auto& [name, folder] : effectList()) root.write(url(name, folder), std::string(10, 'f'));
    }
    // Adds the listener, starts the load and steps until the first report, for at most 400 frames.
    // It expects exactly one report and may be used once per test, because the count is not reset.
    void start(morvi::loaders::ISoundLoader& loader, std::int32_t canals) {
        loader._signalSoundsLoad().add([this](std::shared_ptr<SoundDatabase> sounds) {
            ++reports;
            reportedAt = runtime.getTimer();
            database = std::move(sounds);
        });
        loader._load(canals);
        EXPECT_EQ(reports, 0) << "never inside the call that starts the load";
        for (int i = 0; i < 400 && reports == 0; ++i) runtime.step();
        // Goes on for 40 frames after the report, so that a second one would be counted.
        runtime.step(40);
        EXPECT_EQ(reports, 1);
    }
    // Also checks each entry on the way: its key must equal its own id and it must hold a sound.
    // Without a database the result is an empty set.
    std::set<std::string> names() const {
        std::set<std::string> out;
        if (database)
            for (const auto& [name, element] : *database) {
                EXPECT_EQ(element->_soundID, name);
                EXPECT_TRUE(element->_sound);
                out.insert(name);
            }
        return out;
    }
    // Needs a reported database; at() throws for a name that is not in it.
    double length(const std::string& name) const { return database->at(name)->_sound->length(); }
    // Counts requests, so files that are missing or cannot be decoded are included.
    std::size_t openedSoundFiles() const {
        return static_cast<std::size_t>(
            std::count_if(log.opened.begin(), log.opened.end(), [](const std::string& p) { return p.ends_with(".mp3"); }));
    }
};

}  // namespace

TEST_F(Loading, ShippedListsGiveEveryEffectCompiledInAndTheSoundtracksFromTheirFiles) {
    writeShippedLists();
    const Embedded embedded(effectNames(), 300);
    SoundLoaderCombinate loader(runtime, audio, files(), embedded.sounds);
    loader._addUrl(EFFECTS, true);
    loader._addUrl(SOUNDTRACKS, false);
    start(loader, 2);
    // 64 effects and 5 soundtracks.
    EXPECT_EQ(names().size(), 69u);
    for (const auto& name : kSoundtracks) EXPECT_DOUBLE_EQ(length(name), 5000) << name;
    for (std::size_t i = 0; i < embedded.names.size(); ++i)
        EXPECT_DOUBLE_EQ(length(embedded.names[i]), 300.0 + i) << "from the compiled-in set: " << embedded.names[i];
    EXPECT_EQ(openedSoundFiles(), 5u) << "no effect file is opened";
    // There are five soundtrack files and two canals, so the limit is reached and must not be
    // passed.
    EXPECT_EQ(log.maxSoundFilesInFlight, 2);
    ASSERT_EQ(log.listsReadAt.size(), 2u);
    // The report comes no earlier than 250 ms after the last list was read, even if the sounds are
    // ready sooner.
    EXPECT_GE(reportedAt, log.listsReadAt.back() + 250);
}

TEST_F(Loading, MissingSoundtrackFileIsLeftOut) {
    writeShippedLists();
    // The list still names this track, so the load of its file fails. Only that one sound is lost:
    // 68 instead of 69.
    std::filesystem::remove(root.path() / "asset/output/sound/soundtrack/soundtrack_inGame2.mp3");
    const Embedded embedded(effectNames(), 300);
    SoundLoaderCombinate loader(runtime, audio, files(), embedded.sounds);
    loader._addUrl(EFFECTS, true);
    loader._addUrl(SOUNDTRACKS, false);
    start(loader, 2);
    EXPECT_EQ(names().size(), 68u);
    EXPECT_EQ(names().count("soundtrack_inGame2"), 0u);
}

// Neither list file is written, so both fail to load. The report still comes, with the 64
// compiled-in sounds, and the log shows that both lists were tried in the order they were added.
TEST_F(Loading, WithoutListsTheCompiledInSetAloneIsReported) {
    const Embedded embedded(effectNames(), 300);
    SoundLoaderCombinate loader(runtime, audio, files(), embedded.sounds);
    loader._addUrl(EFFECTS, true);
    loader._addUrl(SOUNDTRACKS, false);
    start(loader, 2);
    EXPECT_EQ(names().size(), 64u);
    EXPECT_EQ(log.opened, (std::vector<std::string>{EFFECTS, SOUNDTRACKS}));
}

TEST_F(Loading, CompiledInNameOfAnUnmarkedListIsNotRead) {
    root.write("asset/a.xml", listXml({{"buy", "asset/buy.mp3"}, {"track", "asset/track.mp3"}}));
    root.write("asset/buy.mp3", std::string(999, 'b'));
    root.write("asset/track.mp3", std::string(2000, 't'));
    const Embedded embedded({"buy"}, 300);
    SoundLoaderCombinate loader(runtime, audio, files(), embedded.sounds);
    // The list is added with false, yet "buy" is still taken from the compiled-in set: its length
    // is 300 and not the 999 of the file, and the file is not opened.
    loader._addUrl("asset/a.xml", false);
    start(loader, 4);
    EXPECT_EQ(names(), (std::set<std::string>{"buy", "track"}));
    EXPECT_DOUBLE_EQ(length("buy"), 300);
    EXPECT_EQ(log.opened, (std::vector<std::string>{"asset/a.xml", "asset/track.mp3"}));
}

TEST_F(Loading, SameNameLoadedTwiceKeepsTheLoadThatEndedLast) {
    root.write("asset/a.xml", listXml({{"dup", "asset/first.mp3"}, {"dup", "asset/second.mp3"}, {"none", ""}}));
    root.write("asset/first.mp3", std::string(100, '1'));
    root.write("asset/second.mp3", std::string(200, '2'));
    const Embedded embedded({}, 0);
    SoundLoaderCombinate loader(runtime, audio, files(), embedded.sounds);
    loader._addUrl("asset/a.xml", false);
    // A single canal makes the files load one after the other, so the second entry ends last and
    // its length of 200 replaces the 100. The entry with an empty url adds nothing.
    start(loader, 1);
    EXPECT_EQ(names(), (std::set<std::string>{"dup"}));
    EXPECT_DOUBLE_EQ(length("dup"), 200);
}

TEST_F(Loading, PlainLoaderReadsEveryListedFileAndSkipsWhatFails) {
    // Three ways for a sound to fail: "broken" has an empty file, "gone" has no file at all and
    // "blank" has no url.
    root.write("asset/a.xml", listXml({{"one", "asset/one.mp3"},
                                       {"broken", "asset/broken.mp3"},
                                       {"gone", "asset/gone.mp3"},
                                       {"blank", ""}}));
    root.write("asset/b.xml", listXml({{"two", "asset/two.mp3"}}));
    root.write("asset/one.mp3", std::string(100, '1'));
    root.write("asset/broken.mp3", "");
    root.write("asset/two.mp3", std::string(200, '2'));
    // A list that breaks off in the middle of a tag gives no sounds, but must not keep the list
    // after it from being read.
    root.write("asset/not-a-list.xml", "<data><sound");
    SoundLoader loader(runtime, audio, files());
    // The plain loader reads this list's files from disk even though the list is added with true.
    loader._addUrl("asset/a.xml", true);
    loader._addUrl("asset/not-a-list.xml", false);
    loader._addUrl("asset/b.xml", false);
    start(loader, 100);
    EXPECT_EQ(names(), (std::set<std::string>{"one", "two"}));
    // one, broken, gone and two are requested; "blank" has no url and is not.
    EXPECT_EQ(openedSoundFiles(), 4u);
    EXPECT_EQ(log.maxListsInFlight, 2) << "lists go two at a time, whatever the file count";
    // All four run at once, which can only happen if no sound file starts until the lists have
    // been read.
    EXPECT_EQ(log.maxSoundFilesInFlight, 4);
}

TEST_F(Loading, NoListAtAllStillReports) {
    SoundLoader loader(runtime, audio, files());
    // Without a list there is nothing to wait for, but the caller still depends on the report to
    // go on.
    start(loader, 2);
    EXPECT_TRUE(names().empty());
    EXPECT_TRUE(log.opened.empty());
}

TEST_F(Loading, CompiledInLoaderReportsAfter250Ms) {
    const Embedded embedded({"a", "b"}, 50);
    SoundLoaderEmbeded loader(runtime, audio, embedded.sounds);
    loader._addUrl(EFFECTS, true);
    const std::int64_t t = runtime.getTimer();
    start(loader, 2);
    EXPECT_GE(reportedAt, t + 250);
    // The upper bound leaves room for the report to fall on the first frame after the 250 ms.
    EXPECT_LT(reportedAt, t + 300);
    EXPECT_EQ(names(), (std::set<std::string>{"a", "b"}));
    // A list address was added, but this loader has no file source and works from the compiled-in
    // set alone.
    EXPECT_TRUE(log.opened.empty());
}

TEST_F(Loading, SecondLoadStartsOver) {
    root.write("asset/a.xml", listXml({{"track", "asset/track.mp3"}}));
    root.write("asset/track.mp3", std::string(2000, 't'));
    const Embedded embedded({"fx"}, 30);
    SoundLoaderCombinate loader(runtime, audio, files(), embedded.sounds);
    loader._addUrl("asset/a.xml", false);
    // This first load starts before start() adds the listener, and three frames later it is
    // replaced. If it went on to report as well, start() would count two reports.
    loader._load(2);
    runtime.step(3);
    start(loader, 2);
    EXPECT_EQ(names(), (std::set<std::string>{"fx", "track"}));
}
