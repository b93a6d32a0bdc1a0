/*
 * Shares ownership of the views and drops finished ones each time another is kept.
 */
#include "graphics/mediators/ViewKeeper.h"

namespace morvi::graphics {

void ViewKeeper::_keep(std::shared_ptr<AbstractInteractive> view) {
    _prune();
    // Null is never stored, so the prune can dereference every entry.
    if (view) m_views.push_back(std::move(view));
}

void ViewKeeper::_prune() {
    std::erase_if(m_views, [](const std::shared_ptr<AbstractInteractive>& v) {
        return v->removed() && v->linkedIn() == nullptr;
    });
}

}  // namespace morvi::graphics
