/*
 * Looks an effect id up in the table that derived skins fill, and calls the stored maker to build
 * the effect.
 */
#include "graphics/skins/AnimationFactory.h"

#include "platform/debug/debugLog.h"


namespace morvi::graphics {

std::unique_ptr<gstage::Animation> AnimationFactory::_getAnimation(std::int32_t id) const {
    const auto found = m_animations.find(id);
    if (found == m_animations.end()) {
        platform::debugLog("skins", "the skin has no effect %d", id);
        return nullptr;
    }
    return found->second();
}

}  // namespace morvi::graphics
