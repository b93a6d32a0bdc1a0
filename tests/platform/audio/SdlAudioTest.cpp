#include <gtest/gtest.h>

#include <stdlib.h>

#include <chrono>
#include <cmath>
#include <cstdint>
#include <cstring>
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

// A mono 16-bit WAV of a 440 Hz tone.
std::vector<std::uint8_t> toneWav(int rate, int milliseconds) {
    const std::uint32_t samples = static_cast<std::uint32_t>(rate * milliseconds / 1000);
    std::vector<std::uint8_t> out;
    out.reserve(44 + samples * 2);
    const auto text = [&](const char* s) {
        for (int i = 0; i < 4; ++i) out.push_back(static_cast<std::uint8_t>(s[i]));
    };
    text("RIFF");
    put32(out, 36 + samples * 2);
    text("WAVE");
    text("fmt ");
    put32(out, 16);
    put16(out, 1);
    put16(out, 1);
    put32(out, static_cast<std::uint32_t>(rate));
    put32(out, static_cast<std::uint32_t>(rate * 2));
    put16(out, 2);
    put16(out, 16);
    text("data");
    put32(out, samples * 2);
    for (std::uint32_t i = 0; i < samples; ++i)
        put16(out, static_cast<std::uint16_t>(static_cast<std::int16_t>(8000 * std::sin(i * 2 * M_PI * 440 / rate))));
    return out;
}

}  // namespace

TEST(SdlAudio, SoundFromMemoryPlaysToItsEndOnTheDummyDriver) {
    setenv("SDL_AUDIODRIVER", "dummy", 1);
    HeadlessRuntime runtime;
    SdlAudio audio(runtime);
    ASSERT_FALSE(audio.unavailable());
    EXPECT_GE(audio.channelCount(), 23);

    EXPECT_FALSE(audio.decode(std::vector<std::uint8_t>{1, 2, 3, 4, 5, 6, 7, 8}));
    const auto sound = audio.decode(toneWav(22050, 150));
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
