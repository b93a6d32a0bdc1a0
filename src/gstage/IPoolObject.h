#pragma once
// Anything a pool hands out: _clean brings it back to the state in which the
// pool hands it out, so that it can be reused instead of rebuilt.

namespace morvi::gstage {

class IPoolObject {
public:
    virtual ~IPoolObject() = default;

    virtual void _clean() = 0;
};

}  // namespace morvi::gstage
