/*
 * Drives the screen engine with two screens that write what happens to them into one string, so a
 * test can compare the whole order of calls at once. "+A", "-A" and "uA" stand for activating,
 * deactivating and updating screen A. Further tests check the error for an unknown id, the places
 * of column buttons, and a hidden gesture made of quick presses. The gesture cases are run from a
 * table of press times on the headless runtime's clock, so no real time passes.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "MenuFixture.h"
#include "mainMenu/ScreenEngine.h"
#include "platform/data/IllegalOperationError.h"

namespace morvi::mainMenu::test {
namespace {

// Logs its activations, deactivations and updates.
class LoggedScreen : public ScreenDefault {
public:
    // The log is held by reference and shared between screens, so it must outlive them.
    LoggedScreen(gui::GUIManager& gui, std::string id, std::string& log) : ScreenDefault(gui, id), m_log(log) {}
    void _activate() override {
        // The base class runs first, so the entry is written only once the screen has really been
        // activated. _deactivate() keeps the same order.
        ScreenDefault::_activate();
        m_log += "+" + _idScreen + " ";
    }
    void _deactivate() override {
        ScreenDefault::_deactivate();
        m_log += "-" + _idScreen + " ";
    }
    // The base update is left out on purpose of the log: an entry says that the engine passed the
    // update on, nothing more.
    void _update() override { m_log += "u" + _idScreen + " "; }
    void ask(const std::string& id) { o_changeScreen(id); }
    using ScreenDefault::_addButton;

private:
    std::string& m_log;
};

struct Engine : MenuFixture {
    // Declared before the screens because they keep a reference to it; members are destroyed in
    // reverse order, so it goes last.
    std::string log;
    // The screens outlive the engine, which leaves their signals when it goes.
    LoggedScreen a{gui, "A", log};
    LoggedScreen b{gui, "B", log};
    ScreenEngine engine{gui, hub, rt};
    Engine() {
        // Both screens are added before _initScreens(), which connects their requests to the
        // engine. Without it ask() would not lead to a change.
        engine._addScreen("A", &a);
        engine._addScreen("B", &b);
        engine._initScreens();
    }
};

TEST(ScreenEngineTest, ChangesShowAndHide) {
    Engine e;
    // Before any screen: only the scenery comes and goes.
    e.engine._show();
    EXPECT_TRUE(e.engine._getContainer()->parent());
    e.engine._hide();
    EXPECT_FALSE(e.engine._getContainer()->parent());
    EXPECT_EQ(e.log, "");

    // Hidden: the change is recorded, nothing is activated or updated.
    e.engine._changeScreen("A", ScreenDefault::TYPE_START);
    e.engine._update();
    EXPECT_EQ(e.log, "");
    e.engine._show();
    EXPECT_EQ(e.log, "+A ");
    EXPECT_TRUE(e.a._getGraphics()->active());

    // A change to the current screen re-activates it; a screen's request goes through the engine.
    e.log.clear();
    e.engine._changeScreen("A", ScreenDefault::TYPE_START);
    e.a.ask("B");
    e.engine._update();
    // Read in order: "-A +A" comes from changing to the screen already shown, "-A +B" from the
    // request made by A, and "uB" from the update, which reaches the current screen only.
    EXPECT_EQ(e.log, "-A +A -A +B uB ");
    EXPECT_EQ(*e.engine._previousScreenId, "A");
    EXPECT_FALSE(e.a._getGraphics()->active());
    EXPECT_FALSE(e.a._getGraphics()->parent());

    e.log.clear();
    e.engine._hide();
    e.engine._update();
    e.engine._show();
    // No "uB" between the two entries: the update fell in the hidden time.
    EXPECT_EQ(e.log, "-B +B ");
}

TEST(ScreenEngineTest, AnUnknownIdRaisesItsText) {
    Engine e;
    try {
        e.engine._changeScreen("classic/world_9", 0);
        // Reached only if nothing was thrown; without it the test would pass silently.
        FAIL() << "no error";
    } catch (const platform::IllegalOperationError& error) {
        EXPECT_STREQ(error.what(), "classic/world_9 Screen ID nieje definovany");
    }
}

TEST(ScreenEngineTest, ColumnButtonsStackFromTheTopAndAnOnBeginButtonTakesTheFirstRow) {
    Engine e;
    auto* first = e.a._addButton("#BUTTON_CAMPAIGN", nullptr);
    auto* second = e.a._addButton("#BUTTON_LEADERBOARD", nullptr);
    // A column button is centred by half of 235: 1280 / 2 - 117.5 = 522.5. Rows are 76 apart,
    // hence 120, 196 and 272 below.
    EXPECT_DOUBLE_EQ(first->_getGraphics()->x(), MenuFixture::W / 2 - 117.5);
    EXPECT_DOUBLE_EQ(first->_getGraphics()->y(), 120);
    EXPECT_DOUBLE_EQ(second->_getGraphics()->y(), 196);
    // The last argument puts the button at the beginning, which moves the two existing ones down
    // by one row each.
    auto* top = e.a._addButton("#BUTTON_BACK", nullptr, {}, true);
    EXPECT_DOUBLE_EQ(top->_getGraphics()->y(), 120);
    EXPECT_DOUBLE_EQ(first->_getGraphics()->y(), 196);
    EXPECT_DOUBLE_EQ(second->_getGraphics()->y(), 272);
    // Bottom-aligned columns grow upward from 90 above the bottom edge.
    auto* low = e.b._addButton("#BUTTON_BACK", nullptr, {}, false, false, 1);
    EXPECT_DOUBLE_EQ(low->_getGraphics()->y(), MenuFixture::H - 90);
    // A screen that never sets its label shows an empty title.
    EXPECT_TRUE(!e.b._getLabel()->_getText() || e.b._getLabel()->_getText()->empty());
}

// Press times in ms; the press on which the gesture fires (1-based), 0 for none.
struct GestureCase {
    const char* name;
    std::vector<std::int64_t> times;
    // Press numbers, not times; an empty list means the signal must stay silent.
    std::vector<int> fires;
};

// n times starting at from: series(1000, 1, 13) gives 1000 to 1012.
std::vector<std::int64_t> series(std::int64_t from, std::int64_t step, int n) {
    std::vector<std::int64_t> t;
    for (int i = 0; i < n; ++i) t.push_back(from + step * i);
    return t;
}

std::vector<std::int64_t> join(std::vector<std::int64_t> a, const std::vector<std::int64_t>& b) {
    a.insert(a.end(), b.begin(), b.end());
    return a;
}

class GestureTest : public ::testing::TestWithParam<GestureCase> {};

TEST_P(GestureTest, SixteenPressesOfWhichTheLastFourteenFallWithinLessThan3500Ms) {
    Engine e;
    int presses = 0;
    std::vector<int> fired;
    // Notes the number of the press being dispatched, so the counter has to be raised before the
    // dispatch.
    e.engine.SIGNAL_OPEN_SECRED.add([&] { fired.push_back(presses); });
    std::int64_t now = 0;
    for (std::int64_t t : GetParam().times) {
        // The clock takes a difference, so the times of a case must not decrease.
        e.rt.advanceTime(t - now);
        now = t;
        ++presses;
        e.engine._getGestureArea()->mouseDown().dispatch(platform::NodeMouseEvent{});
    }
    EXPECT_EQ(fired, GetParam().fires);
}

// ExactlyTheSpan has 2 + 13 + 1 = 16 presses, and its last fourteen reach from 1000 to 4500, which
// is 3500 and too long; ending at 4499 makes it 3499 and fires. With 32 quick presses the second
// signal comes at 32 and not at 17, so counting starts over after a trigger. In the slow case
// press 18 still reaches back to 20000, and only press 19 has fourteen quick ones behind it. The
// names become test names, so they must be unique and alphanumeric.
INSTANTIATE_TEST_SUITE_P(
    Presses, GestureTest,
    ::testing::Values(GestureCase{"FifteenQuick", series(0, 100, 15), {}},
                      GestureCase{"SixteenQuick", series(0, 100, 16), {16}},
                      // The 14 newest from 1000 to 4500: exactly the span sends nothing.
                      GestureCase{"ExactlyTheSpan", join(join({0, 1}, series(1000, 1, 13)), {4500}), {}},
                      GestureCase{"JustInsideTheSpan", join(join({0, 1}, series(1000, 1, 13)), {4499}), {16}},
                      GestureCase{"SixteenMoreAfterATrigger", series(0, 100, 32), {16, 32}},
                      GestureCase{"SlowThenFourteenQuick", join(series(0, 5000, 5), series(30000, 100, 14)), {19}}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace morvi::mainMenu::test
