#pragma once
// The game's sound lists: the effect names and the soundtrack names in their
// order (assets/sound/sounds.txt and soundtrack.txt, one name a line), and
// where each one's file lies in the runtime tree.

#include <filesystem>
#include <string>
#include <vector>

namespace morvi::soundgen {

class SoundCatalogue {
public:
    // Reads both name lists from the recipe folder; throws std::runtime_error
    // when one is missing, empty or names a sound twice.
    static SoundCatalogue read(const std::filesystem::path& recipes);

    const std::vector<std::string>& effects() const { return m_effects; }
    const std::vector<std::string>& soundtracks() const { return m_soundtracks; }

    // "asset/output/sound/sounds/..." for an effect: skin sounds under
    // skins/<skin>/, the classic combo voices under skins/classic/combos/,
    // "empty" as "_empty.mp3".
    static std::string effectUrl(const std::string& name);
    static std::string soundtrackUrl(const std::string& name);

    // The list file text: root `data`, one `sound` per name with its address.
    static std::string listXml(const std::vector<std::string>& names, bool effects);

private:
    std::vector<std::string> m_effects;
    std::vector<std::string> m_soundtracks;
};

}  // namespace morvi::soundgen
