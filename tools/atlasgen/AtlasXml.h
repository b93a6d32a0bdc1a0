#pragma once
// The two kinds of file the game reads to find its pictures: the context file
// (which atlases, in which order) and the atlas file (where each sprite lies
// on the atlas picture, and how it was trimmed).

#include <algorithm>
#include <array>
#include <sstream>
#include <string>
#include <string_view>
#include <vector>

#include <pugixml.hpp>

#include "SpriteFrame.h"

namespace morvi::atlasgen {

// The context the game loads, and the suffix of its half-size quality.
constexpr std::string_view CONTEXT_NAME = "kontext";
constexpr std::string_view HALF_SUFFIX = "@0.5";

// The game's atlases in the order its contexts list them.
constexpr std::array<std::string_view, 4> SHIPPED_ATLASES = {"BGSkin", "Graphics", "GuiLinear", "GuiLinear2"};

// An atlas's or context's name in one quality: "Graphics" or "Graphics@0.5".
inline std::string qualityName(std::string_view baseName, bool half) {
    std::string name(baseName);
    if (half) name += HALF_SUFFIX;
    return name;
}

// The shipped atlases that are present, in the shipped order, then any other
// atlas in name order.
inline std::vector<std::string> contextOrder(std::vector<std::string> atlases) {
    const auto rank = [](const std::string& name) {
        const auto it = std::find(SHIPPED_ATLASES.begin(), SHIPPED_ATLASES.end(), name);
        return static_cast<std::size_t>(it - SHIPPED_ATLASES.begin());
    };
    std::sort(atlases.begin(), atlases.end(), [&](const std::string& a, const std::string& b) {
        const std::size_t ra = rank(a), rb = rank(b);
        return ra != rb ? ra < rb : a < b;
    });
    atlases.erase(std::unique(atlases.begin(), atlases.end()), atlases.end());
    return atlases;
}

struct AtlasEntry {
    std::string name;
    int x = 0;  // where the frame's region lies on the atlas picture
    int y = 0;
    SpriteFrame frame;
};

inline std::string documentText(const pugi::xml_document& document) {
    std::ostringstream out;
    document.save(out, "  ", pugi::format_default, pugi::encoding_utf8);
    return out.str();
}

// The context file: one `atlas` per name, in the given order. The scale
// factor attribute ("1.0" or "0.5") is for people; the game takes the scale
// from its own load call.
inline std::string contextDocument(const std::vector<std::string>& atlasNames, std::string_view scaleFactor) {
    pugi::xml_document document;
    pugi::xml_node context = document.append_child("context");
    for (const std::string& name : atlasNames) {
        pugi::xml_node atlas = context.append_child("atlas");
        atlas.append_attribute("name").set_value(name.c_str());
        atlas.append_attribute("scaleFactor").set_value(std::string(scaleFactor).c_str());
    }
    return documentText(document);
}

// The atlas file. oX, oY, oW and oH are written for trimmed sprites only: the
// game reads a sprite without them exactly as one with oX = oY = 0, oW = w and
// oH = h (pivot 0, untrimmed size w x h), so leaving them out changes nothing.
inline std::string atlasDocument(const std::string& imagePath, const std::vector<AtlasEntry>& entries) {
    pugi::xml_document document;
    pugi::xml_node atlas = document.append_child("TextureAtlas");
    atlas.append_attribute("imagePath").set_value(imagePath.c_str());
    for (const AtlasEntry& entry : entries) {
        pugi::xml_node sprite = atlas.append_child("sprite");
        sprite.append_attribute("n").set_value(entry.name.c_str());
        sprite.append_attribute("x").set_value(entry.x);
        sprite.append_attribute("y").set_value(entry.y);
        sprite.append_attribute("w").set_value(entry.frame.region.w);
        sprite.append_attribute("h").set_value(entry.frame.region.h);
        if (entry.frame.trimmed) {
            sprite.append_attribute("oX").set_value(entry.frame.offsetX);
            sprite.append_attribute("oY").set_value(entry.frame.offsetY);
            sprite.append_attribute("oW").set_value(entry.frame.untrimmedWidth);
            sprite.append_attribute("oH").set_value(entry.frame.untrimmedHeight);
        }
    }
    return documentText(document);
}

}  // namespace morvi::atlasgen
