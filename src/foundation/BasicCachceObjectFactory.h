#pragma once
// The factory a CacheObject uses when it is set up without one.

#include <memory>

#include "foundation/ICacheObjectFactory.h"

namespace morvi::foundation {

template <class T>
class BasicCachceObjectFactory : public ICacheObjectFactory<T> {
public:
    void _setClassPrototype() override {}
    std::unique_ptr<T> _create() override { return std::make_unique<T>(); }
};

}  // namespace morvi::foundation
