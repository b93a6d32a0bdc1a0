#pragma once
// Reads the files shipped with the game by their game path ("asset/output/...")
// under the asset root, and hands over the bytes or the reason of a failure on
// a later timer pass of the runtime, never inside the call that asked for them.
// Only relative paths inside the root are read; nothing larger than the cap.

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "platform/runtime/Runtime.h"

namespace morvi::platform {

class AssetLoader {
public:
    using LoadId = std::uint64_t;  // 0 is never a load
    using Loaded = std::function<void(std::vector<std::uint8_t> bytes)>;
    using Failed = std::function<void(const std::string& reason)>;

    static constexpr std::size_t DEFAULT_MAX_BYTES = std::size_t{256} * 1024 * 1024;

    // The runtime must outlive the loader.
    explicit AssetLoader(Runtime& runtime, std::size_t maxBytes = DEFAULT_MAX_BYTES);
    virtual ~AssetLoader();  // cancels what is still pending
    AssetLoader(const AssetLoader&) = delete;
    AssetLoader& operator=(const AssetLoader&) = delete;

    // Exactly one of the two callbacks runs, later, unless the load is cancelled first.
    // Virtual so that a test can stand in for the files.
    virtual LoadId load(const std::string& gamePath, Loaded onLoaded, Failed onFailed);
    // false when the id is not pending (done, cancelled or unknown).
    virtual bool cancel(LoadId id);
    std::size_t pending() const { return m_pending.size(); }
    // The runtime the files are handed over on.
    Runtime& runtime() const { return m_runtime; }

    // The file a load of the game path reads; empty for a path not allowed.
    // Virtual so that a test's stand-in can have no files.
    virtual std::filesystem::path fileOf(const std::string& gamePath) const;
    // MORVI_ASSET_ROOT when set, else the folder of the running executable.
    static std::filesystem::path assetRoot();
    // Relative, not empty, no ".." component, no NUL.
    static bool isGamePath(std::string_view gamePath);

private:
    void o_deliver(LoadId id, const std::filesystem::path& file, bool allowed, const Loaded& onLoaded,
                   const Failed& onFailed);
    // Empty reason on success.
    std::string o_read(const std::filesystem::path& file, std::vector<std::uint8_t>& bytes) const;

    Runtime& m_runtime;
    std::size_t m_maxBytes;
    std::map<LoadId, TimerId> m_pending;
    LoadId m_nextId = 1;
};

}  // namespace morvi::platform
