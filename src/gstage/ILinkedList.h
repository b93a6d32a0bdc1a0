#pragma once

namespace morvi::gstage {

class List;

// An intrusive update list.
class ILinkedList {
public:
    virtual ~ILinkedList() = default;

    virtual void _removeList(List* element) = 0;
    virtual void _addList(List* element) = 0;
    virtual void _update() = 0;
};

}  // namespace morvi::gstage
