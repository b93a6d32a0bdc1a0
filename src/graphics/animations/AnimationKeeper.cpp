#include "graphics/animations/AnimationKeeper.h"

#include <algorithm>
#include <vector>

namespace morvi::graphics {

namespace {

std::vector<std::unique_ptr<gstage::Animation>>& kept() {
    static std::vector<std::unique_ptr<gstage::Animation>> k;
    return k;
}

}  // namespace

void AnimationKeeper::o_keep(gstage::IGstageII* stage, gstage::IAnimationManager* manager,
                             std::unique_ptr<gstage::Animation> animation) {
    if (!animation) return;
    _collect();
    if (stage != nullptr)
        stage->_addAmimation(animation.get());
    else
        manager->_addAnimation(animation.get());
    kept().push_back(std::move(animation));
}

void AnimationKeeper::_collect() {
    auto& k = kept();
    // Only effects the walk has unlinked go; one still linked may be in its update.
    std::erase_if(k, [](const std::unique_ptr<gstage::Animation>& a) { return a->linkedIn() == nullptr; });
}

std::size_t AnimationKeeper::_kept() { return kept().size(); }

}  // namespace morvi::graphics
