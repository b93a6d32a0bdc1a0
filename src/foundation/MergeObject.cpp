#include "foundation/MergeObject.h"

#include "platform/data/IllegalOperationError.h"

namespace morvi::foundation {

platform::Value& MergeObject::_merge(platform::Value& obj1, const platform::Value& obj2) {
    if (&obj1 == &obj2 || obj2.size() == 0 || !obj2.isMap()) return obj1;
    if (!obj1.isMap()) throw platform::IllegalOperationError("_merge: obj1 is not an object");
    // Copied first: obj2 may live inside obj1 and be overwritten by the merge.
    platform::Value::Map source = obj2.entries();
    for (auto& [key, value] : source) obj1[key] = std::move(value);
    return obj1;
}

}  // namespace morvi::foundation
