/*
 * Checks the handle on each use: operator-> throws when it is empty or stale, while the other
 * calls go through get() and then quietly do nothing.
 */
#include "foundation/GTweenRef.h"

#include "platform/data/IllegalOperationError.h"

namespace morvi::foundation {

GTween* GTweenRef::operator->() const {
    if (!isAlive()) throw platform::IllegalOperationError("tween handle is stale.");
    return m_tween;
}

void GTweenRef::_remove(bool callBackComepleted) const {
    if (GTween* t = get()) t->_remove(callBackComepleted);
}

void GTweenRef::_reset() const {
    if (GTween* t = get()) t->_reset();
}

void GTweenRef::setPause(bool pause) const {
    if (GTween* t = get()) t->_pause = pause;
}

}  // namespace morvi::foundation
