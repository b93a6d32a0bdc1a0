#include "graphics/skins/AnimationFactory.h"

#include <cstdio>

namespace morvi::graphics {

std::unique_ptr<gstage::Animation> AnimationFactory::_getAnimation(std::int32_t id) const {
    const auto found = m_animations.find(id);
    if (found == m_animations.end()) {
        std::fprintf(stderr, "morvi: the skin has no effect %d\n", id);
        return nullptr;
    }
    return found->second();
}

}  // namespace morvi::graphics
