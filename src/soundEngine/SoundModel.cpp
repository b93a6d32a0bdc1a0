/*
 * Forwards play requests to the effect engine and drives both engines from one update. The static
 * calls reach the model that last ran _init, through m_instance. The gate times are static too, so
 * they are emptied when another model takes over and when the current one is destroyed.
 */
#include "soundEngine/SoundModel.h"

#include <utility>

namespace morvi::soundEngine {

namespace {

constexpr double MUSIC_VOLUME = 0.45;

}  // namespace

SoundModel::SoundModel(Timer timer) : m_timer(std::move(timer)), m_soundEngine(m_timer), m_musicEngine(m_timer) {}

SoundModel::~SoundModel() {
    // A model that has been replaced must leave the instance and the gate times of its successor
    // alone.
    if (m_instance != this) return;
    m_instance = nullptr;
    m_soundsLastPlayTime.clear();
}

void SoundModel::_init(std::shared_ptr<SoundDatabase> soundDatabase) {
    m_soundDatabase = soundDatabase ? std::move(soundDatabase) : std::make_shared<SoundDatabase>();
    m_soundEngine._setDatabase(m_soundDatabase);
    m_musicEngine._setDatabase(m_soundDatabase);
    m_ambientSlot = m_soundEngine.SIGNAL_AMBIENT_CHANGE.connect([this](double factor) { m_musicEngine._setAmbient(factor); });
    // The gate's times are on the timer of the model that set them.
    if (m_instance != this) m_soundsLastPlayTime.clear();
    m_instance = this;
}

void SoundModel::_playSoundFromFactoryID(std::int32_t id) {
    if (!m_instance) return;
    const std::int64_t now = m_instance->m_timer();
    const auto last = m_soundsLastPlayTime.find(id);
    // With a play passed on at 1000, a request at 1119 is dropped and one at 1120 goes through.
    if (last != m_soundsLastPlayTime.end() && now - last->second < MINIMUM_SOUND_ID_DELAY) return;
    m_soundsLastPlayTime[id] = now;
    m_instance->o_playSoundFromFactoryID(id);
}

void SoundModel::_playSound(const std::string& id) {
    if (m_instance) m_instance->m_soundEngine._addSound(id);
}

void SoundModel::o_playSoundFromFactoryID(std::int32_t id) {
    m_lastPlayedID = id;
    ++m_playedCount;
    // Without a table the play is still recorded and counted, but makes no sound.
    if (!m_soundFactory) return;
    m_soundEngine._addSound(m_soundFactory->_getSoundID(id));
}

void SoundModel::_setMode(const std::string& mode) {
    if (mode == MODE_MUTE) {
        m_musicEngine._setVolume(0);
        m_soundEngine._setVolume(0);
    } else if (mode == MODE_SOUND) {
        m_musicEngine._setVolume(0);
        m_soundEngine._setVolume(1);
    } else if (mode == MODE_SOUND_MUSIC) {
        m_musicEngine._setVolume(MUSIC_VOLUME);
        m_soundEngine._setVolume(1);
    }
}

void SoundModel::_update() {
    // Effects go first: a change of the ambient factor sent from here already scales the music in
    // the same frame.
    m_soundEngine._update();
    m_musicEngine._update();
}

}  // namespace morvi::soundEngine
