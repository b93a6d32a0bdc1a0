/*
 * Starts effects and voices on separate layers and lowers the layers that allow it while a voice
 * plays. Both kinds of start go through o_start, which takes an element from the pool and gives it
 * to a layer; when the layer reports it completed, it returns to the pool. _addVoice sets the time
 * until which the lowering lasts, and _update compares the timer with it.
 */
#include "soundEngine/core/SoundEngine.h"

#include <cmath>
#include <utility>

#include "soundEngine/core/layers/LayerSoundClassic.h"
#include "soundEngine/core/layers/LayerVoiceover.h"

namespace morvi::soundEngine {

namespace {

constexpr std::int64_t AMBIENT_TAIL = 150;

}  // namespace

SoundEngine::SoundEngine(Timer timer) : m_timer(std::move(timer)), m_soundPool(20, 10, m_timer) {
    // o_start finds a layer by its position, so this order must match LayerSound::CLASSIC and
    // LayerSound::VOICE.
    m_layers.push_back(std::make_unique<LayerSoundClassic>(MAX_CLASSIC_SOUNDS));
    m_layers.push_back(std::make_unique<LayerVoiceover>());
    for (auto& layer : m_layers)
        layer->SIGNAL_SOUND_COMPLETED.add([this](SoundElement* e) { m_soundPool._setObjectToPool(e); });
}

SoundEngine::~SoundEngine() {
    // The layers go first; their elements go with the pool.
    m_layers.clear();
}

void SoundEngine::_setDatabase(std::shared_ptr<const SoundDatabase> soundDatabase) {
    m_soundDatabase = std::move(soundDatabase);
}

SoundElement* SoundEngine::o_start(const std::string& soundID, std::int32_t layer) {
    if (m_baseVolume == 0) return nullptr;
    const std::int64_t now = m_timer();
    const auto last = m_soundsLastPlayTime.find(soundID);
    // Effects and voices share this gate, since both are recorded by name in the same map.
    if (last != m_soundsLastPlayTime.end() && now - last->second < MINIMUM_SOUND_CHANNEL_DELAY) return nullptr;
    if (!m_soundDatabase) return nullptr;
    const auto entry = m_soundDatabase->find(soundID);
    if (entry == m_soundDatabase->end() || !entry->second) return nullptr;
    SoundElement* element = m_soundPool._getObject(entry->second->_soundID, entry->second->_sound);
    m_layers[static_cast<std::size_t>(layer)]->_addSound(element);
    // Recorded only once a layer has the element: an unknown name or a zero volume does not close
    // the gate.
    m_soundsLastPlayTime[soundID] = now;
    return element;
}

void SoundEngine::_addSound(const std::string& soundID) { o_start(soundID, LayerSound::CLASSIC); }

void SoundEngine::_addVoice(const std::string& soundID) {
    SoundElement* voice = o_start(soundID, LayerSound::VOICE);
    if (!voice) return;
    const double length = voice->_sound ? voice->_sound->length() : 0;
    const std::int64_t end = m_timer() + static_cast<std::int64_t>(std::ceil(length));
    // A voice of length 1200.4 started at 5000 ends at 6201, so the lowering lasts until 6351. A
    // time already at or past the new end is kept.
    if (m_timeToAmbient < end) m_timeToAmbient = end + AMBIENT_TAIL;
    m_changeAmbient = true;
    SIGNAL_AMBIENT_CHANGE.dispatch(AMBIENT_MULTIPLIER);
}

void SoundEngine::_update() {
    for (auto it = m_layers.rbegin(); it != m_layers.rend(); ++it) {
        LayerSound& layer = **it;
        if (!layer._canAmbient) {
            layer._update(m_baseVolume);
            continue;
        }
        if (m_timer() >= m_timeToAmbient) {
            // The flag makes the return to 1 go out once per lowering, not on every frame.
            if (m_changeAmbient) {
                m_changeAmbient = false;
                SIGNAL_AMBIENT_CHANGE.dispatch(1);
            }
            layer._update(m_baseVolume);
        } else {
            // Layers are scaled here directly; listeners outside the engine learn the factor from
            // the signal.
            layer._update(m_baseVolume * AMBIENT_MULTIPLIER);
        }
    }
}

void SoundEngine::_pause() {
    for (auto it = m_layers.rbegin(); it != m_layers.rend(); ++it) (*it)->_pause();
}

void SoundEngine::_continue() {
    for (auto it = m_layers.rbegin(); it != m_layers.rend(); ++it) (*it)->_continue();
}

void SoundEngine::_stop() {
    for (auto it = m_layers.rbegin(); it != m_layers.rend(); ++it) (*it)->_stop();
}

}  // namespace morvi::soundEngine
