#pragma once
// The text fields bound in one way, each with its entry, in the order in
// which they were first bound. Binding a field again replaces its entry and
// keeps its place. A field leaves only when it is destroyed.
//
// Walks go by index, so fields bound during a walk join it. A field dropped
// during a walk leaves an empty slot (a null field) that the walk skips;
// the slots are packed once no walk is on and they make up half the list,
// so a drop costs O(1) amortised.

#include <cstddef>
#include <unordered_map>
#include <utility>
#include <vector>

#include "localisation/ILocalizedField.h"

namespace morvi::localisation {

template <class Entry>
class FieldBindings {
public:
    // Keeps the indices of the list steady while it lives.
    class Walk {
    public:
        explicit Walk(FieldBindings& bindings) : m_bindings(bindings) { ++m_bindings.m_walks; }
        ~Walk() {
            --m_bindings.m_walks;
            m_bindings.o_pack();
        }
        Walk(const Walk&) = delete;
        Walk& operator=(const Walk&) = delete;

    private:
        FieldBindings& m_bindings;
    };

    void _set(ILocalizedField* field, Entry entry) {
        const auto [it, added] = m_index.try_emplace(field, m_entries.size());
        if (added)
            m_entries.emplace_back(field, std::move(entry));
        else
            m_entries[it->second].second = std::move(entry);
    }
    // The field's entry, if it has one, goes at once.
    void _drop(ILocalizedField* field) {
        const auto it = m_index.find(field);
        if (it == m_index.end()) return;
        auto& slot = m_entries[it->second];
        slot.first = nullptr;
        slot.second = Entry();
        m_index.erase(it);
        ++m_empty;
        o_pack();
    }
    std::size_t _size() const { return m_entries.size(); }
    // Null for a slot whose field is gone.
    ILocalizedField* _field(std::size_t i) const { return m_entries[i].first; }
    const Entry& _entry(std::size_t i) const { return m_entries[i].second; }

private:
    void o_pack() {
        if (m_walks != 0 || m_empty * 2 <= m_entries.size()) return;
        std::erase_if(m_entries, [](const auto& slot) { return slot.first == nullptr; });
        for (std::size_t i = 0; i < m_entries.size(); ++i) m_index[m_entries[i].first] = i;
        m_empty = 0;
    }

    std::vector<std::pair<ILocalizedField*, Entry>> m_entries;
    std::unordered_map<ILocalizedField*, std::size_t> m_index;
    std::size_t m_empty = 0;
    int m_walks = 0;
};

}  // namespace morvi::localisation
