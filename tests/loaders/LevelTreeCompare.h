/*
 * Compares two level trees and reports each difference with the category, world, group and level
 * it was found in. expectSameTree() walks both trees by position and hands each list of levels to
 * expectSameLevels(), which compares file names and serialised XML. Sizes are asserted before
 * elements are indexed, so a shorter tree ends that part of the comparison instead of being read
 * past its end.
 */
#pragma once
// Field-by-field comparison of two level trees; level XML compares as text,
// the second tree's decoded on first use as the game does.

#include <gtest/gtest.h>

#include <sstream>
#include <string>

#include "loaders/vo/levelDef/CategoryDef.h"

namespace morvi::loaders::test {

inline std::string xmlText(const std::shared_ptr<pugi::xml_document>& document) {
    // A missing document gets a text of its own, so it matches another missing one but not an
    // empty document, which saves as no text.
    if (!document) return "<none>";
    std::ostringstream out;
    document->save(out, "", pugi::format_raw | pugi::format_no_declaration);
    return out.str();
}

inline void expectSameLevels(const std::vector<std::shared_ptr<LevelDef>>& expected,
                             const std::vector<std::shared_ptr<LevelDef>>& actual) {
    ASSERT_EQ(actual.size(), expected.size());
    for (std::size_t i = 0; i < expected.size(); ++i) {
        SCOPED_TRACE("level " + std::to_string(i));
        EXPECT_EQ(actual[i]->_fileName, expected[i]->_fileName);
        // The expected side is read straight from its field and must already hold parsed XML; only
        // the actual side goes through levelXML().
        EXPECT_EQ(xmlText(actual[i]->levelXML()), xmlText(expected[i]->_levelXML));
    }
}

inline void expectSameTree(const CategoryList& expected, const CategoryList& actual) {
    ASSERT_EQ(actual.size(), expected.size());
    for (std::size_t c = 0; c < expected.size(); ++c) {
        SCOPED_TRACE("category " + std::to_string(c));
        EXPECT_EQ(actual[c]->_type, expected[c]->_type);
        EXPECT_EQ(actual[c]->_categoryID, expected[c]->_categoryID);
        ASSERT_EQ(actual[c]->_worlds.size(), expected[c]->_worlds.size());
        for (std::size_t w = 0; w < expected[c]->_worlds.size(); ++w) {
            SCOPED_TRACE("world " + std::to_string(w));
            const WorldDef& e = *expected[c]->_worlds[w];
            const WorldDef& a = *actual[c]->_worlds[w];
            EXPECT_EQ(a._type, e._type);
            EXPECT_EQ(a._iconID, e._iconID);
            ASSERT_EQ(a._group.size(), e._group.size());
            for (std::size_t g = 0; g < e._group.size(); ++g) {
                SCOPED_TRACE("group " + std::to_string(g));
                EXPECT_EQ(a._group[g]->_life, e._group[g]->_life);
                expectSameLevels(e._group[g]->_levels, a._group[g]->_levels);
            }
            expectSameLevels(e._levels, a._levels);
        }
    }
}

}  // namespace morvi::loaders::test
