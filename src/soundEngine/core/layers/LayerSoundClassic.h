#pragma once
// Effects side by side, at most a given count: past it, the element with the
// smallest share of its length still to play is dropped. The newest element
// stands at the front of the list; whole-layer operations run from the last
// element to the first.

#include <cstddef>
#include <cstdint>
#include <vector>

#include "soundEngine/core/layers/LayerSound.h"

namespace morvi::soundEngine {

class LayerSoundClassic : public LayerSound {
public:
    explicit LayerSoundClassic(std::int32_t maxSoundsCount);

    void _addSound(SoundElement* element) override;
    void _update(double volumeBase) override;
    void _play() override;
    void _pause() override;
    void _continue() override;
    void _stop() override;
    void _setMute(bool mute);

    // Drops the element of the lowest priority (nothing when empty).
    void _removeLowest();
    std::size_t _getSoundsCount() const { return m_sounds.size(); }
    bool _contains(const SoundElement* element) const;

private:
    struct Entry {
        SoundElement* element;
        platform::Connection completed;
        platform::Connection noFreeChannel;
    };
    // Runs work on every element from the last to the first, skipping those
    // that an earlier call has taken out of the layer.
    template <class Work>
    void o_forEach(Work work);
    void o_forget(std::size_t index);
    void o_completed(SoundElement* element);
    void o_noFreeChannel(SoundElement* element);

    std::int32_t m_maxSoundsCount;
    std::vector<Entry> m_sounds;
    std::vector<SoundElement*> m_scratch;
};

}  // namespace morvi::soundEngine
