// morvi-sim: plays a level file headless with the game's rules and prints the
// outcome as JSON: result, rank, score, combos, taps left, the frame of every
// move's end and of the result.
//
//   morvi-sim LEVEL.xml [--tap X,Y[@F]]... [--taps "X,Y ..."] [--drop ID@X,Y[@F]]...
//             [--shot-speed N] [--seed N] [--level-id ID] [--max-frames N]
//
// Each tap or drop comes once the previous move is over and its result check
// has run (or at frame F). Exit 0 with the outcome, 1 when the level file is
// not usable, 2 on a bad command line; a failure is one line on stderr.

#include <cstdio>
#include <iostream>
#include <string>
#include <vector>

#include "engine/core/level/LevelFile.h"
#include "engine/simulation/LevelSimulation.h"
#include "engine/simulation/SimulationArguments.h"

using namespace morvi::engine;

int main(int argc, char** argv) {
    const std::vector<std::string> words(argv + 1, argv + argc);
    std::string error;
    const auto arguments = SimulationArguments::_parse(words, error);
    if (!arguments) {
        std::fprintf(stderr, "morvi-sim: %s\n", error.c_str());
        return 2;
    }
    if (arguments->_help) {
        std::printf("%s\n", SimulationArguments::USAGE);
        return 0;
    }
    if (arguments->_levelPath.empty()) {
        std::fprintf(stderr, "morvi-sim: no level file given (%s)\n", SimulationArguments::USAGE);
        return 2;
    }
    const LevelFile level = LevelFile::_readFile(arguments->_levelPath);
    if (const std::string problem = level._playError(); !problem.empty()) {
        std::fprintf(stderr, "morvi-sim: %s\n", problem.c_str());
        return 1;
    }
    error = LevelSimulation::_checkActions(level, arguments->_actions);
    if (!error.empty()) {
        std::fprintf(stderr, "morvi-sim: %s\n", error.c_str());
        return 2;
    }
    const LevelSimulation::Outcome outcome = LevelSimulation::_play(level, arguments->_actions, arguments->_options);
    std::cout << outcome._toJson().dump(2) << '\n';
    return 0;
}
