#pragma once
// A pending frame timeout, linked into its manager's list and recycled by
// the manager's pool. Each reset bumps the generation, so that handles to an
// earlier use go stale.

#include <cstdint>
#include <functional>

#include "gstage/IPoolObject.h"
#include "gstage/UserData.h"

namespace morvi::gstage {

class TimeOutElement : public IPoolObject {
public:
    void _clean() override;
    std::uint32_t generation() const { return m_generation; }

    std::int32_t _totalDelay = -1;  // due tick; -1 when reset
    // Called when due; a user data given with it is bound in.
    std::function<void()> _callBack;
    UserData _userData;
    TimeOutElement* _next = nullptr;
    TimeOutElement* _prev = nullptr;

private:
    std::uint32_t m_generation = 0;
};

}  // namespace morvi::gstage
