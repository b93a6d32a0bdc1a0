/*
 * Checks how the stored marker, a training id with a seen flag, decides whether the buttons light
 * up when a run starts. The fixture keeps one profile while models come and go, so a restart is
 * played by calling start() again, and the tests compare the recorded signals and the marker left
 * in the profile.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "achievements/GlobalAchievementModel.h"
#include "playerProfile/GAchModelProfile.h"
#include "playerProfile/PlayerProfile.h"

using namespace morvi;
using achievements::GlobalAchievementModel;
using playerProfile::GAchModelProfile;

namespace {

// Holds the profile that outlasts the runs, the current run's model and the signals that model
// sent.
struct Marker {
    Marker() {
        profile = std::make_unique<playerProfile::PlayerProfile>([] { return 1.8e12; }, [] { return 0.5; });
        profile->_initPlayerProfile(nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr);
        // Seeds a marker with no training, already seen, so that a first run has nothing to light.
        profile->_addCustomObject(GlobalAchievementModel::PROFILE_KEY, GAchModelProfile(std::string(), true).toValue());
    }
    // A new run over the same profile.
    GlobalAchievementModel& start() {
        // Cleared so that the expectations after a start see only the new run's signals.
        events.clear();
        model = std::make_unique<GlobalAchievementModel>(*profile);
        model->SIGNAL_START_LIGHTING.add([this](const std::string& id) { events.push_back("start " + id); });
        model->SIGNAL_END_LIGHTING.add([this](const std::string& id) { events.push_back("end " + id); });
        // Runs after the listeners are attached, so that a signal sent from here is recorded.
        model->_initAfterEvents();
        return *model;
    }
    // Reads the marker back from the profile, not from the model, so it shows what a later run
    // would find. The key must be present, as the result is dereferenced unchecked.
    GAchModelProfile stored() const {
        return GAchModelProfile::_getGAchModelProfile(*profile->_getCustomObject(GlobalAchievementModel::PROFILE_KEY));
    }
    // Declared before the model, so it is destroyed after the model built on it.
    std::unique_ptr<playerProfile::PlayerProfile> profile;
    std::unique_ptr<GlobalAchievementModel> model;
    std::vector<std::string> events;
};

}  // namespace

TEST(GlobalAchievementModel, AnUnseenTrainingLightsTheButtonsAgainAfterARestartUntilTheWindowOpens) {
    Marker m;
    m.start();
    EXPECT_TRUE(m.events.empty());
    m.model->_setNewAchievement("LOGIC_1");
    m.model->_setNewAchievement("MEMORY_1");  // two before the window opens: the later holds
    // false means not yet seen, which is what makes the next run light up.
    EXPECT_EQ(m.stored(), GAchModelProfile(std::string("MEMORY_1"), false));

    m.start();  // the game quit before the window was opened
    EXPECT_EQ(m.events, std::vector<std::string>{"start MEMORY_1"});
    m.model->_achievementCheck();
    EXPECT_EQ(m.events.back(), "end MEMORY_1");
    // Opening the window keeps the id and changes only the flag, so the third run stays dark.
    EXPECT_EQ(m.stored(), GAchModelProfile(std::string("MEMORY_1"), true));

    m.start();
    EXPECT_TRUE(m.events.empty());
}

TEST(GlobalAchievementModel, OpeningWithNothingNewStoresSeenAndSendsNoEnd) {
    Marker m;
    m.start();
    // Nothing is lit at this point, so the check has no lighting to end.
    m.model->_achievementCheck();
    EXPECT_TRUE(m.events.empty());
    EXPECT_EQ(m.stored(), GAchModelProfile(std::string(), true));
}

TEST(GlobalAchievementModel, AMissingOrBrokenMarkerLightsNothing) {
    // Four bad markers: an empty value, a bare text, a number, and a well-formed marker that names
    // an unknown training.
    for (platform::Value broken : {platform::Value(), platform::Value("LOGIC_1"), platform::Value(42),
                                   GAchModelProfile(std::string("NO_SUCH_TRAINING"), false).toValue()}) {
        // A fresh fixture for each case, so that no marker carries over to the next.
        Marker m;
        m.profile->_addCustomObject(GlobalAchievementModel::PROFILE_KEY, broken);
        m.start();
        EXPECT_TRUE(m.events.empty());
        m.model->_achievementCheck();
        // The check leaves a valid marker behind in each case, and the unknown id is dropped
        // rather than kept as seen.
        EXPECT_EQ(m.stored(), GAchModelProfile(std::string(), true));
    }
}
