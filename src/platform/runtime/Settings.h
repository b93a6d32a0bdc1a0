#pragma once
// The game's settings for addresses, keys and tokens. A value comes from, in
// rising priority: the fallback the caller passes, JSON files of string values
// (settings.json in the asset root, then the file $MORVI_SETTINGS names), an
// environment variable MORVI_SETTING_<KEY>, and last a value `set` in code
// (tests). Values of secret keys are never written to the debug output.

#include <map>
#include <string>

namespace morvi::platform {

class Settings {
public:
    // The game's settings, with settings.json and $MORVI_SETTINGS read on first use.
    static Settings& global();

    // An empty instance: nothing read from disk (environment variables still count).
    Settings() = default;

    std::string text(const std::string& key, const std::string& fallback = "") const;
    void set(const std::string& key, std::string value);
    // Drops a value that was `set`, so the file or environment shows through again.
    void unset(const std::string& key);
    // A JSON object of string values; later files win over earlier ones.
    // A missing or malformed file is reported on stderr and changes nothing.
    void loadFile(const std::string& path);

    // "MORVI_SETTING_" + the key upper-cased, anything but letters and digits as '_'.
    static std::string environmentName(const std::string& key);
    // Keys whose values must never reach a log: they hold "key", "token", "secret" or "password".
    static bool isSecret(const std::string& key);

private:
    std::map<std::string, std::string> m_fromFiles;
    std::map<std::string, std::string> m_overrides;
};

}  // namespace morvi::platform
