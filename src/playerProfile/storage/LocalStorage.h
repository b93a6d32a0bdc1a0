/*
 * Declares the storage that really keeps data on the device, with the Store values as the link
 * between names, stores and methods. Each public call picks a Store value, and the private helpers
 * turn it into the open store or its section. A caller connects to the ready signal, calls _init,
 * and is told through the runtime's timer; saving is then either direct or through the writer, and
 * _dispose ends all use.
 */
#pragma once
// The eight device stores of this build, each named by its base name and the
// storage version, opened at construction.

#include <array>
#include <filesystem>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/runtime/Runtime.h"
#include "platform/storage/LocalStore.h"
#include "platform/storage/StoreWriter.h"
#include "playerProfile/storage/ILocalStorage.h"

namespace morvi::playerProfile {

class LocalStorage : public ILocalStorage {
public:
    // The base names, in the order the stores are opened, cleared and flushed.
    static constexpr std::array<std::string_view, 8> STORE_NAMES = {
        "leaderboard_v", "levelsProgress_v", "global_v", "timeIncremet_v",
        "language_v",    "offer_v",          "news_v",   "levelIndex_v"};

    // The runtime gives the ready timer and must outlive this object.
    LocalStorage(std::string_view version, platform::Runtime& runtime);
    // The same storage in a folder of the caller's choice; the shorter constructor passes the
    // default folder to this one.
    LocalStorage(std::string_view version, platform::Runtime& runtime, const std::filesystem::path& folder);
    ~LocalStorage() override;
    // Not copyable: pending timers call back into this very object, and it alone owns its stores.
    LocalStorage(const LocalStorage&) = delete;
    LocalStorage& operator=(const LocalStorage&) = delete;

    void _init() override;
    platform::Signal<>& _signalInicialized() override { return m_signalInicialized; }
    bool _isFirstRun() const override;
    void _firstRunCompleted() override;
    std::int32_t _getVideoShowTimes() const override;
    void _setVideoShowTimes(std::int32_t times) override;
    void _setVideoEnabled(bool enabled) override;
    bool _getVideoEnabled() const override;
    Section _getLeaderBoardStorage() const override;
    void _setLeaderBoardStorage(Section section) override;
    Section _getLevelProgressStorage() const override;
    void _setLevelProgressStorage(Section section) override;
    void _setLevelIndexStorage(Section section) override;
    Section _getLevelIndexStorage() const override;
    Section _getGlobalDataStorage() const override;
    void _setGlobalDataStorage(Section section) override;
    Section _getTimeIncerementStorage() const override;
    void _setTimeIncerementStorage(Section section) override;
    Section _getOfferStorage() const override;
    void _setOfferStorage(Section section) override;
    Section _getNewsStorage() const override;
    void _setNewsStorage(Section section) override;
    std::optional<std::string> _getLanguage() const override;
    void _setLanguage(const std::string& language) override;
    void _clear() override;
    void _flushAll() override;
    void _flushAllOffThread() override;
    void _finishWrites() override;
    std::vector<std::string> _recoveredStores() const override;
    std::vector<Section> _getAllStorages() const override;
    void _setAllStorages(const std::vector<Section>& sections) override;
    void _flushGlobalDataStorage() override;
    void _dispose() override;

private:
    // Each value is an index into both STORE_NAMES and m_stores, so the two orders must match:
    // GLOBAL is 2 and STORE_NAMES[2] is "global_v". COUNT must stay last, as it gives the number
    // of stores, 8.
    enum Store { LEADERBOARD, LEVELS_PROGRESS, GLOBAL, TIME_INCREMENT, LANGUAGE, OFFER, NEWS, LEVEL_INDEX, COUNT };

    // Const, yet it gives a store that can be changed, because the stores are held by pointer.
    platform::LocalStore& store(Store which) const;
    Section section(Store which) const;
    void setSection(Store which, Section section);
    void cancelTimers();

    platform::Runtime& m_runtime;
    // Before the stores: it outlives them and finishes their writes.
    platform::StoreWriter m_writer;
    std::array<std::unique_ptr<platform::LocalStore>, COUNT> m_stores;
    platform::Signal<> m_signalInicialized;
    // Ready timers not yet fired, one for each _init call still waiting.
    std::vector<platform::TimerId> m_timers;
};

}  // namespace morvi::playerProfile
