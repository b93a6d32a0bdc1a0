#pragma once
// Base of the kind tables: kind id to record class and view class. Each skin's
// table fills the rows in its constructor; the record class of a kind is the
// same in every table.

#include <cstdint>
#include <map>
#include <memory>
#include <vector>

#include <pugixml.hpp>

#include "engine/core/factory/FactoryDefinition.h"

namespace morvi::engine {

class PrototypesFactory {
public:
    using Views = std::vector<std::shared_ptr<IInteractive>>;

    PrototypesFactory() = default;
    virtual ~PrototypesFactory() = default;
    PrototypesFactory(const PrototypesFactory&) = delete;
    PrototypesFactory& operator=(const PrototypesFactory&) = delete;

    // The element's record, and a new view for it (null without a view class).
    virtual std::shared_ptr<IInteractive> _getInteractive(const pugi::xml_node& element) const;
    // One new record per "settings" child, in document order. The level must
    // have been checked: a kind without a row is a programming error.
    virtual std::vector<SettingsPtr> _getSetttings(const pugi::xml_node& level) const;
    // A new view of the record's kind built on the record; null without a view class.
    virtual std::shared_ptr<IInteractive> _getInteractivesBySettings(const SettingsPtr& record) const;
    // One view per "settings" child, in document order.
    virtual Views _getInteractives(const pugi::xml_node& level) const;
    // Appends each view's record as a "settings" element to the level element and returns it.
    virtual pugi::xml_node _getLevelXML(pugi::xml_node level, const Views& views) const;

protected:
    std::map<std::int32_t, FactoryDefinition> m_prototypes;

private:
    SettingsPtr o_readRecord(const pugi::xml_node& element) const;
};

}  // namespace morvi::engine
