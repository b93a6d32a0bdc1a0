/*
 * Takes a dying element out of its list and resets an element's links and removal flag.
 */
#include "gstage/List.h"

#include "gstage/LinkedList.h"

namespace morvi::gstage {

List::~List() {
    if (m_linkedIn != nullptr) m_linkedIn->o_forget(*this);
}

void List::_disposeReferencies() {
    m_next = nullptr;
    m_prev = nullptr;
    m_systemRemoveFromUpdate = false;
}

}  // namespace morvi::gstage
