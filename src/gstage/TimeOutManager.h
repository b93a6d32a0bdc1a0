#pragma once
// Frame-counted timeouts of one owner, who calls _update once per frame of
// its own. A timeout added with delay d fires on the (d + 1)-th update after
// the add; of those due on one tick, the one added last fires first. The
// clock stands still while nothing is pending.
//
// A firing entry leaves the list before its callback runs, so the callback
// may add, remove or clear timeouts of this manager safely.

#include <cstdint>
#include <functional>
#include <type_traits>
#include <utility>

#include "gstage/PoolTimeElement.h"
#include "gstage/TimeOutRef.h"
#include "gstage/UserData.h"

namespace morvi::gstage {

class TimeOutManager {
public:
    // The entry pool's size and growth step (0 or less: it never grows, and
    // an add beyond its size raises IllegalOperationError).
    TimeOutManager(std::int32_t size, std::int32_t sizeAdd);
    TimeOutManager(const TimeOutManager&) = delete;
    TimeOutManager& operator=(const TimeOutManager&) = delete;

    // delay: whole updates of this manager, 0 or more.
    TimeOutRef _addTimeOut(std::int32_t delay, std::function<void()> callBack);
    // The callback is called with the user data; a null pointer counts as
    // none, and then the callback gets it as it was given.
    template <class U>
    TimeOutRef _addTimeOut(std::int32_t delay, std::type_identity_t<std::function<void(U)>> callBack, U userData) {
        UserData data(userData);
        return o_add(delay, [cb = std::move(callBack), d = std::move(userData)]() { cb(d); }, std::move(data));
    }
    // The callback never runs. A stale handle, or one of another manager, is ignored.
    void _removeTimeOut(TimeOutRef timeOutElement);
    void _update();
    // Drops every pending timeout without calling it; the clock restarts at 0.
    void _clear();

    std::int32_t clock() const { return m_clock; }
    std::int32_t pending() const { return m_pending; }

private:
    TimeOutRef o_add(std::int32_t delay, std::function<void()> callBack, UserData userData);
    void o_unlink(TimeOutElement* element);

    std::int32_t m_clock = 0;
    std::int32_t m_pending = 0;
    TimeOutElement* m_first = nullptr;
    PoolTimeElement m_pool;
};

}  // namespace morvi::gstage
