#pragma once
// The busiest moment of play the shipped levels hold: the tap of the best
// ways that sets off the longest move (the most frames with pieces and shots
// in flight), found by the rules' own simulation of every level's best way.
// Shared by the benchmarks that measure a frame of it.

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include <pugixml.hpp>

#include "engine/core/level/LevelFile.h"
#include "engine/simulation/LevelSimulation.h"

namespace morvi::bench {

struct BusiestChain {
    std::string id;
    std::vector<engine::LevelSimulation::Action> taps;  // up to and with the busiest one
    std::int32_t combo = 0;                              // frames the busiest move runs
};

inline std::vector<engine::LevelSimulation::Action> bestWay(const std::string& xml) {
    pugi::xml_document doc;
    doc.load_string(xml.c_str());
    std::stringstream way(doc.child("level").attribute("bestWay").as_string());
    std::vector<engine::LevelSimulation::Action> out;
    std::string step;
    while (std::getline(way, step, ';')) {
        engine::LevelSimulation::Action a;
        a.x = std::stoi(step.substr(0, step.find(',')));
        a.y = std::stoi(step.substr(step.find(',') + 1));
        out.push_back(a);
    }
    return out;
}

// Over the level tree under levelsDir (its "classic" category).
inline const BusiestChain& busiestChain(const std::filesystem::path& levelsDir) {
    static const BusiestChain found = [&] {
        BusiestChain best;
        for (const auto& entry : std::filesystem::recursive_directory_iterator(levelsDir / "classic")) {
            if (entry.path().extension() != ".xml") continue;
            const std::string id = std::filesystem::relative(entry.path(), levelsDir).replace_extension().string();
            const engine::LevelFile file = engine::LevelFile::_readFile(entry.path().string());
            if (!file._valid) continue;
            std::stringstream text;
            text << std::ifstream(entry.path()).rdbuf();
            const auto way = bestWay(text.str());
            engine::LevelSimulation::Options options;
            options.levelId = id;
            const auto outcome = engine::LevelSimulation::_play(file, way, options);
            for (std::size_t i = 0; i < outcome.actions.size() && i < outcome.moveEnds.size(); ++i) {
                const std::int32_t frames = outcome.moveEnds[i] - outcome.actions[i].frame;
                if (frames > best.combo) {
                    best.combo = frames;
                    best.id = id;
                    best.taps.assign(way.begin(), way.begin() + static_cast<std::ptrdiff_t>(i + 1));
                }
            }
        }
        return best;
    }();
    return found;
}

}  // namespace morvi::bench
