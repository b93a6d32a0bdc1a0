#pragma once
// Deep copies of plain data through the AMF3 codec, the way the game's
// runtime copies objects: written out, read back as a new structure.

#include "platform/data/Value.h"

namespace morvi::foundation {

class CopyDataUtils {
public:
    CopyDataUtils() = delete;

    // Data the codec cannot carry (a map key "", nesting deeper than 64) is a
    // programming error and raises IllegalOperationError.
    static platform::Value _clone(const platform::Value& source);
};

}  // namespace morvi::foundation
