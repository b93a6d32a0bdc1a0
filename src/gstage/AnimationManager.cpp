/*
 * Drives a stage's frame and publishes its managers through static pointers, from which new
 * animations are supplied. Animations are updated first, so the sheets, tweens and timeouts that
 * follow work with what the animations did in this frame.
 */
#include "gstage/AnimationManager.h"

#include <algorithm>

#include "gstage/ManagerPool.h"
#include "gstage/ManagersStatic.h"

namespace morvi::gstage {

AnimationManager::AnimationManager(ButtonPlaceManager* button, LayerManager* layer,
                                   GlobalEffectManager* globalEffectManager)
    : m_button(button), m_layer(layer), m_globalEffectManager(globalEffectManager) {
    ManagersStatic::_init(m_button, m_layer, &m_tween, &m_sprite, &m_sheet, &m_timeOut, this,
                          m_globalEffectManager);
    ManagerPool::_sprite = &m_sprite;
}

AnimationManager::~AnimationManager() {
    ManagersStatic::_release(this);
    // If a second manager was built after this one, the static pointer already refers to the newer
    // pool and must stay.
    if (ManagerPool::_sprite == &m_sprite) ManagerPool::_sprite = nullptr;
}

void AnimationManager::_addAnimation(Animation* animation) {
    if (animation == nullptr) return;
    // Runs before linking, so an animation whose _init throws never enters the update list.
    animation->_init();
    _addList(animation);
}

void AnimationManager::_removeAnimation(Animation* animation) {
    if (animation != nullptr) animation->_remove();
}

void AnimationManager::_update() {
    LinkedList::_update();
    m_sheet._update();
    m_tween._update();
    m_timeOut._update();
}

void AnimationManager::_setCameraOffset(double x, double y) {
    m_cameraOffsetX = x;
    m_cameraOffsetY = y;
    // The offset is stored first, so listeners can read it back. The index and the fresh size
    // allow a listener to register another during the loop, which could invalidate iterators.
    for (std::size_t i = 0; i < m_cameraOffsetListeners.size(); ++i) m_cameraOffsetListeners[i]->_setCameraOffset(x, y);
}

void AnimationManager::_registerTweenCameraOffset(ITweenCameraOffset* listener) {
    // Duplicates are kept: a listener added twice is called twice, and one unregistering removes
    // one entry. The current offset is not sent on registration.
    if (listener != nullptr) m_cameraOffsetListeners.push_back(listener);
}

void AnimationManager::_unregisterTweenCameraOffset(ITweenCameraOffset* listener) {
    auto it = std::find(m_cameraOffsetListeners.begin(), m_cameraOffsetListeners.end(), listener);
    if (it == m_cameraOffsetListeners.end()) return;
    *it = m_cameraOffsetListeners.back();
    // Removing B from A, B, C, D leaves A, D, C, so calling order is not kept.
    m_cameraOffsetListeners.pop_back();
}

}  // namespace morvi::gstage
