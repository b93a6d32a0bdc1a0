// The compiled-in language tables as data: keys, gaps, placeholders, markup,
// letters, and the texts that are fixed word for word.

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <map>
#include <regex>
#include <set>
#include <string>
#include <vector>

#include "localisation/LanguageTable.h"
#include "localisation/LanguageTexts.h"

using morvi::localisation::LanguageTable;
using morvi::localisation::LanguageTexts;

namespace {

// Put into the texts by textsOf, so the tests below that look for "30" in "#TOP_NEED" depend on
// this value.
constexpr std::int32_t THRESHOLD = 30;

// Every key the game looks up; the base also words "#POPUP_GAME_COMLETED".
const std::vector<std::string> GAME_KEYS = {
    "#LNG_ENGLISH", "#LNG_SLOVAK", "#LNG_CZECH", "#LNG_RUSSIAN", "#BUTTON_COLLECT",
    "#BUTTON_COLLECT_DAILYBONUS", "#BUTTON_SHOP", "#BUTTON_OK", "#BUTTON_CAMPAIGN", "#BUTTON_LEADERBOARD",
    "#BUTTON_CONTINUE", "#BUTTON_BACK", "#BUTTON_CREDITS", "#BUTTON_PLAY_VIDEO", "#BUTTON_EXTRA",
    "#BUTTON_SKINS", "#BUTTON_UPDATE", "#BUTTON_YES", "#BUTTON_NO", "#BUTTON_EMPTY", "#BUTTON_SKIP_VIDEO",
    "#BUTTON_PAY_TO_CONTINUE", "#BUTTON_APPLY", "#BUTTON_RATE_US", "#BUTTON_LATER", "#BUTTON_NEVER",
    "#BUTTON_GIVE_ME_LIVE", "#BUTTON_READ_MORE", "#BUTTON_NEWS_OK", "#BUTTON_SHARE_SCREEN", "#BUTTON_UNLOCK",
    "#BUTTON_EARN_GOLD", "#BUTTON_ARENA", "#BUTTON_LANGUAGE", "#BUTTON_INFO", "#BUTTON_SHARE_COMPLETED",
    "#SHOP_SALES", "#SHOP_ACTIVATED", "#SHOP_APPLY", "#SHOP_MOST_POPULAR", "#SHOP_SKIN_ALIEN",
    "#SHOP_SKIN_POOP", "#SHOP_SKIN_SHAPE", "#SHOP_SKIN_CANDY", "#SHOP_SKIN_FISH", "#SHOP_NEW", "#SHOP_FREE",
    "#COMPLETED", "#INGAME_COMBO_1", "#INGAME_COMBO_2", "#INGAME_COMBO_3", "#INGAME_COMBO_4", "#INGAME_LIFES",
    "#INGAME_PAUSE", "#VERSION_TITLE", "#VERSION_INFO_MAIN_TEXT", "#POPUP_CLOSE_APPLICAION_TITLE",
    "#POPUP_CLOSE_APPLICAION_MAIN", "#POPUP_VERSION_OBSOLETE_TITLE", "#POPUP_VERSION_OBSOLETE",
    "#POPUP_ADVERTSMENT_CONNECTED_TITTLE", "#POPUP_ADVERTSMENT_CONNECTED_MAIN_TEXT",
    "#POPUP_ADVERTSMENT_TRY_TO_CONNECT_TITTLE", "#POPUP_ADVERTSMENT_TRY_TO_CONNECT_MAIN_TEXT",
    "#POPUP_TITLE_NO_ADS_AVAIABLE", "#POPUP_MAIN_NO_ADS_AVAIABLE", "#POPUP_TITLE_GO_ONLINE",
    "#POPUP_GO_ONLINE_MAIN_TEXT", "#POPUP_GO_ONLINE_GET_FREE_COINTS_TITLE",
    "#POPUP_GO_ONLINE_FREE_COINTS_MAIN_TEXT", "#POPUP_GO_ONLINE_SHARE_SCREEN_TITLE",
    "#POPUP_GO_ONLINE_SHARE_SCREEN_MAIN_TEXT", "#POPUP_SELECT_SKIN_TITLE", "#POPUP_VERIFY_BUY_SKIN_TITLE",
    "#POPUP_VERIFY_BUY_SKIN_MAIN", "#POPUP_ENTER_NICK_NAME_WARNING", "#POPUP_DAILY_BONUS_TITTLE",
    "#POPUP_DAILY_BONUS_COLLECT", "#POPUP_DAILY_BONUS_NOT_AVAIBLE", "#POPUP_DAILY_BONUS_CONNECTING",
    "#POPUP_DAILY_BONUS_OFFLINE", "#POPUP_VICTORY_VICTORY", "#POPUP_DEFEAT_DEFEAT",
    "#POPUP_STARS_INFO_VICTORY_SCREEN_TITLE", "#POPUP_STARS_INFO_VICTORY_SCREEN_TEXT",
    "#POPUP_GOLD_FISH_INFO_VICTORY_SCREEN_TITLE", "#POPUP_GOLD_FISH_INFO_VICTORY_SCREEN_TEXT",
    "#POPUP_GOLD_FISH_TITLE", "#POPUP_GOLD_FISH_TEXT", "#POPUP_STARS_TITLE", "#POPUP_STARS_TEXT",
    "#POPUP_WORLD_COMPLETED_TITLE", "#POPUP_WORLD_COMPLETED_MAIN_TEXT", "#POPUP_CONTINUE_GAME_TITLE",
    "#POPUP_CONTINUE_GAME_MAIN_TEXT", "#POPUP_GIVE_ME_LIFES_TITLE", "#POPUP_GIVE_ME_LIFES_MAIN_TEXT",
    "#POPUP_COMING_SOON_TITLE", "#POPUP_COMING_SOON_MAIN_TEXT", "#POPUP_RATE_US_TITTLE",
    "#POPUP_RATE_MAIN_TEXT", "#POPUP_RATE_US_REWARD_TO_YOU", "#POPUP_LOCALIZATION_TITLE",
    "#POPUP_LOCALIZATION_SELECTED", "#POPUP_LOCALIZATION_CURRENT_LANGUAGE", "#POPUP_LOCALIZATION_LOADING",
    "#POPUP_OFFER_SUPERWEAPON_RELEASE4_TITLE", "#POPUP_OFFER_SUPERWEAPON_TRANSFORM_TITLE",
    "#POPUP_OFFER_SUPERWEAPON_IMPLOSION_TITLE", "#POPUP_OFFER_SUPERWEAPON_ALL_TITLE",
    "#POPUP_OFFER_SKIN_POOP_TITLE", "#POPUP_OFFER_SKIN_CANDY_TITLE", "#POPUP_OFFER_SKIN_ALIEN_TITLE",
    "#POPUP_OFFER_SKIN_ALL_TITLE", "#POPUP_OFFER_SOLUTION_TITLE", "#POPUP_COUPON_INSERT_WARNING",
    "#POPUP_COUPON_INSERT_KEY", "#POPUP_COUPON_FAILD", "#POPUP_COUPON_SUCCESS", "#POPUP_NEWS_TITTLE",
    "#POPUP_GLOBAL_ACHIEVEMENTS_SPRINT_MEMORY_LIST_1_TITTLE",
    "#POPUP_GLOBAL_ACHIEVEMENTS_SPRINT_MEMORY_LIST_1_MAIN_TEXT",
    "#POPUP_GLOBAL_ACHIEVEMENTS_SPRINT_MEMORY_LIST_2_TITTLE",
    "#POPUP_GLOBAL_ACHIEVEMENTS_SPRINT_MEMORY_LIST_2_MAIN_TEXT",
    "#POPUP_GLOBAL_ACHIEVEMENTS_SPRINT_MEMORY_LIST_3_TITTLE",
    "#POPUP_GLOBAL_ACHIEVEMENTS_SPRINT_MEMORY_LIST_3_MAIN_TEXT",
    "#POPUP_GLOBAL_ACHIEVEMENTS_SPRINT_LOGIC_LIST_1_TITTLE",
    "#POPUP_GLOBAL_ACHIEVEMENTS_SPRINT_LOGIC_LIST_1_MAIN_TEXT",
    "#POPUP_GLOBAL_ACHIEVEMENTS_SPRINT_LOGIC_LIST_2_TITTLE",
    "#POPUP_GLOBAL_ACHIEVEMENTS_SPRINT_LOGIC_LIST_2_MAIN_TEXT",
    "#POPUP_GLOBAL_ACHIEVEMENTS_SPRINT_LOGIC_LIST_3_TITTLE",
    "#POPUP_GLOBAL_ACHIEVEMENTS_SPRINT_LOGIC_LIST_3_MAIN_TEXT",
    "#POPUP_GLOBAL_ACHIEVEMENTS_COUNT_MEMORY_1_TITTLE", "#POPUP_GLOBAL_ACHIEVEMENTS_COUNT_MEMORY_1_MAIN_TEXT",
    "#POPUP_GLOBAL_ACHIEVEMENTS_COUNT_MEMORY_2_TITTLE", "#POPUP_GLOBAL_ACHIEVEMENTS_COUNT_MEMORY_2_MAIN_TEXT",
    "#POPUP_GLOBAL_ACHIEVEMENTS_COUNT_MEMORY_3_TITTLE", "#POPUP_GLOBAL_ACHIEVEMENTS_COUNT_MEMORY_3_MAIN_TEXT",
    "#POPUP_GLOBAL_ACHIEVEMENTS_COUNT_LOGIC_1_TITTLE", "#POPUP_GLOBAL_ACHIEVEMENTS_COUNT_LOGIC_1_MAIN_TEXT",
    "#POPUP_GLOBAL_ACHIEVEMENTS_COUNT_LOGIC_2_TITTLE", "#POPUP_GLOBAL_ACHIEVEMENTS_COUNT_LOGIC_2_MAIN_TEXT",
    "#POPUP_GLOBAL_ACHIEVEMENTS_COUNT_LOGIC_3_TITTLE", "#POPUP_GLOBAL_ACHIEVEMENTS_COUNT_LOGIC_3_MAIN_TEXT",
    "POPUP_GLOBAL_ACHIEVEMNT_MEMORY_TITLE", "POPUP_GLOBAL_ACHIEVEMNT_LOGIC_TITLE",
    "#POPUP_GLOBAL_ACHIEVEMNT_SELECT", "#POPUP_GLOBAL_ACHIEVEMNT_LOCKED",
    "#POPUP_GLOBAL_ACHIEVEMNT_COMPLETE_PREVIOUS", "#POPUP_GLOBAL_ACHIEVEMENTS_SPRINT_DAY",
    "#POPUP_GLOBAL_ACHIEVEMENTS_SPRINT_TOTAL", "#POPUP_SHARE_SCREEN_LEVEL_PROGRESS_TITTLE",
    "#POPUP_SHARE_SCREEN_LEVEL_PROGRESS_MAIN_TEXT", "#POPUP_SHARE_SCREEN_LOADING_FAILED",
    "#POPUP_SHARE_SCREEN_LOADING_SUCCESS", "#POPUP_SHARE_SCREEN_LOADING_SHARING",
    "#POPUP_SHARE_SCREEN_LOADING_PREPARING", "#POP_UP_LEVEL_COMPLETED_LEVEL_NAME", "#TUTORIAL_TAP",
    "#TUTORIAL_SHOW_SOLUTION", "#TUTORIAL_TAP_ON_SOLUTION", "#TUTORIAL_NEW_SUPERWEAPON_UNLOCKED",
    "#TOP_CHANGE_NICK", "#TOP_ENTER_YOU_NICKNAME", "#TOP_NEED", "#TOP_YOU_ARE_OFFLINE", "#TOP_TOP_3",
    "#LEADERBOARD_MESSAGE", "#LEADERBOARD_YOUR_RANK", "#MENU_CHANGE_NICK", "#MENU_WORLD",
    "#MENU_WORLD_TUTORIAL", "#MENU_WORLD_LOCKED", "#MENU_WORLD_COMING_SOON", "#MENU_ABOUT_THANKS",
    "#MENU_ABOUT_ARENA", "#MENU_ABOUT_MAIN_TEXT", "#MENU_ABOUT_DEVELOPER_DIARY", "#WORLD_UNLOCK_TIME",
    "#WORLD_LOADING", "#WORLD_CONECT_TO_INTERNET", "#LOADING_TIP_0", "#LOADING_TIP_1", "#LOADING_TIP_2",
    "#LOADING_TIP_3", "#LOADING_TIP_4", "#LOADING_TIP_5", "#LOADING_TIP_6", "#LOADING_TIP_7",
    "#LOADING_TIP_8", "#LOADING_IMPROVE_MEMORY", "#OFFER_SALE", "#OFFER_TIME_LEFT", "#OFFER_TIME_LIMETED",
    "#COUPON_COMINICATION_SERVER", "#COUPON_CONECT_TO_INTERNET", "#GLOBAL_ACHIEVEMENTS_INFO_MEMORY_1",
    "#GLOBAL_ACHIEVEMENTS_INFO_MEMORY_2", "#GLOBAL_ACHIEVEMENTS_INFO_MEMORY_3",
    "#GLOBAL_ACHIEVEMENTS_INFO_MEMORY_LIST_1", "#GLOBAL_ACHIEVEMENTS_INFO_MEMORY_LIST_2",
    "#GLOBAL_ACHIEVEMENTS_INFO_MEMORY_LIST_3", "#GLOBAL_ACHIEVEMENTS_INFO_LOGIC_1",
    "#GLOBAL_ACHIEVEMENTS_INFO_LOGIC_2", "#GLOBAL_ACHIEVEMENTS_INFO_LOGIC_3",
    "#GLOBAL_ACHIEVEMENTS_INFO_LOGIC_LIST_1", "#GLOBAL_ACHIEVEMENTS_INFO_LOGIC_LIST_2",
    "#GLOBAL_ACHIEVEMENTS_INFO_LOGIC_LIST_3", "#GLOBAL_ACHIEVEMENTS_LOCK",
    "#GLOBAL_ACHIEVEMENTS_TITTLE_COMPLETED", "#GLOBAL_ACHIEVEMENTS", "#GLOBAL_ACHIEVEMENTS_COMPLETED",
    "#SHARE_SCREEN_MEMORY_1_TITTLE", "#SHARE_SCREEN_MEMORY_2_TITTLE", "#SHARE_SCREEN_MEMORY_3_TITTLE",
    "#SHARE_SCREEN_MEMORY_LIST_1_TITTLE", "#SHARE_SCREEN_MEMORY_LIST_2_TITTLE",
    "#SHARE_SCREEN_MEMORY_LIST_3_TITTLE", "#SHARE_SCREEN_LOGIC_1_TITTLE", "#SHARE_SCREEN_LOGIC_2_TITTLE",
    "#SHARE_SCREEN_LOGIC_3_TITTLE", "#SHARE_SCREEN_LOGIC_LIST_1_TITTLE", "#SHARE_SCREEN_LOGIC_LIST_2_TITTLE",
    "#SHARE_SCREEN_LOGIC_LIST_3_TITTLE", "#SHARE_SCREEN_LEVEL_PROGRESS_TITTLE", "#SHARE_SCREEN_BOTTOM_TITTLE",
    "#SHARE_BUTTON_LOCK", "#SHARE_SCREEN_CAPTION_TITTLE", "#SHARE_SCREEN_LEVEL_PROGRESS_DESCRIPTION_IOS",
    "#SHARE_SCREEN_LEVEL_PROGRESS_DESCRIPTION_AND",
};
// Kept apart from GAME_KEYS, whose size is checked by itself: 230 there, and 231 with this one.
const std::string GAME_COMPLETED = "#POPUP_GAME_COMLETED";
// Our own texts, for messages the game shows without a text of its own.
const std::set<std::string> OWN_KEYS = {"#INGAME_NO_GOLD_SUPERWEAPON", "#MENU_ABOUT_THANKS_NICK",
                                        "#POPUP_WORLD_LOCKED_TITLE", "#POPUP_WORLD_LOCKED_MAIN_TEXT"};

using Texts = std::map<std::string, std::string>;

// Composes a table's rows into a map sorted by key. The row order is lost and equal keys would
// fold into one, so a test that cares about the number of rows has to ask the table itself.
Texts textsOf(const LanguageTable& table) {
    Texts texts;
    for (const auto& row : table._rows()) texts[row.key] = LanguageTable::_compose(row, THRESHOLD);
    return texts;
}

const Texts& english() {
    // Built at the first call and kept until the program ends, so tests may hold pointers and
    // references into it. It is shared between the tests; one that needs a changed version must
    // copy it.
    static const Texts texts = textsOf(LanguageTable::_english());
    return texts;
}

// What is expected of one translated table. The name also appears in failure messages and serves
// as the key of the per-language maps below.
struct Block {
    const char* name;
    // A function rather than a table, so listing a block does not yet ask for its table.
    const LanguageTable& (*table)();
    // Must agree with gaps: the base has 231 + 4 = 235 rows, so Slovak with ten gaps has 225,
    // which is 221 + 4, and Russian with twelve has 223, which is 219 + 4. A new base key either
    // raises this count or joins the gaps.
    std::size_t rows;
    std::set<std::string> gaps;
};

// Keys that the three translated blocks leave out on purpose; for these the English text is shown.
// The comparison is exact, so translating one of them means taking it out of here and raising the
// row count.
const std::set<std::string> TEN_GAPS = {
    "#LNG_ENGLISH", "#LNG_SLOVAK", "#LNG_CZECH", "#LNG_RUSSIAN", "#POPUP_TITLE_NO_ADS_AVAIABLE",
    "#POPUP_MAIN_NO_ADS_AVAIABLE", "#MENU_WORLD_LOCKED", "#WORLD_UNLOCK_TIME", "#WORLD_LOADING",
    "#WORLD_CONECT_TO_INTERNET"};

// Takes its set by value, so TEN_GAPS itself stays at ten while the copy grows to twelve.
std::set<std::string> withArena(std::set<std::string> gaps) {
    gaps.insert({"#BUTTON_ARENA", "#MENU_ABOUT_ARENA"});
    return gaps;
}

// Row counts include each block's own "#POPUP_GAME_COMLETED" and our own texts.
const std::vector<Block>& blocks() {
    // Filled at the first call, which comes from inside a test, when OWN_KEYS and TEN_GAPS are
    // already initialised. Tests rely on the order sk, cs, ru when they index into it.
    static const std::vector<Block> all = {
        {"sk", &LanguageTable::_slovak, 221 + OWN_KEYS.size(), TEN_GAPS},
        {"cs", &LanguageTable::_czech, 221 + OWN_KEYS.size(), TEN_GAPS},
        {"ru", &LanguageTable::_russian, 219 + OWN_KEYS.size(), withArena(TEN_GAPS)},
    };
    return all;
}

// What a table built for the language shows: the block's text, else English.
Texts effective(const Texts& block) {
    // Starts from a copy of the English texts and lets the block overwrite its own keys. A Slovak
    // map thus has 235 entries, 225 of its own and ten in English, and at() finds each base key.
    Texts texts = english();
    for (const auto& [key, text] : block) texts[key] = text;
    return texts;
}

// Gives the distinct placeholders in sorted order, so a translation may reorder or repeat them:
// "{1} of {0}, {0}" and "{0} {1}" both give {0}, {1}.
std::vector<std::string> placeholders(const std::string& text) {
    std::vector<std::string> found;
    static const std::regex pattern("\\{[0-9]+\\}");
    for (std::sregex_iterator it(text.begin(), text.end(), pattern), end; it != end; ++it) found.push_back(it->str());
    // unique removes equal neighbours alone, so the sort has to come first.
    std::sort(found.begin(), found.end());
    found.erase(std::unique(found.begin(), found.end()), found.end());
    return found;
}

// Unlike placeholders, this keeps the order and the repeats, so comparing two results compares the
// whole sequence of tags. Attributes are part of a tag, so a different colour is a difference too.
std::vector<std::string> tags(const std::string& text) {
    std::vector<std::string> found;
    static const std::regex pattern("<[^>]*>");
    for (std::sregex_iterator it(text.begin(), text.end(), pattern), end; it != end; ++it) found.push_back(it->str());
    return found;
}

// Code points of UTF-8 text; -1 for a broken sequence.
std::vector<char32_t> codePoints(const std::string& text) {
    std::vector<char32_t> points;
    for (std::size_t i = 0; i < text.size();) {
        const auto byte = static_cast<unsigned char>(text[i]);
        // The number of bytes that follow the lead byte, read from its top bits: 0xxxxxxx has
        // none, 110xxxxx one, 1110xxxx two and 11110xxx three. Any other byte, such as a
        // continuation byte in the lead position, gives -1.
        const int extra = byte < 0x80 ? 0 : (byte >> 5) == 0x6 ? 1 : (byte >> 4) == 0xE ? 2 : (byte >> 3) == 0x1E ? 3 : -1;
        // The second condition catches a sequence cut off by the end of the text: a lone 0xC4 at i
        // = 0 wants one more byte, and 0 + 1 >= 1. The extra < 0 test must stand first, since the
        // cast would turn -1 into a huge number.
        if (extra < 0 || i + static_cast<std::size_t>(extra) >= text.size()) {
            // Becomes 0xFFFFFFFF, which is in none of the accepted letter ranges, so a broken text
            // fails the letter test. Decoding stops here because the start of the next character
            // is unknown.
            points.push_back(static_cast<char32_t>(-1));
            return points;
        }
        // The mask keeps the payload of the lead byte: 0x1F, 0x0F or 0x07 for one, two or three
        // further bytes. For "č", the bytes C4 8D, the lead gives 4, and 4 << 6 | 0x0D is 0x10D.
        char32_t point = extra == 0 ? byte : byte & (0x3F >> extra);
        for (int k = 1; k <= extra; ++k) point = (point << 6) | (static_cast<unsigned char>(text[i + k]) & 0x3F);
        points.push_back(point);
        i += static_cast<std::size_t>(extra) + 1;
    }
    return points;
}

// U+0410 to U+044F runs from А to я without Ё and ё, which lie outside that block at U+0401 and
// U+0451 and are therefore named singly.
bool isCyrillic(char32_t c) { return (c >= 0x410 && c <= 0x44F) || c == 0x401 || c == 0x451; }

bool isLatinLetter(char32_t c) {
    // A UTF-32 string holds one element for each letter, so find compares whole code points and
    // not bytes. The list is exact: capital Ů and Ý, for example, are not in it, and a text that
    // uses them fails the letter test.
    static const std::u32string letters = U"ÁÄÉÍÓÚáäéíóôúýČčĎďĚěĽľŇňŘřŠšŤťůŽž";
    return letters.find(c) != std::u32string::npos;
}

}  // namespace

TEST(LanguageTables, TheBaseHoldsEveryKeyOfTheGameAndNoOther) {
    std::set<std::string> expected(GAME_KEYS.begin(), GAME_KEYS.end());
    // The set folds repeated keys, so a key entered twice in GAME_KEYS lowers this number. Adding
    // a key to the list means raising it, and the 231 below as well.
    ASSERT_EQ(expected.size(), 230u);
    expected.insert(GAME_COMPLETED);
    expected.insert(OWN_KEYS.begin(), OWN_KEYS.end());
    std::set<std::string> actual;
    for (const auto& [key, text] : english()) actual.insert(key);
    // Equal sets rule out both a key the base lacks and a key nobody listed.
    EXPECT_EQ(actual, expected);
    EXPECT_EQ(LanguageTable::_english()._rows().size(), 231u + OWN_KEYS.size());  // parsing refuses a key twice
}

TEST(LanguageTables, KeysAreHashAndCapitalWordsSaveTheTwoColumnTitles) {
    // A hash, then words of capitals and digits joined by single underscores: "#LOADING_TIP_0"
    // fits, while "#A_" and "#A__B" do not.
    const std::regex form("#[A-Z0-9]+(_[A-Z0-9]+)*");
    for (const auto& [key, text] : english()) {
        // These two are looked up without a hash, as GAME_KEYS has them; adding one would change
        // the key.
        if (key == "POPUP_GLOBAL_ACHIEVEMNT_MEMORY_TITLE" || key == "POPUP_GLOBAL_ACHIEVEMNT_LOGIC_TITLE") continue;
        EXPECT_TRUE(std::regex_match(key, form)) << key;
    }
}

TEST(LanguageTables, EachBlockLacksExactlyItsGapsAndHoldsOnlyBaseKeys) {
    for (const Block& block : blocks()) {
        const Texts texts = textsOf(block.table());
        EXPECT_EQ(texts.size(), block.rows) << block.name;
        std::set<std::string> missing;
        // Walks the English keys to find what the block lacks; the loop below goes the other way
        // and catches a mistyped key, which would otherwise never replace an English text.
        for (const auto& [key, text] : english())
            if (!texts.count(key)) missing.insert(key);
        // Equality and not inclusion: a gap that has been translated fails just like a translation
        // that got lost.
        EXPECT_EQ(missing, block.gaps) << block.name;
        for (const auto& [key, text] : texts) EXPECT_TRUE(english().count(key)) << block.name << " " << key;
    }
}

TEST(LanguageTables, PlaceholdersMatchEnglishSaveTheDailyBonusButton) {
    // Counts the texts that contain the placeholder, not its occurrences; a text with {0} twice
    // counts once.
    auto count = [](const Texts& texts, const char* placeholder) {
        return std::count_if(texts.begin(), texts.end(),
                             [&](const auto& row) { return row.second.find(placeholder) != std::string::npos; });
    };
    // The blocks have 19 against these 20 because their daily bonus button has no amount. With the
    // other shared rows matching English, that also means that no row left out of a block contains
    // {0}.
    EXPECT_EQ(count(english(), "{0}"), 20);
    EXPECT_EQ(count(english(), "{1}"), 6);
    EXPECT_EQ(english().at("#BUTTON_COLLECT_DAILYBONUS"), "{0} DOUBLE");
    for (const Block& block : blocks()) {
        const Texts texts = textsOf(block.table());
        EXPECT_EQ(count(texts, "{0}"), 19) << block.name;
        EXPECT_EQ(count(texts, "{1}"), 6) << block.name;
        for (const auto& [key, text] : texts) {
            // The one row where a translation may differ: the English "{0} DOUBLE" takes an
            // amount, while the other languages must have no placeholder at all.
            if (key == "#BUTTON_COLLECT_DAILYBONUS")
                EXPECT_TRUE(placeholders(text).empty()) << block.name;  // a plain word, no amount
            else
                EXPECT_EQ(placeholders(text), placeholders(english().at(key))) << block.name << " " << key;
        }
    }
    // Numbers above 1 are refused in English, and the comparison above carries that over to the
    // translations.
    for (const auto& [key, text] : english())
        for (const std::string& p : placeholders(text)) EXPECT_TRUE(p == "{0}" || p == "{1}") << key;
}

TEST(LanguageTables, MarkupIsTheSameInEveryLanguageSaveThreeRows) {
    for (const Block& block : blocks()) {
        const Texts texts = textsOf(block.table());
        for (const auto& [key, text] : texts) {
            // at() throws for a key the base does not have, so a stray key in a block fails this
            // test too.
            const std::vector<std::string> base = tags(english().at(key)), own = tags(text);
            if (key == "#MENU_ABOUT_MAIN_TEXT") {
                EXPECT_TRUE(base.empty());
                // The contact line and its break, only with an address.
                const std::vector<std::string> line =
                    LanguageTexts::CONTACT_EMAIL.empty() ? std::vector<std::string>{} : std::vector<std::string>{"<br/>"};
                EXPECT_EQ(own, line) << block.name;
            } else if (key == "#MENU_WORLD_COMING_SOON") {
                // English breaks the phrase over two lines with a single tag; the translations are
                // one word and need no break.
                EXPECT_EQ(base, std::vector<std::string>{"<br/>"});
                EXPECT_TRUE(own.empty()) << block.name;
                EXPECT_EQ(text.find(' '), std::string::npos) << block.name;  // one plain word
            } else if (key == "#VERSION_INFO_MAIN_TEXT") {
                // English has markup in this row and the translations have none. The row is left
                // out of the equality below in both directions, so markup added to a translation
                // fails here.
                EXPECT_FALSE(base.empty());
                EXPECT_TRUE(own.empty()) << block.name;
            } else {
                // Same tags, same order, same attribute values. Changing a colour or size in one
                // language therefore means changing it in all four.
                EXPECT_EQ(own, base) << block.name << " " << key;
            }
        }
    }
}

TEST(LanguageTables, MarkupUsesOnlyTheFormsTheTextFieldScales) {
    // Colour comes before size, values stand in single quotes and the break is written "<br/>"; a
    // swapped order, double quotes or "<br>" do not match.
    const std::regex element("<font( color='#[0-9A-Fa-f]{6}')?( size='[0-9]+')?>|</font>|<br/>");
    // Compared letter for letter, so "#FF532b" is accepted in this mixed case and "#ff532b" is
    // not.
    const std::set<std::string> colours = {"#ffffff", "#b5fe01", "#FF532b", "#FFFF00", "#FFD738"};
    const std::set<std::string> sizes = {"18", "24", "34"};
    std::vector<const Texts*> all = {&english()};
    std::vector<Texts> own;
    // The loop finishes filling own before the next one takes addresses in it: push_back may move
    // the elements, and pointers taken earlier would dangle.
    for (const Block& block : blocks()) own.push_back(textsOf(block.table()));
    for (const Texts& texts : own) all.push_back(&texts);
    for (const Texts* texts : all) {
        for (const auto& [key, text] : *texts) {
            int open = 0;
            for (const std::string& tag : tags(text)) {
                EXPECT_TRUE(std::regex_match(tag, element)) << key << ": " << tag;
                // Both attributes are optional in the pattern, so a bare "<font>" would match it;
                // this line refuses that form.
                EXPECT_NE(tag, "<font>") << key;
                std::smatch m;
                // m[1] is the value between the quotes. A tag without a colour skips this check,
                // as one without a size skips the next.
                if (std::regex_search(tag, m, std::regex("color='([^']*)'"))) {
                    EXPECT_TRUE(colours.count(m[1])) << key;
                }
                if (std::regex_search(tag, m, std::regex("size='([^']*)'"))) {
                    EXPECT_TRUE(sizes.count(m[1])) << key;
                }
                // Follows the nesting depth: an opening tag adds one, a closing tag takes one away
                // and "<br/>" leaves it alone. An element inside another, as in the sprint texts,
                // goes 1, 2, 1, 0.
                open += tag.rfind("<font", 0) == 0 ? 1 : tag == "</font>" ? -1 : 0;
                // Checked after each tag, because a "</font>" that comes before its opening tag
                // could still add up to 0 at the end.
                EXPECT_GE(open, 0) << key;
            }
            // The leaderboard banner closes the element that "#TOP_NEED" leaves open.
            EXPECT_EQ(open, key == "#TOP_NEED" ? 1 : 0) << key << ": " << text;
        }
    }
}

TEST(LanguageTables, LettersStayWithinWhatTheFontsDraw) {
    // Printable ASCII, U+0020 to U+007E, is accepted in each language, and the flags add Cyrillic
    // or accented Latin. Line breaks, tabs, curly quotes, long dashes and the one-character
    // ellipsis are therefore refused everywhere.
    auto check = [](const Texts& texts, const char* name, bool cyrillicAllowed, bool latinLettersAllowed) {
        for (const auto& [key, text] : texts) {
            for (char32_t c : codePoints(text)) {
                const bool ok = (c >= 0x20 && c < 0x7F) || (cyrillicAllowed && isCyrillic(c)) ||
                                (latinLettersAllowed && isLatinLetter(c));
                // The cast makes the stream print the code point as a hex number; a broken
                // sequence shows as U+ffffffff.
                EXPECT_TRUE(ok) << name << " " << key << ": U+" << std::hex << static_cast<std::uint32_t>(c);
            }
        }
    };
    // A copy, since english() is shared. The three erased names are written in their own languages
    // and would fail the plain ASCII check; "#LNG_ENGLISH" passes and stays.
    Texts base = english();
    for (const char* name : {"#LNG_SLOVAK", "#LNG_CZECH", "#LNG_RUSSIAN"}) base.erase(name);
    check(base, "en", false, false);
    // The blocks are checked without the English fallback. With it, the Slovak texts would contain
    // the Russian language name and fail for its Cyrillic letters.
    check(textsOf(LanguageTable::_slovak()), "sk", false, true);
    check(textsOf(LanguageTable::_czech()), "cs", false, true);
    // Accented Latin is off for Russian, while plain Latin letters pass as ASCII, so this check
    // does not tell a Latin "P" from a Cyrillic one.
    check(textsOf(LanguageTable::_russian()), "ru", true, false);
}

TEST(LanguageTables, LanguageNamesStandInTheBaseInTheirOwnLanguage) {
    EXPECT_EQ(english().at("#LNG_ENGLISH"), "English");
    EXPECT_EQ(english().at("#LNG_SLOVAK"), "Slovenčina");
    EXPECT_EQ(english().at("#LNG_CZECH"), "Čeština");
    // A Latin capital P, then Cyrillic.
    EXPECT_EQ(english().at("#LNG_RUSSIAN"), "P\u0443\u0441\u0441\u043a\u0438\u0439");
    // Pairs a block with its name by position, so it follows the order in blocks(). The pointers
    // stay valid because that list is static.
    const std::vector<std::pair<const Block*, const char*>> current = {
        {&blocks()[0], "Slovenský jazyk"}, {&blocks()[1], "Český jazyk"}, {&blocks()[2], "русский"}};
    // Unlike the "#LNG_" names, which stand in the base alone, this row is translated: each block
    // names its own language, and the block's own text is read so that a fallback to "English"
    // cannot hide a lost row.
    EXPECT_EQ(english().at("#POPUP_LOCALIZATION_CURRENT_LANGUAGE"), "English");
    for (const auto& [block, name] : current)
        EXPECT_EQ(textsOf(block->table()).at("#POPUP_LOCALIZATION_CURRENT_LANGUAGE"), name) << block->name;
}

TEST(LanguageTables, EmptyAndBlankRowsInEveryLanguage) {
    std::vector<Texts> all = {english()};
    // The fallback is applied here, so the test sees the texts as they are shown, gaps included.
    for (const Block& block : blocks()) all.push_back(effective(textsOf(block.table())));
    for (const Texts& texts : all) {
        for (const char* key : {"#BUTTON_EMPTY", "#BUTTON_LANGUAGE", "#SHARE_SCREEN_LEVEL_PROGRESS_DESCRIPTION_IOS",
                                "#SHARE_SCREEN_LEVEL_PROGRESS_DESCRIPTION_AND"})
            EXPECT_EQ(texts.at(key), "") << key;
        // Two spaces, blank to the eye but not empty, so the loop below passes over it.
        EXPECT_EQ(texts.at("#POPUP_VERIFY_BUY_SKIN_TITLE"), "  ");
        for (const auto& [key, text] : texts) {
            // The reverse of the check above: a text may be empty in those four rows and nowhere
            // else, which catches a translation left as "".
            if (text.empty()) {
                // rfind with position 0 matches at the start of the key or not at all, so the
                // third condition is a prefix test covering the IOS and AND rows.
                EXPECT_TRUE(key == "#BUTTON_EMPTY" || key == "#BUTTON_LANGUAGE" ||
                            key.rfind("#SHARE_SCREEN_LEVEL_PROGRESS_DESCRIPTION_", 0) == 0)
                    << key;
            }
        }
    }
}

TEST(LanguageTables, RowsThatCallersExtendEndInTheirSeparator) {
    // Callers put a number, name or time straight behind these texts, so the separating space
    // belongs to the text and is easily lost in editing.
    const std::vector<std::string> spaced = {"#MENU_WORLD", "#POP_UP_LEVEL_COMPLETED_LEVEL_NAME",
                                             "#LEADERBOARD_YOUR_RANK", "#OFFER_TIME_LEFT", "#OFFER_SALE"};
    // The sale row ends differently by language: English "Sale -" ends in the minus sign itself,
    // as does Russian, while Slovak and Czech end in a space. Keys are the block names; a new
    // language needs an entry here, or at() throws.
    const std::map<std::string, char> saleEnd = {{"en", '-'}, {"sk", ' '}, {"cs", ' '}, {"ru", '-'}};
    std::map<std::string, Texts> all = {{"en", english()}};
    for (const Block& block : blocks()) all[block.name] = effective(textsOf(block.table()));
    for (const auto& [name, texts] : all) {
        for (const std::string& key : spaced) {
            // Stops the test before back() is called on an empty string, which is undefined.
            ASSERT_FALSE(texts.at(key).empty());
            EXPECT_EQ(texts.at(key).back(), ' ') << name << " " << key;
            // Exactly one space: "Level: " without its last character ends in ':', whereas a
            // second space would still be there after the cut.
            EXPECT_NE(texts.at(key).substr(0, texts.at(key).size() - 1).back(), ' ') << name << " " << key;
        }
        EXPECT_EQ(texts.at("#SHOP_SALES").back(), saleEnd.at(name)) << name;
    }
}

// Whatever unlocks at 30 completed levels says so in one wording per
// language: the trainings' button and window and the leaderboard's banner.
TEST(LanguageTables, EveryLockTextOfALanguageUsesOneWording) {
    // The words end in a space, so that "{0}" or "30" can be put directly behind them.
    const struct {
        const char* name;
        Texts texts;
        std::string words;
    } languages[] = {{"en", english(), "Unlocks at level "},
                     {"sk", effective(textsOf(LanguageTable::_slovak())), "Odomkne sa na úrovni "},
                     {"cs", effective(textsOf(LanguageTable::_czech())), "Odemkne se na úrovni "},
                     {"ru", effective(textsOf(LanguageTable::_russian())), "Откроется на уровне "}};
    for (const auto& language : languages) {
        // These two rows keep {0} for the caller to fill in, and they must be the wording and
        // nothing else.
        for (const char* key : {"#GLOBAL_ACHIEVEMENTS_LOCK", "#POPUP_GLOBAL_ACHIEVEMNT_LOCKED"})
            EXPECT_EQ(language.texts.at(key), language.words + "{0}") << language.name << " " << key;
        // In the banner the number is already in place, since composing writes the threshold of 30
        // into the text; the wording is therefore searched for inside the longer text.
        EXPECT_NE(language.texts.at("#TOP_NEED").find(language.words + "30"), std::string::npos) << language.name;
    }
}

TEST(LanguageTables, TheLeaderboardThresholdStandsBetweenHeadAndTail) {
    struct Frame {
        // Points at the maps declared just below or at the static English one; those locals must
        // be declared before the frames and outlive them.
        const Texts* texts;
        std::string head, tail;
    };
    // Taken without the English fallback, so a block that lost its "#TOP_NEED" makes at() throw
    // and does not pass with the English text.
    const Texts sk = textsOf(LanguageTable::_slovak()), cs = textsOf(LanguageTable::_czech()),
                ru = textsOf(LanguageTable::_russian());
    const std::vector<Frame> frames = {
        {&english(), "<font size='24'>Unlocks at level ", "</font><br/> <font color='#b5fe01' size='34'>Progress: "},
        {&sk, "<font size='24'>Odomkne sa na úrovni ", "</font><br/> <font color='#b5fe01' size='34'>Dokončené: "},
        {&cs, "<font size='24'>Odemkne se na úrovni ", "</font><br/> <font color='#b5fe01' size='34'>Dokončeno: "},
        {&ru, "<font size='24'>Откроется на уровне ", "</font><br/> <font color='#b5fe01' size='34'>"},
    };
    for (const Frame& frame : frames) {
        const std::string& text = frame.texts->at("#TOP_NEED");
        // Finds the first "30". The heads contain a "24" but no "30", so this is the composed
        // threshold.
        const std::size_t at = text.find("30");
        // Has to stop the test: with npos, at + 2 below would wrap round to 1 and the search would
        // start near the beginning.
        ASSERT_NE(at, std::string::npos) << text;
        EXPECT_EQ(text.substr(0, frame.head.size()), frame.head) << text;
        // Searching from at + 2, just past the two digits, keeps the tail from matching in front
        // of the number.
        EXPECT_NE(text.find(frame.tail, at + 2), std::string::npos) << text;
        // Every language ends inside the open lime element of size 34, after its label.
        const std::string lime = "<font color='#b5fe01' size='34'>";
        // The last "<font" has to be the lime element; one opened after it would change the look
        // of whatever the caller appends.
        const std::size_t lastFont = text.rfind("<font");
        EXPECT_EQ(text.substr(lastFont, lime.size()), lime);
        // The lime tag is 32 characters long, so this asks for at least two more behind it: a
        // label and the closing space checked next.
        EXPECT_GT(text.size(), lastFont + lime.size() + 1);  // its label
        EXPECT_EQ(text.back(), ' ');
        // The element must stay open to the end, so that the progress value added by the caller is
        // drawn in the same colour and size.
        EXPECT_EQ(text.find("</font>", lastFont), std::string::npos);
    }
    // The number is read when a table is built, not written into the text.
    for (const auto& row : LanguageTable::_english()._rows()) {
        if (row.key == "#TOP_NEED") {
            // Composes the already parsed row a second time with 45 in place of 30; were the
            // number fixed at parsing, the text would still say 30.
            EXPECT_NE(LanguageTable::_compose(row, 45).find("level 45</font>"), std::string::npos);
        }
    }
}

TEST(LanguageTables, TheTaskRowsOfOneTrainingFamilyAreOneText) {
    std::vector<Texts> all = {english()};
    // The blocks' own texts, without the fallback, so each language has to hold these rows itself.
    for (const Block& block : blocks()) all.push_back(textsOf(block.table()));
    const std::vector<std::string> families = {"COUNT_MEMORY_", "COUNT_LOGIC_", "SPRINT_MEMORY_LIST_", "SPRINT_LOGIC_LIST_"};
    for (const Texts& texts : all) {
        for (const std::string& family : families) {
            // Builds keys such as "#POPUP_GLOBAL_ACHIEVEMENTS_COUNT_MEMORY_1_MAIN_TEXT". Rows 2
            // and 3 are compared with row 1, so rewording one level means rewording its whole
            // family.
            const std::string first = "#POPUP_GLOBAL_ACHIEVEMENTS_" + family + "1_MAIN_TEXT";
            for (const char* n : {"2", "3"})
                EXPECT_EQ(texts.at("#POPUP_GLOBAL_ACHIEVEMENTS_" + family + n + "_MAIN_TEXT"), texts.at(first)) << family;
        }
    }
}

// With an address set, the Slovak, Czech and Russian about text invites
// ideas to it; without one (as the game ships) it is the version alone.
TEST(LanguageTables, TheAboutTextNamesTheContactAddressOnlyWhenOneIsSet) {
    // Parses a language's source with a chosen address, because the compiled-in tables give no
    // choice of one. The lambda returns the text by value; the map it comes from is gone when the
    // call ends.
    const auto about = [](std::string_view source, std::string_view address) {
        return textsOf(LanguageTable::_parse("about", source, address)).at("#MENU_ABOUT_MAIN_TEXT");
    };
    const std::string address = "ideas@studio.example";
    // The English text has no contact line, so an address makes no difference to it.
    EXPECT_EQ(about(LanguageTexts::ENGLISH, address), "version {0}");
    // Slovak and Czech give the name different endings, so a line pasted from one block into the
    // other fails.
    EXPECT_NE(about(LanguageTexts::SLOVAK, address).find("MORVU"), std::string::npos);
    EXPECT_NE(about(LanguageTexts::CZECH, address).find("MORVY"), std::string::npos);
    const struct {
        std::string_view source;
        std::string version;
    } languages[] = {{LanguageTexts::SLOVAK, "verzia {0}"}, {LanguageTexts::CZECH, "verze {0}"},
                     {LanguageTexts::RUSSIAN, "версия {0}"}};
    for (const auto& language : languages) {
        // The contact line comes first and the version last: the text must end in the address, a
        // break and the version. What stands before the address is left to each language.
        const std::string with = about(language.source, address), ending = address + "<br/>" + language.version;
        // Sizes are unsigned, so a text shorter than its ending would make the subtraction below
        // wrap; the test stops here first.
        ASSERT_GE(with.size(), ending.size());
        EXPECT_EQ(with.substr(with.size() - ending.size()), ending);
        EXPECT_EQ(about(language.source, ""), language.version) << "no address: no contact line";
    }
}

TEST(LanguageTables, LoadingTipsNameTheVillainAndDrawOutTheName) {
    const Texts sk = textsOf(LanguageTable::_slovak()), cs = textsOf(LanguageTable::_czech()),
                ru = textsOf(LanguageTable::_russian());
    EXPECT_NE(english().at("#LOADING_TIP_1").find("Gorvandril"), std::string::npos);
    EXPECT_NE(ru.at("#LOADING_TIP_1").find("Горвандрил"), std::string::npos);
    // Slovak and Czech decline the villain's name, so it is searched for by its uninflected stem.
    for (const Texts* texts : {&sk, &cs}) {
        for (const char* tip : {"#LOADING_TIP_1", "#LOADING_TIP_5"}) {
            const std::string& text = texts->at(tip);
            const std::size_t at = text.find("Gorvandril");
            ASSERT_NE(at, std::string::npos) << text;
            // The name has ten letters, so the eleventh character shows what follows it. A case
            // ending puts a letter there; a space means that the bare form was used.
            EXPECT_NE(text.substr(at, 11), "Gorvandril ") << text;  // inflected
        }
        EXPECT_TRUE(std::regex_match(texts->at("#LOADING_TIP_6"), std::regex("MORVII{3,}!?"))) << texts->at("#LOADING_TIP_6");
    }
}

// Texts fixed word for word; nullptr where the language's wording is free.
TEST(LanguageTables, FixedTextsStandAsWritten) {
    // The language fields default to null, so a row with just a key and one text fixes the English
    // wording alone. The order is en, sk, cs, ru; to fix the Russian text, the two before it must
    // be given, as nullptr if they are free.
    struct Fixed {
        const char* key;
        const char* en;
        const char* sk = nullptr;
        const char* cs = nullptr;
        const char* ru = nullptr;
    };
    // Used for a level 1 row in the table below; the other two levels follow from the test that
    // holds a family to one text.
    const char* memory = "<font color='#ffffff'>Collect </font><font color='#b5fe01'>{0}</font><font color='#ffffff'> goldfish.</font>";
    // The element around {1} lies inside the white one, so the depth runs 1, 0, 1, 0, 1, 2, 1, 0.
    // Closing the white element before it would change the tag sequence, which the translations
    // share.
    const char* memorySprint =
        "<font color='#ffffff'>Collect </font><font color='#b5fe01'>{0}</font><font color='#ffffff'> goldfish during "
        "<font color='#b5fe01'>{1}</font> days.</font>";
    const char* logic =
        "<font color='#ffffff'>Complete </font><font color='#b5fe01'>{0}</font><font color='#ffffff'> levels in one "
        "attempt (<font color='#b5fe01'>without restart</font>).</font>";
    const char* logicSprint =
        "<font color='#ffffff'>Complete </font><font color='#b5fe01'>{0}</font><font color='#ffffff'> levels in one "
        "attempt (<font color='#b5fe01'>without restart</font>) during <font color='#b5fe01'>{1}</font> days.</font>";
    // A row may repeat the English text for the other languages. For "#WORLD_LOADING" and other
    // gaps this fixes the fallback, so a later translation fails here as well as in the gap test.
    const std::vector<Fixed> fixed = {
        {"#BUTTON_COLLECT_DAILYBONUS", "{0} DOUBLE"},
        {"#MENU_ABOUT_MAIN_TEXT", "version {0}"},
        {"#GLOBAL_ACHIEVEMENTS_LOCK", "Unlocks at level {0}"},
        {"#POPUP_GLOBAL_ACHIEVEMNT_LOCKED", "Unlocks at level {0}"},
        {"#SHARE_SCREEN_LEVEL_PROGRESS_TITTLE", "Great! <font color='#FFD738'>Level {0}</font> completed!"},
        {"#POPUP_SHARE_SCREEN_LEVEL_PROGRESS_MAIN_TEXT", "Level {0} completed!"},
        {"#MENU_WORLD", "World "},
        {"#MENU_WORLD_TUTORIAL", "Training"},
        {"#MENU_WORLD_LOCKED", "Locked", "Locked", "Locked", "Locked"},
        {"#POP_UP_LEVEL_COMPLETED_LEVEL_NAME", "Level: "},
        {"#COMPLETED", "Progress", "Hotovo"},
        {"#LEADERBOARD_YOUR_RANK", "You have rank "},
        {"#GLOBAL_ACHIEVEMENTS", "Achievement"},
        {"#GLOBAL_ACHIEVEMENTS_TITTLE_COMPLETED", "completed!"},
        {"#POPUP_RATE_US_REWARD_TO_YOU", "Reward to you"},
        {"#MENU_ABOUT_THANKS", "You can watch story video"},
        {"#MENU_ABOUT_ARENA",
         "We are preparing new levels, boss fights for you, please stay tuned. Sorry for complications in Worlds "
         "progress. Thanks you for support.",
         nullptr, nullptr,
         "We are preparing new levels, boss fights for you, please stay tuned. Sorry for complications in Worlds "
         "progress. Thanks you for support."},
        {"#OFFER_TIME_LEFT", "in: "},
        {"#OFFER_SALE", "left: "},
        {"#SHOP_SALES", "Sale -"},
        {"#POPUP_GLOBAL_ACHIEVEMENTS_SPRINT_DAY", "day"},
        {"#POPUP_GLOBAL_ACHIEVEMENTS_SPRINT_TOTAL", "progress"},
        {"#POPUP_GLOBAL_ACHIEVEMENTS_COUNT_MEMORY_1_TITTLE", "Bronze brain"},
        {"#POPUP_GLOBAL_ACHIEVEMENTS_COUNT_MEMORY_2_TITTLE", "Silver brain"},
        {"#POPUP_GLOBAL_ACHIEVEMENTS_COUNT_MEMORY_3_TITTLE", "Golden brain"},
        {"#POPUP_GLOBAL_ACHIEVEMENTS_SPRINT_MEMORY_LIST_1_TITTLE", "Bronze certificate"},
        {"#POPUP_GLOBAL_ACHIEVEMENTS_SPRINT_MEMORY_LIST_2_TITTLE", "Silver certificate"},
        {"#POPUP_GLOBAL_ACHIEVEMENTS_SPRINT_MEMORY_LIST_3_TITTLE", "Gold Certificate"},
        {"#POPUP_GLOBAL_ACHIEVEMENTS_COUNT_LOGIC_1_TITTLE", "Strategist"},
        {"#POPUP_GLOBAL_ACHIEVEMENTS_COUNT_LOGIC_2_TITTLE", "Master strategist"},
        {"#POPUP_GLOBAL_ACHIEVEMENTS_COUNT_LOGIC_3_TITTLE", "Grand master strategist"},
        {"#POPUP_GLOBAL_ACHIEVEMENTS_SPRINT_LOGIC_LIST_1_TITTLE", "Certificate strategist"},
        {"#POPUP_GLOBAL_ACHIEVEMENTS_SPRINT_LOGIC_LIST_2_TITTLE", "Master strategist"},
        {"#POPUP_GLOBAL_ACHIEVEMENTS_SPRINT_LOGIC_LIST_3_TITTLE", "Grand master"},
        {"#POPUP_GLOBAL_ACHIEVEMENTS_COUNT_MEMORY_1_MAIN_TEXT", memory},
        {"#POPUP_GLOBAL_ACHIEVEMENTS_COUNT_LOGIC_1_MAIN_TEXT", logic},
        {"#POPUP_GLOBAL_ACHIEVEMENTS_SPRINT_MEMORY_LIST_1_MAIN_TEXT", memorySprint},
        {"#POPUP_GLOBAL_ACHIEVEMENTS_SPRINT_LOGIC_LIST_1_MAIN_TEXT", logicSprint},
        {"#GLOBAL_ACHIEVEMENTS_INFO_MEMORY_1", "<font color='#ffffff'>Bronze brain </font>- this task improves memory"},
        {"#GLOBAL_ACHIEVEMENTS_INFO_MEMORY_LIST_3", "<font color='#ffffff'>Gold Certificate </font>- this task improves memory"},
        {"#GLOBAL_ACHIEVEMENTS_INFO_LOGIC_3",
         "<font color='#ffffff'>Grand master strategist </font>- this task improves logical thinking"},
        {"#GLOBAL_ACHIEVEMENTS_INFO_LOGIC_LIST_1",
         "<font color='#ffffff'>Certificate strategist </font>- this task improves logical thinking"},
        {"#GLOBAL_ACHIEVEMENTS_INFO_LOGIC_LIST_2",
         "<font color='#ffffff'>Certificate master strategist </font>- this task improves logical thinking"},
        {"#GLOBAL_ACHIEVEMENTS_INFO_LOGIC_LIST_3",
         "<font color='#ffffff'>Certificate grand master strategist </font>- this task improves logical thinking"},
        {"POPUP_GLOBAL_ACHIEVEMNT_MEMORY_TITLE", "IMPROVES MEMORY"},
        {"POPUP_GLOBAL_ACHIEVEMNT_LOGIC_TITLE", "IMPROVES LOGIC"},
        {"#SHOP_SKIN_FISH", "DEFAULT"},
        {"#SHOP_SKIN_SHAPE", "DOTS"},
        {"#SHOP_SKIN_ALIEN", "ALIENS"},
        {"#SHOP_SKIN_POOP", "POOPS"},
        {"#SHOP_MOST_POPULAR", "POPULAR!"},
        {"#SHOP_SKIN_CANDY", "SWEETS"},
        {"#BUTTON_CAMPAIGN", "CAMPAIGN"},
        {"#BUTTON_LEADERBOARD", "LEADERBOARD"},
        {"#BUTTON_EXTRA", "EXTRA"},
        {"#BUTTON_SKINS", "SKINS"},
        {"#BUTTON_SHOP", "SHOP"},
        {"#SHOP_NEW", "new"},
        {"#BUTTON_CREDITS", "CREDITS"},
        {"#BUTTON_PLAY_VIDEO", "PLAY STORY"},
        {"#BUTTON_OK", "OK"},
        {"#BUTTON_YES", "YES"},
        {"#BUTTON_NO", "NO"},
        {"#BUTTON_BACK", "BACK"},
        {"#BUTTON_CONTINUE", "CONTINUE"},
        {"#BUTTON_COLLECT", "TAKE"},
        {"#BUTTON_UNLOCK", "UNLOCK"},
        {"#BUTTON_ARENA", "New Levels", nullptr, nullptr, "New Levels"},
        {"#BUTTON_SKIP_VIDEO", "Skip"},
        {"#BUTTON_APPLY", "Apply"},
        {"#BUTTON_RATE_US", "Rate us"},
        {"#BUTTON_LATER", "Later"},
        {"#BUTTON_NEVER", "Never"},
        {"#POPUP_COUPON_INSERT_KEY", "Insert key of coupon"},
        {"#POPUP_COUPON_INSERT_WARNING", "No key inserted"},
        {"#POPUP_COUPON_FAILD", "invalid key"},
        {"#POPUP_COUPON_SUCCESS", "Coupon activated"},
        {"#INGAME_COMBO_1", "Great!"},
        {"#INGAME_COMBO_2", "Morvistic!"},
        {"#INGAME_COMBO_3", "Like a boss!"},
        {"#INGAME_COMBO_4", "Godlike!"},
        {"#POPUP_CLOSE_APPLICAION_TITLE", "EXIT"},
        {"#POPUP_CLOSE_APPLICAION_MAIN", "Are you sure you want to close MORVI?"},
        {"#POPUP_GOLD_FISH_TITLE", "Fish Combo Meter"},
        {"#POPUP_STARS_TITLE", "Moves"},
        {"#POPUP_STARS_TEXT", "Number of moves you can use"},
        {"#POPUP_VICTORY_VICTORY", "Victory!"},
        {"#POPUP_DEFEAT_DEFEAT", "Try again"},
        {"#POPUP_CONTINUE_GAME_MAIN_TEXT", "Play on and get 3 more moves!"},
        {"#BUTTON_PAY_TO_CONTINUE", "Play on"},
        {"#POPUP_GIVE_ME_LIFES_MAIN_TEXT", "Add one more move?"},
        {"#BUTTON_GIVE_ME_LIVE", "Yes!!"},
        {"#TOP_ENTER_YOU_NICKNAME", "Your Nick Name"},
        {"#POPUP_ENTER_NICK_NAME_WARNING", "Nick should be at least 1 character long"},
        {"#TOP_YOU_ARE_OFFLINE", "No internet connection:<br/>leaderboards not updated"},
        {"#TOP_TOP_3", "Top Players"},
        {"#MENU_CHANGE_NICK", "Change nick"},
        {"#MENU_WORLD_COMING_SOON", "COMING<br/>SOON"},
        {"#WORLD_UNLOCK_TIME", "FREE unlock time", "FREE unlock time", "FREE unlock time", "FREE unlock time"},
        {"#WORLD_LOADING", "Loading...", "Loading...", "Loading...", "Loading..."},
        {"#WORLD_CONECT_TO_INTERNET",
         "<font color='#b5fe01'>FREE Unlock:</font><br/><font color='#FF532b'>Connected to Internet</font>"},
        {"#POPUP_LOCALIZATION_LOADING", "Loading..."},
        {"#BUTTON_NEWS_OK", "OK +"},
        {"#BUTTON_READ_MORE", "READ MORE"},
        {"#BUTTON_SHARE_SCREEN", "TAKE"},
        {"#SHARE_BUTTON_LOCK", "locked"},
        {"#BUTTON_SHARE_COMPLETED", "collected"},
        {"#GLOBAL_ACHIEVEMENTS_COMPLETED", "completed"},
        {"#BUTTON_INFO", "INFO"},
        {"#POPUP_GLOBAL_ACHIEVEMNT_SELECT", "Choose your training"},
        {"#POPUP_GLOBAL_ACHIEVEMNT_COMPLETE_PREVIOUS", "You must complete the previous training"},
        {"#OFFER_TIME_LIMETED", "Offer ends"},
        {"#TUTORIAL_TAP", "TAP", "klikni", "klikni", "Нажать"},
        {"#TUTORIAL_TAP_ON_SOLUTION", "See solution", "zobraz riešenie", "zobraz řešení", "Посмотреть решение"},
        {"#TUTORIAL_NEW_SUPERWEAPON_UNLOCKED", "New superweapon unlocked!", "Nová superzbraň odomknutá!",
         "Nová superzbraň odemčena!", "Открыто новое супероружие!"},
    };
    // With the fallback, since the table also fixes rows that the blocks leave out; read from the
    // bare blocks, "#WORLD_LOADING" would make at() throw.
    const Texts sk = effective(textsOf(LanguageTable::_slovak())), cs = effective(textsOf(LanguageTable::_czech())),
                ru = effective(textsOf(LanguageTable::_russian()));
    for (const Fixed& row : fixed) {
        // Ends the test at an unknown key, before at() can throw. The other three maps start from
        // the English one, so they have the key as well.
        ASSERT_TRUE(english().count(row.key)) << row.key;
        EXPECT_EQ(english().at(row.key), row.en) << row.key;
        // Puts each language's expected text beside the map it is checked against. The pairs point
        // at the maps, so none is copied for a row.
        for (const auto& [own, texts] : {std::pair{row.sk, &sk}, std::pair{row.cs, &cs}, std::pair{row.ru, &ru}}) {
            // Null means that the wording is free. The test is needed before the comparison too,
            // since a std::string must not be compared with a null pointer.
            if (own) {
                EXPECT_EQ(texts->at(row.key), own) << row.key;
            }
        }
    }
    // The same family texts stand in all three rows of each family.
    EXPECT_EQ(english().at("#POPUP_GLOBAL_ACHIEVEMENTS_SPRINT_LOGIC_LIST_3_MAIN_TEXT"), logicSprint);
}
