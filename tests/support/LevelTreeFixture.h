#pragma once
// The shape of the shipped level tree, built in memory for tests: category
// "classic" of type 0 with seven worlds, worlds 0 to 5 "playAble" with 30, 30,
// 45, 60, 75 and 90 levels and world 6 "comingSoon" without levels. Levels are
// named "level_<n>.xml", n counting from 1 through the whole category, and
// hold a trivial level XML, as the source-XML loader builds them.

#include <array>
#include <memory>
#include <string>

#include <pugixml.hpp>

#include "loaders/LevelLoaderBin.h"
#include "loaders/vo/levelDef/CategoryDef.h"
#include "platform/data/ByteArray.h"
#include "platform/data/Zlib.h"

namespace morvi::testsupport {

class LevelTreeFixture {
public:
    static constexpr std::array<int, 6> LEVELS_PER_WORLD = {30, 30, 45, 60, 75, 90};
    static constexpr int WORLD_COUNT = 7;
    static constexpr int LEVEL_COUNT = 330;
    static constexpr const char* LEVEL_XML =
        "<level gridX=\"6\" gridY=\"6\" lifes=\"3\" foundPaths=\"1\" coeff=\"1\" bestWay=\"\" score=\"0\" "
        "firstPaths=\"1\"><settings id=\"0\" gridX=\"0\" gridY=\"0\" lifes=\"1\" freeze=\"false\"/></level>";

    static std::shared_ptr<pugi::xml_document> levelXML() {
        auto document = std::make_shared<pugi::xml_document>();
        document->load_string(LEVEL_XML);
        return document;
    }

    static std::string iconID(int world) { return "world_" + std::to_string(world); }

    static loaders::CategoryList build() {
        auto category = std::make_shared<loaders::CategoryDef>();
        category->_type = loaders::CategoryDef::TYPE_CLASSIC;
        category->_categoryID = "classic";
        int n = 0;
        for (int w = 0; w < WORLD_COUNT; ++w) {
            auto world = std::make_shared<loaders::WorldDef>();
            world->_iconID = iconID(w);
            world->_type = w < 6 ? "playAble" : "comingSoon";
            const int levels = w < 6 ? LEVELS_PER_WORLD[static_cast<std::size_t>(w)] : 0;
            for (int j = 0; j < levels; ++j) {
                auto level = std::make_shared<loaders::LevelDef>();
                level->_fileName = "level_" + std::to_string(++n) + ".xml";
                level->_levelXML = levelXML();
                world->_levels.push_back(std::move(level));
            }
            category->_worlds.push_back(std::move(world));
        }
        return {category};
    }

    // The same tree as a compressed level database file.
    static platform::ByteArray databaseFile() {
        return *platform::Zlib::compress(loaders::LevelLoaderBin::_writeExternalObject(build()));
    }
};

}  // namespace morvi::testsupport
