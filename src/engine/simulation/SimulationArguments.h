#pragma once
// The words of a simulation's command line (morvi-sim's, and a golden
// replay's taps file): a level file, the taps and drops in order, and the
// run's options.
//
//   --tap X,Y[@F]          a tap on a cell (at frame F, else once the last move is over)
//   --taps "X,Y ..."       several, separated by spaces (drops may stand among them)
//   --drop ID@X,Y[@F]      a super weapon (15 transform, 16 implosion) dropped on a cell
//   --shot-speed N         frames a straight shot takes per cell (default 12)
//   --seed N               of the random source (default 0)
//   --level-id ID          the level's id in the game (two levels keep a single tap)
//   --max-frames N         give up after this many frames (default 100000)

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/simulation/LevelSimulation.h"

namespace morvi::engine {

class SimulationArguments {
public:
    std::string _levelPath;  // empty when none was given
    std::vector<LevelSimulation::Action> _actions;
    LevelSimulation::Options _options;
    bool _help = false;

    static constexpr const char* USAGE =
        "usage: morvi-sim LEVEL.xml [--tap X,Y[@F]]... [--taps \"X,Y ...\"] [--drop ID@X,Y[@F]]... "
        "[--shot-speed N] [--seed N] [--level-id ID] [--max-frames N]";

    // Nothing on a bad word: `error` tells which.
    static std::optional<SimulationArguments> _parse(const std::vector<std::string>& words, std::string& error);
    // "X,Y", "X,Y@F", "ID@X,Y" or "ID@X,Y@F".
    static std::optional<LevelSimulation::Action> _parseAction(std::string_view word, std::string& error);
};

}  // namespace morvi::engine
