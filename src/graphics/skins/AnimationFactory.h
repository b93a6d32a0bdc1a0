#pragma once
// A skin's effect table: effect id to the class of its fish explosion and
// of its in-game background. Every request builds a new object.

#include <cstdint>
#include <functional>
#include <map>
#include <memory>

#include "gstage/Animation.h"

namespace morvi::graphics {

class AnimationFactory {
public:
    static constexpr std::int32_t FISH_EXPLOSION = 0;
    static constexpr std::int32_t INGAME_BACKGROUND = 1;

    AnimationFactory() = default;
    virtual ~AnimationFactory() = default;
    AnimationFactory(const AnimationFactory&) = delete;
    AnimationFactory& operator=(const AnimationFactory&) = delete;

    // A new object of the class registered for the id; null (with a line in
    // the debug output) for an id without one.
    std::unique_ptr<gstage::Animation> _getAnimation(std::int32_t id) const;

protected:
    template <class T>
    void o_register(std::int32_t id) {
        m_animations[id] = [] { return std::unique_ptr<gstage::Animation>(std::make_unique<T>()); };
    }

    std::map<std::int32_t, std::function<std::unique_ptr<gstage::Animation>()>> m_animations;
};

}  // namespace morvi::graphics
