/*
 * Stands in for device storage behind the same interface, so the game's start-up runs unchanged.
 * Setters drop what they are given, getters answer with fixed values, and saving or waiting
 * returns at once. The one working part is the ready signal, which comes later through a timer and
 * not from inside _init, so a listener may be connected after that call.
 */
#pragma once
// Storage for a build without device storage: keeps nothing, but still
// signals ready 50 ms after _init.

#include <string_view>

#include "platform/runtime/Runtime.h"
#include "playerProfile/storage/ILocalStorage.h"

namespace morvi::playerProfile {

class QuillanStorage : public ILocalStorage {
public:
    // The address is not used. The runtime gives the ready timer and must outlive this object.
    QuillanStorage(std::string_view address, platform::Runtime& runtime);
    ~QuillanStorage() override;
    // Not copyable, since a pending timer holds this object's address and the copy's destructor
    // would cancel it as well.
    QuillanStorage(const QuillanStorage&) = delete;
    QuillanStorage& operator=(const QuillanStorage&) = delete;

    void _init() override;
    platform::Signal<>& _signalInicialized() override { return m_signalInicialized; }
    // Answers false although nothing is stored, so a caller that builds a new profile only on a
    // first run will not do so on this answer.
    bool _isFirstRun() const override { return false; }
    void _firstRunCompleted() override {}
    std::int32_t _getVideoShowTimes() const override { return 0; }
    void _setVideoShowTimes(std::int32_t) override {}
    void _setVideoEnabled(bool) override {}
    bool _getVideoEnabled() const override { return false; }
    Section _getLeaderBoardStorage() const override { return nullptr; }
    void _setLeaderBoardStorage(Section) override {}
    Section _getLevelProgressStorage() const override { return nullptr; }
    void _setLevelProgressStorage(Section) override {}
    void _setLevelIndexStorage(Section) override {}
    Section _getLevelIndexStorage() const override { return nullptr; }
    Section _getGlobalDataStorage() const override { return nullptr; }
    void _setGlobalDataStorage(Section) override {}
    Section _getTimeIncerementStorage() const override { return nullptr; }
    void _setTimeIncerementStorage(Section) override {}
    Section _getOfferStorage() const override { return nullptr; }
    void _setOfferStorage(Section) override {}
    Section _getNewsStorage() const override { return nullptr; }
    void _setNewsStorage(Section) override {}
    std::optional<std::string> _getLanguage() const override { return std::string(); }
    void _setLanguage(const std::string&) override {}
    void _clear() override {}
    void _flushAll() override {}
    void _flushAllOffThread() override {}
    void _finishWrites() override {}
    std::vector<std::string> _recoveredStores() const override { return {}; }
    // An empty list, not seven nulls, so callers must check the size before taking a section by
    // position.
    std::vector<Section> _getAllStorages() const override { return {}; }
    void _setAllStorages(const std::vector<Section>&) override {}
    void _flushGlobalDataStorage() override {}
    void _dispose() override {}

private:
    platform::Runtime& m_runtime;
    platform::Signal<> m_signalInicialized;
    // Waiting ready timers; the callback removes its own id, and the destructor cancels what is
    // left.
    std::vector<platform::TimerId> m_timers;
};

}  // namespace morvi::playerProfile
