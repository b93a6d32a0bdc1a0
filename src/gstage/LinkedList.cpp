/*
 * Keeps a doubly linked list whose links live in the elements, with m_linkedIn marking membership.
 * Adding, removing and walking all keep the head, the neighbours' links, that mark and the count
 * in step, and m_walking lets a removal or destruction during an update end the walk cleanly.
 */
#include "gstage/LinkedList.h"

#include "platform/data/IllegalOperationError.h"

namespace morvi::gstage {

namespace {

// Every element of a LinkedList is a List: only _addList puts one in.
List* asList(IList* element) { return static_cast<List*>(element); }

}  // namespace

LinkedList::~LinkedList() {
    for (List* e = m_head; e != nullptr;) {
        // Read before _disposeReferencies clears the link. Clearing m_linkedIn keeps a surviving
        // element from calling back into a destroyed list.
        List* next = asList(e->_next());
        e->m_linkedIn = nullptr;
        e->_disposeReferencies();
        e = next;
    }
}

void LinkedList::_addList(List* element) {
    if (element == nullptr) return;
    if (element->m_linkedIn != nullptr) throw platform::IllegalOperationError("element is already in an update list");
    element->_next(m_head);
    element->_prev(nullptr);
    if (m_head != nullptr) m_head->_prev(element);
    m_head = element;
    element->m_linkedIn = this;
    ++m_count;
}

// Repairs the neighbours only: the element's own links stay for _update to read, and the callers
// lower the count and clear the links.
void LinkedList::o_unlink(List& e) {
    List* next = asList(e._next());
    List* prev = asList(e._prev());
    if (m_head == &e) {
        m_head = next;
        if (next != nullptr) next->_prev(nullptr);
    } else {
        if (prev != nullptr) prev->_next(next);
        if (next != nullptr) next->_prev(prev);
    }
    e.m_linkedIn = nullptr;
}

void LinkedList::_removeList(List* element) {
    if (element == nullptr || element->m_linkedIn != this) return;
    o_unlink(*element);
    --m_count;
    element->_disposeReferencies();
}

void LinkedList::o_forget(List& element) {
    // The element's memory is about to go, so the walk must not read its next link after the
    // update returns.
    if (m_walking == &element) m_walking = nullptr;
    _removeList(&element);
}

void LinkedList::_update() {
    List* const outer = m_walking;
    m_walking = m_head;
    while (m_walking != nullptr) {
        List* removed = nullptr;
        if (m_walking->_systemRemoveFromUpdate()) {
            // Its links stay until the next one is read.
            o_unlink(*m_walking);
            removed = m_walking;
        } else {
            m_walking->_update();
        }
        // Null if the element was destroyed during its own update, or if _removeList cleared its
        // link; either way the loop ends.
        List* next = m_walking != nullptr ? asList(m_walking->_next()) : nullptr;
        m_walking = next;
        if (removed != nullptr) {
            // Also clears the removal flag, so the element can be added again without being
            // dropped at once.
            removed->_disposeReferencies();
            --m_count;
        }
    }
    m_walking = outer;
}

}  // namespace morvi::gstage
