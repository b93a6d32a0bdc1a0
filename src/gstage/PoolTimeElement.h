#pragma once
// The pool of a timeout manager's entries, of the element kind it is given.

#include <cstdint>
#include <functional>
#include <memory>

#include "gstage/StackPool.h"
#include "gstage/TimeOutElement.h"

namespace morvi::gstage {

class PoolTimeElement : public StackPool<TimeOutElement> {
public:
    // Builds one entry of the kind the pool holds; none: plain TimeOutElement.
    using ElementKind = std::function<std::unique_ptr<TimeOutElement>()>;

    PoolTimeElement(ElementKind elementKind, std::int32_t size, std::int32_t sizeAdd);

    // Raises IllegalOperationError when every entry is out and the pool does not grow.
    TimeOutElement* _getObject() { return take(); }
    // Cleans the entry; it is not detached from anything.
    void _setObjectToPool(TimeOutElement* object) { giveBack(object); }
};

}  // namespace morvi::gstage
