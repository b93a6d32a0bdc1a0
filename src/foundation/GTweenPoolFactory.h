#pragma once
// Makes the tweens of a GTweenManager's pool.

#include <memory>

#include "foundation/GTween.h"
#include "foundation/ICacheObjectFactory.h"

namespace morvi::foundation {

class GTweenPoolFactory : public ICacheObjectFactory<GTween> {
public:
    void _setClassPrototype() override;
    std::unique_ptr<GTween> _create() override;
};

}  // namespace morvi::foundation
