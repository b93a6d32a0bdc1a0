// The localisation service: lookup, bindings, refresh, fonts, detection.
// The service is static and holds every bound field while it lives; fields
// come from newField() and each test sets the language it needs first.

#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "FakeField.h"
#include "fonts/MTextFieldManager.h"
#include "localisation/LanguageTable.h"
#include "localisation/Localization.h"
#include "platform/data/IllegalOperationError.h"

using morvi::fonts::MTextFieldManager;
using morvi::localisation::LanguageTable;
using morvi::localisation::Localization;
using morvi::localisation::test::CallLog;
using morvi::localisation::test::FakeField;
using morvi::localisation::test::newField;
using morvi::platform::IllegalOperationError;

namespace {

// These two strings are compared whole with what(), so changing a single letter of the service's
// messages fails the tests. This one is expected from lookups and bindings while no table has been
// built.
const std::string NOT_INICIALIZED = "nebola z inicizalizovana trieda _initLanguages";
// Expected in two situations: asking for the current language before one is set, and initialising
// without an id.
const std::string NO_LANGUAGE = "nemozno ziadat jazyk ak nieje inicializovany";

// Turns the outcome of a call into a string so that a refusal can be checked in one expression.
// Only IllegalOperationError is caught; another exception type would escape and fail the test. A
// normal return gives "no error", which differs from both expected messages.
std::string errorOf(const std::function<void()>& action) {
    try {
        action();
    } catch (const IllegalOperationError& error) {
        return error.what();
    }
    return "no error";
}

// A listener on the refresh signal for the length of one test.
struct RefreshListener {
    // Kept because the signal removes a listener by the id that add() returned.
    morvi::platform::SlotId id;
    explicit RefreshListener(std::function<void()> listener)
        : id(Localization::SIGNAL_REFRESH_LOCALIZACTION.add(std::move(listener))) {}
    // The listeners capture locals of their test by reference. Declaring this object after those
    // locals removes the listener before they are destroyed.
    ~RefreshListener() { Localization::SIGNAL_REFRESH_LOCALIZACTION.remove(id); }
};

// Reads the expected text from the English table itself, so long texts need not be repeated in the
// tests. An unknown key gives a marker instead of the key, because the key is what a failed lookup
// returns and the two must not look alike.
std::string englishText(const std::string& key) {
    for (const auto& row : LanguageTable::_english()._rows())
        if (row.key == key) return LanguageTable::_compose(row, 30);
    return "<no row>";
}

// A fresh process for what only holds before the first initialisation.
[[noreturn]] void failChild(const std::string& what) {
    std::fprintf(stderr, "%s\n", what.c_str());
    // Ends the child at once, without static destructors or exit handlers. Code 1 is what the
    // parent sees as a failure, since it expects 0.
    std::_Exit(1);
}

// Used instead of the EXPECT macros because an expectation that fails inside the child process is
// not counted in the parent. Only the exit code, with the text on stderr, gets back there.
void expectChild(bool ok, const std::string& what) {
    if (!ok) failChild(what);
}

// Runs in the child process and ends it. The order of the steps is the test: lookups without a
// table, then bindings that fail, then a refused initialisation, and only then the first real one.
// An earlier successful initialisation would make all the checks before it meaningless.
void beforeAndDuringTheFirstInitialisation() {
    expectChild(errorOf([] { Localization::_getLocalization("#BUTTON_OK"); }) == NOT_INICIALIZED, "lookup");
    expectChild(errorOf([] { Localization::_getCurrentLanguage(); }) == NO_LANGUAGE, "current language");
    expectChild(errorOf([] { Localization::_getLocalizationSubstitue("#GLOBAL_ACHIEVEMENTS_LOCK", 30); }) ==
                    NOT_INICIALIZED,
                "substitute lookup");

    // Each binding is recorded before its text fails, and so shows later.
    FakeField& plain = newField();
    FakeField& composed = newField();
    FakeField& substituted = newField();
    expectChild(errorOf([&] { Localization::_mapAndUpdateBasic(&plain, "#BUTTON_BACK"); }) == NOT_INICIALIZED, "plain");
    // No part of this binding begins with "#", so nothing has to be looked up, yet it is refused
    // all the same. The need for a table does not depend on the parts.
    expectChild(errorOf([&] { Localization::_mapAndUpdateAdvanced(&composed, "literal only"); }) == NOT_INICIALIZED,
                "composed of literal parts");
    expectChild(errorOf([&] { Localization::_mapAndUpdateAdvancedSubstitue(&substituted, "#GLOBAL_ACHIEVEMENTS_LOCK", 30); }) ==
                    NOT_INICIALIZED,
                "substituted");
    // The error has to come before the field is touched: a field that received even an empty text
    // would have an entry here.
    expectChild(plain.texts.empty() && composed.texts.empty() && substituted.texts.empty(), "no text before init");

    // No id: refused, and the service stays uninitialised.
    expectChild(errorOf([] { Localization::_initLanguages(std::nullopt); }) == NO_LANGUAGE, "no id");
    expectChild(errorOf([] { Localization::_getLocalization("#BUTTON_OK"); }) == NOT_INICIALIZED, "still no table");

    // During the first refresh there is no current language yet.
    std::vector<std::string> seen;
    // Records either the current language or the message of the refusal, so an error thrown in the
    // middle of a refresh is noted rather than breaking the refresh off. The same function serves
    // as field hook and as signal listener.
    auto current = [&seen] {
        try {
            seen.push_back(Localization::_getCurrentLanguage());
        } catch (const IllegalOperationError& error) {
            seen.push_back(error.what());
        }
    };
    plain.onSetText = current;
    RefreshListener listener(current);
    Localization::_initLanguages(Localization::_LNG_SLOVAK);
    // The first entry comes from the plain field receiving its text, the second from the signal
    // that ends the refresh. Both are refusals, so the current language is stored only after the
    // signal.
    expectChild(seen == std::vector<std::string>{NO_LANGUAGE, NO_LANGUAGE}, "current language during the first refresh");
    expectChild(plain.shown() == "SPÄŤ", "plain bound before init: " + plain.shown());
    expectChild(composed.shown() == "literal only", "composed bound before init");
    expectChild(substituted.shown() == "Odomkne sa na úrovni 30", "substituted bound before init");
    expectChild(Localization::_getCurrentLanguage() == Localization::_LNG_SLOVAK, "current language after");
    // std::exit does not unwind this function, so the listener is not removed here; the process is
    // ending anyway. Code 0 is reached only when no check above has failed.
    std::exit(0);
}

}  // namespace

TEST(LocalizationBeforeInitialisation, RefusesLookupsAndThenWordsWhatWasBound) {
    // In this style the child starts the test program anew and runs just this test, instead of
    // continuing from a fork. That way no language set by another test in the same process is
    // carried over.
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    // The empty pattern accepts any output on stderr, so only the exit code decides.
    EXPECT_EXIT(beforeAndDuringTheFirstInitialisation(), testing::ExitedWithCode(0), "");
}

// Lookup compares the whole key, including case and the leading "#". A key without a row comes
// back unchanged, which is why "#button_ok" shows itself while "#BUTTON_OK" gives "OK". The memory
// title is stored without "#", so here it is the form with "#" that misses.
TEST(Localization, LookupGivesTheTextOrTheKeyItself) {
    Localization::_initLanguages(Localization::_LNG_ENGLISH);
    const std::vector<std::pair<std::string, std::string>> cases = {
        {"#BUTTON_OK", "OK"},
        {"#BUTTON_EMPTY", ""},  // an empty text is a text, not a missing one
        {"#POPUP_VERIFY_BUY_SKIN_TITLE", "  "},
        {"#MENU_ABOU_FOLOW_US", "#MENU_ABOU_FOLOW_US"},
        {"#button_ok", "#button_ok"},
        {"#Button_OK", "#Button_OK"},
        {"POPUP_GLOBAL_ACHIEVEMNT_MEMORY_TITLE", "IMPROVES MEMORY"},
        {"#POPUP_GLOBAL_ACHIEVEMNT_MEMORY_TITLE", "#POPUP_GLOBAL_ACHIEVEMNT_MEMORY_TITLE"},
        {"BUTTON_OK", "BUTTON_OK"},
        {"", ""},
        {"#POPUP_GAME_COMLETED", englishText("#POPUP_GAME_COMLETED")},
    };
    for (const auto& [key, text] : cases) EXPECT_EQ(Localization::_getLocalization(key), text) << key;
    // Guards the last case above: if the row's text were the key itself, the equality could not
    // tell a hit from a miss.
    EXPECT_NE(Localization::_getLocalization("#POPUP_GAME_COMLETED"), "#POPUP_GAME_COMLETED");
}

TEST(Localization, EveryTableIsTheBaseWithItsBlockOverIt) {
    // A null block means that the id adds nothing of its own and the English texts are expected
    // throughout. That holds for German, for an unknown id and for an id in the wrong case, none
    // of which is refused.
    struct Case {
        std::string id;
        const LanguageTable* block;
    };
    const std::vector<Case> cases = {
        {Localization::_LNG_SLOVAK, &LanguageTable::_slovak()},  {Localization::_LNG_ENGLISH, nullptr},
        {Localization::_LNG_CZECH, &LanguageTable::_czech()},    {Localization::_LNG_RUSSIAN, &LanguageTable::_russian()},
        {Localization::_LNG_GERMAN, nullptr},                    {"_LNG_KLINGON", nullptr},
        {"_lng_slovak", nullptr},
    };
    // Each build starts afresh: nothing of the language before survives.
    for (const Case& c : cases) {
        Localization::_initLanguages(c.id);
        for (const auto& row : LanguageTable::_english()._rows()) {
            // The expected text starts as the English one and is replaced by the block's row with
            // the same key. With several such rows the last one would count.
            std::string expected = LanguageTable::_compose(row, 30);
            if (c.block)
                for (const auto& own : c.block->_rows())
                    if (own.key == row.key) expected = LanguageTable::_compose(own, 30);
            EXPECT_EQ(Localization::_getLocalization(row.key), expected) << c.id << " " << row.key;
        }
        // An id without a block is still reported exactly as it was given, even "_LNG_KLINGON".
        EXPECT_EQ(Localization::_getCurrentLanguage(), c.id);
    }
}

TEST(Localization, GapsFallBackToEnglishAndLanguagesNameThemselves) {
    struct Case {
        std::string id, key, text;
    };
    // Samples of the overlay with literal texts, where the test before this one computes them from
    // the tables. Comparison is byte for byte, so the file must stay in UTF-8 and the escaped
    // letters must match the table's spelling.
    const std::vector<Case> cases = {
        {Localization::_LNG_SLOVAK, "#WORLD_LOADING", "Loading..."},
        {Localization::_LNG_CZECH, "#MENU_WORLD_LOCKED", "Locked"},
        {Localization::_LNG_SLOVAK, "#LNG_RUSSIAN", "P\u0443\u0441\u0441\u043a\u0438\u0439"},
        {Localization::_LNG_RUSSIAN, "#LNG_CZECH", "Čeština"},
        {Localization::_LNG_RUSSIAN, "#BUTTON_ARENA", "New Levels"},
        {Localization::_LNG_RUSSIAN, "#MENU_ABOUT_ARENA", englishText("#MENU_ABOUT_ARENA")},
        {Localization::_LNG_CZECH, "#POPUP_LOCALIZATION_CURRENT_LANGUAGE", "Český jazyk"},
        {Localization::_LNG_ENGLISH, "#POPUP_LOCALIZATION_CURRENT_LANGUAGE", "English"},
        {Localization::_LNG_SLOVAK, "#BUTTON_BACK", "SPÄŤ"},
        {Localization::_LNG_GERMAN, "#BUTTON_BACK", "BACK"},
    };
    // Initialises for each case, as lookups always go to the table of the language set last.
    for (const Case& c : cases) {
        Localization::_initLanguages(c.id);
        EXPECT_EQ(Localization::_getLocalization(c.key), c.text) << c.id << " " << c.key;
    }
}

TEST(Localization, EachLanguageSetsItsFontAndOthersLeaveIt) {
    // The settings expected after a language is set. The values "spoilt", 3 and true mean that the
    // language left them alone, as German and the empty id do.
    struct Step {
        std::string id;
        std::string font;
        double offset;
        bool systemFont;
    };
    // Before each step the settings are spoilt, to see what the step sets.
    const std::vector<Step> steps = {
        {Localization::_LNG_ENGLISH, "walibi-holland", 1, false},
        {Localization::_LNG_RUSSIAN, "troika", 1, false},
        {Localization::_LNG_GERMAN, "spoilt", 3, true},
        {Localization::_LNG_SLOVAK, "walibi-holland", 1, false},
        {"", "spoilt", 3, true},
        {Localization::_LNG_CZECH, "walibi-holland", 1, false},
    };
    // The spoilt values differ from everything a language writes here, namely one of two font
    // names, 1 and false. A setting that was skipped therefore cannot pass for one that was set.
    for (const Step& step : steps) {
        MTextFieldManager::CURRENT_FONT = "spoilt";
        MTextFieldManager::OFFSET_FONT_SIZE = 3;
        Localization::_SYSTEM_FONT_REQUIRED = true;
        Localization::_initLanguages(step.id);
        EXPECT_EQ(MTextFieldManager::CURRENT_FONT, step.font) << step.id;
        EXPECT_EQ(MTextFieldManager::OFFSET_FONT_SIZE, step.offset) << step.id;
        EXPECT_EQ(Localization::_SYSTEM_FONT_REQUIRED, step.systemFont) << step.id;
    }
    // German after Russian: English words in the Cyrillic font.
    Localization::_initLanguages(Localization::_LNG_RUSSIAN);
    // German has neither a block nor a font. The texts are rebuilt from English, but the font
    // chosen for Russian stays because nothing overwrites it.
    Localization::_initLanguages(Localization::_LNG_GERMAN);
    EXPECT_EQ(MTextFieldManager::CURRENT_FONT, "troika");
    EXPECT_EQ(Localization::_getLocalization("#BUTTON_BACK"), "BACK");
    Localization::_initLanguages(Localization::_LNG_ENGLISH);
}

// A missing id differs from an empty one: "" is accepted in the font test, while nullopt is
// refused before the language, table, font or fields change.
TEST(Localization, NoIdChangesNothing) {
    Localization::_initLanguages(Localization::_LNG_RUSSIAN);
    CallLog log = std::make_shared<std::vector<std::string>>();
    FakeField& field = newField("field", log);
    Localization::_mapAndUpdateBasic(&field, "#BUTTON_BACK");
    int signals = 0;
    RefreshListener listener([&signals] { ++signals; });
    EXPECT_EQ(errorOf([] { Localization::_initLanguages(std::nullopt); }), NO_LANGUAGE);
    EXPECT_EQ(Localization::_getCurrentLanguage(), Localization::_LNG_RUSSIAN);
    EXPECT_EQ(Localization::_getLocalization("#BUTTON_BACK"), "НАЗАД");
    EXPECT_EQ(MTextFieldManager::CURRENT_FONT, "troika");
    // The single entry comes from the binding itself. A second one would mean that the refused
    // call had refreshed the fields.
    EXPECT_EQ(field.texts, std::vector<std::string>{"НАЗАД"});
    EXPECT_EQ(signals, 0);
}

// Any IllegalOperationError will do here; the wording of the message is left open.
TEST(Localization, ANullFieldIsRefused) {
    Localization::_initLanguages(Localization::_LNG_ENGLISH);
    EXPECT_NE(errorOf([] { Localization::_mapAndUpdateBasic(nullptr, "#BUTTON_OK"); }), "no error");
    EXPECT_NE(errorOf([] { Localization::_mapAndUpdateAdvanced(nullptr, "#BUTTON_OK"); }), "no error");
    EXPECT_NE(errorOf([] { Localization::_mapAndUpdateAdvancedSubstitue(nullptr, "#BUTTON_OK"); }), "no error");
    // A binding made before initialisation is recorded even though it fails. Had a null field been
    // recorded in the same way, this refresh would try to set text on it.
    Localization::o_refreshLanguages();  // nothing null was recorded
}

// Parts are joined in order with nothing put between them. "#COMPLETED" becomes "Progress", the
// literal " 12.5%" follows, and the field shows "Progress 12.5%". A "#" part without a row, such
// as "#Bob", stands for itself, and an empty list gives an empty text.
TEST(Localization, CompositionLooksUpOnlyPartsThatBeginWithHash) {
    Localization::_initLanguages(Localization::_LNG_ENGLISH);
    struct Case {
        std::vector<std::string> parts;
        std::string shown;
    };
    const std::vector<Case> cases = {
        {{Localization::COMPLETED, " 12.5%"}, "Progress 12.5%"},
        {{"Bob", " ", "#MENU_ABOUT_THANKS"}, "Bob You can watch story video"},
        {{"#BUTTON_OK", " ", "#MENU_ABOUT_THANKS"}, "OK You can watch story video"},  // a nickname that is a key
        {{"#Bob", " ", "#MENU_ABOUT_THANKS"}, "#Bob You can watch story video"},
        {{"POPUP_GLOBAL_ACHIEVEMNT_MEMORY_TITLE"}, "POPUP_GLOBAL_ACHIEVEMNT_MEMORY_TITLE"},
        {{"#POPUP_GLOBAL_ACHIEVEMENTS_SPRINT_DAY", "3"}, "day3"},
        {{"", "#BUTTON_EMPTY", ""}, ""},
        {{}, ""},
    };
    for (const Case& c : cases) {
        FakeField& field = newField();
        // The parts can be handed over as one vector, as here, or as separate arguments, as in the
        // tests below.
        Localization::_mapAndUpdateAdvanced(&field, c.parts);
        EXPECT_EQ(field.shown(), c.shown);
    }
    FakeField& plain = newField();
    // The same key as in the composed case above, which showed it literally for lack of a "#". A
    // plain binding always looks its key up, so here the text is found.
    Localization::_mapAndUpdateBasic(&plain, "POPUP_GLOBAL_ACHIEVEMNT_MEMORY_TITLE");
    EXPECT_EQ(plain.shown(), "IMPROVES MEMORY");
}

TEST(Localization, CompositionTakesNumbersAndMissingParts) {
    Localization::_initLanguages(Localization::_LNG_ENGLISH);
    FakeField& banner = newField();
    // The text of "#TOP_NEED" already holds "level 30" and ends inside an open font tag. The parts
    // then add 12, "/", 30 and the closing tag, so the caller must pass "</font>" itself.
    Localization::_mapAndUpdateAdvanced(&banner, "#TOP_NEED", 12, "/", 30, "</font>");
    EXPECT_EQ(banner.shown(),
              "<font size='24'>Unlocks at level 30</font><br/> <font color='#b5fe01' size='34'>Progress: 12/30</font>");
    FakeField& gaps = newField();
    // A typed variable, so the call receives a null const char* and not a bare nullptr.
    const char* none = nullptr;
    // The null pointer, nullopt and the empty optional add nothing, while zero is a value and is
    // written: "a", "-7" and "0" give "a-70".
    Localization::_mapAndUpdateAdvanced(&gaps, "a", none, std::nullopt, std::optional<std::string>(), -7, 0u);
    EXPECT_EQ(gaps.shown(), "a-70");
}

TEST(Localization, ProgressLineFollowsTheLanguage) {
    Localization::_initLanguages(Localization::_LNG_ENGLISH);
    FakeField& progress = newField();
    Localization::_mapAndUpdateAdvanced(&progress, Localization::COMPLETED, " 12.5%");
    EXPECT_EQ(progress.shown(), "Progress 12.5%");
    // The binding keeps the parts and not the finished text. "#COMPLETED" is looked up again as
    // "Hotovo", and the number stays as it was passed.
    Localization::_initLanguages(Localization::_LNG_SLOVAK);
    EXPECT_EQ(progress.shown(), "Hotovo 12.5%");
    Localization::_initLanguages(Localization::_LNG_ENGLISH);
}

TEST(Localization, RebindingReplacesTheWholeEntryOfThatKindOnly) {
    Localization::_initLanguages(Localization::_LNG_ENGLISH);
    FakeField& composed = newField();
    Localization::_mapAndUpdateAdvanced(&composed, "#BUTTON_OK", "-", "#BUTTON_NO", "-");
    EXPECT_EQ(composed.shown(), "OK-NO-");
    // Two parts replace four. If the old tail survived, the field would now show "YES!NO-" instead
    // of "YES!".
    Localization::_mapAndUpdateAdvanced(&composed, "#BUTTON_YES", "!");
    EXPECT_EQ(composed.shown(), "YES!");
    // Refreshes from the stored entry, which shows that the record itself was replaced and not
    // only the text on the field.
    Localization::_initLanguages(Localization::_LNG_CZECH);
    EXPECT_EQ(composed.shown(), "ANO!");

    const std::string sprint = "#POPUP_GLOBAL_ACHIEVEMENTS_SPRINT_MEMORY_LIST_1_MAIN_TEXT";
    FakeField& substituted = newField();
    Localization::_initLanguages(Localization::_LNG_ENGLISH);
    Localization::_mapAndUpdateAdvancedSubstitue(&substituted, sprint, 20, 2);
    // The angle brackets belong to the search, so that ">2<" cannot be found inside ">20<".
    EXPECT_NE(substituted.shown().find(">20<"), std::string::npos);
    EXPECT_NE(substituted.shown().find(">2<"), std::string::npos);
    // With one argument there is nothing for {1}, so the placeholder stays visible. If the 2 of
    // the first binding were kept, it would be filled in here or at the refresh below.
    Localization::_mapAndUpdateAdvancedSubstitue(&substituted, sprint, 25);
    EXPECT_NE(substituted.shown().find(">25<"), std::string::npos);
    EXPECT_NE(substituted.shown().find("{1}"), std::string::npos);  // no second argument any more
    Localization::_initLanguages(Localization::_LNG_ENGLISH);
    EXPECT_NE(substituted.shown().find("{1}"), std::string::npos);
}

TEST(Localization, SubstitutionFillsNumberedPlaceholdersLiterally) {
    Localization::_initLanguages(Localization::_LNG_ENGLISH);
    struct Case {
        std::string key;
        std::vector<std::string> arguments;
        std::string shown;
    };
    // Placeholders are filled in one pass, and inserted text is not scanned again: "{1}" put in
    // for {0} stays "{1}", where repeated replacing would give "Level 9 of 9". The number must be
    // written exactly, so {00}, { 0} and {01} are left alone. Arguments without a placeholder are
    // ignored.
    const std::vector<Case> cases = {
        {"#BUTTON_COLLECT_DAILYBONUS", {"200"}, "200 DOUBLE"},
        {"#GLOBAL_ACHIEVEMENTS_LOCK", {"30", "ignored"}, "Unlocks at level 30"},
        {"#GLOBAL_ACHIEVEMENTS_LOCK", {}, "Unlocks at level {0}"},
        {"#BUTTON_OK", {"x"}, "OK"},
        // A key without a text stands for itself, "#" or not.
        {"Level {0} of {1}", {"{1}", "9"}, "Level {1} of 9"},
        {"{0}{0}{00}{ 0}{01}{1}", {"a", "b"}, "aa{00}{ 0}{01}b"},
        {"{{0}}", {"x"}, "{x}"},
        {"POPUP_GLOBAL_ACHIEVEMNT_LOGIC_TITLE", {"x"}, "IMPROVES LOGIC"},
        {"#MENU_ABOUT_MAIN_TEXT", {"1.0"}, "version 1.0"},
    };
    for (const Case& c : cases) {
        FakeField& field = newField();
        // The bound field and the direct lookup below must agree, so both are run on each case.
        Localization::_mapAndUpdateAdvancedSubstitue(&field, c.key, c.arguments);
        EXPECT_EQ(field.shown(), c.shown) << c.key;
        EXPECT_EQ(Localization::_getLocalizationSubstitue(c.key, c.arguments), c.shown) << c.key;
    }
    FakeField& plain = newField();
    // A plain binding does not fill placeholders and shows them as they stand in the table.
    Localization::_mapAndUpdateBasic(&plain, "#BUTTON_COLLECT_DAILYBONUS");
    EXPECT_EQ(plain.shown(), "{0} DOUBLE");
}

// A refresh goes by kind of binding, and within a kind by the order of first binding. The
// substituted field is created and bound first here, so an order taken from creation or binding
// alone would be noticed.
TEST(Localization, RefreshWordsPlainThenComposedThenSubstitutedThenSignals) {
    Localization::_initLanguages(Localization::_LNG_ENGLISH);
    CallLog log = std::make_shared<std::vector<std::string>>();
    FakeField& substituted = newField("substituted", log);
    FakeField& plainA = newField("plainA", log);
    FakeField& composed = newField("composed", log);
    FakeField& plainB = newField("plainB", log);
    Localization::_mapAndUpdateAdvancedSubstitue(&substituted, "#GLOBAL_ACHIEVEMENTS_LOCK", 30);
    Localization::_mapAndUpdateBasic(&plainA, "#BUTTON_YES");
    Localization::_mapAndUpdateAdvanced(&composed, "#BUTTON_NO", "!");
    Localization::_mapAndUpdateBasic(&plainB, "#BUTTON_OK");
    Localization::_mapAndUpdateBasic(&plainA, "#BUTTON_BACK");  // keeps its first place
    // Listeners find every field already re-worded.
    std::vector<std::string> atSignal;
    // Writes into the same log as the fields, which places the signal among their entries.
    RefreshListener listener([&] {
        log->push_back("SIGNAL");
        atSignal = {plainA.shown(), plainB.shown(), composed.shown(), substituted.shown()};
    });
    // Drops the entries made by the bindings themselves, so that only the refresh is counted.
    log->clear();
    Localization::_initLanguages(Localization::_LNG_SLOVAK);
    EXPECT_EQ(*log, (std::vector<std::string>{"plainA", "plainB", "composed", "substituted", "SIGNAL"}));
    EXPECT_EQ(atSignal, (std::vector<std::string>{"SPÄŤ", "OK", "NIE!", "Odomkne sa na úrovni 30"}));

    // The same id again re-words everything again.
    log->clear();
    // Setting the same language is not skipped, and o_refreshLanguages runs the same full round
    // without an id. Together they give two rounds of five entries.
    Localization::_initLanguages(Localization::_LNG_SLOVAK);
    Localization::o_refreshLanguages();
    EXPECT_EQ(*log, (std::vector<std::string>{"plainA", "plainB", "composed", "substituted", "SIGNAL",
                                              "plainA", "plainB", "composed", "substituted", "SIGNAL"}));
    Localization::_initLanguages(Localization::_LNG_ENGLISH);
}

// One field may hold an entry of each kind at once. All of them are worded in each refresh, and
// the substituted kind comes last, so its text is the one that stays.
TEST(Localization, TheSubstitutedEntryOfAFieldWinsEveryRefresh) {
    // The daily-bonus button: bound plainly when built, later with its amount.
    Localization::_initLanguages(Localization::_LNG_ENGLISH);
    FakeField& button = newField();
    Localization::_mapAndUpdateBasic(&button, "#BUTTON_COLLECT_DAILYBONUS");
    EXPECT_EQ(button.shown(), "{0} DOUBLE");
    Localization::_mapAndUpdateAdvancedSubstitue(&button, "#BUTTON_COLLECT_DAILYBONUS", 200);
    EXPECT_EQ(button.shown(), "200 DOUBLE");
    Localization::_initLanguages(Localization::_LNG_SLOVAK);
    // The Slovak text has no {0}, so the stored 200 does not appear. It returns with the English
    // text.
    EXPECT_EQ(button.shown(), "ZOBRAŤ");
    button.texts.clear();
    Localization::_initLanguages(Localization::_LNG_ENGLISH);
    // Both steps are visible: the plain entry sets "{0} DOUBLE" first, then the substituted entry
    // covers it with "200 DOUBLE".
    EXPECT_EQ(button.texts, (std::vector<std::string>{"{0} DOUBLE", "200 DOUBLE"}));

    FakeField& both = newField();
    Localization::_mapAndUpdateAdvancedSubstitue(&both, "#GLOBAL_ACHIEVEMENTS_LOCK", 30);
    Localization::_mapAndUpdateAdvanced(&both, "#BUTTON_OK");
    EXPECT_EQ(both.shown(), "OK");  // the latest binding shows at once
    Localization::_initLanguages(Localization::_LNG_ENGLISH);
    EXPECT_EQ(both.shown(), "Unlocks at level 30");  // and the substituted one after a refresh
}

TEST(Localization, DuringARefreshTheCurrentLanguageIsStillThePreviousOne) {
    Localization::_initLanguages(Localization::_LNG_SLOVAK);
    FakeField& field = newField();
    std::vector<std::string> seen;
    field.onSetText = [&seen] { seen.push_back(Localization::_getCurrentLanguage()); };
    Localization::_mapAndUpdateBasic(&field, "#BUTTON_OK");
    RefreshListener listener([&seen] { seen.push_back(Localization::_getCurrentLanguage()); });
    // The binding has just set a text and so called the hook once; that entry is dropped before
    // the language change.
    seen.clear();
    Localization::_initLanguages(Localization::_LNG_RUSSIAN);
    // One entry from the field and one from the signal, both still Slovak although the texts are
    // already Russian. Code that runs during a refresh must not rely on _getCurrentLanguage for
    // the new language.
    EXPECT_EQ(seen, (std::vector<std::string>{Localization::_LNG_SLOVAK, Localization::_LNG_SLOVAK}));
    EXPECT_EQ(Localization::_getCurrentLanguage(), Localization::_LNG_RUSSIAN);
    // The service goes on holding the field after this test, and the hook refers to the local
    // vector. Without this line a later refresh would write to a vector that no longer exists.
    field.onSetText = nullptr;
    Localization::_initLanguages(Localization::_LNG_ENGLISH);
}

TEST(Localization, DisposingReleasesEveryBoundFieldOnceAndKeepsTheBindings) {
    Localization::_initLanguages(Localization::_LNG_ENGLISH);
    FakeField& plain = newField();
    FakeField& composed = newField();
    FakeField& substituted = newField();
    // Bound in two kinds, but released only once: fields are gathered without repeats before they
    // are disposed.
    FakeField& twice = newField();
    FakeField& unbound = newField();
    Localization::_mapAndUpdateBasic(&plain, "#BUTTON_OK");
    Localization::_mapAndUpdateAdvanced(&composed, "#BUTTON_OK", "!");
    Localization::_mapAndUpdateAdvancedSubstitue(&substituted, "#GLOBAL_ACHIEVEMENTS_LOCK", 30);
    Localization::_mapAndUpdateBasic(&twice, "#BUTTON_OK");
    Localization::_mapAndUpdateAdvanced(&twice, "#BUTTON_NO");
    const std::size_t before = plain.texts.size();
    Localization::_disposeAllMapTextures();
    for (FakeField* field : {&plain, &composed, &substituted, &twice}) EXPECT_EQ(field->disposed, 1);
    EXPECT_EQ(unbound.disposed, 0);
    EXPECT_EQ(plain.texts.size(), before);  // nothing redrawn until the language is set
    // The bindings outlive the disposal, so setting a language words the same fields again. The
    // twice-bound field ends on "NE", as its composed entry follows its plain one.
    Localization::_initLanguages(Localization::_LNG_CZECH);
    EXPECT_EQ(plain.shown(), "OK");
    EXPECT_EQ(composed.shown(), "OK!");
    EXPECT_EQ(twice.shown(), "NE");
    Localization::_initLanguages(Localization::_LNG_ENGLISH);
}

// Case does not matter, and a code may be found in the region part as well. "en" is tested first,
// so "ru-EN" and "en-RU" both give English, while "be-RU" gives Russian. Slovak is tested before
// Czech, as "sk-CS" shows. Whatever matches nothing, an empty code included, falls back to
// English.
TEST(Localization, DeviceLanguageCodesMapToLanguageIds) {
    const std::vector<std::pair<std::optional<std::string>, std::string>> cases = {
        {"sk", Localization::_LNG_SLOVAK},     {"sk-SK", Localization::_LNG_SLOVAK},
        {"SK", Localization::_LNG_SLOVAK},     {"cs", Localization::_LNG_CZECH},
        {"cs-CZ", Localization::_LNG_CZECH},   {"CS_cz", Localization::_LNG_CZECH},
        {"ru", Localization::_LNG_RUSSIAN},    {"ru-RU", Localization::_LNG_RUSSIAN},
        {"be-RU", Localization::_LNG_RUSSIAN},  // "ru" only in the region
        {"en", Localization::_LNG_ENGLISH},    {"en-US", Localization::_LNG_ENGLISH},
        {"en-RU", Localization::_LNG_ENGLISH},  // "en" is tested first
        {"ru-EN", Localization::_LNG_ENGLISH}, {"sk-CS", Localization::_LNG_SLOVAK},
        {"de-DE", Localization::_LNG_ENGLISH}, {"de", Localization::_LNG_ENGLISH},
        {"", Localization::_LNG_ENGLISH},      {std::nullopt, Localization::_LNG_ENGLISH},
    };
    for (const auto& [code, id] : cases) EXPECT_EQ(Localization::_getLanguages(code), id) << code.value_or("<none>");

    morvi::platform::DeviceInfo device;
    EXPECT_EQ(Localization::_getLanguages(device), Localization::_LNG_ENGLISH);  // the default list: "en"
    // Only the first entry decides; the Slovak one after it is not considered.
    device.languages = {"cs-CZ", "sk-SK"};
    EXPECT_EQ(Localization::_getLanguages(device), Localization::_LNG_CZECH);  // the preferred one
    device.languages = {};
    EXPECT_EQ(Localization::_getLanguages(device), Localization::_LNG_ENGLISH);
}

// Lookup is exact, so correcting a spelling in a constant alone, such as COMLETED, would make the
// screen show the bare key. Several constants deliberately share the key of another text, and the
// two achievement titles have no "#".
TEST(Localization, IdsAndTheKeyConstantsThatDifferFromTheirKeys) {
    const std::vector<std::pair<std::string, std::string>> constants = {
        {Localization::_LNG_ENGLISH, "_LNG_ENGLISH"},
        {Localization::_LNG_SLOVAK, "_LNG_SLOVAK"},
        {Localization::_LNG_CZECH, "_LNG_CZECH"},
        {Localization::_LNG_RUSSIAN, "_LNG_RUSSIAN"},
        {Localization::_LNG_GERMAN, "_LNG_GERMAN"},
        {Localization::BUTTON_COLLECT_VIDEO, "#BUTTON_COLLECT"},
        {Localization::POPUP_COMBO_METER_TITLE, "#POPUP_GOLD_FISH_TITLE"},
        {Localization::POPUP_COMBO_METER_TEXT, "#POPUP_GOLD_FISH_TEXT"},
        {Localization::POPUP_LIFES_TITLE, "#POPUP_STARS_TITLE"},
        {Localization::POPUP_LIFES_TEXT, "#POPUP_STARS_TEXT"},
        {Localization::POPUP_LEVEL_COMPLETED_LEVEL_NAME, "#POP_UP_LEVEL_COMPLETED_LEVEL_NAME"},
        {Localization::POPUP_GLOBAL_ACHIEVEMNT_MEMORY_TITLE, "POPUP_GLOBAL_ACHIEVEMNT_MEMORY_TITLE"},
        {Localization::POPUP_GLOBAL_ACHIEVEMNT_LOGIC_TITLE, "POPUP_GLOBAL_ACHIEVEMNT_LOGIC_TITLE"},
        {Localization::POPUP_GAME_COMLETED, "#POPUP_GAME_COMLETED"},
        {Localization::MENU_ABOU_FOLOW_US, "#MENU_ABOU_FOLOW_US"},
        {Localization::COMPLETED, "#COMPLETED"},
        {Localization::TOP_NEED, "#TOP_NEED"},
    };
    for (const auto& [constant, text] : constants) EXPECT_EQ(constant, text);
}
