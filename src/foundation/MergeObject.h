#pragma once
// Writes every key of a second map into a first one, in place.

#include "platform/data/Value.h"

namespace morvi::foundation {

class MergeObject {
public:
    MergeObject() = delete;

    // obj2's value wins for a key both have, also when it is null; keys only
    // obj1 has stay. Values are copies (Value copies deep). A non-map obj2
    // brings nothing; obj1 must be a map when there is something to write.
    static platform::Value& _merge(platform::Value& obj1, const platform::Value& obj2);
};

}  // namespace morvi::foundation
