#pragma once
// One grid piece: its kind and its cell. The subclasses add what their kind
// needs. Kept header-only because the settings class reads cells off records
// without linking the engine.

#include <cstdint>
#include <memory>

#include <pugixml.hpp>

#include "engine/core/AttributeReader.h"

namespace morvi::engine {

class IInteractive;
class SettingsVO;

// Records are shared by the grid, the managers, their views and the effects.
using SettingsPtr = std::shared_ptr<SettingsVO>;

class SettingsVO {
public:
    static constexpr std::int32_t FISH_CROSS = 0;
    static constexpr std::int32_t FISH_CROSS_DIAGONAL = 1;
    static constexpr std::int32_t FISH_DIRECTLY = 2;
    static constexpr std::int32_t FISH_SHOT = 3;
    static constexpr std::int32_t FISH_ROCK = 4;
    static constexpr std::int32_t FISH_BOMB_CROSS = 5;
    static constexpr std::int32_t FISH_BOMB_CROSS_DIAGONAL = 6;
    static constexpr std::int32_t FISH_LASER_CROSS = 7;
    static constexpr std::int32_t FISH_LASER_CROSS_DIAGONAL = 8;
    static constexpr std::int32_t FISH_BIG_IMPLOSION = 9;
    static constexpr std::int32_t FISH_TIME_RELEASE4 = 10;
    static constexpr std::int32_t FISH_BLACK_HOLE = 11;

    std::int32_t _id = 0;
    std::int32_t _xGrid = 0;  // column, from 0 at the left
    std::int32_t _yGrid = 0;  // row, from 0 at the top
    // The view showing the record; set and owned by the view mediators.
    IInteractive* _interactive = nullptr;

    SettingsVO(std::int32_t id, std::int32_t gridX, std::int32_t gridY)
        : _id(id), _xGrid(gridX), _yGrid(gridY) {}
    // A bare cell, for direction queries between cells.
    SettingsVO(std::int32_t gridX, std::int32_t gridY) : SettingsVO(FISH_CROSS, gridX, gridY) {}
    virtual ~SettingsVO() = default;

    // Reads the kind and the cell; subclasses read their own values first.
    virtual void _setSettings(const pugi::xml_node& element) {
        _id = AttributeReader::_readInt(element, "id");
        _xGrid = AttributeReader::_readInt(element, "gridX");
        _yGrid = AttributeReader::_readInt(element, "gridY");
    }

    // A new document whose only element is this record's "settings" element.
    pugi::xml_document _getPrototype() const {
        pugi::xml_document document;
        o_writePrototype(document.append_child("settings"));
        return document;
    }

    virtual SettingsPtr _clone() const { return std::make_shared<SettingsVO>(_id, _xGrid, _yGrid); }

protected:
    SettingsVO(const SettingsVO&) = default;
    SettingsVO& operator=(const SettingsVO&) = default;

    // Appends the attributes in file order; subclasses write theirs after these.
    virtual void o_writePrototype(pugi::xml_node element) const {
        element.append_attribute("id").set_value(_id);
        element.append_attribute("gridX").set_value(_xGrid);
        element.append_attribute("gridY").set_value(_yGrid);
    }
};

}  // namespace morvi::engine
