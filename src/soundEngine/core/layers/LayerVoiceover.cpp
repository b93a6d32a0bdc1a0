/*
 * Holds at most one voice, which leaves by being replaced or by completing. Both paths clear
 * m_currentSound through o_forget before the owner is told, so the layer no longer points at an
 * element that is on its way to the pool.
 */
#include "soundEngine/core/layers/LayerVoiceover.h"

namespace morvi::soundEngine {

LayerVoiceover::LayerVoiceover() { _canAmbient = false; }

void LayerVoiceover::o_forget() {
    // Without this, the element's later completions would still call into this layer.
    m_completedSlot.disconnect();
    m_currentSound = nullptr;
}

void LayerVoiceover::_addSound(SoundElement* element) {
    if (m_currentSound) {
        SoundElement* old = m_currentSound;
        old->_stop();
        o_forget();
        SIGNAL_SOUND_COMPLETED.dispatch(old);
    }
    m_currentSound = element;
    element->_play();
    m_completedSlot = element->SIGNAL_COMPLETED.connect([this](SoundElement* e) {
        // A completion from an element that is no longer current must not clear its successor.
        if (e != m_currentSound) return;
        o_forget();
        SIGNAL_SOUND_COMPLETED.dispatch(e);
    });
}

void LayerVoiceover::_update(double volumeBase) {
    if (m_currentSound) m_currentSound->_update(volumeBase);
}

void LayerVoiceover::_play() {
    if (m_currentSound) m_currentSound->_play();
}

void LayerVoiceover::_pause() {
    if (m_currentSound) m_currentSound->_pause();
}

void LayerVoiceover::_continue() {
    if (m_currentSound) m_currentSound->_continue();
}

void LayerVoiceover::_stop() {
    if (m_currentSound) m_currentSound->_stop();
}

}  // namespace morvi::soundEngine
