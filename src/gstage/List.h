#pragma once
// The element of a LinkedList. It remembers the list it is linked into, so
// that an element destroyed while linked leaves the list at once instead of
// leaving a dangling link behind (a walk standing on it ends there).

#include "gstage/IList.h"

namespace morvi::gstage {

class LinkedList;

class List : public IList {
public:
    List() = default;
    ~List() override;
    List(const List&) = delete;
    List& operator=(const List&) = delete;

    IList* _next() const override { return m_next; }
    void _next(IList* value) override { m_next = value; }
    IList* _prev() const override { return m_prev; }
    void _prev(IList* value) override { m_prev = value; }
    bool _systemRemoveFromUpdate() const override { return m_systemRemoveFromUpdate; }
    void _systemRemoveFromUpdate(bool value) override { m_systemRemoveFromUpdate = value; }
    // Nothing.
    void _update() override {}
    // Links none, flag cleared.
    void _disposeReferencies() override;

    // The list it is linked into, or none.
    LinkedList* linkedIn() const { return m_linkedIn; }

private:
    friend class LinkedList;

    IList* m_next = nullptr;
    IList* m_prev = nullptr;
    bool m_systemRemoveFromUpdate = false;
    LinkedList* m_linkedIn = nullptr;
};

}  // namespace morvi::gstage
