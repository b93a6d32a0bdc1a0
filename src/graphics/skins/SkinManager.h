#pragma once
// The six skins, each a triple of an effect table, a kind table and a sound
// table, built once; hands out the current skin's triple.

#include <map>
#include <memory>
#include <string>

#include "engine/core/factory/PrototypesFactory.h"
#include "graphics/skins/AnimationFactory.h"
#include "soundEngine/defs/SoundFactory.h"

namespace morvi::graphics {

class SkinManager {
public:
    static inline const std::string NONE = "NONE";
    static inline const std::string CLASSIC = "CLASSIC";
    static inline const std::string ALIEN = "ALIEN";
    static inline const std::string TECHNIC = "TECHNIC";
    static inline const std::string POOP = "POOP";
    static inline const std::string CANDY = "CANDY";
    static inline const std::string SHAPE = "SHAPES";
    static inline const std::string ACTIVATED_SKIN = "ACTIVATED_SKIN";
    static inline const std::string STATUS_LOCKED = "TECHNIC";
    static inline const std::string STATUS_READY_TO_USE = "STATUS_READY_TO_USE";

    // The sound tables draw their names with the random source.
    explicit SkinManager(soundEngine::SoundFactory::Random random);
    SkinManager(const SkinManager&) = delete;
    SkinManager& operator=(const SkinManager&) = delete;

    // An id without a skin ("NONE" among them) keeps the current one and
    // says so in the debug output; false then.
    bool _setSkin(const std::string& id);
    AnimationFactory* _getAnimationFactory() const { return m_currentAnimationFactory; }
    engine::PrototypesFactory* _getPrototypesFactory() const { return m_currentProtypesFactory; }
    soundEngine::SoundFactory* _getSoundFactory() const { return m_currentSoundFactory; }
    bool _hasSkin(const std::string& id) const { return m_dictonary.count(id) > 0; }

private:
    struct Skin {
        std::unique_ptr<AnimationFactory> animations;
        std::unique_ptr<engine::PrototypesFactory> prototypes;
        std::unique_ptr<soundEngine::SoundFactory> sounds;
    };
    std::map<std::string, Skin> m_dictonary;
    AnimationFactory* m_currentAnimationFactory = nullptr;
    engine::PrototypesFactory* m_currentProtypesFactory = nullptr;
    soundEngine::SoundFactory* m_currentSoundFactory = nullptr;
};

}  // namespace morvi::graphics
