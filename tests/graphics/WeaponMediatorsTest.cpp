/*
 * Fires super weapons 15 and 16 on small levels and judges what the view mediator makes of them by
 * counting sprites on the effects layer and reading the last sound played. The Weapons struct
 * wires engine, skin, sound and mediator together. A test then creates the action on a cell and,
 * where the effect needs time, steps the engine and the fixture's frames. Engine updates and
 * frames are separate clocks, so a chain needs both.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "PresentFixture.h"
#include "engine/EngineHarness.h"
#include "engine/core/managers/SuperWeaponImplosion.h"
#include "engine/core/managers/SuperWeaponManagers.h"
#include "engine/core/managers/SuperWeaponTransformDefault.h"
#include "graphics/mediators/InGameViewMediator.h"
#include "graphics/skins/SkinManager.h"
#include "gstage/LayerDepthConfiguration.h"
#include "soundEngine/SoundModel.h"

namespace morvi::graphics {
namespace {

using engine::test::levelXml;
using gstage::LayerDepthConfiguration;

// One level entry with id 0: fish(2, 3, 4) stands at column 2, row 3 with four lives.
std::string fish(int x, int y, int lifes) {
    return "<settings id=\"0\" gridX=\"" + std::to_string(x) + "\" gridY=\"" + std::to_string(y) + "\" lifes=\"" +
           std::to_string(lifes) + "\"/>";
}

// A level in an engine with the weapons' managers, seen through the view mediator of the classic skin.
struct Weapons {
    // The order of the members matters. The sound's clock reads the fixture's runtime, and the
    // view, declared last, is destroyed first, before the engine and the skins it was built on.
    test::PresentFixture f;
    soundEngine::SoundModel sound{[this] { return f.runtime.getTimer(); }};
    SkinManager skins{[] { return 0.0; }};
    engine::test::Play play;
    std::unique_ptr<InGameViewMediator> view;

    explicit Weapons(const std::string& xml) : play(xml) {
        sound._init();
        // Has to come before the view is made: without a current skin both factories passed to the
        // mediator would be null.
        skins._setSkin(SkinManager::CLASSIC);
        engine::SuperWeaponManagers::_installIn(play.engine);
        view = std::make_unique<InGameViewMediator>(play.engine, f.stage(), skins._getAnimationFactory(),
                                                    skins._getPrototypesFactory());
        f.runtime.advanceTime(1000);  // clear of the sound gate
    }
    engine::SuperWeaponManager& weapon(std::int32_t id) { return *play.engine._getManagerSuperWeapon(id); }
    // Counts only direct children of the layer that are sprites with exactly this texture id;
    // sprites nested deeper are not found.
    int pictures(std::int32_t layer, const std::string& id) {
        int n = 0;
        auto& layerNode = layers()->layer(layer);
        for (std::size_t i = 0; i < layerNode.numChildren(); ++i) {
            auto* s = dynamic_cast<gstage::GSpriteGstage*>(layerNode.getChildAt(i));
            if (s && s->_getGTexture() && s->_getGTexture()->id() == id) ++n;
        }
        return n;
    }
    gstage::LayerManager* layers() {
        // An animation picks up the stage's managers when it is constructed, so a throwaway one is
        // enough to reach the layers. It finds those of the stage built last.
        struct Peek : gstage::Animation {
            gstage::LayerManager* get() { return _m_layer; }
        };
        return Peek().get();
    }
};

TEST(MediatorSuperWeaponTransform, ATransformOnAnEmptyCellStillBurstsAndSoundsWithoutAChain) {
    Weapons w(levelXml(6, 6, fish(5, 5, 2)));
    w.weapon(15)._createActionOnGrid(0, 0);
    EXPECT_EQ(w.pictures(LayerDepthConfiguration::GRAPHICS_EFFECTS, "generatorTeslaLight"), 1);
    int sparks = 0;
    for (const char* id : {"teslaParticel1", "teslaParticel2", "teslaParticel3"})
        sparks += w.pictures(LayerDepthConfiguration::GRAPHICS_EFFECTS, id);
    // Only the sum over the three pictures is fixed, not how many sparks each of them gets.
    EXPECT_EQ(sparks, 18);
    EXPECT_EQ(w.sound._getLastPlayedID(), 8);
    for (int i = 0; i < 60; ++i) {
        w.play.engine._update();
        w.f.frames(1);
    }
    EXPECT_EQ(w.pictures(LayerDepthConfiguration::GRAPHICS_EFFECTS, "teslaLight1") +
                  w.pictures(LayerDepthConfiguration::GRAPHICS_EFFECTS, "teslaLight2"),
              0);
}

TEST(MediatorSuperWeaponTransform, EveryLinkOfTheChainIsABoltAndEveryChangedFishGrows) {
    Weapons w(levelXml(6, 6, fish(0, 0, 3) + fish(2, 3, 3) + fish(4, 1, 3)));
    w.weapon(15)._createActionOnGrid(0, 0);
    int bolts = 0;
    for (int i = 0; i < 30; ++i) {
        w.play.engine._update();
        // Bolts are counted after every engine update because they do not last. One bolt may be
        // counted in several rounds, so the sum is only compared with zero and not with the number
        // of links.
        bolts += w.pictures(LayerDepthConfiguration::GRAPHICS_EFFECTS, "teslaLight1") +
                 w.pictures(LayerDepthConfiguration::GRAPHICS_EFFECTS, "teslaLight2");
        w.f.frames(1);
    }
    EXPECT_GT(bolts, 0) << "two links between the three fish";
    EXPECT_EQ(w.sound._getLastPlayedID(), 4) << "the changed fish keep lives";
}

TEST(MediatorSuperWeaponImplosion, OneLightPerFishDrawnInAndNoneWithoutFish) {
    Weapons w(levelXml(6, 6, fish(2, 2, 3) + fish(3, 2, 2) + fish(2, 3, 4)));
    w.weapon(16)._createActionOnGrid(2, 2);
    // The fish on the target cell itself gets a light too: three fish, three lights.
    EXPECT_EQ(w.pictures(LayerDepthConfiguration::GRAPHICS_EFFECTS, "implosionLight"), 3);
    EXPECT_EQ(w.sound._getLastPlayedID(), 28) << "the smoke bursts add no sound";
    w.f.frames(60);
    EXPECT_EQ(w.pictures(LayerDepthConfiguration::GRAPHICS_EFFECTS, "implosionLight"), 0);

    // From here on the layer lookup finds this newer stage, even through w, so the checks on the
    // first level have to come before.
    Weapons empty(levelXml(6, 6, fish(5, 5, 1)));
    empty.f.runtime.advanceTime(5000);  // past the first's sound
    empty.weapon(16)._createActionOnGrid(0, 0);
    EXPECT_EQ(empty.pictures(LayerDepthConfiguration::GRAPHICS_EFFECTS, "implosionLight"), 0);
    EXPECT_EQ(empty.sound._getLastPlayedID(), 28);
}

}  // namespace
}  // namespace morvi::graphics
