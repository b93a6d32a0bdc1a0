/*
 * Keeps pending timeouts in a doubly linked list sorted by due tick, so an update only has to look
 * at the head. Adding takes an entry from the pool and links it in place; firing, removing and
 * clearing each unlink it and hand it back. The links, m_first and m_pending change together, and
 * o_unlink expects an entry that is on this list.
 */
#include "gstage/TimeOutManager.h"

namespace morvi::gstage {

TimeOutManager::TimeOutManager(std::int32_t size, std::int32_t sizeAdd) : m_pool(nullptr, size, sizeAdd) {}

TimeOutRef TimeOutManager::_addTimeOut(std::int32_t delay, std::function<void()> callBack) {
    return o_add(delay, std::move(callBack), UserData{});
}

TimeOutRef TimeOutManager::o_add(std::int32_t delay, std::function<void()> callBack, UserData userData) {
    TimeOutElement* e = m_pool._getObject();
    // With the clock at 5, a delay of 2 is due at 7 and fires once the clock reaches 8, on the
    // third update.
    e->_totalDelay = delay + m_clock;
    e->_callBack = std::move(callBack);
    e->_userData = std::move(userData);
    ++m_pending;
    if (m_first == nullptr) {
        m_first = e;
        return TimeOutRef(e);
    }
    // Before the first entry due at the same tick or later: the newest of a tick fires first.
    TimeOutElement* at = m_first;
    TimeOutElement* last = nullptr;
    while (at != nullptr && at->_totalDelay < e->_totalDelay) {
        last = at;
        at = at->_next;
    }
    if (at == nullptr) {
        // The list was not empty, so the walk moved at least once and last is set.
        last->_next = e;
        e->_prev = last;
    } else {
        e->_next = at;
        e->_prev = at->_prev;
        if (at->_prev != nullptr) at->_prev->_next = e;
        else m_first = e;
        at->_prev = e;
    }
    return TimeOutRef(e);
}

void TimeOutManager::o_unlink(TimeOutElement* e) {
    if (e->_prev != nullptr) e->_prev->_next = e->_next;
    else m_first = e->_next;
    if (e->_next != nullptr) e->_next->_prev = e->_prev;
    e->_next = nullptr;
    e->_prev = nullptr;
    --m_pending;
}

void TimeOutManager::_removeTimeOut(TimeOutRef timeOutElement) {
    TimeOutElement* e = timeOutElement.get();
    if (e == nullptr) return;
    // A current handle does not prove that the entry is listed here: it may be firing right now,
    // or belong to another manager. Unlinking an entry without neighbours would set m_first to
    // null and lose the whole list.
    for (TimeOutElement* at = m_first; at != nullptr; at = at->_next) {
        if (at != e) continue;
        o_unlink(e);
        m_pool._setObjectToPool(e);
        return;
    }
}

void TimeOutManager::_update() {
    if (m_first == nullptr) return;
    ++m_clock;
    // The comparison is strict, so a callback that adds a timeout with delay 0 gets it on the next
    // update, not in this loop.
    while (m_first != nullptr && m_first->_totalDelay < m_clock) {
        TimeOutElement* fired = m_first;
        o_unlink(fired);
        if (fired->_callBack) fired->_callBack();
        m_pool._setObjectToPool(fired);
    }
}

void TimeOutManager::_clear() {
    while (m_first != nullptr) {
        TimeOutElement* e = m_first;
        o_unlink(e);
        m_pool._setObjectToPool(e);
    }
    m_clock = 0;
}

}  // namespace morvi::gstage
