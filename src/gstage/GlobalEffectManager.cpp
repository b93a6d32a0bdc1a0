/*
 * Gives an effect the camera when it is added and drops it on the next update that finds it
 * _removed.
 */
#include "gstage/GlobalEffectManager.h"

namespace morvi::gstage {

void GlobalEffectManager::_addEffect(GlobalEffect* effect) {
    if (effect == nullptr) return;
    m_effects.push_back(effect);
    effect->_init(m_camera);
}

void GlobalEffectManager::_update() {
    // Running backwards, an erase shifts only entries already visited.
    for (std::size_t i = m_effects.size(); i-- > 0;) {
        GlobalEffect* e = m_effects[i];
        if (e->_removed) m_effects.erase(m_effects.begin() + static_cast<std::ptrdiff_t>(i));
        else e->_update();
    }
}

}  // namespace morvi::gstage
