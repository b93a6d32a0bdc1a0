#pragma once
// Holds the piece views of the level: the stage links a view without owning
// it, and the record only points at it. A view is let go once it left the
// stage's update (after its removal, or, for a shot, after its own end),
// never while a press or the stage's walk may still stand on it.

#include <memory>
#include <vector>

#include "graphics/ingame/AbstractInteractive.h"

namespace morvi::graphics {

class ViewKeeper {
public:
    ViewKeeper() = default;
    ViewKeeper(const ViewKeeper&) = delete;
    ViewKeeper& operator=(const ViewKeeper&) = delete;

    void _keep(std::shared_ptr<AbstractInteractive> view);
    // Lets go of the views that are done.
    void _prune();
    std::size_t _count() const { return m_views.size(); }

private:
    std::vector<std::shared_ptr<AbstractInteractive>> m_views;
};

}  // namespace morvi::graphics
