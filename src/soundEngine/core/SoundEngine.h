#pragma once
// The effect engine: short sounds on a classic layer of at most 20 and a voice
// layer of one voice, which ducks the effects (and, through the ambient
// signal, the music) while it plays. One sound name starts at most once per
// 120 ms.

#include <cstdint>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include "platform/signals/Signal.h"
#include "soundEngine/core/PoolSound.h"
#include "soundEngine/core/SoundDatabase.h"
#include "soundEngine/core/Timer.h"
#include "soundEngine/core/layers/LayerSound.h"

namespace morvi::soundEngine {

class SoundEngine {
public:
    static constexpr std::int64_t MINIMUM_SOUND_CHANNEL_DELAY = 120;
    static constexpr double AMBIENT_MULTIPLIER = 0.6;
    static constexpr std::int32_t MAX_CLASSIC_SOUNDS = 20;

    explicit SoundEngine(Timer timer);
    ~SoundEngine();
    SoundEngine(const SoundEngine&) = delete;
    SoundEngine& operator=(const SoundEngine&) = delete;

    void _setDatabase(std::shared_ptr<const SoundDatabase> soundDatabase);
    // By sound name: an effect on the classic layer.
    void _addSound(const std::string& soundID);
    // By sound name: a voice, which ducks the rest.
    void _addVoice(const std::string& soundID);
    void _update();
    void _pause();
    void _continue();
    void _stop();
    void _setVolume(double baseVolume) { m_baseVolume = baseVolume; }

    LayerSound& _getLayer(std::int32_t index) { return *m_layers.at(static_cast<std::size_t>(index)); }
    const PoolSound& _getPool() const { return m_soundPool; }

    // The duck factor: 0.6 when a voice starts, 1 when the duck ends.
    platform::Signal<double> SIGNAL_AMBIENT_CHANGE;

private:
    // The element started, or null.
    SoundElement* o_start(const std::string& soundID, std::int32_t layer);

    Timer m_timer;
    bool m_changeAmbient = false;
    std::shared_ptr<const SoundDatabase> m_soundDatabase;
    std::int64_t m_timeToAmbient = 0;
    double m_baseVolume = 1;
    std::unordered_map<std::string, std::int64_t> m_soundsLastPlayTime;
    PoolSound m_soundPool;
    std::vector<std::unique_ptr<LayerSound>> m_layers;  // after the pool: they report into it
};

}  // namespace morvi::soundEngine
