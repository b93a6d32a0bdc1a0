#pragma once
// Keeps the analytics user id, made once per installation, in a store of its
// own apart from the game's eight, under "userID".

#include <filesystem>
#include <optional>
#include <string>

#include "platform/runtime/Runtime.h"
#include "platform/storage/LocalStore.h"

namespace morvi::utils {

class TelvarIdStore {
public:
    static constexpr const char* STORE_NAME = "telvarId_v1.0";
    static constexpr const char* USER_ID = "userID";

private:
    friend class AnalyticsHelper;

    // Opens the store; the runtime makes new ids and must outlive this object.
    TelvarIdStore(platform::Runtime& runtime, const std::filesystem::path& folder);

    // Read from the store's data on every call; a value that is not an id of
    // the form this store makes (text by someone else, a number) counts as none.
    std::optional<std::string> _getUserID();
    bool _hasUserID();
    // A new id, remembered and flushed at once; a failing flush is ignored
    // (the id then lasts for this run only).
    void _createUserID();

    platform::Runtime& m_runtime;
    platform::LocalStore m_store;
    std::optional<std::string> m_userID;
};

}  // namespace morvi::utils
