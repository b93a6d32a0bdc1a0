/*
 * Hands out elements in stack fashion: m_pointer counts those in use, and the slots from it up to
 * m_size hold the free ones. m_owned keeps every element alive throughout, while m_out records
 * which are in use, so a foreign element or a second return throws.
 */
#include "soundEngine/core/PoolSound.h"

#include <utility>

#include "platform/data/IllegalOperationError.h"

namespace morvi::soundEngine {

PoolSound::PoolSound(std::int32_t size, std::int32_t sizeAdd, Timer timer)
    : m_timer(std::move(timer)), m_sizeAdd(sizeAdd < 0 ? 0 : sizeAdd) {
    o_build(size < 0 ? 0 : size);
}

void PoolSound::o_build(std::int32_t count) {
    for (std::int32_t i = 0; i < count; ++i) {
        m_owned.push_back(std::make_unique<SoundElement>(m_timer));
        m_pool.push_back(m_owned.back().get());
    }
    m_size += count;
}

SoundElement* PoolSound::_getObject(const std::string& soundID, std::shared_ptr<platform::AudioSound> sound) {
    if (m_pointer == m_size) {
        if (m_sizeAdd == 0) throw platform::IllegalOperationError("PoolSound: the pool is empty");
        o_build(m_sizeAdd);
    }
    SoundElement* element = m_pool[static_cast<std::size_t>(m_pointer++)];
    m_out.insert(element);
    element->_sound = std::move(sound);
    element->_soundID = soundID;
    return element;
}

void PoolSound::_setObjectToPool(SoundElement* element) {
    if (!element || m_out.erase(element) == 0)
        throw platform::IllegalOperationError("PoolSound: the element is not from this pool");
    element->_clean();
    // Slots below m_pointer may be stale: with A and B out, returning A first overwrites slot 1,
    // then B goes to slot 0.
    m_pool[static_cast<std::size_t>(--m_pointer)] = element;
}

}  // namespace morvi::soundEngine
