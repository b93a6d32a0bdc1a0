#pragma once
// The sound model as the level play uses it: effects by numeric id from the
// current skin's table. The sound engine implements it; headless play passes none.

#include <cstdint>

namespace morvi::engine {

class ISoundModel {
public:
    virtual ~ISoundModel() = default;

    virtual void _playSoundFromFactoryID(std::int32_t id) = 0;
};

}  // namespace morvi::engine
