/*
 * Merges one map value into another and checks that the first argument is changed in place and
 * returned by reference, with the second's keys taking precedence. It also covers a second map
 * held inside the first, empty input and a first argument that is not a map.
 */
#include <gtest/gtest.h>

#include "foundation/MergeObject.h"
#include "platform/data/IllegalOperationError.h"

using morvi::foundation::MergeObject;
using morvi::platform::IllegalOperationError;
using morvi::platform::Value;

TEST(MergeObject, TheSecondsKeysWinEvenWhenNullAndTheFirstsOwnKeysStay) {
    Value first = Value::map();
    first["a"] = 1;
    first["b"] = "old";
    first["keep"] = Value::list();
    Value second = Value::map();
    second["b"] = "new";
    second["c"] = 3;
    second["keep"] = nullptr;

    Value& result = MergeObject::_merge(first, second);
    EXPECT_EQ(&result, &first);
    Value expected = Value::map();
    expected["a"] = 1;
    expected["b"] = "new";
    expected["c"] = 3;
    expected["keep"] = nullptr;
    EXPECT_EQ(first, expected);
    EXPECT_EQ(second.size(), 3u);  // the second is left as it was
}

TEST(MergeObject, WorksWhenTheSecondLivesInsideTheFirst) {
    Value first = Value::map();
    first["inner"]["inner"] = "x";
    first["inner"]["other"] = 2;
    // Writing the key "inner" replaces the very value being read from, so "other" must still be
    // copied although its source has been overwritten.
    MergeObject::_merge(first, first["inner"]);
    EXPECT_EQ(first["inner"], Value("x"));
    EXPECT_EQ(first["other"], Value(2));
    MergeObject::_merge(first, first);
    EXPECT_EQ(first.size(), 2u);
}

TEST(MergeObject, NothingToMergeLeavesTheFirstAloneAndAFirstThatIsNoMapIsRefused) {
    Value first = Value::map();
    first["a"] = 1;
    const Value before = first;
    MergeObject::_merge(first, Value());
    MergeObject::_merge(first, Value::map());
    EXPECT_EQ(first, before);

    Value notAMap;
    // A null first argument is refused only when there is something to merge; with an empty map
    // the call passes.
    EXPECT_NO_THROW(MergeObject::_merge(notAMap, Value::map()));
    EXPECT_THROW(MergeObject::_merge(notAMap, before), IllegalOperationError);
    EXPECT_TRUE(notAMap.isNull());
}
