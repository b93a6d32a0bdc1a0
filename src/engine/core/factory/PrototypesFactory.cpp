/*
 * Turns level XML into records and views and back again, by looking up each kind's row in
 * m_prototypes. Reading goes from an element to a fresh record, then on to a view built on that
 * same record. A missing row throws when an element is read, but only gives a null view when a
 * finished record is passed in.
 */
#include "engine/core/factory/PrototypesFactory.h"

#include "engine/core/AttributeReader.h"
#include "engine/core/IInteractive.h"
#include "platform/data/IllegalOperationError.h"

namespace morvi::engine {

SettingsPtr PrototypesFactory::o_readRecord(const pugi::xml_node& element) const {
    const auto row = m_prototypes.find(AttributeReader::_readInt(element, "id"));
    if (row == m_prototypes.end() || !row->second._setting)
        throw platform::IllegalOperationError("level piece of a kind without a row in the kind table");
    SettingsPtr record = row->second._setting();
    // The row gives a default record, and this call then overwrites its kind and cell from the
    // element.
    record->_setSettings(element);
    return record;
}

std::shared_ptr<IInteractive> PrototypesFactory::_getInteractive(const pugi::xml_node& element) const {
    return _getInteractivesBySettings(o_readRecord(element));
}

std::vector<SettingsPtr> PrototypesFactory::_getSetttings(const pugi::xml_node& level) const {
    std::vector<SettingsPtr> records;
    for (const pugi::xml_node& element : level.children("settings")) records.push_back(o_readRecord(element));
    return records;
}

std::shared_ptr<IInteractive> PrototypesFactory::_getInteractivesBySettings(const SettingsPtr& record) const {
    if (!record) return nullptr;
    const auto row = m_prototypes.find(record->_id);
    if (row == m_prototypes.end() || !row->second._fishAbstract) return nullptr;
    return row->second._fishAbstract(record);
}

PrototypesFactory::Views PrototypesFactory::_getInteractives(const pugi::xml_node& level) const {
    Views views;
    // Null views are kept, so an index here matches the element's place among the "settings"
    // children.
    for (const pugi::xml_node& element : level.children("settings")) views.push_back(_getInteractive(element));
    return views;
}

pugi::xml_node PrototypesFactory::_getLevelXML(pugi::xml_node level, const Views& views) const {
    for (const auto& view : views) {
        const SettingsPtr record = view ? view->_getSettings() : nullptr;
        if (!record) continue;
        // The named document must outlive the copy below, because its node points into it.
        const pugi::xml_document prototype = record->_getPrototype();
        level.append_copy(prototype.first_child());
    }
    return level;
}

}  // namespace morvi::engine
