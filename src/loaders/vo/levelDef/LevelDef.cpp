/*
 * Keeps a level's XML in step with its stored forms. A database read keeps just the bytes, which
 * levelXML() turns into a document through LevelVO when first asked, while the XML read fills the
 * document directly. Both writers use the document and do not look at the bytes.
 */
#include "loaders/vo/levelDef/LevelDef.h"

#include <sstream>

#include "loaders/vo/levelDef/LevelVO.h"
#include "platform/data/IllegalOperationError.h"
#include "platform/debug/debugLog.h"

namespace morvi::loaders {

const std::shared_ptr<pugi::xml_document>& LevelDef::levelXML() {
    if (_levelXML || m_decodeTried || !_levelByteArray) return _levelXML;
    // Set before decoding, so a failure is remembered too: later calls return null without
    // decoding or logging again.
    m_decodeTried = true;
    std::string error;
    _levelXML = LevelVO::_getXMLFromByteArray(*_levelByteArray, &error);
    if (!_levelXML) platform::debugLog("levels", "level %s: %s", _fileName.c_str(), error.c_str());
    return _levelXML;
}

void LevelDef::writeExternal(platform::Amf3Writer& output) const {
    // Checked before anything is written, so a throw leaves no half level in the output. A level
    // read from a database needs a successful levelXML() call first.
    if (!_levelXML) throw platform::IllegalOperationError("level without XML: " + _fileName);
    output.writeUTF(_fileName);
    std::ostringstream text;
    _levelXML->save(text, "", pugi::format_raw | pugi::format_no_declaration, pugi::encoding_utf8);
    // A stream of its own, with tables of its own.
    platform::Amf3Writer stored;
    stored.writeXML(text.str());
    // The XML value is wrapped as a byte array, which lets readExternal take it over without
    // parsing any XML.
    output.writeByteArray(stored.data());
}

void LevelDef::readExternal(platform::Amf3Reader& input) {
    _fileName = input.readUTF();
    platform::Amf3Value stored = input.readObject();
    // Returning here keeps the reader's own error, which the kind check below would otherwise
    // follow with a second one.
    if (!input.ok()) return;
    if (stored.kind != platform::Amf3Value::Kind::Bytes) {
        input.fail("expected the stored bytes of level " + _fileName);
        return;
    }
    _levelByteArray = std::move(stored.bytes);
}

pugi::xml_node LevelDef::_writeExternalXML(const LevelDef& definition, pugi::xml_node parent) {
    pugi::xml_node element = parent.append_child("LevelDef");
    element.append_attribute("_fileName") = definition._fileName.c_str();
    // Without a decoded document the element carries just the file name. With one, only element
    // nodes are copied, so comments beside the root are dropped.
    if (definition._levelXML) {
        for (pugi::xml_node child : definition._levelXML->children())
            if (child.type() == pugi::node_element) element.append_copy(child);
    }
    return element;
}

std::shared_ptr<LevelDef> LevelDef::_readExternalXML(const pugi::xml_node& element) {
    auto definition = std::make_shared<LevelDef>();
    definition->_fileName = element.attribute("_fileName").as_string();
    // Takes the first "level" child; with none, _levelXML stays null.
    if (pugi::xml_node level = element.child("level")) {
        definition->_levelXML = std::make_shared<pugi::xml_document>();
        definition->_levelXML->append_copy(level);
    }
    return definition;
}

}  // namespace morvi::loaders
