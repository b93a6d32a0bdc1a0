// The profile's frame, value conventions, global values, skins, boss
// rewards, action counters, leaderboard table and the objects it keeps for
// other owners.

#include "playerProfile/PlayerProfile.h"

#include <charconv>
#include <cmath>
#include <cstdio>
#include <utility>

#include "foundation/ArrayOperation.h"
#include "platform/data/IllegalOperationError.h"
#include "platform/data/IntCast.h"
#include "platform/debug/debugLog.h"

namespace morvi::playerProfile {

using platform::Value;

namespace {

// Single values of the global section.
constexpr const char* kPlayerName = "playerNickName";
// These texts are the keys of values already saved, so changing one leaves the stored value behind
// under the old key.
constexpr const char* kGold = "globalGold";
constexpr const char* kPayment = "globalPayment";
constexpr const char* kSoundModel = "settingsSoundModel";
constexpr const char* kSkinActivated = "skinActivated";
constexpr const char* kTimeFirstRun = "globalTimeFirstRun";
constexpr const char* kApplicationStarts = "globalApplicationStarts";
constexpr const char* kDailyBonusDate = "playerLastDailyBonusLocalDate";
constexpr const char* kDailyBonusValue = "playerLastDailyBonusValue";
constexpr const char* kOfferLastTime = "offerLastTime";
constexpr const char* kRateUs = "globalRateUs";
constexpr const char* kRateUsNever = "globalRateUsNever";
constexpr const char* kRateUsLaterTimes = "globalRateUsLaterTimes";
constexpr const char* kRefreshTableDate = "playerLastsessionRefreshLeaderBoardDate";
constexpr const char* kLastSessionGoldFish = "playerLastsessionGoldFishies";
constexpr const char* kBossVideo = "bossVideo1";

// For skins the skin id comes first and kSkinBought names the attribute under it. kBossRewarded
// and kActions work the other way round: they come first, and the boss or action id is the
// attribute.
constexpr const char* kSkinBought = "skinBought";
constexpr const char* kBossRewarded = "bossRewarded";
// The spelling is part of the stored data; correcting it would leave counters saved under it
// unread.
constexpr const char* kActions = "playerActionIncremet";
constexpr const char* kLeaderBoardData = "leaderBoardData";
constexpr const char* kAchievementsStatuses = "globalAchievementsStatuses";
constexpr const char* kWorldLockTime = "worldLockTimeObject";
constexpr const char* kUsedCoupons = "usedCouponsKeys";
constexpr const char* kOffersActivated = "offerCurrentActivated";
constexpr const char* kOfferPermanentDisable = "offerPermanentDisable";
constexpr const char* kNewsData = "newsData";

// The numeric value of a stored text: surrounding blanks ignored, a sign
// allowed, nothing else after the number. None when it is no finite number.
std::optional<double> numberOf(std::string_view text) {
    auto blank = [](char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == '\f' || c == '\v'; };
    while (!text.empty() && blank(text.front())) text.remove_prefix(1);
    while (!text.empty() && blank(text.back())) text.remove_suffix(1);
    // Empty or blank text is no number, which lets o_storedNumber tell it from a stored 0.
    if (text.empty()) return std::nullopt;
    bool negative = false;
    // The sign is taken off by hand because std::from_chars accepts a minus but no plus.
    if (text.front() == '+' || text.front() == '-') {
        negative = text.front() == '-';
        text.remove_prefix(1);
        // Without this check a second minus would reach std::from_chars, and "--5" would be read
        // as -5 and then negated to 5.
        if (text.empty() || text.front() == '+' || text.front() == '-') return std::nullopt;
    }
    double value = 0;
    const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
    // Each test stops a different case: the error code catches text like "abc" or a number too
    // large for a double, the end pointer catches "12abc", and isfinite catches "inf" and "nan",
    // which std::from_chars parses without an error.
    if (ec != std::errc() || end != text.data() + text.size() || !std::isfinite(value)) return std::nullopt;
    return negative ? -value : value;
}

// Folds a missing entry and a stored null into nullptr, so callers of the getters have one case to
// test.
const Value* nonNull(const Value* stored) { return stored && !stored->isNull() ? stored : nullptr; }

}  // namespace

// The delegated constructor checks the clock and the random source first, so a profile it rejects
// never becomes the instance. A profile built later takes the place of the one registered before
// it.
PlayerProfile::PlayerProfile(Clock wallClock, Random random) : PlayerProfile(Scratch{}, std::move(wallClock), std::move(random)) {
    m_registered = true;
    m_instance = this;
}

// Both lambdas hold a reference to the runtime, which therefore has to outlive the profile. This
// delegates to the registering constructor, so such a profile becomes the instance too.
PlayerProfile::PlayerProfile(platform::Runtime& runtime)
    : PlayerProfile([&runtime] { return runtime.wallClock(); }, [&runtime] { return runtime.random(); }) {}

// A profile built this way alone stays unregistered and leaves m_instance untouched, both here and
// in the destructor.
PlayerProfile::PlayerProfile(Scratch, Clock wallClock, Random random)
    : m_wallClock(std::move(wallClock)), m_random(std::move(random)), m_registered(false) {
    // Tests the members, since the parameters have already been moved from.
    if (!m_wallClock || !m_random) throw platform::IllegalOperationError("PlayerProfile needs a clock and a random source");
}

PlayerProfile::~PlayerProfile() {
    // A newer profile may have registered meanwhile; destroying the older one must not clear the
    // newer one's pointer.
    if (m_registered && m_instance == this) m_instance = nullptr;
}

PlayerProfile* PlayerProfile::getInstance() { return m_instance; }

void PlayerProfile::_initPlayerProfile(Section global, Section leaderBoard, Section levelProgress,
                                       Section timeIncrement, Section offer, Section news, Section levelIndex) {
    auto wrap = [](DictonaryDatabase& section, Section map, const char* name) {
        // Only a value of the wrong kind is logged. A null section is passed on without a message.
        if (map && !map->isMap()) {
            platform::debugLog("profile", "the stored %s section is no map; starting it empty", name);
            map = nullptr;
        }
        section._setSaveDada(std::move(map));
    };
    const std::array<const Section*, SECTION_COUNT> given = {&global, &leaderBoard, &levelProgress, &timeIncrement,
                                                             &offer, &news, &levelIndex};
    // Has to run before the moves below, which empty the pointers that given refers to. A section
    // counts as lost when it is null or no map. The index follows the order in given: 0 is the
    // global section, 6 the level index.
    for (std::size_t i = 0; i < SECTION_COUNT; ++i) m_lostSections[i] = !*given[i] || !(*given[i])->isMap();
    wrap(m_global, std::move(global), "global");
    wrap(m_leaderBoard, std::move(leaderBoard), "leaderboard");
    wrap(m_levelProgress, std::move(levelProgress), "level-progress");
    wrap(m_timeIncrement, std::move(timeIncrement), "action-counter");
    wrap(m_offer, std::move(offer), "offer");
    wrap(m_news, std::move(news), "news");
    wrap(m_levelIndex, std::move(levelIndex), "level-index");
}

void PlayerProfile::_saveImmediately() { SIGNAL_SAVE_LOCAL_STORAGE_IMMEDIATELY.dispatch(); }

// --- Value conventions ---

std::string PlayerProfile::o_intText(std::int32_t value) { return std::to_string(value); }

std::string PlayerProfile::o_timeText(double time) {
    // Whole milliseconds, never an exponent; what cannot be a time is 0.
    if (!std::isfinite(time) || std::fabs(time) > 9.0e15) return "0";
    // Floor rounds down for negative times too: 1234.9 becomes "1234" and -0.5 becomes "-1". The
    // bound of 9.0e15 lies below 2^53, so whole milliseconds are still exact in a double and fit a
    // long long.
    return std::to_string(static_cast<long long>(std::floor(time)));
}

// The setters write integers as text, but a real number is accepted as well. " 7 " reads as 7; "7
// coins", a list or a null reads as 0.
std::int32_t PlayerProfile::o_readInt(const Value& stored) {
    if (stored.isNumber()) return stored.asInt(0);
    if (!stored.isText()) return 0;
    const std::optional<double> number = numberOf(stored.asText());
    return number ? platform::IntCast::toInt32(*number) : 0;
}

// Keeps a fraction if one is stored, unlike o_timeText, which drops it on writing. Anything that
// is no finite number reads as 0.
double PlayerProfile::o_readTime(const Value& stored) {
    if (stored.isNumber()) return std::isfinite(stored.asNumber()) ? stored.asNumber() : 0;
    if (!stored.isText()) return 0;
    return numberOf(stored.asText()).value_or(0);
}

// Only the exact lower-case text counts as true. A stored boolean, a number 1 or "TRUE" reads as
// false.
bool PlayerProfile::o_readBool(const Value& stored) { return stored.isText() && stored.asText() == "true"; }

// For callers that must tell a stored 0 from nothing usable, which o_readInt and o_readTime both
// turn into 0.
std::optional<double> PlayerProfile::o_storedNumber(const Value& stored) {
    if (stored.isNumber()) return std::isfinite(stored.asNumber()) ? std::optional<double>(stored.asNumber()) : std::nullopt;
    if (!stored.isText()) return std::nullopt;
    return numberOf(stored.asText());
}

std::optional<std::string> PlayerProfile::o_readText(const Value& stored) {
    if (!stored.isText()) return std::nullopt;
    return stored.asText();
}

// The empty list is static so that the returned reference stays valid when nothing is stored. Code
// that changes a list takes a copy through o_listToAppend instead.
const Value::List& PlayerProfile::o_storedList(const DictonaryDatabase& section, Text id) {
    static const Value::List empty;
    const Value* stored = section._getObject(id);
    return stored && stored->isList() ? stored->items() : empty;
}

// Returns a copy, so the section changes only when the caller stores the list again. Content of
// another kind is logged here, because that store will replace it; a missing entry or a null is an
// ordinary start.
Value::List PlayerProfile::o_listToAppend(const DictonaryDatabase& section, Text id) {
    const Value* stored = section._getObject(id);
    if (stored && !stored->isList() && !stored->isNull())
        platform::debugLog("profile", "\"%s\" held no list; starting a new one", id.c_str());
    return o_storedList(section, id);
}

// The list id serves as both object id and attribute name. {"a", "b"} is stored as "a,b" and an
// empty list as empty text. Nothing is escaped, so ids must not contain a comma: {"a,b"} would
// give the same text.
void PlayerProfile::o_storeJoined(DictonaryDatabase& section, Text listId, const std::vector<std::string>& list) {
    std::string joined;
    for (std::size_t i = 0; i < list.size(); ++i) {
        if (i > 0) joined += ',';
        joined += list[i];
    }
    section._addAttribute(listId, listId, joined);
}

// --- Global values ---

std::optional<std::string> PlayerProfile::_getPlayerName() const { return o_readText(o_globalValue(kPlayerName)); }
// The value is stored before the signal goes out, so a listener that reads the profile already
// gets the new name. The other setters that signal keep this order, with o_changed last.
void PlayerProfile::_setPlayerName(Text name) {
    o_setGlobalValue(kPlayerName, name);
    SIGNAL_PLAYER_NICK_NAME_CHANGED.dispatch(name);
    o_changed();
}

std::int32_t PlayerProfile::_getPlayerSoftCurrency() const { return o_readInt(o_globalValue(kGold)); }
void PlayerProfile::_setPlayerSoftCurrency(std::int32_t coins) {
    o_setGlobalValue(kGold, o_intText(coins));
    SIGNAL_PLAYER_SOFT_CURRENCY_CHANGE.dispatch(coins);
    o_changed();
}

bool PlayerProfile::_getGlobalPayment() const { return o_readBool(o_globalValue(kPayment)); }
// Reads the flag from a storage map passed in, through a temporary database, so it does not depend
// on the profile's own sections having been filled.
bool PlayerProfile::_readGlobalPayment(std::shared_ptr<platform::Value> globalDataStorage) {
    return o_readBool(DictonaryDatabase(std::move(globalDataStorage))._getAtributteValue(kPayment, kPayment));
}
void PlayerProfile::_setGlobalPayment(bool flag) {
    o_setGlobalValue(kPayment, o_boolText(flag));
    SIGNAL_GLOBAL_PAYMENT_CHANGED.dispatch(flag);
    o_changed();
}

std::optional<std::string> PlayerProfile::_getSoundModel() const { return o_readText(o_globalValue(kSoundModel)); }
void PlayerProfile::_setSoundModel(Text mode) {
    o_setGlobalValue(kSoundModel, mode);
    SIGNAL_SETTINGS_SOUND_MODEL.dispatch(mode);
    o_changed();
}

std::optional<std::string> PlayerProfile::_getSkinActivated() const {
    return o_readText(o_globalValue(kSkinActivated));
}
void PlayerProfile::_setSkinActivated(Text skinId) {
    o_setGlobalValue(kSkinActivated, skinId);
    SIGNAL_SKIN_ACTIVATED_CHANGED.dispatch(skinId);
    o_changed();
}

double PlayerProfile::_getGlobalTimeFirstRun() const { return o_readTime(o_globalValue(kTimeFirstRun)); }
// The store and the signal can differ: 1500.7 is saved as "1500" but dispatched as 1500.7, and a
// time o_timeText refuses is saved as "0". The other time setters do the same.
void PlayerProfile::_setGlobalTimeFirstRun(double time) {
    o_setGlobalValue(kTimeFirstRun, o_timeText(time));
    SIGNAL_GLOBAL_TIME_FIRST_RUN.dispatch(time);
    o_changed();
}

std::int32_t PlayerProfile::_getGlobalAplicationStarts() const { return o_readInt(o_globalValue(kApplicationStarts)); }
// This signal carries no value; a listener has to fetch the count with the getter.
void PlayerProfile::_setGlobalApplicationStarts(std::int32_t starts) {
    o_setGlobalValue(kApplicationStarts, o_intText(starts));
    SIGNAL_GLOBAL_APPLICATION_STARTS.dispatch();
    o_changed();
}

double PlayerProfile::_getPlayerNextDailyBonusLocalDate() const { return o_readTime(o_globalValue(kDailyBonusDate)); }
void PlayerProfile::_setPlayerNextDailyBonusLocalDate(double time) {
    o_setGlobalValue(kDailyBonusDate, o_timeText(time));
    SIGNAL_PLAYER_LAST_DAILY_BONUS_DATE.dispatch(time);
    o_changed();
}

std::int32_t PlayerProfile::_getPlayerNextDailyBonusValue() const { return o_readInt(o_globalValue(kDailyBonusValue)); }
void PlayerProfile::_setPlayerNextDailyBonusValue(std::int32_t coins) {
    o_setGlobalValue(kDailyBonusValue, o_intText(coins));
    SIGNAL_PLAYER_NEXT_DAILY_BONUS_VALUER_CHANGED.dispatch(coins);
    o_changed();
}

double PlayerProfile::_getGlobalOfferLastTime() const { return o_readTime(o_globalValue(kOfferLastTime)); }
void PlayerProfile::_setGlobalOfferLastTime(double time) {
    o_setGlobalValue(kOfferLastTime, o_timeText(time));
    SIGNAL_GLOBAL_OFFER_LAST_TIME.dispatch(time);
    o_changed();
}

bool PlayerProfile::_getGlobalRateUse() const { return o_readBool(o_globalValue(kRateUs)); }
void PlayerProfile::_setGlobalRateUse(bool flag) {
    o_setGlobalValue(kRateUs, o_boolText(flag));
    SIGNAL_GLOBAL_RATE_US_CHANGED.dispatch(flag);
    o_changed();
}

bool PlayerProfile::_getGlobalRateUseNever() const { return o_readBool(o_globalValue(kRateUsNever)); }
void PlayerProfile::_setGlobalRateUseNever(bool flag) {
    o_setGlobalValue(kRateUsNever, o_boolText(flag));
    SIGNAL_GLOBAL_RATE_US_NEVER_CHANGED.dispatch(flag);
    o_changed();
}

std::int32_t PlayerProfile::_getGlobalRateUseLaterTimes() const { return o_readInt(o_globalValue(kRateUsLaterTimes)); }
void PlayerProfile::_setGlobalRateUseLaterTimes(std::int32_t times) {
    o_setGlobalValue(kRateUsLaterTimes, o_intText(times));
    SIGNAL_GLOBAL_RATE_US_TIMES_LATER_CHANGED.dispatch(times);
    o_changed();
}

double PlayerProfile::_getPlayerLastSessionRefreshTableDate() const {
    return o_readTime(o_globalValue(kRefreshTableDate));
}
void PlayerProfile::_setPlayerLastSessionRefreshTableDate(double time) {
    o_setGlobalValue(kRefreshTableDate, o_timeText(time));
    SIGNAL_PLAYER_LAST_SESSION_REFRESH_TABLE_DATE_CHANGED.dispatch(time);
    o_changed();
}

std::int32_t PlayerProfile::_getPlayerLastSessionGoldFish() const {
    return o_readInt(o_globalValue(kLastSessionGoldFish));
}
void PlayerProfile::_setPlayerLastSessionGoldFish(std::int32_t count) {
    o_setGlobalValue(kLastSessionGoldFish, o_intText(count));
    SIGNAL_PLAYER_LAST_SESSION_GOLD_FISH_CHANGED.dispatch(count);
    o_changed();
}

bool PlayerProfile::_getBoss1VideoPlayed() const { return o_readBool(o_globalValue(kBossVideo)); }
// No signal goes out for this flag, so code that depends on it has to read it.
void PlayerProfile::_setBoss1VideoPlayed(bool flag) {
    o_setGlobalValue(kBossVideo, o_boolText(flag));
    o_changed();
}

// --- Skins, boss rewards, action counters ---

std::optional<std::string> PlayerProfile::_getSkinStatus(Text skinId) const {
    return o_readText(m_global._getAtributteValue(skinId, kSkinBought));
}
void PlayerProfile::_setSkinStatus(Text skinId, Text status) {
    m_global._addAttribute(skinId, kSkinBought, status);
    SIGNAL_SKIN_STATUS_CHANGED.dispatch(skinId, status);
    o_changed();
}

bool PlayerProfile::_getBossRewarded(Text bossId) const {
    return o_readBool(m_global._getAtributteValue(kBossRewarded, bossId));
}
void PlayerProfile::_setBossRewarded(Text bossId, bool flag) {
    m_global._addAttribute(kBossRewarded, bossId, o_boolText(flag));
    o_changed();
}

std::int32_t PlayerProfile::_getPlayerActionTimes(Text actionId) const {
    return o_readInt(m_timeIncrement._getAtributteValue(kActions, actionId));
}
// Takes the new total, not a step: to count one more action, the caller reads
// _getPlayerActionTimes, adds 1 and passes the sum. The signal carries that total as well.
void PlayerProfile::_setPlayerActionTimes(Text actionId, std::int32_t times) {
    m_timeIncrement._addAttribute(kActions, actionId, o_intText(times));
    SIGNAL_PLAYER_ACTION_INCREMENT.dispatch(actionId, times);
    o_changed();
}

// --- Leaderboard ---

Value* PlayerProfile::_getLeaderBoardData() {
    // The null test is written out because nonNull gives a const pointer. Edits made through the
    // returned pointer neither signal nor call o_changed; _setLeaderBoardData does both.
    Value* stored = m_leaderBoard._getObject(kLeaderBoardData);
    return stored && !stored->isNull() ? stored : nullptr;
}
const Value* PlayerProfile::_getLeaderBoardData() const { return nonNull(m_leaderBoard._getObject(kLeaderBoardData)); }
void PlayerProfile::_setLeaderBoardData(Value table) {
    // Passed without a move, because the dispatch below still needs the table.
    m_leaderBoard._addObject(kLeaderBoardData, table);
    // The argument, not the stored value: a listener may store another table.
    SIGNAL_LEADER_BOARD_DATA_CHANGED.dispatch(table);
    o_changed();
}

// --- Objects stored for other owners ---

const Value::List& PlayerProfile::_globalAchievementsGet() const { return o_storedList(m_global, kAchievementsStatuses); }

// Appends without looking for the id, so a status that already exists has to go through
// _globalAchievementsUpdate to avoid a second entry.
void PlayerProfile::_globalAchievementsPush(const GAchStatus& status) {
    Value::List list = o_listToAppend(m_global, kAchievementsStatuses);
    list.push_back(status.toValue());
    m_global._addObject(kAchievementsStatuses, Value(std::move(list)));
    o_changed();
}

// Builds a new list in the stored order and writes it after the loop, so the list being read is
// not changed underway. Every entry with the id is replaced, duplicates included. An unknown id
// adds nothing, yet the list is still written and o_changed still called.
void PlayerProfile::_globalAchievementsUpdate(Text achievementId, const GAchStatus& status) {
    Value::List list;
    for (const Value& entry : _globalAchievementsGet()) {
        const GAchStatus stored = GAchStatus::_getGAchStatus(entry);
        list.push_back(stored._achievementId == achievementId ? status.toValue() : stored.toValue());
    }
    m_global._addObject(kAchievementsStatuses, Value(std::move(list)));
    o_changed();
}

// The id shares the global section with the profile's own objects: passing "usedCouponsKeys", for
// instance, would replace the coupon list. Callers need ids that differ from the keys at the top.
void PlayerProfile::_addCustomObject(Text id, Value object) {
    m_global._addObject(id, std::move(object));
    o_changed();
}
const Value* PlayerProfile::_getCustomObject(Text id) const { return nonNull(m_global._getObject(id)); }

const Value* PlayerProfile::_getWorldTimemObject() const { return nonNull(m_global._getObject(kWorldLockTime)); }
void PlayerProfile::_setWorldTimemObject(Value object) {
    m_global._addObject(kWorldLockTime, std::move(object));
    o_changed();
}

const Value::List& PlayerProfile::_getUsedCouponsKey() const { return o_storedList(m_global, kUsedCoupons); }
// The key is added even when it is already listed, so checking for an earlier use is up to the
// caller, through _getUsedCouponsKey.
void PlayerProfile::_pushUsedCouponsKey(Text key) {
    Value::List list = o_listToAppend(m_global, kUsedCoupons);
    list.emplace_back(key);
    m_global._addObject(kUsedCoupons, Value(std::move(list)));
    o_changed();
}

const Value::List& PlayerProfile::_getOffersCurrentActivated() const { return o_storedList(m_offer, kOffersActivated); }
// Replaces the whole list, so the caller passes all offers that are to stay active. The
// permanently disabled ones below are appended one at a time instead.
void PlayerProfile::_setOffersCurrentActivated(Value::List offers) {
    m_offer._addObject(kOffersActivated, Value(std::move(offers)));
    o_changed();
}

const Value::List& PlayerProfile::_getOfferPermanentDisable() const {
    return o_storedList(m_offer, kOfferPermanentDisable);
}
void PlayerProfile::_pushOfferPermanentDisable(Text offerId) {
    Value::List list = o_listToAppend(m_offer, kOfferPermanentDisable);
    list.emplace_back(offerId);
    m_offer._addObject(kOfferPermanentDisable, Value(std::move(list)));
    o_changed();
}

// The offer queues are kept as joined text, unlike the two offer lists above, which are stored as
// lists. Ids are taken from the front by _offerShiftID.
void PlayerProfile::_offerPushID(Text categoryId, Text offerId) { m_offer._newsPushID(categoryId, offerId); }

// Takes the first id off the queue and stores the rest: "a,b,c" returns a and leaves "b,c". An
// empty queue gives none and writes nothing; taking the last id stores empty text.
std::optional<std::string> PlayerProfile::_offerShiftID(Text categoryId) {
    std::vector<std::string> queue = m_offer._arrayGetClone(categoryId);
    if (queue.empty()) return std::nullopt;
    std::string first = std::move(queue.front());
    queue.erase(queue.begin());
    o_storeJoined(m_offer, categoryId, queue);
    return first;
}

void PlayerProfile::_offerRemoveAllOfferWithId(Text categoryId, Text offerId) {
    std::vector<std::string> queue = m_offer._arrayGetClone(categoryId);
    // Runs from the back so that an erase shifts only ids already checked. With x, x, y and
    // offerId x, index 2 stays, 1 and 0 are erased, and y is left.
    for (std::size_t i = queue.size(); i-- > 0;)
        if (queue[i] == offerId) queue.erase(queue.begin() + static_cast<std::ptrdiff_t>(i));
    o_storeJoined(m_offer, categoryId, queue);
}

void PlayerProfile::_offerShuffleArray(Text categoryId) {
    std::vector<std::string> queue = m_offer._arrayGetClone(categoryId);
    if (queue.empty()) return;
    // Shuffles a copy with the random source given to the constructor; the stored order changes
    // only with the write below.
    foundation::ArrayOperation::_shuffleInSame(queue, m_random);
    o_storeJoined(m_offer, categoryId, queue);
}

// Reads the offer section despite its general name; _newsReadArrayGetClone is the counterpart for
// news.
std::vector<std::string> PlayerProfile::_arrayGetClone(Text categoryId) const {
    return m_offer._arrayGetClone(categoryId);
}

const Value* PlayerProfile::_getNewsData() const { return nonNull(m_news._getObject(kNewsData)); }
void PlayerProfile::_setNewsData(Value news) { m_news._addObject(kNewsData, std::move(news)); }
// Read ids go into the news section, so a list id used here does not collide with the same id
// among the offer queues.
void PlayerProfile::_readNewsIdPush(Text listId, Text newsId) { m_news._newsPushID(listId, newsId); }
std::vector<std::string> PlayerProfile::_newsReadArrayGetClone(Text listId) const {
    return m_news._arrayGetClone(listId);
}

}  // namespace morvi::playerProfile
