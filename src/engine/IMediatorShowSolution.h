#pragma once
// The solution hints as the game-core mediator drives them. The in-game
// features implement them (markers, the pointing hand, the spotlight).

#include <string>

#include <pugixml.hpp>

namespace morvi::engine {

class IMediatorShowSolution {
public:
    virtual ~IMediatorShowSolution() = default;

    // A new level: hides the hints and shows the steps already revealed for it.
    virtual void _setLevel(const pugi::xml_node& level, const std::string& levelId) = 0;
    // Reveals the next step, or signals that all are shown.
    virtual void _showSolution() = 0;
    virtual bool _isSolutionCompleted() const = 0;
    virtual void _update() = 0;
};

}  // namespace morvi::engine
