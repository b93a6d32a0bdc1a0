// The presentation's static state kept across tests: the boss registry's
// services, which belong to the test's game core, and the effects' random
// source, back to its default.

#include "graphics/animations/AnimationRandom.h"
#include "ingame/BossManager.h"
#include "support/TestStateListener.h"

namespace morvi::testsupport {
namespace {

[[maybe_unused]] const bool kept = TestStateListener::keep(4, [] {
    return [] {
        ingame::BossManager::_init(nullptr, nullptr, nullptr, nullptr, nullptr, nullptr);
        graphics::AnimationRandom::_setRandom(nullptr);
    };
});

}  // namespace
}  // namespace morvi::testsupport
