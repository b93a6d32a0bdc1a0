// soundgen: synthesises every effect and soundtrack of the game from its recipe.
//
//   soundgen <recipe folder> <output folder> <embedded source>
//
// The recipe folder holds sounds.txt and soundtrack.txt (the names, in list
// order), effects/<name>.json (see EffectRenderer.h) and soundtrack/<name>.json
// (see TrackRenderer.h; {"sameAs": other, "mute": [parts]} is another mix of
// a track). Written under <output folder>:
//
//   asset/output/sound/sounds.xml, soundtrack.xml    the two lists
//   asset/output/sound/sounds/...                    the effects (MP3, mono)
//   asset/output/sound/soundtrack/<name>.mp3         the soundtracks (MP3, stereo)
//
// and the embedded source, which compiles the effect files into the program.
// Effects peak at -3 dBFS; the music sits about 8 dB lower in loudness. Exit
// 0 on success, 1 when a recipe or an output is not usable (one line on
// stderr; the embedded source is then removed, so the build step runs again),
// 2 on a bad command line.

#include <algorithm>
#include <atomic>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <map>
#include <mutex>
#include <semaphore>
#include <set>
#include <stdexcept>
#include <string>
#include <thread>
#include <vector>

#include <nlohmann/json.hpp>

#include "Dsp.h"
#include "EffectRenderer.h"
#include "EmbeddedSource.h"
#include "Mastering.h"
#include "Mp3Writer.h"
#include "SoundCatalogue.h"
#include "TrackRenderer.h"

namespace fs = std::filesystem;
using namespace morvi::soundgen;

namespace {

constexpr double kEffectPeakDb = -3.0;
constexpr double kMusicRmsDb = -20.0;
constexpr double kMusicCeilingDb = -1.5;
constexpr int kEffectBitRate = 128000;
constexpr int kMusicBitRate = 160000;
// LAME's default search for the effects; a faster one for the long tracks,
// which at 160 kbit/s is not heard and halves the build's encoding time.
constexpr int kEffectQuality = 5;
constexpr int kMusicQuality = 7;

// Comments are allowed in recipes. Failures name no file: the callers do.
nlohmann::json readRecipe(const fs::path& file) {
    std::ifstream in(file);
    if (!in) throw std::runtime_error("cannot read the recipe");
    return nlohmann::json::parse(in, nullptr, true, true);
}

void writeMp3(const Audio& audio, int bitRate, int quality, const fs::path& file) {
    fs::create_directories(file.parent_path());
    const std::string failure = Mp3Writer::write(audio, bitRate, quality, file.string());
    if (!failure.empty()) throw std::runtime_error(file.string() + ": " + failure);
}

void makeEffect(const fs::path& recipes, const std::string& name, const fs::path& file) {
    const fs::path recipeFile = recipes / "effects" / (name + ".json");
    Audio audio;
    try {
        audio = EffectRenderer::render(readRecipe(recipeFile));
    } catch (const nlohmann::json::exception& e) {
        throw std::runtime_error(recipeFile.string() + ": " + e.what());
    } catch (const std::runtime_error& e) {
        throw std::runtime_error(recipeFile.string() + ": " + e.what());
    }
    const double highest = Mastering::peak(audio);
    if (highest > 0) {
        Mastering::highPass(audio, 35.0, false);
        Mastering::trimTail(audio, highest * fromDecibels(-60.0), 0.05);
        Mastering::fadeEdges(audio, 0.005, 0.015);
        Mastering::normalisePeak(audio, kEffectPeakDb);
    }
    writeMp3(audio, kEffectBitRate, kEffectQuality, file);
}

void runAll(std::vector<std::function<void()>>& jobs);

// The tracks of one recipe: the recipe's own name and every other mix of it
// ({"sameAs": name, "mute": [...]}), played once and mixed for each.
struct TrackMix {
    std::string name;
    std::set<std::string> muted;
};

// Tracks rendered at a time: each holds a few hundred megabytes while it plays.
std::counting_semaphore<2> trackSlots(2);

void makeSoundtracks(const fs::path& recipes, const std::string& source, const std::vector<TrackMix>& mixes,
                     const fs::path& output) {
    const fs::path recipeFile = recipes / "soundtrack" / (source + ".json");
    trackSlots.acquire();
    struct Release {
        ~Release() { trackSlots.release(); }
    } release;
    try {
        const nlohmann::json recipe = readRecipe(recipeFile);
        // Every mix keeps the full mix's gain, so that they sound like one
        // piece; the full mix is played for its level when no list names it.
        std::vector<std::set<std::string>> muted;
        for (const TrackMix& mix : mixes) muted.push_back(mix.muted);
        auto full = std::find(muted.begin(), muted.end(), std::set<std::string>{});
        const std::size_t reference = full - muted.begin();
        if (full == muted.end()) muted.emplace_back();
        std::vector<Audio> audio = TrackRenderer::render(recipe, muted);
        for (Audio& mix : audio) Mastering::highPass(mix, 25.0, recipe.value("loop", false));
        const double gain = Mastering::loudnessGain(audio[reference], kMusicRmsDb);
        std::vector<std::function<void()>> encodes;
        for (std::size_t i = 0; i < mixes.size(); ++i)
            encodes.push_back([&, i] {
                Audio& track = audio[i];
                Mastering::applyGain(track, gain, kMusicCeilingDb);
                if (!recipe.value("loop", false)) Mastering::fadeEdges(track, 0.005, 3.0);
                writeMp3(track, kMusicBitRate, kMusicQuality, output / SoundCatalogue::soundtrackUrl(mixes[i].name));
            });
        runAll(encodes);
    } catch (const nlohmann::json::exception& e) {
        throw std::runtime_error(recipeFile.string() + ": " + e.what());
    } catch (const std::runtime_error& e) {
        throw std::runtime_error(recipeFile.string() + ": " + e.what());
    }
}

// Runs the jobs on a few threads; the first failure is rethrown.
void runAll(std::vector<std::function<void()>>& jobs) {
    std::atomic<std::size_t> next{0};
    std::mutex failureLock;
    std::string failure;
    auto worker = [&] {
        for (std::size_t i; (i = next++) < jobs.size();) {
            try {
                jobs[i]();
            } catch (const std::exception& e) {
                std::lock_guard<std::mutex> lock(failureLock);
                if (failure.empty()) failure = e.what();
            }
        }
    };
    const unsigned count = std::clamp(std::thread::hardware_concurrency(), 1u, 8u);
    std::vector<std::thread> threads;
    for (unsigned i = 0; i < count; ++i) threads.emplace_back(worker);
    for (std::thread& thread : threads) thread.join();
    if (!failure.empty()) throw std::runtime_error(failure);
}

void writeText(const fs::path& file, const std::string& text) {
    fs::create_directories(file.parent_path());
    std::ofstream out(file, std::ios::binary);
    out << text;
    if (!out.flush()) throw std::runtime_error("cannot write " + file.string());
}

std::string readBytes(const fs::path& file) {
    std::ifstream in(file, std::ios::binary);
    if (!in) throw std::runtime_error("cannot read " + file.string());
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 4) {
        std::fprintf(stderr, "usage: soundgen <recipe folder> <output folder> <embedded source>\n");
        return 2;
    }
    const fs::path recipes = argv[1], output = argv[2], embedded = argv[3];
    try {
        const SoundCatalogue catalogue = SoundCatalogue::read(recipes);
        std::vector<std::function<void()>> jobs;
        // The long tracks first, so that the threads finish together.
        std::map<std::string, std::vector<TrackMix>> tracks;
        for (const std::string& name : catalogue.soundtracks()) {
            const fs::path recipeFile = recipes / "soundtrack" / (name + ".json");
            TrackMix mix{name, {}};
            std::string source = name;
            try {
                const nlohmann::json recipe = readRecipe(recipeFile);
                if (recipe.contains("sameAs")) {
                    source = recipe.at("sameAs").get<std::string>();
                    for (const auto& part : recipe.value("mute", nlohmann::json::array()))
                        mix.muted.insert(part.get<std::string>());
                }
            } catch (const std::exception& e) {
                throw std::runtime_error(recipeFile.string() + ": " + e.what());
            }
            tracks[source].push_back(mix);
        }
        for (const auto& [source, mixes] : tracks)
            jobs.push_back([&, source = source, mixes = mixes] { makeSoundtracks(recipes, source, mixes, output); });
        for (const std::string& name : catalogue.effects())
            jobs.push_back([&, name] { makeEffect(recipes, name, output / SoundCatalogue::effectUrl(name)); });
        runAll(jobs);

        writeText(output / "asset/output/sound/sounds.xml", SoundCatalogue::listXml(catalogue.effects(), true));
        writeText(output / "asset/output/sound/soundtrack.xml", SoundCatalogue::listXml(catalogue.soundtracks(), false));
        std::vector<std::pair<std::string, std::string>> sounds;
        for (const std::string& name : catalogue.effects())
            sounds.emplace_back(name, readBytes(output / SoundCatalogue::effectUrl(name)));
        writeText(embedded, EmbeddedSource::write(sounds));
    } catch (const std::exception& e) {
        std::fprintf(stderr, "soundgen: %s\n", e.what());
        std::error_code ignored;
        fs::remove(embedded, ignored);
        return 1;
    }
    return 0;
}
