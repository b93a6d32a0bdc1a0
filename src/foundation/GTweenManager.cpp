/*
 * Moves tweens between a pool and a doubly linked list. Hand-out initialises a pooled tween and
 * pushes it at the head; unlink followed by recycle sends it back. The update walk, direct removal
 * and disposal all use that pair, so the count follows the list.
 */
#include "foundation/GTweenManager.h"

#include "foundation/GTweenPoolFactory.h"
#include "platform/data/IllegalOperationError.h"

namespace morvi::foundation {

namespace {
constexpr std::uint32_t kPoolBatch = 50;
}

GTweenManager::GTweenManager() : m_cachcedPool(std::make_unique<CacheObject<GTween>>(true)) {
    m_cachcedPool->_cacheClass(kPoolBatch, std::make_unique<GTweenPoolFactory>());
}

GTweenManager::~GTweenManager() = default;

GTweenRef GTweenManager::handOut(ITransform* target, std::int32_t duration, bool autoRemove,
                                 std::int32_t repeatType, std::int32_t repeatTimes) {
    // The pool pointer is null only after _dispose, so it doubles as the disposed mark.
    if (!m_cachcedPool) throw platform::IllegalOperationError("tween manager is disposed.");
    GTween* t = m_cachcedPool->_getObject();
    t->_init(target, duration, autoRemove, repeatType, repeatTimes);
    ++m_totalTween;
    t->_prev = nullptr;
    t->_next = m_head;
    // Handing out A, B and C in turn gives the list C, B, A.
    if (m_head != nullptr) m_head->_prev = t;
    m_head = t;
    return GTweenRef(t);
}

GTweenRef GTweenManager::_getGTween(ITransform* transformObject, std::int32_t duration,
                                    bool onCompletedAutoRemoveTween, std::int32_t repeatType,
                                    std::int32_t repeatTimes) {
    return handOut(transformObject, duration, onCompletedAutoRemoveTween, repeatType, repeatTimes);
}

GTweenRef GTweenManager::_getEmptyTimerGtween(std::int32_t startDelay, std::int32_t time, bool once) {
    GTweenRef ref = handOut(nullptr, time, once, GTween::NONE, 0);
    // Set after the hand-out because _init takes no delay argument.
    ref.get()->_delayFirstTime = startDelay;
    return ref;
}

GTweenRef GTweenManager::_getEmptyGtween() { return handOut(nullptr, 0, false, GTween::NONE, 0); }

void GTweenManager::unlink(GTween* tween) {
    // The tween's own links are left as they are, so _update can still read _next after unlinking.
    GTween* next = tween->_next;
    GTween* prev = tween->_prev;
    if (tween == m_head) {
        m_head = next;
        if (next != nullptr) next->_prev = nullptr;
    } else {
        if (prev != nullptr) prev->_next = next;
        if (next != nullptr) next->_prev = prev;
    }
}

void GTweenManager::recycle(GTween* tween) {
    // The tween must already be unlinked, or the list would still lead to a pooled object.
    tween->_clean();
    m_cachcedPool->_setObject(tween);
    --m_totalTween;
}

void GTweenManager::_removeGTween(GTweenRef gTween) {
    GTween* t = gTween.get();
    // A second removal through the same handle stops here, so the count drops once.
    if (t == nullptr || !m_cachcedPool) return;
    if (t == m_updating) throw platform::IllegalOperationError("tween removed during its own update.");
    unlink(t);
    recycle(t);
}

void GTweenManager::_update() {
    if (m_walking) throw platform::IllegalOperationError("tween manager updated during its update.");
    struct WalkGuard {
        GTweenManager& m;
        explicit WalkGuard(GTweenManager& manager) : m(manager) { m.m_walking = true; }
        // Runs even when a callback throws; otherwise m_walking would stay true and later updates
        // would be refused.
        ~WalkGuard() {
            m.m_walking = false;
            m.m_updating = nullptr;
        }
    } guard(*this);

    GTween* t = m_head;
    while (t != nullptr) {
        // Read before the tween's update, so one that flags itself while updating stays listed
        // until the next walk.
        const bool unlinked = t->_systemRemoveFromUpdate;
        if (unlinked) {
            unlink(t);
        } else {
            m_updating = t;
            t->_update();
            m_updating = nullptr;
        }
        // Read only now: callbacks may have flagged tweens further on, and
        // those are recycled in this same walk.
        GTween* next = t->_next;
        if (unlinked) recycle(t);
        t = next;
    }
}

void GTweenManager::_dispose() {
    if (m_walking) throw platform::IllegalOperationError("tween manager disposed during its update.");
    if (!m_cachcedPool) return;
    // Each unlink moves m_head on, which ends the loop; the tweens go back before the pool is
    // disposed.
    while (m_head != nullptr) {
        GTween* t = m_head;
        unlink(t);
        recycle(t);
    }
    m_cachcedPool->_dispose();
    m_cachcedPool.reset();
}

}  // namespace morvi::foundation
