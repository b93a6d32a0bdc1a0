/*
 * Returns a timeout entry to its blank, unlinked state and makes outstanding handles stale.
 */
#include "gstage/TimeOutElement.h"

namespace morvi::gstage {

void TimeOutElement::_clean() {
    _totalDelay = -1;
    _callBack = nullptr;
    _userData = UserData{};
    _next = nullptr;
    _prev = nullptr;
    ++m_generation;
}

}  // namespace morvi::gstage
