// The sounds the build synthesised (soundgen, run by the build into
// MORVI_SOUND_DIR): the two lists name every sound in order at its address,
// and every file decodes back to a sound of the right length and level that
// starts and stops without a click; the menu track loops without a seam.

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <map>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include <pugixml.hpp>

#include "loaders/sound/EmbeddedSounds.h"
#include "support/ToolRun.h"

extern "C" {
#include <libavcodec/avcodec.h>
#include <libavformat/avformat.h>
#include <libavutil/samplefmt.h>
}

namespace fs = std::filesystem;

namespace {

// Checks the synthesised sounds by decoding them to float samples and measuring length, peak and
// loudness, then runs soundgen itself on small recipe folders. The two group tables are the
// expectation: expectedEntries turns them into names and addresses, which are compared with the
// XML lists and the compiled-in data and also tell decodedSounds what to decode. The decoded
// sounds are shared by the measuring tests and made on first use. A file that fails to decode is
// reported by the length test; the tests of effect level and music level skip it.
const fs::path kSoundDir = MORVI_SOUND_DIR;
// Strips three folders: from "out/asset/output/sound" it gives "out", to which a listed address
// can be appended. The folder must be given without a trailing slash, which would use up one of
// the three steps.
const fs::path kRoot = kSoundDir.parent_path().parent_path().parent_path();  // where "asset/..." starts

// Samples are kept per channel, channels[c][i], with 1.0 as full scale. A frame is one sample in
// every channel, so the first channel's length stands for all.
struct Decoded {
    bool ok = false;
    int sampleRate = 0;
    std::vector<std::vector<float>> channels;
    std::size_t frames() const { return channels.empty() ? 0 : channels[0].size(); }
    double seconds() const { return sampleRate ? double(frames()) / sampleRate : 0.0; }
};

// Decodes through libavformat, which drops the encoder's delay and padding
// that the file's header records, as a gapless player does.
Decoded decode(const fs::path& file) {
    // Every early return hands this back with ok still false; callers need no other sign of
    // failure.
    Decoded out;
    av_log_set_level(AV_LOG_ERROR);
    AVFormatContext* format = nullptr;
    if (avformat_open_input(&format, file.c_str(), nullptr, nullptr) < 0) return out;
    // Made only after the open has succeeded, since libavformat frees the context itself when
    // opening fails. The lambda is needed because the close function wants the address of the
    // pointer.
    std::unique_ptr<AVFormatContext, void (*)(AVFormatContext*)> formatGuard(format, [](AVFormatContext* f) {
        avformat_close_input(&f);
    });
    if (avformat_find_stream_info(format, nullptr) < 0) return out;
    const int streamIndex = av_find_best_stream(format, AVMEDIA_TYPE_AUDIO, -1, -1, nullptr, 0);
    if (streamIndex < 0) return out;
    const AVCodecParameters* parameters = format->streams[streamIndex]->codecpar;
    const AVCodec* decoder = avcodec_find_decoder(parameters->codec_id);
    if (!decoder) return out;
    std::unique_ptr<AVCodecContext, void (*)(AVCodecContext*)> codec(avcodec_alloc_context3(decoder),
                                                                     [](AVCodecContext* c) { avcodec_free_context(&c); });
    // Must come before the decoder is opened, which relies on the stream's parameters being in the
    // context.
    avcodec_parameters_to_context(codec.get(), parameters);
    if (avcodec_open2(codec.get(), decoder, nullptr) < 0) return out;
    out.sampleRate = codec->sample_rate;
    out.channels.resize(codec->ch_layout.nb_channels);

    std::unique_ptr<AVPacket, void (*)(AVPacket*)> packet(av_packet_alloc(), [](AVPacket* p) { av_packet_free(&p); });
    std::unique_ptr<AVFrame, void (*)(AVFrame*)> frame(av_frame_alloc(), [](AVFrame* f) { av_frame_free(&f); });
    // Takes every frame the decoder has ready and stops at the first non-zero answer, be it a need
    // for more input, the end or an error.
    auto drain = [&] {
        while (avcodec_receive_frame(codec.get(), frame.get()) == 0) {
            const auto fmt = static_cast<AVSampleFormat>(frame->format);
            const int channels = frame->ch_layout.nb_channels;
            for (int c = 0; c < channels && c < int(out.channels.size()); ++c) {
                for (int i = 0; i < frame->nb_samples; ++i) {
                    float v = 0;
                    // Planar formats have one buffer per channel; the others interleave all
                    // channels in the first buffer. In stereo, sample 3 of channel 1 is then at 3
                    // * 2 + 1 = 7. Dividing 16-bit samples by 32768 brings them to the same -1 to
                    // 1 scale as the floats. A format not listed here yields zeros.
                    if (fmt == AV_SAMPLE_FMT_FLTP) v = reinterpret_cast<const float*>(frame->data[c])[i];
                    else if (fmt == AV_SAMPLE_FMT_FLT) v = reinterpret_cast<const float*>(frame->data[0])[i * channels + c];
                    else if (fmt == AV_SAMPLE_FMT_S16P) v = reinterpret_cast<const int16_t*>(frame->data[c])[i] / 32768.0f;
                    else if (fmt == AV_SAMPLE_FMT_S16) v = reinterpret_cast<const int16_t*>(frame->data[0])[i * channels + c] / 32768.0f;
                    out.channels[c].push_back(v);
                }
            }
            av_frame_unref(frame.get());
        }
    };
    while (av_read_frame(format, packet.get()) >= 0) {
        // Packets of other streams are passed over. Draining after each packet leaves the decoder
        // room for the next one.
        if (packet->stream_index == streamIndex && avcodec_send_packet(codec.get(), packet.get()) == 0) drain();
        av_packet_unref(packet.get());
    }
    // A null packet tells the decoder that the input has ended, so that it gives out the frames it
    // still holds; without it the tail of the sound could be lost.
    avcodec_send_packet(codec.get(), nullptr);
    drain();
    out.ok = out.frames() > 0;
    return out;
}

// The range is from inclusive to to exclusive, cut at the end of the channel. The result is the
// largest absolute sample over all channels, or 0 for an empty range.
double peakOf(const Decoded& d, std::size_t from, std::size_t to) {
    double peak = 0;
    for (const auto& channel : d.channels)
        for (std::size_t i = from; i < std::min(to, channel.size()); ++i) peak = std::max(peak, double(std::abs(channel[i])));
    return peak;
}

// The squares of all channels go into one mean, with count rising for each sample of each channel,
// so a stereo file with two equal channels measures the same as its mono version.
double rmsOf(const Decoded& d, std::size_t from, std::size_t to) {
    double sum = 0;
    std::size_t count = 0;
    for (const auto& channel : d.channels)
        for (std::size_t i = from; i < std::min(to, channel.size()); ++i, ++count) sum += double(channel[i]) * channel[i];
    return count ? std::sqrt(sum / count) : 0.0;
}

// Decibels relative to full scale: 1.0 is 0 dB and 0.5 about -6 dB. The floor of 1e-9, or -180 dB,
// keeps silence from becoming minus infinity.
double db(double level) { return 20.0 * std::log10(std::max(level, 1e-9)); }

// The names and folders of the two lists, in the game's order.
struct Group {
    // Relative to asset/output/sound/ and ending in a slash, as the file name is appended
    // directly.
    const char* folder;
    std::vector<const char*> names;
};

// Both the order and the spelling count: the tests compare these entries one by one with the lists
// and the compiled-in sounds. A new effect needs its place here and a new total in the list test.
const std::vector<Group> kEffectGroups = {
    {"sounds/skins/classic/combos/", {"combo1Voice_classic", "combo2Voice_classic", "combo3Voice_classic", "combo4Voice_classic"}},
    {"sounds/skins/classic/", {"fishExplosion1_classic", "fishExplosion2_classic", "fishExplosion3_classic", "fishGrow1_classic",
                               "fishGrow2_classic", "fishGrow3_classic"}},
    {"sounds/skins/poop/", {"fishExplosion1_poop", "fishExplosion2_poop", "fishExplosion3_poop", "fishGrow1_poop", "fishGrow2_poop",
                            "fishGrow3_poop", "fishGrow4_poop"}},
    {"sounds/skins/candy/", {"fishExplosion1_candy", "fishExplosion2_candy", "fishExplosion3_candy", "fishGrow1_candy",
                             "fishGrow2_candy", "fishGrow3_candy"}},
    {"sounds/skins/alien/", {"fishExplosion1_alien", "fishExplosion2_alien", "fishExplosion3_alien", "fishGrow1_alien",
                             "fishGrow2_alien", "fishGrow3_alien"}},
    {"sounds/skins/shape/", {"fishExplosion1_shape", "fishExplosion2_shape", "fishExplosion3_shape", "fishGrow1_shape",
                             "fishGrow2_shape", "fishGrow3_shape"}},
    {"sounds/", {"empty", "achievementGain1", "achievementGain2", "achievementGain3", "leaderboardOpen", "lifeWarning", "noGold",
                 "goldAdd", "skinActivated", "mineExplosion", "skinBuy", "achievementGoldFishGain", "boost1", "boost2",
                 "boost3_start", "boost3_explostion", "boostUnlocked", "boostStartDrag", "buy", "comboMeterDown", "comboMeterUp",
                 "goldFishGainComboMeter", "levelCompleted", "levelFailed", "levelStart", "levelStart2", "buttonClick",
                 "fireworks", "mineUp"}},
};
const std::vector<Group> kSoundtrackGroups = {
    {"soundtrack/", {"soundtrack_inGame1", "soundtrack_inGame1_noVoice", "soundtrack_inGame2", "soundtrack_inGameMenu",
                     "soundtrack_mainMenu"}},
};

std::vector<std::pair<std::string, std::string>> expectedEntries(const std::vector<Group>& groups) {
    std::vector<std::pair<std::string, std::string>> entries;
    for (const Group& group : groups)
        for (const char* name : group.names) {
            // The one sound whose file name differs from its ID: "empty" lies at
            // asset/output/sound/sounds/_empty.mp3.
            const std::string file = std::string(name) == "empty" ? "_empty" : name;
            entries.emplace_back(name, std::string("asset/output/sound/") + group.folder + file + ".mp3");
        }
    return entries;
}

// A list that cannot be loaded fails here and gives no entries; a missing attribute becomes an
// empty string, which then shows up in the caller's comparison.
std::vector<std::pair<std::string, std::string>> readList(const fs::path& file) {
    pugi::xml_document document;
    EXPECT_TRUE(document.load_file(file.c_str())) << file;
    EXPECT_STREQ(document.document_element().name(), "data");
    std::vector<std::pair<std::string, std::string>> entries;
    for (pugi::xml_node sound : document.document_element().children("sound"))
        entries.emplace_back(sound.attribute("soundID").value(), sound.attribute("url").value());
    return entries;
}

// Every listed file, decoded once for all the tests.
const std::map<std::string, Decoded>& decodedSounds() {
    // A function-local static, so the decoding waits for the first test that needs it. A failed
    // decode still gets its entry, with ok false, so every expected name can be looked up.
    static const std::map<std::string, Decoded> sounds = [] {
        std::map<std::string, Decoded> all;
        for (const auto* groups : {&kEffectGroups, &kSoundtrackGroups})
            for (const auto& [name, url] : expectedEntries(*groups)) all[name] = decode(kRoot / url);
        return all;
    }();
    return sounds;
}

// Searching backwards from position 0 can match only at the very start, which makes this a prefix
// test.
bool isEffect(const std::string& name) { return name.rfind("soundtrack_", 0) != 0; }

}  // namespace

TEST(Soundgen, ListsNameEverySoundInTheGamesOrderAtItsAddress) {
    const auto effects = readList(kSoundDir / "sounds.xml");
    // The total is written out separately, so dropping a sound from both the list and the table
    // above would still be noticed.
    EXPECT_EQ(effects.size(), 64u);
    EXPECT_EQ(effects, expectedEntries(kEffectGroups));
    EXPECT_EQ(readList(kSoundDir / "soundtrack.xml"), expectedEntries(kSoundtrackGroups));
}

TEST(Soundgen, TheCompiledInEffectsAreTheListedFilesInOrder) {
    const auto entries = expectedEntries(kEffectGroups);
    const auto sounds = morvi::loaders::embeddedSounds();
    // Must stop the test on a mismatch, since the loop uses one index for both sequences.
    ASSERT_EQ(sounds.size(), entries.size());
    for (std::size_t i = 0; i < sounds.size(); ++i) {
        SCOPED_TRACE(entries[i].first);
        EXPECT_EQ(sounds[i].name, entries[i].first);
        std::ifstream in(kRoot / entries[i].second, std::ios::binary);
        const std::string file{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
        // A missing file reads as empty and would otherwise equal a compiled-in sound of size
        // zero.
        ASSERT_FALSE(file.empty());
        EXPECT_EQ(std::string(reinterpret_cast<const char*>(sounds[i].data), sounds[i].size), file);
    }
}

TEST(Soundgen, EveryFileDecodesAt44kHzWithALengthForItsUse) {
    for (const auto& [name, sound] : decodedSounds()) {
        SCOPED_TRACE(name);
        ASSERT_TRUE(sound.ok);
        EXPECT_EQ(sound.sampleRate, 44100);
        if (isEffect(name)) {
            EXPECT_GE(sound.seconds(), 0.02);
            // The silent "empty" sound has its own tighter limit.
            EXPECT_LE(sound.seconds(), name == "empty" ? 0.5 : 4.0);
        } else {
            EXPECT_EQ(sound.channels.size(), 2u);
            // Long enough for the playlists' overlaps and fades many times over.
            EXPECT_GE(sound.seconds(), 90.0);
            EXPECT_LE(sound.seconds(), 200.0);
        }
    }
}

TEST(Soundgen, EffectsStartAndEndInSilenceAtTheirLevel) {
    // One millisecond at 44100 Hz, rounded down from 44.1 frames.
    const std::size_t ms = 44;
    for (const auto& [name, sound] : decodedSounds()) {
        if (!isEffect(name) || !sound.ok) continue;
        SCOPED_TRACE(name);
        const std::size_t n = sound.frames();
        EXPECT_LT(peakOf(sound, 0, ms), 0.1) << "a click at the start";
        // The limit is stricter here than at the start: 0.02 is about -34 dB, 0.1 is -20 dB. The
        // subtraction needs at least 44 frames; the length test asks for 0.02 s, which is 882.
        EXPECT_LT(peakOf(sound, n - ms, n), 0.02) << "a click at the end";
        const double peak = db(peakOf(sound, 0, n));
        if (name == "empty") {
            EXPECT_LT(peak, -80.0);
        } else {
            // As sample values the band runs from about 0.60 to 0.84, so effects are alike in
            // level and stay short of full scale.
            EXPECT_GE(peak, -4.5);
            EXPECT_LE(peak, -1.5);
        }
    }
}

// An effect is heard at its loudest moment; the music under it is a bed.
double loudestMomentDb(const Decoded& d) {
    // A tenth of a second at 44100 Hz. The window moves by half its length, so a burst that
    // straddles the edge of one window lies nearer the middle of the next.
    const std::size_t window = 4410;
    double loudest = 0;
    for (std::size_t from = 0; from + window <= d.frames(); from += window / 2)
        loudest = std::max(loudest, rmsOf(d, from, from + window));
    // A sound shorter than one window never enters the loop and is measured whole: 0.05 s is 2205
    // frames, fewer than 4410.
    return db(loudest ? loudest : rmsOf(d, 0, d.frames()));
}

TEST(Soundgen, MusicSitsWellBelowTheEffects) {
    std::vector<double> effectLevels;
    for (const auto& [name, sound] : decodedSounds())
        if (isEffect(name) && name != "empty" && sound.ok) effectLevels.push_back(loudestMomentDb(sound));
    ASSERT_FALSE(effectLevels.empty());
    std::sort(effectLevels.begin(), effectLevels.end());
    // The median, so one very loud or very quiet effect does not shift the limit for the music.
    // With all 63 audible effects it is the one at index 31, with 31 on either side.
    const double typicalEffect = effectLevels[effectLevels.size() / 2];
    for (const auto& [name, sound] : decodedSounds()) {
        if (isEffect(name) || !sound.ok) continue;
        SCOPED_TRACE(name);
        // Music is averaged over the whole track, while effects count by their loudest window.
        const double level = db(rmsOf(sound, 0, sound.frames()));
        EXPECT_GE(level, -28.0);
        // Six decibels is about half the amplitude: with a typical effect at -10 dB, music may
        // reach -16 dB at most.
        EXPECT_LE(level, typicalEffect - 6.0);
        EXPECT_LT(db(peakOf(sound, 0, sound.frames())), -0.5);
    }
}

TEST(Soundgen, TheVoicelessMixIsTheSamePieceWithoutItsLead) {
    const Decoded& full = decodedSounds().at("soundtrack_inGame1");
    const Decoded& voiceless = decodedSounds().at("soundtrack_inGame1_noVoice");
    ASSERT_TRUE(full.ok && voiceless.ok);
    EXPECT_EQ(full.frames(), voiceless.frames());
    // Taking a part out of the mix must lower its overall level; equal levels would mean that
    // nothing was muted.
    EXPECT_LT(rmsOf(voiceless, 0, voiceless.frames()), rmsOf(full, 0, full.frames()));
}

TEST(Soundgen, TheMenuTrackLoopsWithoutASeam) {
    const Decoded& track = decodedSounds().at("soundtrack_mainMenu");
    ASSERT_TRUE(track.ok);
    const std::size_t n = track.frames();
    for (std::size_t c = 0; c < track.channels.size(); ++c) {
        const std::vector<float>& x = track.channels[c];
        // Across the seam the wave bends no more sharply than it does in the
        // 10 ms on either side: no gap, no jump, no kink.
        const auto length = static_cast<std::ptrdiff_t>(n);
        // Treats the track as a ring. C++ keeps the sign in a remainder, hence the added length:
        // -1 gives the last sample, and length gives the first.
        auto at = [&](std::ptrdiff_t i) { return double(x[((i % length) + length) % length]); };
        // The second difference: zero on a straight slope, large at a corner or a step. A step
        // from 0 to 0.5 between flat stretches gives 0.5.
        auto bend = [&](std::ptrdiff_t i) { return std::abs(at(i + 1) - 2 * at(i) + at(i - 1)); };
        double sharpest = 0;
        // Starts at 2 so that no sample triple reaches over the seam: bend(-2) uses samples -3 to
        // -1. Only bend(0) and bend(-1), tested below, mix the end with the beginning.
        for (std::ptrdiff_t i = 2; i < 441; ++i) sharpest = std::max({sharpest, bend(i), bend(-i)});
        // The small constant keeps a track with almost silent ends from failing on rounding noise,
        // where sharpest is close to zero.
        EXPECT_LE(std::max(bend(0), bend(-1)), 1.5 * sharpest + 1e-4) << "channel " << c;
    }
    // Nor does the loudness jump (a gap, a fade or the encoder's silence):
    // the last and the first quarter second are alike.
    const std::size_t window = 11025;
    EXPECT_NEAR(db(rmsOf(track, n - window, n)), db(rmsOf(track, 0, window)), 6.0);
}

namespace {

void writeFile(const fs::path& file, const std::string& text) {
    // Creates the effects and soundtrack subfolders as the recipes are written; folders already
    // there are no error.
    fs::create_directories(file.parent_path());
    std::ofstream(file, std::ios::binary) << text;
}

// A recipe folder of one effect and one short track with a second mix.
void writeRecipes(const fs::path& folder, const std::string& effect, const std::string& track) {
    // The "#" line must be skipped by soundgen: the list made from this folder is expected to hold
    // "beep" alone.
    writeFile(folder / "sounds.txt", "# effects\nbeep\n");
    writeFile(folder / "soundtrack.txt", "tune\ntune_quiet\n");
    writeFile(folder / "effects/beep.json", effect);
    writeFile(folder / "soundtrack/tune.json", track);
    // The second mix has no notes of its own; it refers to "tune" and silences the lead, so its
    // length must follow that of the first.
    writeFile(folder / "soundtrack/tune_quiet.json", R"({"sameAs": "tune", "mute": ["lead"]})");
}

const char* const kBeep = R"({"layers": [{"wave": "sine", "freq": "A5", "dur": 0.1}]})";
// The form plays section A once, a single bar: four beats at 120 a minute last 4 * 60 / 120 = 2 s.
const char* const kTune = R"({"tempo": 120, "parts": {"lead": {"style": "melody", "instrument": "whistle"},
    "bass": {"style": "bass", "instrument": "bass"}},
    "sections": {"A": {"chords": "C", "lead": "C5:4 E5:4", "bass": "R-------5-------"}}, "form": ["A"]})";

}  // namespace

TEST(Soundgen, MakesTheListsTheFilesAndTheCompiledInSourceFromAFolder) {
    morvi::testsupport::TemporaryFolder folder("soundgen");
    writeRecipes(folder.path() / "recipes", kBeep, kTune);
    const fs::path source = folder.path() / "Embedded.cpp";
    const auto run = morvi::testsupport::runTool(
        MORVI_SOUNDGEN, {(folder.path() / "recipes").string(), (folder.path() / "out").string(), source.string()},
        folder.path());
    ASSERT_EQ(run.exitCode, 0) << run.err;
    const fs::path sound = folder.path() / "out/asset/output/sound";
    EXPECT_EQ(readList(sound / "sounds.xml"),
              (std::vector<std::pair<std::string, std::string>>{{"beep", "asset/output/sound/sounds/beep.mp3"}}));
    const Decoded beep = decode(sound / "sounds/beep.mp3");
    ASSERT_TRUE(beep.ok);
    // The layer asks for 0.1 s; the accepted range of 0.08 to 0.18 s leaves room for a short tail.
    EXPECT_NEAR(beep.seconds(), 0.13, 0.05);
    // One bar of 2 s and 4 s of ring-out, in both mixes alike.
    const Decoded tune = decode(sound / "soundtrack/tune.mp3");
    const Decoded quiet = decode(sound / "soundtrack/tune_quiet.mp3");
    ASSERT_TRUE(tune.ok && quiet.ok);
    EXPECT_EQ(tune.frames(), quiet.frames());
    EXPECT_NEAR(tune.seconds(), 6.0, 0.05);
    const std::string text = morvi::testsupport::readText(source);
    // Looks only for the start of the sound's entry in the generated source; the text is not
    // compiled here.
    EXPECT_NE(text.find("{\"beep\", "), std::string::npos);
}

TEST(Soundgen, ARecipeThatCannotBePlayedStopsTheBuildStepAndNamesItsFile) {
    struct Case {
        const char* what;
        std::string effect, track;
        const char* named;
    };
    // Each case breaks either the effect or the track and keeps the other good, so the file named
    // in the message must be the broken one. "tune_quiet.json" does not contain "tune.json", so
    // blaming the second mix would not pass.
    const Case cases[] = {
        {"unknown wave", R"({"layers": [{"wave": "organ"}]})", kTune, "beep.json"},
        {"unknown phoneme", R"({"layers": [{"wave": "voice", "phonemes": [["zz", 0.1]]}]})", kTune, "beep.json"},
        {"not JSON", "{\"layers\": [", kTune, "beep.json"},
        {"no such section", kBeep, R"({"tempo": 120, "parts": {}, "sections": {}, "form": ["A"]})", "tune.json"},
        {"not a note", kBeep, R"({"tempo": 120, "parts": {"lead": {"style": "melody", "instrument": "whistle"}},
            "sections": {"A": {"chords": "C", "lead": "H9:8"}}, "form": ["A"]})", "tune.json"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        morvi::testsupport::TemporaryFolder folder("soundgen");
        writeRecipes(folder.path() / "recipes", c.effect, c.track);
        // A source left by an earlier run must go, so that the build runs the step again.
        const fs::path source = folder.path() / "Embedded.cpp";
        writeFile(source, "// stale");
        const auto run = morvi::testsupport::runTool(
            MORVI_SOUNDGEN, {(folder.path() / "recipes").string(), (folder.path() / "out").string(), source.string()},
            folder.path());
        EXPECT_EQ(run.exitCode, 1);
        EXPECT_NE(run.err.find(c.named), std::string::npos) << run.err;
        // Fails if the "// stale" text is still there, as well as if a new source was written in
        // spite of the error.
        EXPECT_FALSE(fs::exists(source));
    }
}

TEST(Soundgen, ABadCommandLineExitsWithTwo) {
    morvi::testsupport::TemporaryFolder folder("soundgen");
    // Soundgen is given one argument here, where the runs above pass three: the recipes, the
    // output folder and the source to write.
    EXPECT_EQ(morvi::testsupport::runTool(MORVI_SOUNDGEN, {"only-one"}, folder.path()).exitCode, 2);
}
