/*
 * Checks a game path, resolves it against the asset root and sets a zero-delay timer that later
 * reads the file and calls one callback. The pending map ties each load id to its timer, so that
 * cancel and the destructor can stop a delivery that has not begun. The read itself runs inside
 * the timer callback, on the runtime's side, and holds it up for as long as it takes.
 */
#include "platform/runtime/AssetLoader.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <system_error>

#include "platform/data/RegularFile.h"

namespace morvi::platform {

namespace fs = std::filesystem;

AssetLoader::AssetLoader(Runtime& runtime, std::size_t maxBytes) : m_runtime(runtime), m_maxBytes(maxBytes) {}

AssetLoader::~AssetLoader() {
    // The timers capture this loader, so one left running would call into a destroyed object.
    for (const auto& [id, timer] : m_pending) m_runtime.clearTimeout(timer);
}

AssetLoader::LoadId AssetLoader::load(const std::string& gamePath, Loaded onLoaded, Failed onFailed) {
    const LoadId id = m_nextId++;
    // A refused path is only noted here; its failure is delivered by the timer like any other.
    const bool allowed = isGamePath(gamePath);
    // Named with its class, so an override of fileOf does not change which file is read. The root
    // is resolved now, not when the timer fires.
    fs::path file = AssetLoader::fileOf(gamePath);
    const TimerId timer = m_runtime.setTimeout(
        0, [this, id, allowed, file = std::move(file), onLoaded = std::move(onLoaded),
            onFailed = std::move(onFailed)] { o_deliver(id, file, allowed, onLoaded, onFailed); });
    m_pending.emplace(id, timer);
    return id;
}

bool AssetLoader::cancel(LoadId id) {
    auto it = m_pending.find(id);
    if (it == m_pending.end()) return false;
    m_runtime.clearTimeout(it->second);
    m_pending.erase(it);
    return true;
}

fs::path AssetLoader::fileOf(const std::string& gamePath) const {
    return isGamePath(gamePath) ? assetRoot() / fs::path(gamePath) : fs::path();
}

fs::path AssetLoader::assetRoot() {
    // An empty variable counts as unset.
    if (const char* env = std::getenv("MORVI_ASSET_ROOT"); env && *env) return fs::path(env);
    std::error_code ec;
    const fs::path exe = fs::read_symlink("/proc/self/exe", ec);
    // Without a readable executable link the current folder serves as the root; if that fails too,
    // the path is empty.
    if (ec || exe.empty()) return fs::current_path(ec);
    return exe.parent_path();
}

bool AssetLoader::isGamePath(std::string_view gamePath) {
    if (gamePath.empty() || gamePath.front() == '/') return false;
    if (gamePath.find('\0') != std::string_view::npos) return false;
    std::size_t start = 0;
    // Compares whole components, so "a/../b" is refused while "a/..b" passes. The min turns a
    // missing slash into the end of the text, and the last step then moves start past the size and
    // ends the loop.
    while (start <= gamePath.size()) {
        const std::size_t end = std::min(gamePath.find('/', start), gamePath.size());
        if (gamePath.substr(start, end - start) == "..") return false;
        start = end + 1;
    }
    return true;
}

void AssetLoader::o_deliver(LoadId id, const fs::path& file, bool allowed, const Loaded& onLoaded,
                            const Failed& onFailed) {
    // Off the pending list before the callback: it may cancel, load again or destroy this loader.
    m_pending.erase(id);
    if (!allowed) {
        if (onFailed) onFailed("path outside the asset root");
        return;
    }
    std::vector<std::uint8_t> bytes;
    const std::string reason = o_read(file, bytes);
    if (!reason.empty()) {
        if (onFailed) onFailed(reason);
        return;
    }
    // Nothing of the loader is touched after a callback, since it may be gone by then.
    if (onLoaded) onLoaded(std::move(bytes));
}

std::string AssetLoader::o_read(const fs::path& file, std::vector<std::uint8_t>& bytes) const {
    return RegularFile::reason(RegularFile::read(file, m_maxBytes, bytes));
}

}  // namespace morvi::platform
