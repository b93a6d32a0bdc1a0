/*
 * Gives the whole program one set of texts through static members: the table, the three lists of
 * bound fields and the current id. _initLanguages has to run before any lookup; after that a
 * screen either asks for a text once, which stays as it is, or binds a field, which follows later
 * language changes. The template overloads turn mixed arguments into strings with o_partText and
 * pass them to the vector overloads, which do the work. ILocalizedField and this class are
 * friends, so that a destroyed field can leave the lists.
 */
#pragma once
// The game's texts: the table of the current language, lookup by key, and
// text fields bound to a key, to a composition of keys and literal parts, or
// to a key with arguments for its "{0}", "{1}" placeholders. Every
// initialisation builds the table anew, sets the language's font, re-words
// every bound field and then signals, so that screens can lay out again.
// A key the table lacks shows as itself.

#include <concepts>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>
#include <unordered_map>
#include <vector>

#include "localisation/FieldBindings.h"
#include "localisation/ILocalizedField.h"
#include "platform/runtime/DeviceInfo.h"
#include "platform/signals/Signal.h"

namespace morvi::localisation {

// No lock guards the shared members, so calls belong on one thread. The lists hold raw pointers
// and do not own the fields; their owner deletes them, and the destructor of ILocalizedField then
// unbinds them.
class Localization {
public:
    // There is nothing to construct; every member is static.
    Localization() = delete;

    // Language ids, stored and compared as they stand.
    static inline const std::string _LNG_ENGLISH = "_LNG_ENGLISH";
    // Not a text key: "_LNG_SLOVAK" chooses the language, "#LNG_SLOVAK" looks up a row. Handing
    // the key to _initLanguages matches no language and gives the English texts.
    static inline const std::string _LNG_SLOVAK = "_LNG_SLOVAK";
    // The device code for this one is "cs", not "cz"; see _getLanguages.
    static inline const std::string _LNG_CZECH = "_LNG_CZECH";
    // The one id that switches to the Cyrillic font.
    static inline const std::string _LNG_RUSSIAN = "_LNG_RUSSIAN";
    // No device code leads here: _getLanguages returns English for "de-DE". Given to
    // _initLanguages, this id keeps the font of the language before it, and _getCurrentLanguage
    // then returns it.
    static inline const std::string _LNG_GERMAN = "_LNG_GERMAN";  // no table of its own: English

    // Text keys.
    static inline const std::string LNG_ENGLISH = "#LNG_ENGLISH";
    // The "#" is part of the key: lookups compare the whole string, and the row in the language
    // table has to carry it too. A new key needs a row of the same spelling at least in the
    // English table, since that one lies under every other language; without it the screen shows
    // the key.
    static inline const std::string LNG_SLOVAK = "#LNG_SLOVAK";
    static inline const std::string LNG_CZECH = "#LNG_CZECH";
    static inline const std::string LNG_RUSSIAN = "#LNG_RUSSIAN";
    // The value is "#BUTTON_COLLECT", without the VIDEO of the constant's name; search the tables
    // for the value.
    static inline const std::string BUTTON_COLLECT_VIDEO = "#BUTTON_COLLECT";
    static inline const std::string BUTTON_COLLECT_DAILYBONUS = "#BUTTON_COLLECT_DAILYBONUS";
    static inline const std::string BUTTON_SHOP = "#BUTTON_SHOP";
    static inline const std::string BUTTON_OK = "#BUTTON_OK";
    static inline const std::string BUTTON_CAMPAIGN = "#BUTTON_CAMPAIGN";
    static inline const std::string BUTTON_LEADERBOARD = "#BUTTON_LEADERBOARD";
    static inline const std::string BUTTON_CONTINUE = "#BUTTON_CONTINUE";
    static inline const std::string BUTTON_BACK = "#BUTTON_BACK";
    static inline const std::string BUTTON_CREDITS = "#BUTTON_CREDITS";
    static inline const std::string BUTTON_PLAY_VIDEO = "#BUTTON_PLAY_VIDEO";
    static inline const std::string BUTTON_EXTRA = "#BUTTON_EXTRA";
    static inline const std::string BUTTON_SKINS = "#BUTTON_SKINS";
    static inline const std::string BUTTON_UPDATE = "#BUTTON_UPDATE";
    static inline const std::string BUTTON_YES = "#BUTTON_YES";
    static inline const std::string BUTTON_NO = "#BUTTON_NO";
    static inline const std::string BUTTON_EMPTY = "#BUTTON_EMPTY";
    static inline const std::string BUTTON_SKIP_VIDEO = "#BUTTON_SKIP_VIDEO";
    static inline const std::string BUTTON_PAY_TO_CONTINUE = "#BUTTON_PAY_TO_CONTINUE";
    static inline const std::string BUTTON_APPLY = "#BUTTON_APPLY";
    static inline const std::string BUTTON_RATE_US = "#BUTTON_RATE_US";
    static inline const std::string BUTTON_LATER = "#BUTTON_LATER";
    static inline const std::string BUTTON_NEVER = "#BUTTON_NEVER";
    static inline const std::string BUTTON_GIVE_ME_LIVE = "#BUTTON_GIVE_ME_LIVE";
    static inline const std::string BUTTON_READ_MORE = "#BUTTON_READ_MORE";
    static inline const std::string BUTTON_NEWS_OK = "#BUTTON_NEWS_OK";
    static inline const std::string BUTTON_SHARE_SCREEN = "#BUTTON_SHARE_SCREEN";
    static inline const std::string BUTTON_UNLOCK = "#BUTTON_UNLOCK";
    static inline const std::string BUTTON_EARN_GOLD = "#BUTTON_EARN_GOLD";
    static inline const std::string BUTTON_ARENA = "#BUTTON_ARENA";
    static inline const std::string BUTTON_LANGUAGE = "#BUTTON_LANGUAGE";
    static inline const std::string BUTTON_INFO = "#BUTTON_INFO";
    static inline const std::string BUTTON_SHARE_COMPLETED = "#BUTTON_SHARE_COMPLETED";
    static inline const std::string SHOP_SALES = "#SHOP_SALES";
    static inline const std::string SHOP_ACTIVATED = "#SHOP_ACTIVATED";
    static inline const std::string SHOP_APPLY = "#SHOP_APPLY";
    static inline const std::string SHOP_MOST_POPULAR = "#SHOP_MOST_POPULAR";
    static inline const std::string SHOP_SKIN_ALIEN = "#SHOP_SKIN_ALIEN";
    static inline const std::string SHOP_SKIN_POOP = "#SHOP_SKIN_POOP";
    static inline const std::string SHOP_SKIN_SHAPE = "#SHOP_SKIN_SHAPE";
    static inline const std::string SHOP_SKIN_CANDY = "#SHOP_SKIN_CANDY";
    static inline const std::string SHOP_SKIN_FISH = "#SHOP_SKIN_FISH";
    static inline const std::string SHOP_NEW = "#SHOP_NEW";
    static inline const std::string SHOP_FREE = "#SHOP_FREE";
    static inline const std::string COMPLETED = "#COMPLETED";
    // The four combo texts are separate keys numbered from 1 to 4. Nothing here maps a combo count
    // to a key or limits the number, so that is left to the caller.
    static inline const std::string INGAME_COMBO_1 = "#INGAME_COMBO_1";
    static inline const std::string INGAME_COMBO_2 = "#INGAME_COMBO_2";
    static inline const std::string INGAME_COMBO_3 = "#INGAME_COMBO_3";
    static inline const std::string INGAME_COMBO_4 = "#INGAME_COMBO_4";
    static inline const std::string INGAME_LIFES = "#INGAME_LIFES";
    static inline const std::string INGAME_PAUSE = "#INGAME_PAUSE";
    static inline const std::string VERSION_TITLE = "#VERSION_TITLE";
    static inline const std::string VERSION_INFO_MAIN_TEXT = "#VERSION_INFO_MAIN_TEXT";
    // The spelling APPLICAION is part of the key. Changing it here has to go with the same change
    // in the language tables, or the lookup misses the row and the key itself is shown.
    static inline const std::string POPUP_CLOSE_APPLICAION_TITLE = "#POPUP_CLOSE_APPLICAION_TITLE";
    static inline const std::string POPUP_CLOSE_APPLICAION_MAIN = "#POPUP_CLOSE_APPLICAION_MAIN";
    static inline const std::string POPUP_VERSION_OBSOLETE_TITLE = "#POPUP_VERSION_OBSOLETE_TITLE";
    static inline const std::string POPUP_VERSION_OBSOLETE = "#POPUP_VERSION_OBSOLETE";
    // Many title keys end in TITTLE, while others, like #VERSION_TITLE, end in TITLE. The ending
    // cannot be guessed from the subject, so use the constants and do not build keys from pieces.
    static inline const std::string POPUP_ADVERTSMENT_CONNECTED_TITTLE = "#POPUP_ADVERTSMENT_CONNECTED_TITTLE";
    static inline const std::string POPUP_ADVERTSMENT_CONNECTED_MAIN_TEXT = "#POPUP_ADVERTSMENT_CONNECTED_MAIN_TEXT";
    static inline const std::string POPUP_ADVERTSMENT_TRY_TO_CONNECT_TITTLE = "#POPUP_ADVERTSMENT_TRY_TO_CONNECT_TITTLE";
    static inline const std::string POPUP_ADVERTSMENT_TRY_TO_CONNECT_MAIN_TEXT = "#POPUP_ADVERTSMENT_TRY_TO_CONNECT_MAIN_TEXT";
    // Here TITLE and MAIN stand before the subject, not at the end as in the pair above.
    static inline const std::string POPUP_TITLE_NO_ADS_AVAIABLE = "#POPUP_TITLE_NO_ADS_AVAIABLE";
    static inline const std::string POPUP_MAIN_NO_ADS_AVAIABLE = "#POPUP_MAIN_NO_ADS_AVAIABLE";
    static inline const std::string POPUP_TITLE_GO_ONLINE = "#POPUP_TITLE_GO_ONLINE";
    static inline const std::string POPUP_GO_ONLINE_MAIN_TEXT = "#POPUP_GO_ONLINE_MAIN_TEXT";
    // The pair differs by more than its ending: the title has GET_FREE_COINTS, the main text only
    // FREE_COINTS.
    static inline const std::string POPUP_GO_ONLINE_GET_FREE_COINTS_TITLE = "#POPUP_GO_ONLINE_GET_FREE_COINTS_TITLE";
    static inline const std::string POPUP_GO_ONLINE_FREE_COINTS_MAIN_TEXT = "#POPUP_GO_ONLINE_FREE_COINTS_MAIN_TEXT";
    static inline const std::string POPUP_GO_ONLINE_SHARE_SCREEN_TITLE = "#POPUP_GO_ONLINE_SHARE_SCREEN_TITLE";
    static inline const std::string POPUP_GO_ONLINE_SHARE_SCREEN_MAIN_TEXT = "#POPUP_GO_ONLINE_SHARE_SCREEN_MAIN_TEXT";
    static inline const std::string POPUP_SELECT_SKIN_TITLE = "#POPUP_SELECT_SKIN_TITLE";
    static inline const std::string POPUP_VERIFY_BUY_SKIN_TITLE = "#POPUP_VERIFY_BUY_SKIN_TITLE";
    static inline const std::string POPUP_VERIFY_BUY_SKIN_MAIN = "#POPUP_VERIFY_BUY_SKIN_MAIN";
    static inline const std::string POPUP_ENTER_NICK_NAME_WARNING = "#POPUP_ENTER_NICK_NAME_WARNING";
    static inline const std::string POPUP_DAILY_BONUS_TITTLE = "#POPUP_DAILY_BONUS_TITTLE";
    static inline const std::string POPUP_DAILY_BONUS_COLLECT = "#POPUP_DAILY_BONUS_COLLECT";
    static inline const std::string POPUP_DAILY_BONUS_NOT_AVAIBLE = "#POPUP_DAILY_BONUS_NOT_AVAIBLE";
    static inline const std::string POPUP_DAILY_BONUS_CONNECTING = "#POPUP_DAILY_BONUS_CONNECTING";
    static inline const std::string POPUP_DAILY_BONUS_OFFLINE = "#POPUP_DAILY_BONUS_OFFLINE";
    static inline const std::string POPUP_VICTORY_VICTORY = "#POPUP_VICTORY_VICTORY";
    static inline const std::string POPUP_DEFEAT_DEFEAT = "#POPUP_DEFEAT_DEFEAT";
    static inline const std::string POPUP_STARS_INFO_VICTORY_SCREEN_TITLE = "#POPUP_STARS_INFO_VICTORY_SCREEN_TITLE";
    static inline const std::string POPUP_STARS_INFO_VICTORY_SCREEN_TEXT = "#POPUP_STARS_INFO_VICTORY_SCREEN_TEXT";
    // Not to be mixed up with POPUP_COMBO_METER_TITLE below, whose value is the shorter
    // "#POPUP_GOLD_FISH_TITLE".
    static inline const std::string POPUP_GOLD_FISH_INFO_VICTORY_SCREEN_TITLE = "#POPUP_GOLD_FISH_INFO_VICTORY_SCREEN_TITLE";
    static inline const std::string POPUP_GOLD_FISH_INFO_VICTORY_SCREEN_TEXT = "#POPUP_GOLD_FISH_INFO_VICTORY_SCREEN_TEXT";
    // The names of this constant and the next say COMBO_METER but their values say GOLD_FISH; the
    // rows go by the values.
    static inline const std::string POPUP_COMBO_METER_TITLE = "#POPUP_GOLD_FISH_TITLE";
    static inline const std::string POPUP_COMBO_METER_TEXT = "#POPUP_GOLD_FISH_TEXT";
    // Likewise LIFES in the names and STARS in the values. The lookup uses the value, so these two
    // constants and any other holder of "#POPUP_STARS_TITLE" or "#POPUP_STARS_TEXT" share one row
    // each.
    static inline const std::string POPUP_LIFES_TITLE = "#POPUP_STARS_TITLE";
    static inline const std::string POPUP_LIFES_TEXT = "#POPUP_STARS_TEXT";
    static inline const std::string POPUP_WORLD_COMPLETED_TITLE = "#POPUP_WORLD_COMPLETED_TITLE";
    static inline const std::string POPUP_WORLD_COMPLETED_MAIN_TEXT = "#POPUP_WORLD_COMPLETED_MAIN_TEXT";
    // COMLETED is the key's own spelling, unlike POPUP_WORLD_COMPLETED_TITLE above.
    static inline const std::string POPUP_GAME_COMLETED = "#POPUP_GAME_COMLETED";
    static inline const std::string POPUP_CONTINUE_GAME_TITLE = "#POPUP_CONTINUE_GAME_TITLE";
    static inline const std::string POPUP_CONTINUE_GAME_MAIN_TEXT = "#POPUP_CONTINUE_GAME_MAIN_TEXT";
    static inline const std::string POPUP_GIVE_ME_LIFES_TITLE = "#POPUP_GIVE_ME_LIFES_TITLE";
    static inline const std::string POPUP_GIVE_ME_LIFES_MAIN_TEXT = "#POPUP_GIVE_ME_LIFES_MAIN_TEXT";
    static inline const std::string POPUP_COMING_SOON_TITLE = "#POPUP_COMING_SOON_TITLE";
    static inline const std::string POPUP_COMING_SOON_MAIN_TEXT = "#POPUP_COMING_SOON_MAIN_TEXT";
    static inline const std::string POPUP_RATE_US_TITTLE = "#POPUP_RATE_US_TITTLE";
    static inline const std::string POPUP_RATE_MAIN_TEXT = "#POPUP_RATE_MAIN_TEXT";
    static inline const std::string POPUP_RATE_US_REWARD_TO_YOU = "#POPUP_RATE_US_REWARD_TO_YOU";
    static inline const std::string POPUP_LOCALIZATION_TITLE = "#POPUP_LOCALIZATION_TITLE";
    static inline const std::string POPUP_LOCALIZATION_SELECTED = "#POPUP_LOCALIZATION_SELECTED";
    static inline const std::string POPUP_LOCALIZATION_CURRENT_LANGUAGE = "#POPUP_LOCALIZATION_CURRENT_LANGUAGE";
    static inline const std::string POPUP_LOCALIZATION_LOADING = "#POPUP_LOCALIZATION_LOADING";
    static inline const std::string POPUP_OFFER_SUPERWEAPON_RELEASE4_TITLE = "#POPUP_OFFER_SUPERWEAPON_RELEASE4_TITLE";
    static inline const std::string POPUP_OFFER_SUPERWEAPON_TRANSFORM_TITLE = "#POPUP_OFFER_SUPERWEAPON_TRANSFORM_TITLE";
    static inline const std::string POPUP_OFFER_SUPERWEAPON_IMPLOSION_TITLE = "#POPUP_OFFER_SUPERWEAPON_IMPLOSION_TITLE";
    static inline const std::string POPUP_OFFER_SUPERWEAPON_ALL_TITLE = "#POPUP_OFFER_SUPERWEAPON_ALL_TITLE";
    static inline const std::string POPUP_OFFER_SKIN_POOP_TITLE = "#POPUP_OFFER_SKIN_POOP_TITLE";
    static inline const std::string POPUP_OFFER_SKIN_CANDY_TITLE = "#POPUP_OFFER_SKIN_CANDY_TITLE";
    static inline const std::string POPUP_OFFER_SKIN_ALIEN_TITLE = "#POPUP_OFFER_SKIN_ALIEN_TITLE";
    static inline const std::string POPUP_OFFER_SKIN_ALL_TITLE = "#POPUP_OFFER_SKIN_ALL_TITLE";
    static inline const std::string POPUP_OFFER_SOLUTION_TITLE = "#POPUP_OFFER_SOLUTION_TITLE";
    static inline const std::string POPUP_COUPON_INSERT_WARNING = "#POPUP_COUPON_INSERT_WARNING";
    static inline const std::string POPUP_COUPON_INSERT_KEY = "#POPUP_COUPON_INSERT_KEY";
    static inline const std::string POPUP_COUPON_FAILD = "#POPUP_COUPON_FAILD";
    static inline const std::string POPUP_COUPON_SUCCESS = "#POPUP_COUPON_SUCCESS";
    static inline const std::string POPUP_NEWS_TITTLE = "#POPUP_NEWS_TITTLE";
    // Sprint texts: lists 1 to 3 for memory, then 1 to 3 for logic, each with a title and a main
    // text, twelve keys in all. Each is a constant of its own, so a further list needs a new pair
    // here and rows for it.
    static inline const std::string POPUP_GLOBAL_ACHIEVEMENTS_SPRINT_MEMORY_LIST_1_TITTLE = "#POPUP_GLOBAL_ACHIEVEMENTS_SPRINT_MEMORY_LIST_1_TITTLE";
    static inline const std::string POPUP_GLOBAL_ACHIEVEMENTS_SPRINT_MEMORY_LIST_1_MAIN_TEXT = "#POPUP_GLOBAL_ACHIEVEMENTS_SPRINT_MEMORY_LIST_1_MAIN_TEXT";
    static inline const std::string POPUP_GLOBAL_ACHIEVEMENTS_SPRINT_MEMORY_LIST_2_TITTLE = "#POPUP_GLOBAL_ACHIEVEMENTS_SPRINT_MEMORY_LIST_2_TITTLE";
    static inline const std::string POPUP_GLOBAL_ACHIEVEMENTS_SPRINT_MEMORY_LIST_2_MAIN_TEXT = "#POPUP_GLOBAL_ACHIEVEMENTS_SPRINT_MEMORY_LIST_2_MAIN_TEXT";
    static inline const std::string POPUP_GLOBAL_ACHIEVEMENTS_SPRINT_MEMORY_LIST_3_TITTLE = "#POPUP_GLOBAL_ACHIEVEMENTS_SPRINT_MEMORY_LIST_3_TITTLE";
    static inline const std::string POPUP_GLOBAL_ACHIEVEMENTS_SPRINT_MEMORY_LIST_3_MAIN_TEXT = "#POPUP_GLOBAL_ACHIEVEMENTS_SPRINT_MEMORY_LIST_3_MAIN_TEXT";
    static inline const std::string POPUP_GLOBAL_ACHIEVEMENTS_SPRINT_LOGIC_LIST_1_TITTLE = "#POPUP_GLOBAL_ACHIEVEMENTS_SPRINT_LOGIC_LIST_1_TITTLE";
    static inline const std::string POPUP_GLOBAL_ACHIEVEMENTS_SPRINT_LOGIC_LIST_1_MAIN_TEXT = "#POPUP_GLOBAL_ACHIEVEMENTS_SPRINT_LOGIC_LIST_1_MAIN_TEXT";
    static inline const std::string POPUP_GLOBAL_ACHIEVEMENTS_SPRINT_LOGIC_LIST_2_TITTLE = "#POPUP_GLOBAL_ACHIEVEMENTS_SPRINT_LOGIC_LIST_2_TITTLE";
    static inline const std::string POPUP_GLOBAL_ACHIEVEMENTS_SPRINT_LOGIC_LIST_2_MAIN_TEXT = "#POPUP_GLOBAL_ACHIEVEMENTS_SPRINT_LOGIC_LIST_2_MAIN_TEXT";
    static inline const std::string POPUP_GLOBAL_ACHIEVEMENTS_SPRINT_LOGIC_LIST_3_TITTLE = "#POPUP_GLOBAL_ACHIEVEMENTS_SPRINT_LOGIC_LIST_3_TITTLE";
    static inline const std::string POPUP_GLOBAL_ACHIEVEMENTS_SPRINT_LOGIC_LIST_3_MAIN_TEXT = "#POPUP_GLOBAL_ACHIEVEMENTS_SPRINT_LOGIC_LIST_3_MAIN_TEXT";
    // The count texts follow the same layout as the sprint ones, again twelve keys, but without
    // LIST in the name: COUNT_MEMORY_1 against SPRINT_MEMORY_LIST_1.
    static inline const std::string POPUP_GLOBAL_ACHIEVEMENTS_COUNT_MEMORY_1_TITTLE = "#POPUP_GLOBAL_ACHIEVEMENTS_COUNT_MEMORY_1_TITTLE";
    static inline const std::string POPUP_GLOBAL_ACHIEVEMENTS_COUNT_MEMORY_1_MAIN_TEXT = "#POPUP_GLOBAL_ACHIEVEMENTS_COUNT_MEMORY_1_MAIN_TEXT";
    static inline const std::string POPUP_GLOBAL_ACHIEVEMENTS_COUNT_MEMORY_2_TITTLE = "#POPUP_GLOBAL_ACHIEVEMENTS_COUNT_MEMORY_2_TITTLE";
    static inline const std::string POPUP_GLOBAL_ACHIEVEMENTS_COUNT_MEMORY_2_MAIN_TEXT = "#POPUP_GLOBAL_ACHIEVEMENTS_COUNT_MEMORY_2_MAIN_TEXT";
    static inline const std::string POPUP_GLOBAL_ACHIEVEMENTS_COUNT_MEMORY_3_TITTLE = "#POPUP_GLOBAL_ACHIEVEMENTS_COUNT_MEMORY_3_TITTLE";
    static inline const std::string POPUP_GLOBAL_ACHIEVEMENTS_COUNT_MEMORY_3_MAIN_TEXT = "#POPUP_GLOBAL_ACHIEVEMENTS_COUNT_MEMORY_3_MAIN_TEXT";
    static inline const std::string POPUP_GLOBAL_ACHIEVEMENTS_COUNT_LOGIC_1_TITTLE = "#POPUP_GLOBAL_ACHIEVEMENTS_COUNT_LOGIC_1_TITTLE";
    static inline const std::string POPUP_GLOBAL_ACHIEVEMENTS_COUNT_LOGIC_1_MAIN_TEXT = "#POPUP_GLOBAL_ACHIEVEMENTS_COUNT_LOGIC_1_MAIN_TEXT";
    static inline const std::string POPUP_GLOBAL_ACHIEVEMENTS_COUNT_LOGIC_2_TITTLE = "#POPUP_GLOBAL_ACHIEVEMENTS_COUNT_LOGIC_2_TITTLE";
    static inline const std::string POPUP_GLOBAL_ACHIEVEMENTS_COUNT_LOGIC_2_MAIN_TEXT = "#POPUP_GLOBAL_ACHIEVEMENTS_COUNT_LOGIC_2_MAIN_TEXT";
    static inline const std::string POPUP_GLOBAL_ACHIEVEMENTS_COUNT_LOGIC_3_TITTLE = "#POPUP_GLOBAL_ACHIEVEMENTS_COUNT_LOGIC_3_TITTLE";
    static inline const std::string POPUP_GLOBAL_ACHIEVEMENTS_COUNT_LOGIC_3_MAIN_TEXT = "#POPUP_GLOBAL_ACHIEVEMENTS_COUNT_LOGIC_3_MAIN_TEXT";
    // This key and the next have no "#". _mapAndUpdateBasic looks them up like any other, but as a
    // part of _mapAndUpdateAdvanced they are taken for literal text.
    static inline const std::string POPUP_GLOBAL_ACHIEVEMNT_MEMORY_TITLE = "POPUP_GLOBAL_ACHIEVEMNT_MEMORY_TITLE";
    static inline const std::string POPUP_GLOBAL_ACHIEVEMNT_LOGIC_TITLE = "POPUP_GLOBAL_ACHIEVEMNT_LOGIC_TITLE";
    static inline const std::string POPUP_GLOBAL_ACHIEVEMNT_SELECT = "#POPUP_GLOBAL_ACHIEVEMNT_SELECT";
    static inline const std::string POPUP_GLOBAL_ACHIEVEMNT_LOCKED = "#POPUP_GLOBAL_ACHIEVEMNT_LOCKED";
    static inline const std::string POPUP_GLOBAL_ACHIEVEMNT_COMPLETE_PREVIOUS = "#POPUP_GLOBAL_ACHIEVEMNT_COMPLETE_PREVIOUS";
    static inline const std::string POPUP_GLOBAL_ACHIEVEMENTS_SPRINT_DAY = "#POPUP_GLOBAL_ACHIEVEMENTS_SPRINT_DAY";
    static inline const std::string POPUP_GLOBAL_ACHIEVEMENTS_SPRINT_TOTAL = "#POPUP_GLOBAL_ACHIEVEMENTS_SPRINT_TOTAL";
    static inline const std::string POPUP_SHARE_SCREEN_LEVEL_PROGRESS_TITTLE = "#POPUP_SHARE_SCREEN_LEVEL_PROGRESS_TITTLE";
    static inline const std::string POPUP_SHARE_SCREEN_LEVEL_PROGRESS_MAIN_TEXT = "#POPUP_SHARE_SCREEN_LEVEL_PROGRESS_MAIN_TEXT";
    static inline const std::string POPUP_SHARE_SCREEN_LOADING_FAILED = "#POPUP_SHARE_SCREEN_LOADING_FAILED";
    static inline const std::string POPUP_SHARE_SCREEN_LOADING_SUCCESS = "#POPUP_SHARE_SCREEN_LOADING_SUCCESS";
    static inline const std::string POPUP_SHARE_SCREEN_LOADING_SHARING = "#POPUP_SHARE_SCREEN_LOADING_SHARING";
    static inline const std::string POPUP_SHARE_SCREEN_LOADING_PREPARING = "#POPUP_SHARE_SCREEN_LOADING_PREPARING";
    // The value has POP_UP with an underscore between, the constant's name POPUP.
    static inline const std::string POPUP_LEVEL_COMPLETED_LEVEL_NAME = "#POP_UP_LEVEL_COMPLETED_LEVEL_NAME";
    static inline const std::string TUTORIAL_TAP = "#TUTORIAL_TAP";
    static inline const std::string TUTORIAL_SHOW_SOLUTION = "#TUTORIAL_SHOW_SOLUTION";
    static inline const std::string TUTORIAL_TAP_ON_SOLUTION = "#TUTORIAL_TAP_ON_SOLUTION";
    static inline const std::string TUTORIAL_NEW_SUPERWEAPON_UNLOCKED = "#TUTORIAL_NEW_SUPERWEAPON_UNLOCKED";
    static inline const std::string TOP_CHANGE_NICK = "#TOP_CHANGE_NICK";
    static inline const std::string TOP_ENTER_YOU_NICKNAME = "#TOP_ENTER_YOU_NICKNAME";
    // The threshold is written into this text while the table is built, so a lookup returns it
    // with the number in place and needs no argument for it.
    static inline const std::string TOP_NEED = "#TOP_NEED";
    static inline const std::string TOP_YOU_ARE_OFFLINE = "#TOP_YOU_ARE_OFFLINE";
    static inline const std::string TOP_TOP_3 = "#TOP_TOP_3";
    static inline const std::string LEADERBOARD_MESSAGE = "#LEADERBOARD_MESSAGE";
    static inline const std::string LEADERBOARD_YOUR_RANK = "#LEADERBOARD_YOUR_RANK";
    static inline const std::string MENU_CHANGE_NICK = "#MENU_CHANGE_NICK";
    static inline const std::string MENU_WORLD = "#MENU_WORLD";
    static inline const std::string MENU_WORLD_TUTORIAL = "#MENU_WORLD_TUTORIAL";
    static inline const std::string MENU_WORLD_LOCKED = "#MENU_WORLD_LOCKED";
    static inline const std::string MENU_WORLD_COMING_SOON = "#MENU_WORLD_COMING_SOON";
    static inline const std::string MENU_ABOUT_THANKS = "#MENU_ABOUT_THANKS";
    static inline const std::string MENU_ABOUT_THANKS_NICK = "#MENU_ABOUT_THANKS_NICK";
    static inline const std::string MENU_ABOUT_ARENA = "#MENU_ABOUT_ARENA";
    static inline const std::string MENU_ABOUT_MAIN_TEXT = "#MENU_ABOUT_MAIN_TEXT";
    static inline const std::string MENU_ABOUT_DEVELOPER_DIARY = "#MENU_ABOUT_DEVELOPER_DIARY";
    static inline const std::string WORLD_UNLOCK_TIME = "#WORLD_UNLOCK_TIME";
    static inline const std::string WORLD_LOADING = "#WORLD_LOADING";
    static inline const std::string WORLD_CONECT_TO_INTERNET = "#WORLD_CONECT_TO_INTERNET";
    // Nine tips, numbered from 0 to 8, where the combo texts start at 1; a pick by number has to
    // stay within 0 to 8 to have a constant here.
    static inline const std::string LOADING_TIP_0 = "#LOADING_TIP_0";
    static inline const std::string LOADING_TIP_1 = "#LOADING_TIP_1";
    static inline const std::string LOADING_TIP_2 = "#LOADING_TIP_2";
    static inline const std::string LOADING_TIP_3 = "#LOADING_TIP_3";
    static inline const std::string LOADING_TIP_4 = "#LOADING_TIP_4";
    static inline const std::string LOADING_TIP_5 = "#LOADING_TIP_5";
    static inline const std::string LOADING_TIP_6 = "#LOADING_TIP_6";
    static inline const std::string LOADING_TIP_7 = "#LOADING_TIP_7";
    static inline const std::string LOADING_TIP_8 = "#LOADING_TIP_8";
    static inline const std::string LOADING_IMPROVE_MEMORY = "#LOADING_IMPROVE_MEMORY";
    static inline const std::string OFFER_SALE = "#OFFER_SALE";
    static inline const std::string OFFER_TIME_LEFT = "#OFFER_TIME_LEFT";
    static inline const std::string OFFER_TIME_LIMETED = "#OFFER_TIME_LIMETED";
    // COMINICATION and, in the next key, CONECT are the spellings the rows must use.
    static inline const std::string COUPON_COMINICATION_SERVER = "#COUPON_COMINICATION_SERVER";
    static inline const std::string COUPON_CONECT_TO_INTERNET = "#COUPON_CONECT_TO_INTERNET";
    // Twelve info keys: three plain and three LIST ones for memory, then the same for logic.
    // MEMORY_1 and MEMORY_LIST_1 are different keys, so the LIST part must not be dropped when
    // choosing.
    static inline const std::string GLOBAL_ACHIEVEMENTS_INFO_MEMORY_1 = "#GLOBAL_ACHIEVEMENTS_INFO_MEMORY_1";
    static inline const std::string GLOBAL_ACHIEVEMENTS_INFO_MEMORY_2 = "#GLOBAL_ACHIEVEMENTS_INFO_MEMORY_2";
    static inline const std::string GLOBAL_ACHIEVEMENTS_INFO_MEMORY_3 = "#GLOBAL_ACHIEVEMENTS_INFO_MEMORY_3";
    static inline const std::string GLOBAL_ACHIEVEMENTS_INFO_MEMORY_LIST_1 = "#GLOBAL_ACHIEVEMENTS_INFO_MEMORY_LIST_1";
    static inline const std::string GLOBAL_ACHIEVEMENTS_INFO_MEMORY_LIST_2 = "#GLOBAL_ACHIEVEMENTS_INFO_MEMORY_LIST_2";
    static inline const std::string GLOBAL_ACHIEVEMENTS_INFO_MEMORY_LIST_3 = "#GLOBAL_ACHIEVEMENTS_INFO_MEMORY_LIST_3";
    static inline const std::string GLOBAL_ACHIEVEMENTS_INFO_LOGIC_1 = "#GLOBAL_ACHIEVEMENTS_INFO_LOGIC_1";
    static inline const std::string GLOBAL_ACHIEVEMENTS_INFO_LOGIC_2 = "#GLOBAL_ACHIEVEMENTS_INFO_LOGIC_2";
    static inline const std::string GLOBAL_ACHIEVEMENTS_INFO_LOGIC_3 = "#GLOBAL_ACHIEVEMENTS_INFO_LOGIC_3";
    static inline const std::string GLOBAL_ACHIEVEMENTS_INFO_LOGIC_LIST_1 = "#GLOBAL_ACHIEVEMENTS_INFO_LOGIC_LIST_1";
    static inline const std::string GLOBAL_ACHIEVEMENTS_INFO_LOGIC_LIST_2 = "#GLOBAL_ACHIEVEMENTS_INFO_LOGIC_LIST_2";
    static inline const std::string GLOBAL_ACHIEVEMENTS_INFO_LOGIC_LIST_3 = "#GLOBAL_ACHIEVEMENTS_INFO_LOGIC_LIST_3";
    static inline const std::string GLOBAL_ACHIEVEMENTS_LOCK = "#GLOBAL_ACHIEVEMENTS_LOCK";
    static inline const std::string GLOBAL_ACHIEVEMENTS_TITTLE_COMPLETED = "#GLOBAL_ACHIEVEMENTS_TITTLE_COMPLETED";
    static inline const std::string GLOBAL_ACHIEVEMENTS = "#GLOBAL_ACHIEVEMENTS";
    static inline const std::string GLOBAL_ACHIEVEMENTS_COMPLETED = "#GLOBAL_ACHIEVEMENTS_COMPLETED";
    // The share titles repeat that layout, numbers and LIST forms alike:
    // "#GLOBAL_ACHIEVEMENTS_INFO_MEMORY_2" has its counterpart in "#SHARE_SCREEN_MEMORY_2_TITTLE".
    // A number added to one group should be added to the other.
    static inline const std::string SHARE_SCREEN_MEMORY_1_TITTLE = "#SHARE_SCREEN_MEMORY_1_TITTLE";
    static inline const std::string SHARE_SCREEN_MEMORY_2_TITTLE = "#SHARE_SCREEN_MEMORY_2_TITTLE";
    static inline const std::string SHARE_SCREEN_MEMORY_3_TITTLE = "#SHARE_SCREEN_MEMORY_3_TITTLE";
    static inline const std::string SHARE_SCREEN_MEMORY_LIST_1_TITTLE = "#SHARE_SCREEN_MEMORY_LIST_1_TITTLE";
    static inline const std::string SHARE_SCREEN_MEMORY_LIST_2_TITTLE = "#SHARE_SCREEN_MEMORY_LIST_2_TITTLE";
    static inline const std::string SHARE_SCREEN_MEMORY_LIST_3_TITTLE = "#SHARE_SCREEN_MEMORY_LIST_3_TITTLE";
    static inline const std::string SHARE_SCREEN_LOGIC_1_TITTLE = "#SHARE_SCREEN_LOGIC_1_TITTLE";
    static inline const std::string SHARE_SCREEN_LOGIC_2_TITTLE = "#SHARE_SCREEN_LOGIC_2_TITTLE";
    static inline const std::string SHARE_SCREEN_LOGIC_3_TITTLE = "#SHARE_SCREEN_LOGIC_3_TITTLE";
    static inline const std::string SHARE_SCREEN_LOGIC_LIST_1_TITTLE = "#SHARE_SCREEN_LOGIC_LIST_1_TITTLE";
    static inline const std::string SHARE_SCREEN_LOGIC_LIST_2_TITTLE = "#SHARE_SCREEN_LOGIC_LIST_2_TITTLE";
    static inline const std::string SHARE_SCREEN_LOGIC_LIST_3_TITTLE = "#SHARE_SCREEN_LOGIC_LIST_3_TITTLE";
    static inline const std::string SHARE_SCREEN_LEVEL_PROGRESS_TITTLE = "#SHARE_SCREEN_LEVEL_PROGRESS_TITTLE";
    static inline const std::string SHARE_SCREEN_BOTTOM_TITTLE = "#SHARE_SCREEN_BOTTOM_TITTLE";
    static inline const std::string SHARE_BUTTON_LOCK = "#SHARE_BUTTON_LOCK";
    static inline const std::string SHARE_SCREEN_CAPTION_TITTLE = "#SHARE_SCREEN_CAPTION_TITTLE";
    // Two keys for one description, told apart by the endings IOS and AND; this class does not
    // choose, so the caller has to.
    static inline const std::string SHARE_SCREEN_LEVEL_PROGRESS_DESCRIPTION_IOS = "#SHARE_SCREEN_LEVEL_PROGRESS_DESCRIPTION_IOS";
    static inline const std::string SHARE_SCREEN_LEVEL_PROGRESS_DESCRIPTION_AND = "#SHARE_SCREEN_LEVEL_PROGRESS_DESCRIPTION_AND";
    static inline const std::string MENU_ABOU_FOLOW_US = "#MENU_ABOU_FOLOW_US";  // no table holds it

    // Text fields draw with the device's fonts while this is set.
    static inline bool _SYSTEM_FONT_REQUIRED = false;
    // After every refresh, once every bound field holds its new text.
    static inline platform::Signal<> SIGNAL_REFRESH_LOCALIZACTION;

    // Builds the table for the language (English under every other), sets the
    // font of the four languages the game offers, re-words every bound field,
    // signals, and only then makes the id current. No id: an error, and
    // nothing changes.
    static void _initLanguages(const std::optional<std::string>& lngID);
    // A missing row raises no error and is noticed only on screen. Throws IllegalOperationError
    // before the first _initLanguages. The result is a copy, so it outlives a rebuilt table but
    // keeps the old language's wording.
    static std::string _getLocalization(const std::string& id);

    // The bindings record the field first and then set its text; a field
    // bound again the same way has its entry replaced. The service holds
    // every bound field until the field is destroyed.
    static void _mapAndUpdateBasic(ILocalizedField* text, const std::string& localisationStringID);
    // Parts that begin with "#" are looked up, the others shown as they are.
    static void _mapAndUpdateAdvanced(ILocalizedField* text, std::vector<std::string> parts);
    // Turns each argument into a string and calls the vector overload. That call does not come
    // back here: for a std::vector<std::string> both overloads match equally well, and C++ then
    // prefers the one that is not a template. Example: (text, "#MENU_WORLD", " ", 3) binds the
    // parts {"#MENU_WORLD", " ", "3"}.
    template <class... Parts>
    static void _mapAndUpdateAdvanced(ILocalizedField* text, const Parts&... parts) {
        _mapAndUpdateAdvanced(text, std::vector<std::string>{o_partText(parts)...});
    }
    // arguments[0] fills "{0}", arguments[1] fills "{1}". An argument that begins with "#" is put
    // in as it stands and not looked up, unlike a part of _mapAndUpdateAdvanced. The list is taken
    // by value because the key is inserted in front of it before it is stored.
    static void _mapAndUpdateAdvancedSubstitue(ILocalizedField* text, const std::string& localisationStringID,
                                               std::vector<std::string> arguments);
    // Example: (text, key, 7, std::nullopt, "x") binds the arguments {"7", "", "x"}; the missing
    // one keeps its place, so "x" still belongs to "{2}".
    template <class... Args>
    static void _mapAndUpdateAdvancedSubstitue(ILocalizedField* text, const std::string& localisationStringID,
                                               const Args&... arguments) {
        _mapAndUpdateAdvancedSubstitue(text, localisationStringID, std::vector<std::string>{o_partText(arguments)...});
    }
    // Fills a text once and binds nothing: a caller that keeps the result has to ask again after
    // SIGNAL_REFRESH_LOCALIZACTION.
    static std::string _getLocalizationSubstitue(const std::string& localisationStringID,
                                                 const std::vector<std::string>& arguments);
    // Called without arguments it passes on an empty list, and the placeholders then stay visible
    // in the text.
    template <class... Args>
    static std::string _getLocalizationSubstitue(const std::string& localisationStringID, const Args&... arguments) {
        return _getLocalizationSubstitue(localisationStringID, std::vector<std::string>{o_partText(arguments)...});
    }

    // Plain bindings first, then composed, then substituted, then the signal;
    // so a field bound in several ways ends with its substituted text.
    static void o_refreshLanguages();
    // Before a language change: every bound field gives up its text texture.
    static void _disposeAllMapTextures();

    // A device language code ("sk-SK", "cs", "en-US"); none counts as empty.
    static std::string _getLanguages(const std::optional<std::string>& systemCapabilities);
    // By the device's preferred language, the first of its list.
    static std::string _getLanguages(const platform::DeviceInfo& device);
    // Throws until the first _initLanguages has finished. While fields are re-worded and the
    // signal goes out it still returns the language before, so a listener should not take the new
    // id from here.
    static std::string _getCurrentLanguage();

private:
    // The destructor there calls o_forgetField; this class in turn reads and sets the private
    // m_boundKinds.
    friend class ILocalizedField;

    // The kinds of binding, as bits of ILocalizedField::m_boundKinds.
    static constexpr std::uint8_t BOUND_BASIC = 1;
    // Each kind has a bit of its own, so they add up: a field bound plainly and with arguments
    // holds 1 | 4 = 5 and is dropped from those two lists when it goes. A fourth kind would take 8
    // and need its own line in o_forgetField.
    static constexpr std::uint8_t BOUND_ADVANCED = 2;
    static constexpr std::uint8_t BOUND_SUBSTITUTE = 4;

    // Parts and arguments are texts; whole numbers count in decimal and a
    // missing part as the empty text.
    static std::string o_partText(const std::string& part) { return part; }
    // A view need not end in a null character, so it is copied by its length.
    static std::string o_partText(std::string_view part) { return std::string(part); }
    // The null check has to come first: building a std::string from a null pointer is undefined.
    // String literals arrive at this overload as well.
    static std::string o_partText(const char* part) { return part ? std::string(part) : std::string(); }
    static std::string o_partText(std::nullopt_t) { return {}; }
    // An empty optional and one that holds "" give the same result; later steps cannot tell them
    // apart.
    static std::string o_partText(const std::optional<std::string>& part) { return part.value_or(std::string()); }
    // bool and char are integral in C++, so without the limit true would show as "1" and 'A' as
    // "65"; with it such a call does not compile. Other integers give their decimal form, 42 as
    // "42" and -3 as "-3".
    template <std::integral T>
        requires(!std::same_as<T, bool> && !std::same_as<T, char>)
    static std::string o_partText(T number) {
        return std::to_string(number);
    }

    // Joins the parts with nothing between them; blanks have to be parts or lie within one.
    // Demands an initialised service even if no part is a key.
    static std::string o_getAdvancedLocalization(const std::vector<std::string>& parts);
    // Takes an entry as m_basicMapingSubstitute stores it; it must hold at least the key, which is
    // read from the front.
    static std::string o_getAdvancedLocalizationSubstitute(const std::vector<std::string>& keyAndArguments);
    // first is the index of the argument for "{0}": 0 for a plain argument list, 1 when the key
    // stands in front. A placeholder with no argument stays in the text, so too short a list shows
    // on screen without failing.
    static std::string o_substitute(const std::string& text, const std::vector<std::string>& arguments,
                                    std::size_t first);
    // A call before _initLanguages is a programming error and throws, instead of showing raw keys.
    static void o_requireInicialized();
    // Called before a list is touched, so a null field is refused and never recorded; in the lists
    // a null stands for an empty slot.
    static void o_requireField(const ILocalizedField* text);
    // Also clears _SYSTEM_FONT_REQUIRED, so a value set before _initLanguages does not last when
    // one of the four languages is chosen.
    static void o_setFont(const std::string& font);
    // A field that is being destroyed leaves every binding it had; safe
    // during a refresh, which then skips it.
    static void o_forgetField(ILocalizedField* text);

    // Finished texts by key, with the threshold filled in but "{0}" placeholders still open, since
    // arguments belong to single fields. Rebuilt whole by _initLanguages.
    static inline std::unordered_map<std::string, std::string> m_localizationDatabase;
    // Set before the refresh, which needs lookups to work, and never cleared; m_currentLanguage
    // cannot serve instead, as it is set only after the refresh.
    static inline bool m_inicialized = false;
    // Empty until one _initLanguages has run to its end. Holds the id as given, even one without a
    // table.
    static inline std::optional<std::string> m_currentLanguage;
    // Never destroyed: fields owned by other statics may still go at exit,
    // after these would have been torn down.
    static inline FieldBindings<std::string>& m_basicMaping = *new FieldBindings<std::string>();
    // The key, then its arguments.
    static inline FieldBindings<std::vector<std::string>>& m_basicMapingSubstitute =
        *new FieldBindings<std::vector<std::string>>();
    // The parts as given, keys still unresolved, so a refresh can look them up in the new
    // language.
    static inline FieldBindings<std::vector<std::string>>& m_advancedMaping =
        *new FieldBindings<std::vector<std::string>>();
};

}  // namespace morvi::localisation
