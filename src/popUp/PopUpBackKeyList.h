#pragma once
// The dialogs the back key can close: the back key closes the one of them
// opened last (the front-most), whatever the order they were registered in.
// Each dialog registers what
// its back key means (its cancel or close control); without one, the dialog
// is simply hidden. The back-key controller holds one list and asks it
// before it moves back through the screens.

#include <functional>
#include <vector>

#include "gui/PopUpAbstract.h"

namespace morvi::popUp {

class PopUpBackKeyList {
public:
    using Back = std::function<void()>;

    // A dialog registered again takes the new action.
    // Registered dialogs must outlive the list or leave it first.
    void _register(gui::PopUpAbstract& dialog, Back back = {});
    void _unregister(const gui::PopUpAbstract& dialog);
    // Runs the back action of the open dialog opened last; false when none is open.
    bool _backClick();
    bool _anyOpen() const;

private:
    struct Entry {
        gui::PopUpAbstract* dialog;
        Back back;
    };
    std::vector<Entry> m_entries;
};

}  // namespace morvi::popUp
