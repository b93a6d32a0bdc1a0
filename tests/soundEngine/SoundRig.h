#pragma once
// A sound model on the fake audio device and the headless runtime's virtual
// clock, updated on every frame as the main update does it.

#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "platform/audio/FakeAudio.h"
#include "platform/runtime/HeadlessRuntime.h"
#include "soundEngine/SoundModel.h"
#include "soundEngine/core/SoundDatabase.h"

namespace morvi::soundtest {

using platform::FakeAudio;
using soundEngine::SoundDatabase;
using soundEngine::SoundModel;

struct SoundRig {
    platform::HeadlessRuntime runtime;
    FakeAudio audio;
    std::shared_ptr<SoundDatabase> database = std::make_shared<SoundDatabase>();
    SoundModel model{[this] { return runtime.getTimer(); }};
    std::map<const platform::AudioSound*, std::string> names;

    explicit SoundRig(std::int32_t channels = 32) : audio(runtime, channels) {
        runtime.stage().enterFrame().add([this] { model._update(); });
    }

    void add(const std::string& name, double lengthMs) {
        auto element = std::make_unique<soundEngine::SoundElement>([this] { return runtime.getTimer(); });
        element->_soundID = name;
        element->_sound = audio.makeSound(lengthMs);
        names[element->_sound.get()] = name;
        (*database)[name] = std::move(element);
    }
    void init() { model._init(database); }

    std::int64_t now() const { return runtime.getTimer(); }
    // Runs frames until the clock has reached t.
    void runUntil(std::int64_t t) {
        while (runtime.getTimer() < t) runtime.step();
    }

    // The channels playing the named sound.
    std::vector<FakeAudio::Playing> playing(const std::string& name) const {
        std::vector<FakeAudio::Playing> out;
        for (const auto& p : audio.playing()) {
            const auto it = names.find(p.sound);
            if (it != names.end() && it->second == name) out.push_back(p);
        }
        return out;
    }
    bool isPlaying(const std::string& name) const { return !playing(name).empty(); }
    // The volume of the one channel of the name, -1 when none plays.
    double volumeOf(const std::string& name) const {
        const auto p = playing(name);
        return p.size() == 1 ? p[0].volume : -1;
    }
    std::vector<std::string> playingNames() const {
        std::vector<std::string> out;
        for (const auto& p : audio.playing()) out.push_back(names.at(p.sound));
        return out;
    }
    std::int32_t effectsOut() { return model._getSoundEngine()._getPool()._getOutCount(); }
};

}  // namespace morvi::soundtest
