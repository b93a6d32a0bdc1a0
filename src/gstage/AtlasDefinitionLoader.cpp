/*
 * Loads an atlas file as XML and announces either a definition or a fault. Loader faults are
 * relayed to the same signal that o_read uses for documents it cannot parse, so a listener has one
 * place to watch. The handler captures this, so the object must stay at its address while the
 * loader can still report.
 */
#include "gstage/AtlasDefinitionLoader.h"

#include "platform/debug/debugLog.h"


namespace morvi::gstage {

AtlasDefinitionLoader::AtlasDefinitionLoader(platform::AssetLoader& files) : m_loader(files) {
    m_loader._loaded().add([this](const XmlLoader::Document& document) { o_read(document); });
    m_faultRelay = relay(m_loader._fault(), m_fault);
}

void AtlasDefinitionLoader::_load(const std::string& path) {
    // Kept for the log line in o_read, and set before the load starts.
    m_path = path;
    m_loader._loadXml(path);
}

void AtlasDefinitionLoader::_dispose() {
    // Listeners go first, so nothing the loader does while being disposed reaches them.
    m_loaded.removeAll();
    m_fault.removeAll();
    m_loader._dispose();
}

std::optional<AtlasDefinition> AtlasDefinitionLoader::parse(const std::shared_ptr<pugi::xml_document>& document,
                                                            std::string& error) {
    // A null document becomes a null node and ends in the same error as an empty one.
    const pugi::xml_node root = document ? document->document_element() : pugi::xml_node();
    if (!root) {
        error = "no root element";
        return std::nullopt;
    }
    AtlasDefinition definition;
    definition._imagePath = root.attribute("imagePath").as_string();
    // Shares the document rather than copying it, so it lives as long as the definition.
    definition._xml = document;
    for (const pugi::xml_node sprite : root.children("sprite"))
        definition._texturesList.emplace_back(sprite.attribute("n").as_string());
    return definition;
}

void AtlasDefinitionLoader::o_read(const XmlLoader::Document& document) {
    std::string error;
    std::optional<AtlasDefinition> definition = parse(document, error);
    if (!definition) {
        platform::debugLog("textures", "%s is not a texture atlas: %s", m_path.c_str(), error.c_str());
        m_fault.dispatch();
        return;
    }
    m_loaded.dispatch(std::make_shared<AtlasDefinition>(std::move(*definition)));
}

}  // namespace morvi::gstage
