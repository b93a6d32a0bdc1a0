/*
 * Reads the sound names from the recipe folder and derives each file's address from the name
 * alone, so the same rules place a file and list it. readNames checks a list while reading it, and
 * listXml builds the text through effectUrl or soundtrackUrl.
 */
#include "SoundCatalogue.h"

#include <fstream>
#include <set>
#include <stdexcept>

namespace morvi::soundgen {

namespace {

// A name belongs to a skin when it ends in an underscore and one of these words.
const char* const kSkins[] = {"classic", "poop", "candy", "alien", "shape"};

bool endsWith(const std::string& text, const std::string& end) {
    return text.size() >= end.size() && text.compare(text.size() - end.size(), end.size(), end) == 0;
}

std::string fileName(const std::string& name) { return (name == "empty" ? "_empty" : name) + ".mp3"; }

// The vector keeps the order of the file, and the set finds repeats. Trailing spaces and carriage
// returns are dropped first, so lists with Windows line ends read the same.
std::vector<std::string> readNames(const std::filesystem::path& file) {
    std::ifstream in(file);
    if (!in) throw std::runtime_error("cannot read " + file.string());
    std::vector<std::string> names;
    std::set<std::string> seen;
    std::string line;
    while (std::getline(in, line)) {
        while (!line.empty() && (line.back() == '\r' || line.back() == ' ')) line.pop_back();
        if (line.empty() || line[0] == '#') continue;
        if (!seen.insert(line).second) throw std::runtime_error(file.string() + " names " + line + " twice");
        names.push_back(line);
    }
    if (names.empty()) throw std::runtime_error(file.string() + " names no sound");
    return names;
}

}  // namespace

SoundCatalogue SoundCatalogue::read(const std::filesystem::path& recipes) {
    SoundCatalogue catalogue;
    catalogue.m_effects = readNames(recipes / "sounds.txt");
    catalogue.m_soundtracks = readNames(recipes / "soundtrack.txt");
    return catalogue;
}

std::string SoundCatalogue::effectUrl(const std::string& name) {
    const std::string root = "asset/output/sound/sounds/";
    for (const char* skin : kSkins) {
        if (!endsWith(name, std::string("_") + skin)) continue;
        // For example, "combo3_classic" goes to skins/classic/combos/combo3_classic.mp3, while
        // "combo3_candy" goes to skins/candy/combo3_candy.mp3.
        const bool combo = name.rfind("combo", 0) == 0 && std::string(skin) == "classic";
        return root + "skins/" + skin + "/" + (combo ? "combos/" : "") + fileName(name);
    }
    // Without a skin ending the file lies directly in the root folder.
    return root + fileName(name);
}

std::string SoundCatalogue::soundtrackUrl(const std::string& name) {
    return "asset/output/sound/soundtrack/" + fileName(name);
}

std::string SoundCatalogue::listXml(const std::vector<std::string>& names, bool effects) {
    std::string text = "<?xml version=\"1.0\" encoding=\"utf-8\"?>\n<data>\n";
    for (const std::string& name : names)
        text += "  <sound soundID=\"" + name + "\" url=\"" + (effects ? effectUrl(name) : soundtrackUrl(name)) + "\"/>\n";
    text += "</data>\n";
    return text;
}

}  // namespace morvi::soundgen
