/*
 * Spreads the game's saved data over eight device stores and guards the way in and out. Sections
 * travel as shared maps under one field of their store, through section() and setSection(), which
 * let nothing but a map or null pass; flags, counters and the language are plain values beside
 * them. Section setters leave writing to a later flush, while the video and language setters flush
 * at once. Every store access goes through store(), which throws once _dispose has run.
 */
#include "playerProfile/storage/LocalStorage.h"

#include <memory>
#include <vector>

#include "platform/data/IllegalOperationError.h"

namespace morvi::playerProfile {

using platform::Value;

namespace {
constexpr std::string_view kStorage = "storage";
constexpr std::string_view kFirstRun = "firstRun";
constexpr std::string_view kVideoEnabled = "videoEnabled";
constexpr std::string_view kVideoShowTimes = "videoShowTimes";
constexpr std::string_view kLanguage = "language";
constexpr double kReadyDelayMs = 50;
}  // namespace

LocalStorage::LocalStorage(std::string_view version, platform::Runtime& runtime)
    : LocalStorage(version, runtime, platform::LocalStore::defaultFolder()) {}

LocalStorage::LocalStorage(std::string_view version, platform::Runtime& runtime, const std::filesystem::path& folder)
    : m_runtime(runtime) {
    // The version is part of the store's name: "global_v" with version "3" opens "global_v3".
    // Another version therefore opens other stores and does not see this data.
    for (std::size_t i = 0; i < COUNT; ++i)
        m_stores[i] = std::make_unique<platform::LocalStore>(std::string(STORE_NAMES[i]) + std::string(version), folder);
}

// The ready callback holds this object's address, so a timer still pending must be cancelled
// before the members go.
LocalStorage::~LocalStorage() { cancelTimers(); }

void LocalStorage::cancelTimers() {
    for (platform::TimerId id : m_timers) m_runtime.clearTimeout(id);
    // Emptying the list lets the destructor call this again after _dispose without clearing the
    // same timers twice.
    m_timers.clear();
}

platform::LocalStore& LocalStorage::store(Store which) const {
    if (!m_stores[which]) throw platform::IllegalOperationError("LocalStorage used after _dispose");
    return *m_stores[which];
}

ILocalStorage::Section LocalStorage::section(Store which) const {
    Section s = store(which).field(kStorage);
    // Whatever else a file holds under the field is no section.
    return s && s->isMap() ? s : nullptr;
}

void LocalStorage::setSection(Store which, Section section) {
    // Null is let through to the store; only a value that is present and not a map is refused.
    if (section && !section->isMap()) throw platform::IllegalOperationError("A storage section must be a map");
    store(which).setField(kStorage, std::move(section));
}

void LocalStorage::_init() {
    // The callback needs its own timer id, which is known only once setTimeout returns. The shared
    // cell is captured first and filled afterwards, and it lives as long as the callback does.
    auto id = std::make_shared<platform::TimerId>(0);
    *id = m_runtime.setTimeout(kReadyDelayMs, [this, id] {
        // Taken off the list before the dispatch, so while listeners run the list holds only
        // timers still waiting.
        std::erase(m_timers, *id);
        m_signalInicialized.dispatch();
    });
    m_timers.push_back(*id);
}

bool LocalStorage::_isFirstRun() const {
    // Decided from every section, not the global store's flag alone: a lost
    // or damaged global store must not turn intact progress into a new profile.
    for (const Section& s : _getAllStorages())
        if (s && !s->entries().empty()) return false;
    return true;
}

// Set without a flush, so it goes to the device with a later one. _isFirstRun judges by the
// sections and does not read this flag.
void LocalStorage::_firstRunCompleted() { store(GLOBAL).setValue(kFirstRun, true); }

std::int32_t LocalStorage::_getVideoShowTimes() const { return store(GLOBAL).value(kVideoShowTimes).asInt(0); }

void LocalStorage::_setVideoShowTimes(std::int32_t times) {
    store(GLOBAL).setValue(kVideoShowTimes, times);
    store(GLOBAL).flush();
}

void LocalStorage::_setVideoEnabled(bool enabled) {
    store(GLOBAL).setValue(kVideoEnabled, enabled);
    store(GLOBAL).flush();
}

bool LocalStorage::_getVideoEnabled() const { return store(GLOBAL).value(kVideoEnabled).truthy(); }

ILocalStorage::Section LocalStorage::_getLeaderBoardStorage() const { return section(LEADERBOARD); }
void LocalStorage::_setLeaderBoardStorage(Section s) { setSection(LEADERBOARD, std::move(s)); }
ILocalStorage::Section LocalStorage::_getLevelProgressStorage() const { return section(LEVELS_PROGRESS); }
void LocalStorage::_setLevelProgressStorage(Section s) { setSection(LEVELS_PROGRESS, std::move(s)); }
void LocalStorage::_setLevelIndexStorage(Section s) { setSection(LEVEL_INDEX, std::move(s)); }
ILocalStorage::Section LocalStorage::_getLevelIndexStorage() const { return section(LEVEL_INDEX); }
ILocalStorage::Section LocalStorage::_getGlobalDataStorage() const { return section(GLOBAL); }
void LocalStorage::_setGlobalDataStorage(Section s) { setSection(GLOBAL, std::move(s)); }
ILocalStorage::Section LocalStorage::_getTimeIncerementStorage() const { return section(TIME_INCREMENT); }
void LocalStorage::_setTimeIncerementStorage(Section s) { setSection(TIME_INCREMENT, std::move(s)); }
ILocalStorage::Section LocalStorage::_getOfferStorage() const { return section(OFFER); }
void LocalStorage::_setOfferStorage(Section s) { setSection(OFFER, std::move(s)); }
ILocalStorage::Section LocalStorage::_getNewsStorage() const { return section(NEWS); }
void LocalStorage::_setNewsStorage(Section s) { setSection(NEWS, std::move(s)); }

std::optional<std::string> LocalStorage::_getLanguage() const {
    const Value& language = store(LANGUAGE).value(kLanguage);
    if (!language.isText()) return std::nullopt;
    return language.asText();
}

void LocalStorage::_setLanguage(const std::string& language) {
    store(LANGUAGE).setValue(kLanguage, language);
    store(LANGUAGE).flush();
}

void LocalStorage::_clear() {
    // Takes in the language store too, so the chosen language goes along with the progress. No
    // flush is called here.
    for (std::size_t i = 0; i < COUNT; ++i) store(static_cast<Store>(i)).clear();
}

void LocalStorage::_flushAll() {
    for (std::size_t i = 0; i < COUNT; ++i) store(static_cast<Store>(i)).flush();
}

void LocalStorage::_flushAllOffThread() {
    // The stores share one writer, which is what lets _finishWrites wait for them all with a
    // single call.
    for (std::size_t i = 0; i < COUNT; ++i) store(static_cast<Store>(i)).flushOn(m_writer);
}

void LocalStorage::_finishWrites() { m_writer.wait(); }

std::vector<std::string> LocalStorage::_recoveredStores() const {
    std::vector<std::string> names;
    for (std::size_t i = 0; i < COUNT; ++i) {
        const platform::LocalStore::Origin origin = store(static_cast<Store>(i)).origin();
        // Any other origin is left out of the list. The names returned are the base names, without
        // the version.
        if (origin == platform::LocalStore::Origin::Backup || origin == platform::LocalStore::Origin::Defaults)
            names.emplace_back(STORE_NAMES[i]);
    }
    return names;
}

std::vector<ILocalStorage::Section> LocalStorage::_getAllStorages() const {
    // Seven of the eight stores: the language is not a section. A missing section stays in the
    // list as null, so that each position keeps its meaning for _setAllStorages.
    return {section(GLOBAL), section(LEADERBOARD), section(LEVELS_PROGRESS), section(TIME_INCREMENT),
            section(OFFER),  section(NEWS),        section(LEVEL_INDEX)};
}

void LocalStorage::_setAllStorages(const std::vector<Section>& sections) {
    if (sections.size() < 4 || sections.size() > 7)
        throw platform::IllegalOperationError("_setAllStorages takes four to seven sections");
    static constexpr Store kOrder[] = {GLOBAL, LEADERBOARD, LEVELS_PROGRESS, TIME_INCREMENT, OFFER, NEWS, LEVEL_INDEX};
    // Checked whole before any is put in, so a bad list changes nothing.
    for (const Section& s : sections)
        if (s && !s->isMap()) throw platform::IllegalOperationError("A storage section must be a map");
    // A shorter list leaves the later stores as they were: four sections set global, leaderboard,
    // level progress and time increment, and do not touch offer, news or level index.
    for (std::size_t i = 0; i < sections.size(); ++i) setSection(kOrder[i], sections[i]);
}

void LocalStorage::_flushGlobalDataStorage() { store(GLOBAL).flush(); }

void LocalStorage::_dispose() {
    // The order matters: listeners go first so none is called during closing, then the timers, and
    // the stores are freed only after the writer has finished with them. A second call finds
    // nothing left to do.
    m_signalInicialized.removeAll();
    cancelTimers();
    m_writer.wait();
    for (auto& s : m_stores) s.reset();
}

}  // namespace morvi::playerProfile
