#pragma once
// Makes the objects of a CacheObject, a batch at a time.

#include <memory>

namespace morvi::foundation {

template <class T>
class ICacheObjectFactory {
public:
    virtual ~ICacheObjectFactory() = default;

    // Names the kind to make. The kind is T, so there is nothing to pass; a
    // pool still calls this once at set-up, before its first _create.
    virtual void _setClassPrototype() = 0;
    virtual std::unique_ptr<T> _create() = 0;
};

}  // namespace morvi::foundation
