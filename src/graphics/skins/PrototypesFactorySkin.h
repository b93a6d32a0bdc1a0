#pragma once
// What the six skins' kind tables share: every kind's record class (the
// rules' own table) and the views that all skins show. A skin's table adds
// its cross fish and its shot. The tables name view classes, so they live
// with the views rather than beside the rules' kind-table base.

#include "engine/core/factory/PrototypesFactoryHeadless.h"

namespace morvi::graphics {

class PrototypesFactorySkin : public engine::PrototypesFactoryHeadless {
protected:
    PrototypesFactorySkin();

    // The view of a kind, built on the record when it is of the view's record class.
    template <class View, class Record>
    void o_setView(std::int32_t kind) {
        const auto row = m_prototypes.find(kind);
        if (row == m_prototypes.end()) return;
        row->second._fishAbstract = [](const engine::SettingsPtr& record) -> std::shared_ptr<engine::IInteractive> {
            auto typed = std::dynamic_pointer_cast<Record>(record);
            if (!typed) return nullptr;
            return std::make_shared<View>(std::move(typed));
        };
    }
};

}  // namespace morvi::graphics
