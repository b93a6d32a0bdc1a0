/*
 * Resolves a setting from two maps and the process environment; the first source that has the key
 * wins. One map merges the files key by key as they load, the other holds values set in code, so
 * dropping one of those uncovers the file's value unchanged. The shared instance loads its files
 * once, while the environment is read anew on each lookup that gets past the values set in code.
 */
#include "platform/runtime/Settings.h"

#include <algorithm>
#include <cctype>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <sstream>
#include <system_error>

#include <nlohmann/json.hpp>

#include "platform/debug/debugLog.h"
#include "platform/runtime/AssetLoader.h"

namespace morvi::platform {

namespace {

// Settings files are a few lines; anything larger is not one.
constexpr std::streamoff MAX_FILE_BYTES = 1024 * 1024;

std::string lowered(const std::string& s) {
    std::string out = s;
    // tolower is undefined for negative values other than EOF, so each char goes in as unsigned.
    std::transform(out.begin(), out.end(), out.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return out;
}

}  // namespace

Settings& Settings::global() {
    static Settings settings = [] {
        Settings s;
        std::error_code ec;
        const auto beside = AssetLoader::assetRoot() / "settings.json";
        // An absent settings.json passes without a log line; the error code keeps a failed check
        // from throwing.
        if (std::filesystem::exists(beside, ec)) s.loadFile(beside.string());
        if (const char* extra = std::getenv("MORVI_SETTINGS"); extra && *extra) s.loadFile(extra);
        return s;
    }();
    return settings;
}

std::string Settings::text(const std::string& key, const std::string& fallback) const {
    if (auto it = m_overrides.find(key); it != m_overrides.end()) return it->second;
    // A variable that is set but empty still counts: the result is an empty text, not the
    // fallback.
    if (const char* env = std::getenv(environmentName(key).c_str())) return env;
    if (auto it = m_fromFiles.find(key); it != m_fromFiles.end()) return it->second;
    return fallback;
}

void Settings::set(const std::string& key, std::string value) { m_overrides[key] = std::move(value); }

void Settings::unset(const std::string& key) { m_overrides.erase(key); }

void Settings::loadFile(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    if (!in) {
        debugLog("settings", "cannot read %s", path.c_str());
        return;
    }
    in.seekg(0, std::ios::end);
    const std::streamoff size = in.tellg();
    // tellg gives -1 on failure, which the first test catches; a file of exactly 1048576 bytes
    // still passes.
    if (size < 0 || size > MAX_FILE_BYTES) {
        debugLog("settings", "%s is not a settings file (size)", path.c_str());
        return;
    }
    in.seekg(0);
    std::ostringstream bytes;
    bytes << in.rdbuf();

    // With exceptions turned off, a syntax error comes back as a discarded value.
    const nlohmann::json doc = nlohmann::json::parse(bytes.str(), nullptr, false);
    if (doc.is_discarded() || !doc.is_object()) {
        debugLog("settings", "%s is not a JSON object; ignored", path.c_str());
        return;
    }
    // Parsed whole before anything is taken, so a bad file changes nothing.
    for (const auto& [key, value] : doc.items()) {
        // A skipped value leaves in place what an earlier file gave for that key.
        if (value.is_string()) {
            m_fromFiles[key] = value.get<std::string>();
        } else {
            // The key only: even a non-string value of a secret key stays out of the log.
            debugLog("settings", "%s: \"%s\" is not a string; ignored", path.c_str(), key.c_str());
        }
    }
}

std::string Settings::environmentName(const std::string& key) {
    std::string name = "MORVI_SETTING_";
    // "api.url" becomes MORVI_SETTING_API_URL, and so does "api_url": such keys share one
    // variable.
    for (unsigned char c : key) name += std::isalnum(c) ? static_cast<char>(std::toupper(c)) : '_';
    return name;
}

bool Settings::isSecret(const std::string& key) {
    const std::string k = lowered(key);
    // The words match anywhere in the key, so "API_Token" counts as secret and so does "keyboard".
    for (const char* word : {"key", "token", "secret", "password"}) {
        if (k.find(word) != std::string::npos) return true;
    }
    return false;
}

}  // namespace morvi::platform
