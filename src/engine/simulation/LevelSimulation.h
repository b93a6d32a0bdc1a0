#pragma once
// Plays a level file headless, frame by frame, as the game's screen would:
// each frame the next tap or super-weapon drop (once the previous move has
// ended and its result check has run, or at a frame given for it), then the
// engine's step, then the level play's. Ends at the level's result, or when
// nothing is left to do. Used by morvi-sim, the golden replays and the level
// generator. There is no renderer: a tap names a cell and reaches the piece
// whose view would take it. A boss level plays with its boss's turns, the
// boss's draws and flight times taken from the run's seeded source.

#include <cstdint>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

namespace morvi::engine {

class LevelFile;

class LevelSimulation {
public:
    struct Action {
        enum class Type { Tap, Drop };
        Type type = Type::Tap;
        std::int32_t x = 0;
        std::int32_t y = 0;
        std::int32_t weapon = 0;  // a drop's super weapon: 15 transform, 16 implosion
        // 0: when the previous move is over and its result check has run;
        // else at this frame, running move or not (never before the previous action).
        std::int32_t frame = 0;
    };

    struct Options {
        std::int32_t shotSpeed = 12;  // frames a straight shot takes per cell
        std::uint64_t seed = 0;       // of the random source (the big fish's shots, the boss's draws)
        std::int32_t maxFrames = 100000;
        // The two levels that keep a single tap, and the boss levels, are known by their id.
        std::string levelId;
    };

    struct ActionResult {
        Action action;
        std::int32_t frame = 0;
        bool accepted = false;
        std::string refused;  // why not: "nothing to tap", "iced", "move running", "no taps"
    };

    struct Outcome {
        std::string result = "unfinished";  // "won", "lost" or "unfinished"
        std::string rank;                    // of the result; empty when unfinished
        double score = 0;                    // the finished combos
        double minScore = 0;                 // of the solutions listed in the file
        double bestScore = 0;
        std::vector<std::int32_t> combos;    // lengths of the finished combos, in order
        std::int32_t openCombo = 0;          // length of a combo still open at the end
        std::int32_t taps = 0;               // the level's taps
        std::int32_t tapsLeft = 0;
        std::vector<ActionResult> actions;   // those applied, in order
        std::vector<std::int32_t> moveEnds;  // the frame of every move's end
        std::int32_t resultFrame = -1;
        std::int32_t frames = 0;             // frames run

        nlohmann::ordered_json _toJson() const;
    };

    LevelSimulation() = delete;

    // The taps the game gives the level: its own (a boss's on a boss level),
    // except that a single tap becomes two on all but two levels.
    static std::int32_t _levelTaps(const LevelFile& level, const std::string& levelId);
    // The same rule for taps from elsewhere (a boss gives its own).
    static std::int32_t _levelTaps(std::int32_t taps, const std::string& levelId);
    // The lowest and the best score of the listed solutions.
    static std::pair<double, double> _scoreRange(const LevelFile& level);
    // Why the actions cannot be played on the level (a cell off the grid, an
    // unknown weapon); empty when they can.
    static std::string _checkActions(const LevelFile& level, const std::vector<Action>& actions);
    // Plays a valid level. Sets the shot speed for the run and restores it after.
    static Outcome _play(const LevelFile& level, const std::vector<Action>& actions, const Options& options);
    static Outcome _play(const LevelFile& level, const std::vector<Action>& actions);
};

}  // namespace morvi::engine
