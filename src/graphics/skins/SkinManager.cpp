/*
 * Builds the factories of all six skins up front and switches between them by moving three raw
 * pointers. The map owns the factories and is filled only in the constructor, so a pointer handed
 * out earlier stays valid after a change of skin, though it still belongs to the old one. Until
 * the first successful _setSkin the getters return null. Callers that keep a factory must
 * therefore ask again after a switch.
 */
#include "graphics/skins/SkinManager.h"


#include "graphics/skins/AnimationFactoryAlien.h"
#include "graphics/skins/AnimationFactoryCandy.h"
#include "graphics/skins/AnimationFactoryClassic.h"
#include "graphics/skins/AnimationFactoryPoop.h"
#include "graphics/skins/AnimationFactoryShape.h"
#include "graphics/skins/AnimationFactoryTechnic.h"
#include "graphics/skins/PrototypesFactoryAlien.h"
#include "graphics/skins/PrototypesFactoryCandy.h"
#include "graphics/skins/PrototypesFactoryClassic.h"
#include "graphics/skins/PrototypesFactoryPoop.h"
#include "graphics/skins/PrototypesFactoryShape.h"
#include "graphics/skins/PrototypesFactoryTechnic.h"
#include "platform/debug/debugLog.h"
#include "soundEngine/defs/skin/SoundFactoryAlien.h"
#include "soundEngine/defs/skin/SoundFactoryCandy.h"
#include "soundEngine/defs/skin/SoundFactoryClassic.h"
#include "soundEngine/defs/skin/SoundFactoryPoop.h"
#include "soundEngine/defs/skin/SoundFactoryShape.h"
#include "soundEngine/defs/skin/SoundFactoryTechnic.h"

namespace morvi::graphics {

SkinManager::SkinManager(soundEngine::SoundFactory::Random random) {
    // Construction selects no skin; it only fills the map.
    m_dictonary[ALIEN] = {std::make_unique<AnimationFactoryAlien>(), std::make_unique<PrototypesFactoryAlien>(),
                          std::make_unique<soundEngine::SoundFactoryAlien>(random)};
    m_dictonary[TECHNIC] = {std::make_unique<AnimationFactoryTechnic>(), std::make_unique<PrototypesFactoryTechnic>(),
                            std::make_unique<soundEngine::SoundFactoryTechnic>(random)};
    m_dictonary[CLASSIC] = {std::make_unique<AnimationFactoryClassic>(), std::make_unique<PrototypesFactoryClassic>(),
                            std::make_unique<soundEngine::SoundFactoryClassic>(random)};
    m_dictonary[POOP] = {std::make_unique<AnimationFactoryPoop>(), std::make_unique<PrototypesFactoryPoop>(),
                         std::make_unique<soundEngine::SoundFactoryPoop>(random)};
    m_dictonary[CANDY] = {std::make_unique<AnimationFactoryCandy>(), std::make_unique<PrototypesFactoryCandy>(),
                          std::make_unique<soundEngine::SoundFactoryCandy>(random)};
    // The key is the constant's value, "SHAPES", so an id spelled "SHAPE" finds no skin.
    m_dictonary[SHAPE] = {std::make_unique<AnimationFactoryShape>(), std::make_unique<PrototypesFactoryShape>(),
                          std::make_unique<soundEngine::SoundFactoryShape>(random)};
}

bool SkinManager::_setSkin(const std::string& id) {
    const auto skin = m_dictonary.find(id);
    // The lookup is settled before any pointer changes, so a failed call cannot leave a mix of two
    // skins.
    if (skin == m_dictonary.end()) {
        platform::debugLog("skins", "there is no skin '%s'; the skin stays as it was", id.c_str());
        return false;
    }
    // The three pointers are set together from one entry, which keeps effects, kinds and sounds of
    // the same skin.
    m_currentAnimationFactory = skin->second.animations.get();
    m_currentProtypesFactory = skin->second.prototypes.get();
    m_currentSoundFactory = skin->second.sounds.get();
    return true;
}

}  // namespace morvi::graphics
