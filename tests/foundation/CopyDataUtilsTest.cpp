/*
 * Checks that `_clone` returns an equal but detached copy of nested values, and that data it
 * cannot carry makes it throw instead of coming back altered.
 */
#include <gtest/gtest.h>

#include "foundation/CopyDataUtils.h"
#include "platform/data/IllegalOperationError.h"

using morvi::foundation::CopyDataUtils;
using morvi::platform::IllegalOperationError;
using morvi::platform::Value;

TEST(CopyDataUtils, CloneIsAnEqualIndependentStructure) {
    Value source = Value::map();
    source["name"] = "Morvi";
    source["coins"] = 1250;
    source["ratio"] = 0.75;
    source["big"] = 1e12;
    source["done"] = true;
    source["none"] = Value();
    Value level = Value::map();
    level["stars"] = 3;
    // The same `level` goes in twice, beside a list of equal texts, so repeated content has to
    // come back in full.
    source["levels"] = Value::List{level, level, Value::List{"a", "a"}};

    Value copy = CopyDataUtils::_clone(source);
    EXPECT_EQ(copy, source);
    // If the copy shared nested lists with the source, the source's 3 stars would turn into 1
    // here.
    copy["levels"].items()[0]["stars"] = 1;
    copy["name"] = "changed";
    EXPECT_EQ(source["levels"].items()[0]["stars"].asNumber(), 3);
    EXPECT_EQ(source["name"].asText(), "Morvi");

    for (const Value& scalar : {Value(), Value(false), Value(-7), Value("text"), Value(Value::List{})})
        EXPECT_EQ(CopyDataUtils::_clone(scalar), scalar);
}

TEST(CopyDataUtils, DataTheCodecCannotCarryIsAProgrammingError) {
    Value emptyKey = Value::map();
    emptyKey[""] = 1;
    EXPECT_THROW(CopyDataUtils::_clone(emptyKey), IllegalOperationError);
    Value deep = Value::list();
    // Each pass wraps the previous list once more, ending with 71 nested lists.
    for (int i = 0; i < 70; ++i) deep = Value(Value::List{deep});
    EXPECT_THROW(CopyDataUtils::_clone(deep), IllegalOperationError);
}
