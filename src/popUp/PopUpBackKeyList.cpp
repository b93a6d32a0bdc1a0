/*
 * Keeps one entry for each dialog and chooses among the open ones when the key is pressed, so no
 * opening or closing has to be reported here.
 */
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
    const Entry* front = nullptr;
    // With open dialogs of order 4 and 7 and a closed one of order 9, the one with 7 is chosen.
    for (const Entry& e : m_entries)
        if (e.dialog->_getActivated() && (!front || e.dialog->_getOpenedOrder() > front->dialog->_getOpenedOrder()))
            front = &e;
    if (!front) return false;
    // Copies: the action may register or unregister dialogs.
    const Back back = front->back;
    gui::PopUpAbstract* dialog = front->dialog;
    if (back) back();
    else dialog->_activate(false);
    // The key counts as used even if the action left its dialog open.
    return true;
}

bool PopUpBackKeyList::_anyOpen() const {
    return std::any_of(m_entries.begin(), m_entries.end(), [](const Entry& e) { return e.dialog->_getActivated(); });
}

}  // namespace morvi::popUp
