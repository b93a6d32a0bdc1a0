#include "soundEngine/SoundModel.h"

#include <utility>

namespace morvi::soundEngine {

SoundModel::SoundModel(Timer timer) : m_timer(std::move(timer)) {}

SoundModel::~SoundModel() {
    if (m_instance != this) return;
    m_instance = nullptr;
    m_soundsLastPlayTime.clear();
}

void SoundModel::_init() { m_instance = this; }

void SoundModel::_playSoundFromFactoryID(std::int32_t id) {
    if (!m_instance) return;
    const std::int64_t now = m_instance->m_timer();
    const auto last = m_soundsLastPlayTime.find(id);
    if (last != m_soundsLastPlayTime.end() && now - last->second < MINIMUM_SOUND_ID_DELAY) return;
    m_soundsLastPlayTime[id] = now;
    m_instance->o_playSoundFromFactoryID(id);
}

void SoundModel::o_playSoundFromFactoryID(std::int32_t id) {
    m_lastPlayedID = id;
    ++m_playedCount;
}

}  // namespace morvi::soundEngine
