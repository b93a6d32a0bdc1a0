/*
 * Keeps the trail in one vector whose first entry stands for the root. Opening a position appends
 * to it or rewinds to an earlier entry, going back cuts the tail, and the text is built from what
 * is left.
 */
#include "mainMenu/CurrentPath.h"

namespace morvi::mainMenu {

CurrentPath& CurrentPath::_instance() {
    static CurrentPath instance;
    return instance;
}

CurrentPath::CurrentPath() : m_path{{MENU, false}}, m_root(MENU) {}

void CurrentPath::_setRoot(bool isMainMenu, bool clear) {
    m_root = isMainMenu ? MENU : IN_GAME;
    // With clear false the opened positions stay and only the first entry is renamed.
    if (clear) m_path.resize(1);
    m_path.front()._id = m_root;
}

void CurrentPath::_addPosition(const std::string& id, const std::string& fromMove) {
    if (m_path.back()._id == id) return;
    for (std::size_t i = m_path.size(); i-- > 0;) {
        if (!m_path[i]._isMove && m_path[i]._id == id) {
            // Back to a position opened before.
            m_path.resize(i + 1);
            return;
        }
    }
    if (!fromMove.empty()) m_path.push_back({fromMove, true});
    m_path.push_back({id, false});
}

void CurrentPath::o_cutFrom(std::size_t index) {
    m_path.resize(index);
    // Cutting shopSkin out of menu,(btnSkin),shopSkin leaves the move at the end, so it goes too
    // and the trail ends in a position again.
    if (m_path.size() > 1 && m_path.back()._isMove) m_path.pop_back();
}

void CurrentPath::_back(const std::vector<std::string>& ids) {
    if (m_path.size() <= 1) return;
    const std::vector<std::string> targets = ids.empty() ? std::vector<std::string>{m_path.back()._id} : ids;
    // An id that is not on the trail changes nothing.
    for (const std::string& id : targets) {
        // The root is never cut away.
        for (std::size_t i = m_path.size(); i-- > 1;) {
            if (m_path[i]._id == id) {
                o_cutFrom(i);
                break;
            }
        }
    }
}

std::string CurrentPath::_getPath() const {
    std::string text;
    for (std::size_t i = 0; i < m_path.size(); ++i) {
        if (i) text += ",";
        text += m_path[i]._isMove ? "(" + m_path[i]._id + ")" : m_path[i]._id;
    }
    return text;
}

}  // namespace morvi::mainMenu
