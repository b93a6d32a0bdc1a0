#pragma once
// Owns the fire-and-forget effects. An effect is handed to the stage here
// (its _init runs at once) and nobody else holds it; it is destroyed once
// the stage has let it go after it removed itself, or once its stage is
// gone. Finished effects are swept whenever another one starts.

#include <cstddef>
#include <memory>
#include <utility>

#include "gstage/Animation.h"
#include "gstage/IAnimationManager.h"
#include "gstage/IGstageII.h"

namespace morvi::graphics {

class AnimationKeeper {
public:
    AnimationKeeper() = delete;

    // The effect, still alive, for a caller that wants to look at it now.
    template <class T>
    static T* _play(gstage::IGstageII& stage, std::unique_ptr<T> animation) {
        T* raw = animation.get();
        o_keep(&stage, nullptr, std::unique_ptr<gstage::Animation>(std::move(animation)));
        return raw;
    }
    // For an effect that starts another one from inside the stage's update.
    template <class T>
    static T* _play(gstage::IAnimationManager& manager, std::unique_ptr<T> animation) {
        T* raw = animation.get();
        o_keep(nullptr, &manager, std::unique_ptr<gstage::Animation>(std::move(animation)));
        return raw;
    }

    // Destroys every kept effect that no update list holds any more.
    static void _collect();
    // Kept effects, finished ones not yet swept among them.
    static std::size_t _kept();

private:
    static void o_keep(gstage::IGstageII* stage, gstage::IAnimationManager* manager,
                       std::unique_ptr<gstage::Animation> animation);
};

}  // namespace morvi::graphics
