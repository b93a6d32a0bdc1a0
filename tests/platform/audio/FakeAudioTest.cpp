/*
 * Drives the simulated audio device with a runtime whose clock moves only when stepped, 25 ms a
 * frame, so positions and ends can be checked exactly. A sound hands out channels from a limited
 * number of places, and a channel gives its place back when it ends or is stopped. Only a natural
 * end is reported through soundComplete, and it is reported once.
 */
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "platform/audio/FakeAudio.h"
#include "platform/runtime/HeadlessRuntime.h"

using morvi::platform::AudioChannel;
using morvi::platform::FakeAudio;
using morvi::platform::HeadlessRuntime;

TEST(FakeAudio, ChannelEndsOnTheFirstFrameAtOrPastItsEnd) {
    HeadlessRuntime runtime;
    FakeAudio audio(runtime);
    const auto sound = audio.makeSound(100);
    const auto channel = sound->play(40, 0.5);
    ASSERT_TRUE(channel);
    int ends = 0;
    channel->soundComplete().add([&] { ++ends; });
    // Play began at 40, so two frames give 40 + 50 = 90. The third would reach 115, and the
    // position is held at the length, 100.
    runtime.step(2);  // 50 ms: 90 of 100
    EXPECT_DOUBLE_EQ(channel->position(), 90);
    EXPECT_EQ(ends, 0);
    runtime.step();  // 75 ms: past the end
    EXPECT_EQ(ends, 1);
    EXPECT_DOUBLE_EQ(channel->position(), 100);
    EXPECT_TRUE(audio.playing().empty());
    runtime.step(4);
    EXPECT_EQ(ends, 1);
}

TEST(FakeAudio, StoppedChannelReportsNothingAndFreesItsPlace) {
    HeadlessRuntime runtime;
    // The second argument limits the device to one channel at a time.
    FakeAudio audio(runtime, 1);
    const auto sound = audio.makeSound(100);
    const auto first = sound->play(0, 1);
    ASSERT_TRUE(first);
    EXPECT_FALSE(sound->play(0, 1)) << "no free channel";
    int ends = 0;
    first->soundComplete().add([&] { ++ends; });
    runtime.step();
    first->stop();
    runtime.step(10);
    EXPECT_EQ(ends, 0);
    // One frame ran before the stop, and the ten after it leave the position where it was.
    EXPECT_DOUBLE_EQ(first->position(), 25);
    EXPECT_TRUE(sound->play(0, 1));
}

TEST(FakeAudio, EndListenerMayStartTheNextSoundOnTheFreedChannel) {
    HeadlessRuntime runtime;
    FakeAudio audio(runtime, 1);
    const auto sound = audio.makeSound(10);
    std::shared_ptr<AudioChannel> next;
    auto channel = sound->play(0, 1);
    // The place must be free before the listeners are told; otherwise this play would find no
    // channel and return nothing.
    channel->soundComplete().add([&] { next = sound->play(0, 1); });
    runtime.step();
    EXPECT_TRUE(next);
}

TEST(FakeAudio, DecodesByRule) {
    HeadlessRuntime runtime;
    FakeAudio audio(runtime);
    // Without a decoder of its own, the fake takes the byte count as the length, and empty input
    // as undecodable.
    const std::vector<std::uint8_t> bytes(300, 1);
    EXPECT_DOUBLE_EQ(audio.decode(bytes)->length(), 300);
    EXPECT_FALSE(audio.decode({}));
    // The replacement rule returns a length in milliseconds, here 3 * 1000 = 3000, or nothing to
    // make decode fail.
    audio.setDecoder([](std::span<const std::uint8_t> b) -> std::optional<double> {
        if (b.size() < 2) return std::nullopt;
        return 1000.0 * b[0];
    });
    EXPECT_DOUBLE_EQ(audio.decode(std::vector<std::uint8_t>{3, 0})->length(), 3000);
    EXPECT_FALSE(audio.decode(std::vector<std::uint8_t>{3}));
}
