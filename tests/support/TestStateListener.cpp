/*
 * Each keeper's save returns a closure that puts back what it saw. Saves run in ascending layer
 * order, and the end of a test runs the closures in reverse.
 */
#include "support/TestStateListener.h"

#include <algorithm>
#include <utility>

namespace morvi::testsupport {

std::vector<TestStateListener::Keeper>& TestStateListener::o_keepers() {
    // Local to the function, so it exists whichever static initialiser registers first.
    static std::vector<Keeper> keepers;
    return keepers;
}

bool TestStateListener::keep(int layer, Save save) {
    auto& keepers = o_keepers();
    // Kept bottom layer first, so that restoring backwards starts at the top.
    const auto at = std::upper_bound(keepers.begin(), keepers.end(), layer,
                                     [](int l, const Keeper& k) { return l < k.layer; });
    // Equal layers stay in order of registration.
    keepers.insert(at, Keeper{layer, std::move(save)});
    return true;
}

TestStateListener::TestStateListener() { s_installed = this; }

TestStateListener::~TestStateListener() {
    if (s_installed == this) s_installed = nullptr;
}

void TestStateListener::keepFromNow() {
    if (s_installed) s_installed->o_save();
}

void TestStateListener::o_save() {
    // Dropped without being run: a save during a test makes the present state the one restored.
    m_restores.clear();
    for (const Keeper& keeper : o_keepers()) m_restores.push_back(keeper.save());
}

void TestStateListener::OnTestStart(const ::testing::TestInfo&) { o_save(); }

void TestStateListener::OnTestEnd(const ::testing::TestInfo&) {
    for (auto it = m_restores.rbegin(); it != m_restores.rend(); ++it) (*it)();
    m_restores.clear();
}

}  // namespace morvi::testsupport
