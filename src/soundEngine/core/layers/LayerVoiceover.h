#pragma once
// One voice at a time: a new voice stops the current one and takes its place.
// A voice that finds no free channel stays current and silent.

#include "soundEngine/core/layers/LayerSound.h"

namespace morvi::soundEngine {

class LayerVoiceover : public LayerSound {
public:
    LayerVoiceover();

    void _addSound(SoundElement* element) override;
    void _update(double volumeBase) override;
    void _play() override;
    void _pause() override;
    void _continue() override;
    // The voice goes silent and stays current.
    void _stop() override;

    SoundElement* _getCurrentSound() const { return m_currentSound; }

private:
    void o_forget();

    SoundElement* m_currentSound = nullptr;
    platform::Connection m_completedSlot;
};

}  // namespace morvi::soundEngine
