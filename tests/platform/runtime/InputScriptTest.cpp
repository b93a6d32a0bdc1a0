/*
 * Checks that text scripts of player input can be parsed, played and recorded. A script text
 * becomes a list of actions, a ScriptPlayer carries them out while a HeadlessRuntime steps its
 * frames, and a listener on the stage writes each event down as a line with its frame number. The
 * recording test closes the circle: live input goes to a file, the file's text is parsed and
 * played on a second runtime, and the two logs are compared. Frames advance when a test calls
 * step, so the frame numbers in the expected logs are exact.
 */
#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "platform/runtime/HeadlessRuntime.h"
#include "platform/runtime/InputRecorder.h"
#include "platform/runtime/InputScript.h"
#include "platform/runtime/ScriptPlayer.h"

namespace morvi::platform {
namespace {

using K = InputScript::Kind;

// Fifteen lines of text give thirteen actions, because the comment and the blank line yield none.
// The indices below therefore run behind the line numbers.
TEST(InputScriptTest, EveryActionParses) {
    std::int32_t line = 0;
    std::string error;
    const auto script = InputScript::parse(
        "# a comment\n"
        "wait 40\n"
        "\n"
        "tap 10 20.5\n"
        "press 1 2\n"
        "  move 3 4  \n"
        "release 5 6\n"
        "tap-cell 2 3\n"
        "tap-text #BUTTON_CAMPAIGN\n"
        "tap-text Level 1\n"
        "key back\n"
        "key enter\n"
        "key q\n"
        "type hello world\n"
        "shot /tmp/a b.png",
        line, error);
    ASSERT_TRUE(script) << line << ": " << error;
    const auto& a = script->actions();
    ASSERT_EQ(a.size(), 13u);
    EXPECT_EQ(a[0].kind, K::Wait);
    EXPECT_EQ(a[0].frames, 40);
    EXPECT_EQ(a[0].line, 2);
    EXPECT_EQ(a[1].kind, K::Tap);
    EXPECT_DOUBLE_EQ(a[1].y, 20.5);
    EXPECT_EQ(a[1].line, 4);
    EXPECT_EQ(a[2].kind, K::Press);
    EXPECT_EQ(a[3].kind, K::Move);
    EXPECT_DOUBLE_EQ(a[3].x, 3);
    // The release also shows that the blanks around the move before it were trimmed and did not
    // spoil the parse.
    EXPECT_EQ(a[4].kind, K::Release);
    EXPECT_EQ(a[5].kind, K::TapCell);
    EXPECT_DOUBLE_EQ(a[5].y, 3);
    EXPECT_EQ(a[6].kind, K::TapText);
    EXPECT_EQ(a[6].text, "#BUTTON_CAMPAIGN");
    // The rest of the line is one text, inner blanks included, so labels of several words need no
    // quotes. The same holds for type and for the file name of shot.
    EXPECT_EQ(a[7].text, "Level 1");
    EXPECT_EQ(a[8].keyCode, StageEvent::BACK_KEY);
    EXPECT_EQ(a[9].keyCode, StageEvent::KEY_ENTER);
    // A letter key is written in lower case in the script but carries the code of the capital
    // letter.
    EXPECT_EQ(a[10].keyCode, static_cast<std::uint32_t>('Q'));
    EXPECT_EQ(a[11].kind, K::Type);
    EXPECT_EQ(a[11].text, "hello world");
    EXPECT_EQ(a[12].kind, K::Shot);
    EXPECT_EQ(a[12].text, "/tmp/a b.png");
}

TEST(InputScriptTest, ABadLineIsReportedWithItsNumber) {
    // Each pair holds a script and the line number the parser must report. In the two scripts of
    // several lines the fault is on the last one: "# ok", a blank and "jump 1 2" give 3, so
    // comments and blanks are counted on the way. Frames and cells must be whole and not negative,
    // "nan" is no coordinate, and a text made of blanks counts as missing.
    const std::vector<std::pair<std::string, int>> cases = {
        {"wait", 1},           {"wait -1", 1},         {"wait 2.5", 1},      {"wait 1\ntap 1", 2},
        {"tap 1 2 3", 1},      {"tap x 2", 1},         {"tap-cell -1 0", 1}, {"tap-cell 1.5 0", 1},
        {"tap-text", 1},       {"type   ", 1},         {"shot", 1},          {"key", 1},
        {"key hyper", 1},      {"# ok\n\njump 1 2", 3}, {"press nan 1", 1},   {"move 1", 1},
    };
    for (const auto& [text, expected] : cases) {
        // Fresh for each case, so that no number or message from the case before can satisfy the
        // checks.
        std::int32_t line = 0;
        std::string error;
        EXPECT_FALSE(InputScript::parse(text, line, error)) << text;
        EXPECT_EQ(line, expected) << text;
        EXPECT_FALSE(error.empty()) << text;
    }
    std::int32_t line = 0;
    std::string error;
    // A script without actions is valid, whether the text is empty or holds comments alone.
    ASSERT_TRUE(InputScript::parse("", line, error));
    EXPECT_TRUE(InputScript::parse("# only a comment\n", line, error)->actions().empty());
}

// Every event the stage hears, with the frame it came on.
struct Heard {
    HeadlessRuntime rt;
    std::vector<std::string> log;
    // The listener captures this and reads rt from it, so a Heard has to stay where it was built
    // for as long as its stage sends events.
    Heard() {
        rt.stage().inputCapture().add([this](const StageEvent& e) {
            // Lines look like "3 mouseDown 10,20", "5 keyDown 16777238" or "5 textInput ab". A key
            // release is logged with its type alone, and whatever is neither key nor text gets its
            // stage position.
            std::ostringstream line;
            line << rt.frameCount() << " " << e.type;
            if (e.type == StageEvent::KEY_DOWN) line << " " << e.keyCode;
            else if (e.type == StageEvent::TEXT_INPUT) line << " " << e.text;
            else if (e.type != StageEvent::KEY_UP) line << " " << e.stageX << "," << e.stageY;
            log.push_back(line.str());
        });
    }
};

// Parses a text that is known to be valid. The result is dereferenced without a look at line or
// error, so bad scripts belong in the parser tests above.
InputScript script(const std::string& text) {
    std::int32_t line = 0;
    std::string error;
    return *InputScript::parse(text, line, error);
}

TEST(ScriptPlayerTest, ActionsArriveOnTheFrameClockAsStageInput) {
    Heard h;
    ScriptPlayer::Targets targets;
    // Stands in for the search of a label on the screen: "OK" is found at 7,8 and any other label
    // is not there, which gives the player one tap it can do and one it cannot.
    targets.text = [](const std::string& t) -> std::optional<ScriptPlayer::Point> {
        if (t == "OK") return ScriptPlayer::Point{7, 8};
        return std::nullopt;
    };
    std::vector<std::string> shots;
    // Returning true reports the picture as taken; the list keeps the names asked for.
    targets.shot = [&](const std::string& f) {
        shots.push_back(f);
        return true;
    };
    ScriptPlayer player(h.rt, script("wait 2\ntap 10 20\ntap-text missing\ntap-text OK\nkey back\ntype ab\n"
                                     "tap-cell 1 1\nshot x.png"),
                        targets);
    testing::internal::CaptureStderr();
    h.rt.step(8);
    const std::string err = testing::internal::GetCapturedStderr();
    // After two waited frames the tap goes down on frame 3 and up on frame 4. The missing label
    // costs no frame, so the tap on "OK" starts on frame 4 as well, and its release on frame 5 is
    // followed at once by the key and the text.
    EXPECT_EQ(h.log, (std::vector<std::string>{"3 mouseMove 10,20", "3 mouseDown 10,20", "4 mouseUp 10,20",
                                               "4 mouseMove 7,8", "4 mouseDown 7,8", "5 mouseUp 7,8",
                                               "5 keyDown 16777238", "5 keyUp", "5 textInput ab"}));
    // What cannot be done is said and skipped.
    EXPECT_NE(err.find("script line 3"), std::string::npos) << err;
    EXPECT_NE(err.find("script line 7: no level is running"), std::string::npos) << err;
    EXPECT_EQ(shots, std::vector<std::string>{"x.png"});
    // Skipped actions do not hold the player up: eight frames are enough to reach the end of the
    // script.
    EXPECT_TRUE(player.finished());
}

TEST(InputRecorderTest, ARecordingReplaysToTheSameInput) {
    const auto file = std::filesystem::temp_directory_path() / "morvi-recording-test.txt";
    std::vector<std::string> played;
    {
        // This block ends the recorder before the file is read back.
        Heard h;
        std::string error;
        InputRecorder recorder(h.rt, file.string(), error);
        ASSERT_TRUE(recorder.opened()) << error;
        h.rt.step(5);
        h.rt.pointerMove(1, 1);  // hovering is left out
        h.rt.pointerDown(30, 40);
        h.rt.step();
        h.rt.pointerMove(35, 45);
        h.rt.step(3);
        h.rt.pointerUp(36, 46);
        h.rt.keyDown(StageEvent::BACK_KEY);
        h.rt.typeText("hi");
        h.rt.step(2);
        // Two kinds of line are left out of the comparison. The hover at 1,1 is not recorded, and
        // the live input presses the key without releasing it, while a played key action sends
        // both.
        for (const std::string& line : h.log)
            if (line.find("1,1") == std::string::npos && line.find("keyUp") == std::string::npos)
                played.push_back(line);
    }
    std::ifstream in(file);
    std::stringstream text;
    text << in.rdbuf();
    std::filesystem::remove(file);
    Heard replay;
    ScriptPlayer player(replay.rt, script(text.str()), {});
    // The live run took 5 + 1 + 3 + 2 = 11 frames; one more leaves room for the last actions.
    replay.rt.step(12);
    std::vector<std::string> heard;
    for (const std::string& line : replay.log)
        if (line.find("keyUp") == std::string::npos) heard.push_back(line);
    // A replayed press and release come with a move to their point first.
    std::vector<std::string> expected;
    // Builds the extra move by swapping the event name, which lies between the first and the
    // second blank. In "5 mouseDown 30,40" it starts at index 2 and the second blank is at 11, so
    // nine characters are replaced and "5 mouseMove 30,40" comes out, placed before the press.
    for (const std::string& line : played) {
        if (line.find("mouseDown") != std::string::npos || line.find("mouseUp") != std::string::npos) {
            std::string move = line;
            move.replace(move.find("mouse"), line.find(' ', line.find(' ') + 1) - line.find("mouse"), "mouseMove");
            expected.push_back(move);
        }
        expected.push_back(line);
    }
    EXPECT_EQ(heard, expected) << text.str();
}

}  // namespace
}  // namespace morvi::platform
