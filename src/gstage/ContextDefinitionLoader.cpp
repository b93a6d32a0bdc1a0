/*
 * Turns a texture context file into a checked list of atlas names. _load hands the path to the XML
 * loader, whose document goes through o_read to parse, and the result leaves as a loaded signal or
 * a fault. A single bad or repeated name refuses the whole file, so listeners do not get a partial
 * list.
 */
#include "gstage/ContextDefinitionLoader.h"

#include "platform/debug/debugLog.h"

#include <algorithm>
#include <cstdio>

namespace morvi::gstage {

namespace {

// Accepts "ui" but refuses "a/b", ".." and the empty name, since the name becomes part of a path.
bool isPlainName(const std::string& name) {
    return !name.empty() && name != "." && name != ".." && name.find_first_of("/\\") == std::string::npos &&
           name.find('\0') == std::string::npos;
}

}  // namespace

ContextDefinitionLoader::ContextDefinitionLoader(platform::AssetLoader& files) : m_loader(files) {
    m_loader._loaded().add([this](const XmlLoader::Document& document) { o_read(document); });
    // Load failures pass straight to m_fault, so listeners need only one signal for both
    // unreadable files and bad content.
    m_faultRelay = relay(m_loader._fault(), m_fault);
}

void ContextDefinitionLoader::_load(const std::string& path) {
    // Kept for the message in o_read.
    m_path = path;
    m_loader._loadXml(path);
}

void ContextDefinitionLoader::_dispose() {
    m_loaded.removeAll();
    m_fault.removeAll();
    m_loader._dispose();
}

std::optional<ContextDefinition> ContextDefinitionLoader::parse(const pugi::xml_document& document,
                                                               std::string& error) {
    const pugi::xml_node root = document.document_element();
    if (!root) {
        error = "no root element";
        return std::nullopt;
    }
    ContextDefinition definition;
    // The root's own name is not checked, and children other than atlas are skipped. A root with
    // no atlas children gives an empty list, not an error.
    for (const pugi::xml_node atlas : root.children("atlas")) {
        // A missing attribute reads as an empty string, which isPlainName refuses.
        const std::string name = atlas.attribute("name").as_string();
        if (!isPlainName(name)) {
            error = "atlas name \"" + name + "\" is not a plain name";
            return std::nullopt;
        }
        // The renderer takes one atlas per id.
        if (std::find(definition._atlases.begin(), definition._atlases.end(), name) != definition._atlases.end()) {
            error = "atlas " + name + " listed twice";
            return std::nullopt;
        }
        definition._atlases.push_back(name);
    }
    return definition;
}

void ContextDefinitionLoader::o_read(const XmlLoader::Document& document) {
    std::string error;
    std::optional<ContextDefinition> definition = parse(*document, error);
    if (!definition) {
        platform::debugLog("textures", "%s is not a texture context: %s", m_path.c_str(), error.c_str());
        m_fault.dispatch();
        return;
    }
    m_loaded.dispatch(std::make_shared<ContextDefinition>(std::move(*definition)));
}

}  // namespace morvi::gstage
