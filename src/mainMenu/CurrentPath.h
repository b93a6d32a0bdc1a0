#pragma once
// A breadcrumb of where the player is among the menus and dialogs and of the
// moves that led there, for developer traces only: the root ("menu" or
// "inGame"), then the positions opened, each maybe preceded by its move.

#include <string>
#include <vector>

namespace morvi::mainMenu {

class CurrentPath {
public:
    static inline const std::string SHOP_SKIN = "shopSkin";
    static inline const std::string MOVE_BTN_SKIN = "btnSkin";
    static inline const std::string MOVE_BTN_TAB_SHOP = "btnTabShop";

    struct Position {
        std::string _id;
        bool _isMove = false;
    };

    static CurrentPath& _instance();

    void _setRoot(bool isMainMenu, bool clear = true);
    // An empty move records none.
    void _addPosition(const std::string& id, const std::string& fromMove = {});
    // Without ids: the last position and the move that led to it.
    void _back(const std::vector<std::string>& ids = {});
    // Ids joined by ",", each move in parentheses.
    std::string _getPath() const;

    CurrentPath();

private:
    static inline const std::string MENU = "menu";
    static inline const std::string IN_GAME = "inGame";

    void o_cutFrom(std::size_t index);

    std::vector<Position> m_path;
    std::string m_root;
};

}  // namespace morvi::mainMenu
