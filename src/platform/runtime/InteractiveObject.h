#pragma once
// Something that can hold the stage focus (a text input, a node).

namespace morvi::platform {

class InteractiveObject {
public:
    virtual ~InteractiveObject() = default;
};

}  // namespace morvi::platform
