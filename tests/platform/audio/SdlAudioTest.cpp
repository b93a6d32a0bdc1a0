#include <gtest/gtest.h>

#include <stdlib.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <random>
#include <string>
#include <thread>
#include <vector>

#include "platform/audio/SdlAudio.h"
#include "platform/runtime/HeadlessRuntime.h"

using morvi::platform::HeadlessRuntime;
using morvi::platform::SdlAudio;

namespace {

void put16(std::vector<std::uint8_t>& out, std::uint16_t v) {
    out.push_back(static_cast<std::uint8_t>(v & 0xff));
    out.push_back(static_cast<std::uint8_t>(v >> 8));
}
void put32(std::vector<std::uint8_t>& out, std::uint32_t v) {
    put16(out, static_cast<std::uint16_t>(v & 0xffff));
    put16(out, static_cast<std::uint16_t>(v >> 16));
}

// A 16-bit WAV of a 440 Hz tone; with two speakers the right one plays 660 Hz.
std::vector<std::uint8_t> toneWav(int rate, int milliseconds, std::uint16_t speakers = 1) {
    const std::uint32_t frames = static_cast<std::uint32_t>(rate * milliseconds / 1000);
    const std::uint32_t bytes = frames * 2 * speakers;
    std::vector<std::uint8_t> out;
    out.reserve(44 + bytes);
    const auto text = [&](const char* s) {
        for (int i = 0; i < 4; ++i) out.push_back(static_cast<std::uint8_t>(s[i]));
    };
    text("RIFF");
    put32(out, 36 + bytes);
    text("WAVE");
    text("fmt ");
    put32(out, 16);
    put16(out, 1);
    put16(out, speakers);
    put32(out, static_cast<std::uint32_t>(rate));
    put32(out, static_cast<std::uint32_t>(rate * 2 * speakers));
    put16(out, static_cast<std::uint16_t>(2 * speakers));
    put16(out, 16);
    text("data");
    put32(out, bytes);
    for (std::uint32_t i = 0; i < frames; ++i)
        for (std::uint16_t speaker = 0; speaker < speakers; ++speaker)
            put16(out, static_cast<std::uint16_t>(static_cast<std::int16_t>(
                           8000 * std::sin(i * 2 * M_PI * (440 + 220 * speaker) / rate))));
    return out;
}

// 12.3 s of a mono tone at 32 kbit/s with a LAME Info frame: 542430 frames
// at 44.1 kHz once the encoder's delay and padding are cut.
constexpr double LONG_TONE_MS = 12300;

std::vector<std::uint8_t> longToneMp3() {
    const char* fixtures = std::getenv("MORVI_TEST_FIXTURES");
    const std::filesystem::path path = std::filesystem::path(fixtures ? fixtures : "tests") / "platform" / "audio" /
                                       "fixtures" / "tone12s.mp3";
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

std::size_t infoTag(const std::vector<std::uint8_t>& mp3) {
    static const char tag[] = "Info";
    const auto at = std::search(mp3.begin(), mp3.end(), tag, tag + 4);
    return static_cast<std::size_t>(at - mp3.begin());
}

// Steps the runtime until the count moves or five seconds pass.
void stepUntil(HeadlessRuntime& runtime, const int& count) {
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(5);
    while (count == 0 && std::chrono::steady_clock::now() < deadline) {
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
        runtime.step();
    }
}

}  // namespace

// A mono sound is held with one speaker's samples and spread at each play; a
// stereo one is held as it is: both play, start late and stop alike.
TEST(SdlAudio, SoundFromMemoryPlaysToItsEndOnTheDummyDriver) {
    setenv("SDL_AUDIODRIVER", "dummy", 1);
    HeadlessRuntime runtime;
    SdlAudio audio(runtime);
    ASSERT_FALSE(audio.unavailable());
    EXPECT_GE(audio.channelCount(), 23);

    EXPECT_FALSE(audio.decode(std::vector<std::uint8_t>{1, 2, 3, 4, 5, 6, 7, 8}));
    for (const std::uint16_t speakers : {1, 2}) {
        SCOPED_TRACE(speakers);
        const auto sound = audio.decode(toneWav(22050, 150, speakers));
        ASSERT_TRUE(sound);
        EXPECT_NEAR(sound->length(), 150, 2);

        const auto channel = sound->play(0, 0.5);
        ASSERT_TRUE(channel);
        int ends = 0;
        std::thread::id endThread;
        channel->soundComplete().add([&] {
            ++ends;
            endThread = std::this_thread::get_id();
        });
        // The device is real time; the end arrives on a frame of the runtime.
        const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(5);
        while (ends == 0 && std::chrono::steady_clock::now() < deadline) {
            std::this_thread::sleep_for(std::chrono::milliseconds(10));
            runtime.step();
        }
        EXPECT_EQ(ends, 1);
        EXPECT_EQ(endThread, std::this_thread::get_id());
        EXPECT_DOUBLE_EQ(channel->position(), sound->length());

        // A stopped channel reports no end, and a start past the beginning plays the rest.
        const auto rest = sound->play(100, 1);
        ASSERT_TRUE(rest);
        EXPECT_GE(rest->position(), 100);
        int restEnds = 0;
        rest->soundComplete().add([&] { ++restEnds; });
        const auto stopped = sound->play(0, 1);
        ASSERT_TRUE(stopped);
        int stoppedEnds = 0;
        stopped->soundComplete().add([&] { ++stoppedEnds; });
        stopped->stop();
        while (restEnds == 0 && std::chrono::steady_clock::now() < deadline) {
            std::this_thread::sleep_for(std::chrono::milliseconds(5));
            runtime.step();
        }
        EXPECT_EQ(restEnds, 1);
        runtime.step(3);
        EXPECT_EQ(stoppedEnds, 0);
    }
}

TEST(SdlAudio, WithoutAnAudioDeviceTheGameRunsSilentWithItsSounds) {
    setenv("SDL_AUDIODRIVER", "no-such-driver", 1);
    HeadlessRuntime runtime;
    SdlAudio audio(runtime);
    setenv("SDL_AUDIODRIVER", "dummy", 1);
    ASSERT_FALSE(audio.unavailable());
    const auto sound = audio.decode(toneWav(8000, 40));
    ASSERT_TRUE(sound);
    EXPECT_NEAR(sound->length(), 40, 2);
    EXPECT_TRUE(sound->play(0, 1));
}

TEST(SdlAudioLongSound, LengthBeforeAndAfterTheFirstPlayIsTheFullDecodesLength) {
    setenv("SDL_AUDIODRIVER", "dummy", 1);
    HeadlessRuntime runtime;
    SdlAudio audio(runtime);
    const std::vector<std::uint8_t> mp3 = longToneMp3();
    ASSERT_GT(mp3.size(), 10000u);
    ASSERT_LT(infoTag(mp3) + 16, mp3.size());

    // An Info frame that claims more bytes than there are is not trusted for
    // the length, so this one is decoded in full at load.
    std::vector<std::uint8_t> overclaimed = mp3;
    for (std::size_t i = 12; i < 16; ++i) overclaimed[infoTag(mp3) + i] = 0x7f;
    const auto full = audio.decode(overclaimed);
    ASSERT_TRUE(full);
    EXPECT_NEAR(full->length(), LONG_TONE_MS, 1);

    const auto sound = audio.decode(mp3);
    ASSERT_TRUE(sound);
    EXPECT_NEAR(sound->length(), full->length(), 3);
    ASSERT_TRUE(sound->play(0, 0)) << "the first play starts the stream";
    EXPECT_NEAR(sound->length(), full->length(), 3);

    // Without its Info frame the decoder would only guess the length from the
    // size: some seconds off for this file.
    std::vector<std::uint8_t> untagged = mp3;
    std::memcpy(&untagged[infoTag(mp3)], "Junk", 4);
    const auto guessed = audio.decode(untagged);
    ASSERT_TRUE(guessed);
    EXPECT_NEAR(guessed->length(), LONG_TONE_MS, 100);

    // Cut short, the file says 12.3 s in its Info frame but decodes to less.
    const std::vector<std::uint8_t> cut(mp3.begin(), mp3.begin() + static_cast<std::ptrdiff_t>(mp3.size() * 9 / 10));
    const auto shorter = audio.decode(cut);
    ASSERT_TRUE(shorter);
    EXPECT_GT(shorter->length(), 10000);
    EXPECT_LT(shorter->length(), LONG_TONE_MS - 800);
}

TEST(SdlAudioLongSound, UndecodableBytesFailAtLoad) {
    setenv("SDL_AUDIODRIVER", "dummy", 1);
    HeadlessRuntime runtime;
    SdlAudio audio(runtime);
    const std::vector<std::uint8_t> mp3 = longToneMp3();
    ASSERT_LT(infoTag(mp3) + 16, mp3.size());
    std::mt19937 random(7);
    std::vector<std::uint8_t> noise(200000);
    for (auto& byte : noise) byte = static_cast<std::uint8_t>(random());
    const std::size_t id3 = 20;  // the fixture's ID3 tag
    const std::size_t firstAudioFrame = infoTag(mp3) + 16;

    const auto withTail = [&](std::size_t keep, const std::vector<std::uint8_t>& tail) {
        std::vector<std::uint8_t> out(mp3.begin(), mp3.begin() + static_cast<std::ptrdiff_t>(keep));
        out.insert(out.end(), tail.begin(), tail.end());
        return out;
    };
    std::vector<std::uint8_t> garbledFrames = mp3;
    const auto nextFrame = std::find(garbledFrames.begin() + static_cast<std::ptrdiff_t>(firstAudioFrame),
                                     garbledFrames.end(), 0xff);
    std::copy_n(noise.begin(), garbledFrames.end() - nextFrame, nextFrame);
    const struct {
        const char* name;
        std::vector<std::uint8_t> bytes;
    } cases[] = {
        {"noise", noise},
        {"an ID3 tag and noise", withTail(id3, noise)},
        {"an ID3 tag and zeros", withTail(id3, std::vector<std::uint8_t>(200000, 0))},
        {"the Info frame and noise", garbledFrames},
        {"the first 300 bytes", withTail(300, {})},
    };
    for (const auto& broken : cases) {
        SCOPED_TRACE(broken.name);
        EXPECT_FALSE(audio.decode(broken.bytes));
    }
}

TEST(SdlAudioLongSound, PlaysStopsAndEndsAsADecodedSoundDoes) {
    setenv("SDL_AUDIODRIVER", "dummy", 1);
    HeadlessRuntime runtime;
    SdlAudio audio(runtime);
    std::shared_ptr<morvi::platform::AudioSound> sound;
    {
        // The sound keeps what it needs of the bytes it was loaded from.
        std::vector<std::uint8_t> mp3 = longToneMp3();
        sound = audio.decode(mp3);
        std::fill(mp3.begin(), mp3.end(), 0);
    }
    ASSERT_TRUE(sound);
    const double length = sound->length();

    const auto stopped = sound->play(0, 1);
    ASSERT_TRUE(stopped);
    int stoppedEnds = 0;
    stopped->soundComplete().add([&] { ++stoppedEnds; });
    EXPECT_LT(stopped->position(), 1000);
    stopped->setVolume(0.25);
    stopped->stop();
    const double stoppedAt = stopped->position();
    EXPECT_LT(stoppedAt, length);

    // The second play starts near the end, on a stream of its own.
    const auto tail = sound->play(length - 300, 0.5);
    ASSERT_TRUE(tail);
    EXPECT_GE(tail->position(), length - 300);
    int ends = 0;
    tail->soundComplete().add([&] { ++ends; });
    stepUntil(runtime, ends);
    EXPECT_EQ(ends, 1);
    EXPECT_DOUBLE_EQ(tail->position(), length);
    runtime.step(3);
    EXPECT_EQ(ends, 1);
    EXPECT_EQ(stoppedEnds, 0);
    EXPECT_DOUBLE_EQ(stopped->position(), stoppedAt);

    // A start past the end plays nothing, as for any sound.
    EXPECT_FALSE(sound->play(length + 1000, 1));
}

// A long sound given the file its bytes came from plays from that file and
// keeps no bytes; a file that no longer holds them is not trusted.
TEST(SdlAudioLongSound, PlaysFromItsFileWhileTheFileHoldsItsBytes) {
    setenv("SDL_AUDIODRIVER", "dummy", 1);
    HeadlessRuntime runtime;
    SdlAudio audio(runtime);
    const std::vector<std::uint8_t> mp3 = longToneMp3();
    const std::filesystem::path file =
        std::filesystem::temp_directory_path() / ("morvi-long-tone-" + std::to_string(getpid()) + ".mp3");
    const auto write = [&](const std::vector<std::uint8_t>& bytes) {
        std::ofstream(file, std::ios::binary).write(reinterpret_cast<const char*>(bytes.data()),
                                                    static_cast<std::streamsize>(bytes.size()));
    };
    write(mp3);
    const auto streamed = audio.decodeFromFile(mp3, file);
    write(std::vector<std::uint8_t>(mp3.begin(), mp3.end() - 1000));
    const auto kept = audio.decodeFromFile(mp3, file);
    ASSERT_TRUE(streamed);
    ASSERT_TRUE(kept);
    EXPECT_DOUBLE_EQ(streamed->length(), kept->length());

    write(mp3);
    const auto fromFile = streamed->play(streamed->length() - 200, 1);
    ASSERT_TRUE(fromFile);
    int ends = 0;
    fromFile->soundComplete().add([&] { ++ends; });
    stepUntil(runtime, ends);
    EXPECT_EQ(ends, 1);

    std::filesystem::remove(file);
    EXPECT_FALSE(streamed->play(0, 1)) << "the bytes were not kept";
    EXPECT_TRUE(kept->play(0, 1));
}
