#pragma once
// One row of a kind table: how to make the kind's record and its view.

#include <functional>
#include <memory>
#include <utility>

#include "engine/core/SettingsVO.h"

namespace morvi::engine {

class IInteractive;

class FactoryDefinition {
public:
    // A record of the kind in its default state.
    using SettingsClass = std::function<SettingsPtr()>;
    // A view built on the record; empty in a table without views.
    using ViewClass = std::function<std::shared_ptr<IInteractive>(const SettingsPtr&)>;

    SettingsClass _setting;
    ViewClass _fishAbstract;

    FactoryDefinition(SettingsClass setting, ViewClass fishAbstract)
        : _setting(std::move(setting)), _fishAbstract(std::move(fishAbstract)) {}
};

}  // namespace morvi::engine
