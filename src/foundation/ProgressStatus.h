#pragma once
// The status words of worlds and levels, exactly as the player's profile
// stores them: every reader and writer of a status uses these, so a stored
// file and the game never disagree on a spelling ("COMMING_SOON" included).

#include <string>
#include <string_view>

namespace morvi::foundation {

class ProgressStatus {
public:
    ProgressStatus() = delete;

    static inline const std::string LOCKED = "LOCKED";
    static inline const std::string READY_TO_BUY = "READY_TO_BUY";
    static inline const std::string READY_TO_PLAY = "READY_TO_PLAY";
    static inline const std::string COMPLETED = "COMPLETED";
    static inline const std::string COMING_SOON = "COMMING_SOON";  // worlds only

    // A level holds one of the first four; a world may also be coming soon.
    static bool _isLevelStatus(std::string_view word);
    static bool _isWorldStatus(std::string_view word);
    // A level's rank: "none", or "ach1" (one star) to "ach4" (three and the gold fish).
    static bool _isRank(std::string_view word);
};

}  // namespace morvi::foundation
