#pragma once
// The text fields bound in one way, each with its entry, in the order in
// which they were first bound. Binding a field again replaces its entry and
// keeps its place. Nothing is ever removed.

#include <cstddef>
#include <unordered_map>
#include <utility>
#include <vector>

#include "localisation/ILocalizedField.h"

namespace morvi::localisation {

template <class Entry>
class FieldBindings {
public:
    void _set(ILocalizedField* field, Entry entry) {
        const auto [it, added] = m_index.try_emplace(field, m_entries.size());
        if (added)
            m_entries.emplace_back(field, std::move(entry));
        else
            m_entries[it->second].second = std::move(entry);
    }
    std::size_t _size() const { return m_entries.size(); }
    ILocalizedField* _field(std::size_t i) const { return m_entries[i].first; }
    const Entry& _entry(std::size_t i) const { return m_entries[i].second; }

private:
    std::vector<std::pair<ILocalizedField*, Entry>> m_entries;
    std::unordered_map<ILocalizedField*, std::size_t> m_index;
};

}  // namespace morvi::localisation
