#include "popUp/PopUpBackKeyList.h"

#include <algorithm>

namespace morvi::popUp {

void PopUpBackKeyList::_register(gui::PopUpAbstract& dialog, Back back) {
    for (Entry& e : m_entries) {
        if (e.dialog == &dialog) {
            e.back = std::move(back);
            return;
        }
    }
    m_entries.push_back({&dialog, std::move(back)});
}

void PopUpBackKeyList::_unregister(const gui::PopUpAbstract& dialog) {
    std::erase_if(m_entries, [&](const Entry& e) { return e.dialog == &dialog; });
}

bool PopUpBackKeyList::_backClick() {
    for (const Entry& e : m_entries) {
        if (!e.dialog->_getActivated()) continue;
        // A copy: the action may register or unregister dialogs.
        const Back back = e.back;
        gui::PopUpAbstract* dialog = e.dialog;
        if (back) back();
        else dialog->_activate(false);
        return true;
    }
    return false;
}

bool PopUpBackKeyList::_anyOpen() const {
    return std::any_of(m_entries.begin(), m_entries.end(), [](const Entry& e) { return e.dialog->_getActivated(); });
}

}  // namespace morvi::popUp
