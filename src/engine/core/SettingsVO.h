#pragma once
// One grid piece of the rules engine; the engine fills in the rest of the record.

#include <cstdint>

namespace morvi::engine {

class SettingsVO {
public:
    std::int32_t _xGrid = 0;  // column, from 0 at the left
    std::int32_t _yGrid = 0;  // row, from 0 at the top
};

}  // namespace morvi::engine
