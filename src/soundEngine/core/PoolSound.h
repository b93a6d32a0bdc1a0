#pragma once
// The pool of sound elements. All elements are built up front; an empty pool
// grows by its step (a step of 0 makes a fixed pool). Every element handed out
// comes back once, cleaned.

#include <cstdint>
#include <memory>
#include <string>
#include <unordered_set>
#include <vector>

#include "platform/audio/AudioSound.h"
#include "soundEngine/core/SoundElement.h"
#include "soundEngine/core/Timer.h"

namespace morvi::soundEngine {

class PoolSound {
public:
    PoolSound(std::int32_t size, std::int32_t sizeAdd, Timer timer);
    PoolSound(const PoolSound&) = delete;
    PoolSound& operator=(const PoolSound&) = delete;

    SoundElement* _getObject(const std::string& soundID, std::shared_ptr<platform::AudioSound> sound);
    void _setObjectToPool(SoundElement* element);

    std::int32_t _getSize() const { return m_size; }
    // Elements handed out and not yet back.
    std::int32_t _getOutCount() const { return m_pointer; }

private:
    void o_build(std::int32_t count);

    Timer m_timer;
    std::int32_t m_pointer = 0;
    std::int32_t m_sizeAdd;
    std::int32_t m_size = 0;
    std::vector<SoundElement*> m_pool;
    std::vector<std::unique_ptr<SoundElement>> m_owned;
    std::unordered_set<const SoundElement*> m_out;
};

}  // namespace morvi::soundEngine
