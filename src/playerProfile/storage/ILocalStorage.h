#pragma once
// The one way the game reaches what it keeps on the device: the profile's
// seven sections, the language, the first-run flag and the video counters.
// A section is a map handed over by its shared handle, never copied.

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "foundation/IDisposable.h"
#include "platform/data/Value.h"
#include "platform/signals/Signal.h"

namespace morvi::playerProfile {

class ILocalStorage : public foundation::IDisposable {
public:
    using Section = std::shared_ptr<platform::Value>;

    virtual void _init() = 0;
    virtual platform::Signal<>& _signalInicialized() = 0;
    virtual bool _isFirstRun() const = 0;
    virtual void _firstRunCompleted() = 0;
    virtual std::int32_t _getVideoShowTimes() const = 0;
    virtual void _setVideoShowTimes(std::int32_t times) = 0;
    virtual void _setVideoEnabled(bool enabled) = 0;
    virtual bool _getVideoEnabled() const = 0;
    // Section getters give null when the store holds no section.
    virtual Section _getLeaderBoardStorage() const = 0;
    virtual void _setLeaderBoardStorage(Section section) = 0;
    virtual Section _getLevelProgressStorage() const = 0;
    virtual void _setLevelProgressStorage(Section section) = 0;
    virtual void _setLevelIndexStorage(Section section) = 0;
    virtual Section _getLevelIndexStorage() const = 0;
    virtual Section _getGlobalDataStorage() const = 0;
    virtual void _setGlobalDataStorage(Section section) = 0;
    virtual Section _getTimeIncerementStorage() const = 0;
    virtual void _setTimeIncerementStorage(Section section) = 0;
    virtual Section _getOfferStorage() const = 0;
    virtual void _setOfferStorage(Section section) = 0;
    virtual Section _getNewsStorage() const = 0;
    virtual void _setNewsStorage(Section section) = 0;
    // Nothing when no language was ever set.
    virtual std::optional<std::string> _getLanguage() const = 0;
    virtual void _setLanguage(const std::string& language) = 0;
    virtual void _clear() = 0;
    // Synchronous: returns with every store on the device, a write still
    // running off the thread finished first.
    virtual void _flushAll() = 0;
    // The same save with the device writes on the store writer's thread:
    // only the stores' bytes are made on the caller's.
    virtual void _flushAllOffThread() = 0;
    // Returns once every write handed to the store writer has finished.
    virtual void _finishWrites() = 0;
    // The base names of the stores whose data did not come from their own
    // file at opening (restored from the backup, or damaged beyond it).
    virtual std::vector<std::string> _recoveredStores() const = 0;
    // Global, leaderboard, level progress, action counters, offer, news,
    // level index; an empty list where there is no list at all.
    virtual std::vector<Section> _getAllStorages() const = 0;
    // Four to seven sections in the same order.
    virtual void _setAllStorages(const std::vector<Section>& sections) = 0;
    virtual void _flushGlobalDataStorage() = 0;
};

}  // namespace morvi::playerProfile
