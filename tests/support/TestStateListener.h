#pragma once
// Puts the game's static state back after every test, so that the tests of a
// program pass in any order. Each library's state keeper (support/state/)
// registers what it saves with its layer; the listener saves it all as a test
// starts and restores it, top layer first (the stage's text fields go before
// the language changes back), once the test and its fixture are gone.

#include <functional>
#include <vector>

#include <gtest/gtest.h>

namespace morvi::testsupport {

class TestStateListener : public ::testing::EmptyTestEventListener {
public:
    using Restore = std::function<void()>;
    using Save = std::function<Restore()>;

    // For a keeper's static initialiser; true, so that it can initialise a flag.
    static bool keep(int layer, Save save);
    // For a world made once and kept for the whole run (the game keeps its
    // dialogs and their bound fields for good): what it set up stays, as if
    // it had been there before the test began.
    static void keepFromNow();

    TestStateListener();
    ~TestStateListener() override;

    void OnTestStart(const ::testing::TestInfo&) override;
    void OnTestEnd(const ::testing::TestInfo&) override;

private:
    struct Keeper {
        int layer;
        Save save;
    };
    static std::vector<Keeper>& o_keepers();
    void o_save();
    static inline TestStateListener* s_installed = nullptr;
    std::vector<Restore> m_restores;
};

}  // namespace morvi::testsupport
