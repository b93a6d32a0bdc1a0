#pragma once
// The base of the effect engine's layers: every operation does nothing here.
// A layer reports each element it has finished with (ended, dropped or
// replaced) on SIGNAL_SOUND_COMPLETED; its owner returns it to the pool.

#include <cstdint>

#include "platform/signals/Signal.h"
#include "soundEngine/core/SoundElement.h"

namespace morvi::soundEngine {

class LayerSound {
public:
    static constexpr std::int32_t CLASSIC = 0;
    static constexpr std::int32_t VOICE = 1;

    LayerSound() = default;
    virtual ~LayerSound() = default;
    LayerSound(const LayerSound&) = delete;
    LayerSound& operator=(const LayerSound&) = delete;

    virtual void _addSound(SoundElement* /*element*/) {}
    virtual void _update(double /*volumeBase*/) {}
    virtual void _play() {}
    virtual void _pause() {}
    virtual void _continue() {}
    virtual void _stop() {}

    // Ducked while a voice plays.
    bool _canAmbient = true;
    platform::Signal<SoundElement*> SIGNAL_SOUND_COMPLETED;
};

}  // namespace morvi::soundEngine
