#pragma once
// One level of the level tree: its file name and its level XML, either held
// (built from the source XML) or stored as the bytes of the level database
// and decoded on first use.

#include <memory>
#include <string>
#include <string_view>

#include <pugixml.hpp>

#include "platform/data/Amf3Reader.h"
#include "platform/data/Amf3Writer.h"
#include "platform/data/ByteArray.h"
#include "platform/data/IExternalizable.h"

namespace morvi::loaders {

class LevelDef : public platform::IExternalizable {
public:
    // The package name alone: that is how the database names this class.
    static constexpr std::string_view ALIAS = "Tarsk.loaders.vo.levelDef";

    std::string _fileName;
    // Root element "level"; null until decoded after a database load.
    std::shared_ptr<pugi::xml_document> _levelXML;
    // One AMF3 XML value; null for levels built from the source XML.
    platform::ByteArrayPtr _levelByteArray;

    // The level's XML, decoded from the stored bytes on the first call only and
    // kept; null when there is none or it does not decode (reported once).
    const std::shared_ptr<pugi::xml_document>& levelXML();

    std::string_view alias() const override { return ALIAS; }
    // Needs _levelXML: writing a level without it is a programming error.
    void writeExternal(platform::Amf3Writer& output) const override;
    void readExternal(platform::Amf3Reader& input) override;

    // Appends a "LevelDef" element to parent and returns it.
    static pugi::xml_node _writeExternalXML(const LevelDef& definition, pugi::xml_node parent);
    static std::shared_ptr<LevelDef> _readExternalXML(const pugi::xml_node& element);

private:
    bool m_decodeTried = false;
};

}  // namespace morvi::loaders
