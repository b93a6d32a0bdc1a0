#pragma once
// The optional manifest of an art folder, assets/art/<atlas>/atlas.xml:
//
//   <atlas>
//     <sprite n="someFramePicture" trim="false"/>
//   </atlas>
//
// names the sprites stored whole, untrimmed. The pictures whose users compute
// texture coordinates or quads from the untrimmed size are always kept whole,
// listed or not.

#include <algorithm>
#include <array>
#include <optional>
#include <set>
#include <string>
#include <string_view>

#include <pugixml.hpp>

namespace morvi::atlasgen {

constexpr std::string_view MANIFEST_FILE = "atlas.xml";

// The nine-slice panels, the two spotlight veils and the swaying plants.
constexpr std::array<std::string_view, 15> ALWAYS_WHOLE = {
    "blackBg",    "blackBgNormalize", "whiteBg",    "tableNormalize", "goldBg",
    "viewPortCircle", "viewPortRec",
    "planLeft1",  "planLeft2",        "planLeft3",  "planRight1",     "planRight3",
    "planRight4", "planRight5",       "planeBoss"};

struct ArtManifest {
    std::set<std::string> keepWhole;

    bool isKeptWhole(const std::string& sprite) const {
        return keepWhole.count(sprite) > 0 ||
               std::find(ALWAYS_WHOLE.begin(), ALWAYS_WHOLE.end(), sprite) != ALWAYS_WHOLE.end();
    }
};

// The manifest in `text`, or none with the reason. Unknown elements and
// attributes are refused, so that a misspelt one is not silently ignored.
inline std::optional<ArtManifest> parseManifest(std::string_view text, std::string& reason) {
    pugi::xml_document document;
    const pugi::xml_parse_result parsed = document.load_buffer(text.data(), text.size());
    if (!parsed) {
        reason = std::string("not well-formed XML: ") + parsed.description();
        return std::nullopt;
    }
    const pugi::xml_node root = document.document_element();
    if (std::string_view(root.name()) != "atlas") {
        reason = "the root element is not <atlas>";
        return std::nullopt;
    }
    ArtManifest manifest;
    for (const pugi::xml_node child : root.children()) {
        if (child.type() != pugi::node_element) continue;
        if (std::string_view(child.name()) != "sprite") {
            reason = std::string("unknown element <") + child.name() + ">";
            return std::nullopt;
        }
        std::string name;
        std::optional<bool> trim;
        for (const pugi::xml_attribute attribute : child.attributes()) {
            const std::string_view key = attribute.name();
            const std::string_view value = attribute.value();
            if (key == "n") {
                name = value;
            } else if (key == "trim" && (value == "true" || value == "false")) {
                trim = value == "true";
            } else {
                reason = "unknown attribute " + std::string(key) + "=\"" + std::string(value) + "\"";
                return std::nullopt;
            }
        }
        if (name.empty()) {
            reason = "a <sprite> without n";
            return std::nullopt;
        }
        if (trim == false) manifest.keepWhole.insert(name);
    }
    return manifest;
}

}  // namespace morvi::atlasgen
