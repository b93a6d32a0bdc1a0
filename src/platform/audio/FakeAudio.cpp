/*
 * Plays sounds as bookkeeping against the runtime's timer: a play puts a channel on a shared list,
 * and its position follows from the time passed since. The device owns that state, while sounds
 * and channels hold it weakly, so a sound that outlives the device gives no channel. A channel
 * leaves the list through stop(), with no completion, or through pump(), which reports its end to
 * the listeners.
 */
#include "platform/audio/FakeAudio.h"

#include <algorithm>

namespace morvi::platform {

namespace {

class FakeChannel;

}  // namespace

struct FakeAudio::State {
    Runtime& runtime;
    std::int32_t channels;
    // These strong pointers keep a channel playing when the caller drops its own.
    std::vector<std::shared_ptr<FakeChannel>> active;
    std::size_t playsStarted = 0;

    std::int64_t now() const { return runtime.getTimer(); }
};

namespace {

class FakeChannel : public AudioChannel {
public:
    FakeChannel(std::weak_ptr<FakeAudio::State> state, const AudioSound* sound, double length, double start,
                double volume)
        : m_state(std::move(state)), m_sound(sound), m_length(length), m_start(start), m_volume(volume) {
        if (auto s = m_state.lock()) m_startedAt = s->now();
    }

    // Started at 200 in a sound of 500 when the timer read 1000, a channel stands at 350 at timer
    // 1150 and stays at 500 from 1300 on.
    double position() const override {
        if (!m_active) return m_finalPosition;
        auto s = m_state.lock();
        if (!s) return m_finalPosition;
        return std::min(m_length, m_start + static_cast<double>(s->now() - m_startedAt));
    }
    void setVolume(double volume) override { m_volume = volume; }
    void stop() override {
        if (!m_active) return;
        // Taken while m_active is still set; after that position() would only hand back the old
        // m_finalPosition.
        m_finalPosition = position();
        m_active = false;
        if (auto s = m_state.lock()) std::erase_if(s->active, [this](const auto& c) { return c.get() == this; });
    }

    bool ended() const { return m_active && position() >= m_length; }
    // Leaves the device's list to the caller.
    void end() {
        m_finalPosition = m_length;
        m_active = false;
    }
    void complete() { m_soundComplete.dispatch(); }
    FakeAudio::Playing describe() const {
        return FakeAudio::Playing{m_sound, m_start, position(), m_volume, m_startedAt};
    }

private:
    std::weak_ptr<FakeAudio::State> m_state;
    const AudioSound* m_sound;
    double m_length;
    double m_start;
    double m_volume;
    std::int64_t m_startedAt = 0;
    double m_finalPosition = 0;
    bool m_active = true;
};

class FakeSound : public AudioSound, public std::enable_shared_from_this<FakeSound> {
public:
    FakeSound(std::weak_ptr<FakeAudio::State> state, double length) : m_state(std::move(state)), m_length(length) {}

    double length() const override { return m_length; }
    std::shared_ptr<AudioChannel> play(double startMs, double volume) override {
        auto s = m_state.lock();
        // A channel past its end holds its place until pump() or stop() removes it, so a play can
        // still be refused here.
        if (!s || static_cast<std::int32_t>(s->active.size()) >= s->channels) return nullptr;
        const double start = std::clamp(startMs, 0.0, m_length);
        auto channel = std::make_shared<FakeChannel>(m_state, this, m_length, start, volume);
        s->active.push_back(channel);
        ++s->playsStarted;
        return channel;
    }

private:
    std::weak_ptr<FakeAudio::State> m_state;
    double m_length;
};

}  // namespace

FakeAudio::FakeAudio(Runtime& runtime, std::int32_t channels)
    : m_state(std::make_shared<State>(State{runtime, channels < 0 ? 0 : channels, {}})) {
    o_pumpEveryFrame(runtime);
}

FakeAudio::~FakeAudio() = default;

std::shared_ptr<AudioSound> FakeAudio::makeSound(double lengthMs) {
    // A zero length is allowed: the sound takes a channel and ends at the next pump.
    return std::make_shared<FakeSound>(m_state, lengthMs < 0 ? 0 : lengthMs);
}

std::shared_ptr<AudioSound> FakeAudio::decode(std::span<const std::uint8_t> bytes) {
    ++m_decodeCount;
    // The test's decoder sees empty bytes too; the check for them below belongs to the default
    // rule alone.
    if (m_decoder) {
        const std::optional<double> length = m_decoder(bytes);
        return length ? makeSound(*length) : nullptr;
    }
    if (bytes.empty()) return nullptr;
    return makeSound(static_cast<double>(bytes.size()));
}

void FakeAudio::pump() {
    std::vector<std::shared_ptr<FakeChannel>> ended;
    for (const auto& channel : m_state->active)
        if (channel->ended()) ended.push_back(channel);
    if (ended.empty()) return;
    // Must run before end(), which clears m_active: ended() would then be false and the channel
    // would stay listed. The local list keeps the removed channels alive until they are reported.
    std::erase_if(m_state->active, [](const auto& c) { return c->ended(); });
    for (const auto& channel : ended) channel->end();
    // After the channels are free again: a listener may start the next sound.
    for (const auto& channel : ended) channel->complete();
}

std::int32_t FakeAudio::channelCount() const { return m_state->channels; }

std::vector<FakeAudio::Playing> FakeAudio::playing() const {
    std::vector<Playing> out;
    out.reserve(m_state->active.size());
    for (const auto& channel : m_state->active) out.push_back(channel->describe());
    return out;
}

std::size_t FakeAudio::playsStarted() const { return m_state->playsStarted; }

}  // namespace morvi::platform
