/*
 * Exercises a two-level store kept in one shared Value map: an id leads to a record, and a record
 * leads from attribute names to texts. The database works directly on the map it holds, so several
 * checks look into that map to see what a call did. Attributes, whole objects and comma-joined
 * lists share the same ids, and a list is simply a text attribute whose name equals its id.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "platform/data/IllegalOperationError.h"
#include "playerProfile/DictonaryDatabase.h"

using morvi::platform::IllegalOperationError;
using morvi::platform::Value;
using morvi::playerProfile::DictonaryDatabase;
using Texts = std::vector<std::string>;

TEST(DictonaryDatabase, WorksOnTheMapItIsGivenWithoutCopying) {
    auto map = std::make_shared<Value>(Value::map());
    DictonaryDatabase db(map);
    // This compares the shared pointers, so a copy with equal contents would fail.
    EXPECT_EQ(db._getSaveDada(), map);
    db._addAttribute("globalGold", "globalGold", "150");
    EXPECT_EQ((*map)["globalGold"]["globalGold"], Value("150"));

    // Given a null pointer, the database makes an empty map of its own, so later calls have
    // something to work on.
    DictonaryDatabase own(nullptr);
    ASSERT_TRUE(own._getSaveDada());
    EXPECT_EQ(*own._getSaveDada(), Value::map());

    auto other = std::make_shared<Value>(Value::map());
    db._setSaveDada(other);
    EXPECT_EQ(db._getSaveDada(), other);
    // The gold was written to the first map. After the swap, reads go to the new one, which is
    // empty.
    EXPECT_TRUE(db._getAtributteValue("globalGold", "globalGold").isNull());

    // The root has to be a map: a list or a text is refused with an exception, at construction and
    // at replacement alike.
    EXPECT_THROW(DictonaryDatabase(std::make_shared<Value>(Value::list())), IllegalOperationError);
    EXPECT_THROW(db._setSaveDada(std::make_shared<Value>("x")), IllegalOperationError);
}

TEST(DictonaryDatabase, RecordsOfAttributeTexts) {
    DictonaryDatabase db;
    EXPECT_TRUE(db._getAtributteValue("never", "stored").isNull());
    // The attribute read just before used the same id, so this also shows that reading creates no
    // record.
    EXPECT_EQ(db._getObject("never"), nullptr);

    db._addAttribute("CLASSIC", "skinBought", "TECHNIC");  // creates the record
    db._addAttribute("CLASSIC", "other", "x");
    db._addAttribute("CLASSIC", "skinBought", "STATUS_READY_TO_USE");
    EXPECT_EQ(db._getAtributteValue("CLASSIC", "skinBought"), Value("STATUS_READY_TO_USE"));
    EXPECT_TRUE(db._getAtributteValue("CLASSIC", "missing").isNull());

    db._removeAttribute("CLASSIC", "other");
    EXPECT_TRUE(db._getAtributteValue("CLASSIC", "other").isNull());
    db._removeAttribute("nothing", "other");  // a missing record: nothing happens
    EXPECT_EQ(db._getObject("nothing"), nullptr);

    // An id holding a whole object gives no attributes, and becomes a record when one is added.
    db._addObject("list", Value(Value::List{Value(1)}));
    EXPECT_TRUE(db._getAtributteValue("list", "0").isNull());
    // The stored list [1] is dropped whole, and the new record holds nothing but the added
    // attribute.
    db._addAttribute("list", "a", "b");
    EXPECT_EQ(*db._getObject("list"), Value(Value::Map{{"a", Value("b")}}));
}

TEST(DictonaryDatabase, WholeObjectsAreStoredAndReturnedThemselves) {
    DictonaryDatabase db;
    db._addObject("leaderBoardData", Value(Value::Map{{"rows", Value::list()}}));
    // The pointer leads into the stored map itself, so the push below shows up when the same data
    // is read through _getSaveDada.
    Value* stored = db._getObject("leaderBoardData");
    ASSERT_NE(stored, nullptr);
    (*stored)["rows"].push(Value("me"));
    const Value& saved = *db._getSaveDada();
    EXPECT_EQ(saved["leaderBoardData"]["rows"][0], Value("me"));

    db._addObject("leaderBoardData", Value());  // replaces; a stored null is still an entry
    ASSERT_NE(db._getObject("leaderBoardData"), nullptr);
    EXPECT_TRUE(db._getObject("leaderBoardData")->isNull());

    db._addAttribute("record", "a", "1");
    Texts ids = db._getAllIDs();
    // Sorting keeps the comparison independent of the order in which the ids are returned.
    std::sort(ids.begin(), ids.end());
    EXPECT_EQ(ids, (Texts{"leaderBoardData", "record"}));
    db._removeId("leaderBoardData");
    db._removeId("record");
    // Removing an id that does not exist changes nothing and raises no error.
    db._removeId("absent");
    EXPECT_TRUE(db._getAllIDs().empty());
}

TEST(DictonaryDatabase, CommaJoinedLists) {
    DictonaryDatabase db;
    EXPECT_EQ(db._arrayGetClone("newsReadMessagesIds"), Texts{});
    db._newsPushID("newsReadMessagesIds", "a");
    db._newsPushID("newsReadMessagesIds", "b");
    db._newsPushID("newsReadMessagesIds", "a");  // duplicates are kept
    EXPECT_EQ(db._getAtributteValue("newsReadMessagesIds", "newsReadMessagesIds"), Value("a,b,a"));
    Texts clone = db._arrayGetClone("newsReadMessagesIds");
    EXPECT_EQ(clone, (Texts{"a", "b", "a"}));
    // The returned vector is split anew from the stored text, so appending to it leaves the list
    // at three entries.
    clone.push_back("c");
    EXPECT_EQ(db._arrayGetClone("newsReadMessagesIds").size(), 3u);

    struct Case {
        Value stored;
        Texts read;
    };
    // Splitting keeps empty parts, so "," reads as two empty texts. The empty text is the
    // exception: it reads as no entries, not as one empty entry.
    const Case cases[] = {
        {Value(""), {}},
        {Value("x"), {"x"}},
        {Value("x,,y"), {"x", "", "y"}},
        {Value(","), {"", ""}},
        {Value(12), {}},  // not a text: the empty list
    };
    for (const auto& c : cases) {
        db._addObject("q", Value(Value::Map{{"q", c.stored}}));
        EXPECT_EQ(db._arrayGetClone("q"), c.read);
    }
    // An emptied list stored as the empty text starts again with no leading comma.
    db._addAttribute("q", "q", "");
    db._newsPushID("q", "z");
    EXPECT_EQ(db._getAtributteValue("q", "q"), Value("z"));
    // A list is kept in its own record only.
    db._newsPushID("other", "1");
    // The push went to the attribute "other" of the id "other", so the record q gains nothing.
    EXPECT_TRUE(db._getAtributteValue("q", "other").isNull());
}
