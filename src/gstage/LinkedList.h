#pragma once
// The intrusive update list: newest first. Its walk updates each element
// once; an element flagged _systemRemoveFromUpdate is unlinked when the walk
// reaches it, without its update. An element added during a walk becomes the
// head, behind the walk, and is first updated by the next walk. _removeList
// unlinks at once and clears the element's links, so a walk standing on it
// ends there for that pass.
//
// Elements are not owned; one destroyed while linked leaves the list.

#include <cstdint>

#include "gstage/ILinkedList.h"
#include "gstage/List.h"

namespace morvi::gstage {

class LinkedList : public ILinkedList {
public:
    LinkedList() = default;
    ~LinkedList() override;
    LinkedList(const LinkedList&) = delete;
    LinkedList& operator=(const LinkedList&) = delete;

    // At the head. Raises IllegalOperationError for an element already linked.
    void _addList(List* element) override;
    // Unlinks at once and clears its links; an element not linked here is ignored.
    void _removeList(List* element) override;
    void _update() override;

    std::int32_t count() const { return m_count; }
    List* head() const { return m_head; }

private:
    friend class List;
    void o_unlink(List& element);
    // An element being destroyed.
    void o_forget(List& element);

    List* m_head = nullptr;
    std::int32_t m_count = 0;
    List* m_walking = nullptr;  // the element the walk stands on
};

}  // namespace morvi::gstage
