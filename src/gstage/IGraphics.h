#pragma once
// Marks the in-game graphics; it has no operations.

namespace morvi::gstage {

class IGraphics {
public:
    virtual ~IGraphics() = default;
};

}  // namespace morvi::gstage
