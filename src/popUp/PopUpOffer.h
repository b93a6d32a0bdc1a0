#pragma once
// The notice of a time-limited offer: its title, each product it lowers with
// the normal price struck through beside the offer's price, the time left
// and OK, which closes it (as the back key does).

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "fonts/MTextField.h"
#include "gstage/GSpriteElementary.h"
#include "gui/PopUpTextInfo.h"
#include "platform/signals/Signal.h"

namespace morvi::popUp {

class PopUpOffer : public gui::PopUpTextInfo {
public:
    static constexpr std::int32_t WIDTH = 640;
    static constexpr std::int32_t HEIGHT = 420;

    PopUpOffer(gui::GUIManager& guiManager, foundation::IGlobalStage& globalStage);
    ~PopUpOffer() override;

    // Fills it for the offer and opens it; an id that is no offer changes nothing.
    void _showOffer(const std::string& offerId, double msLeft);
    void _backClick();

    struct Row {
        std::string product;
        fonts::MTextField* oldPrice;
        fonts::MTextField* price;
    };
    const std::vector<Row>& _getRows() const { return m_rows; }
    fonts::MTextField* _getTimeLeft() const { return m_mainText; }
    fonts::MTextField* _getTitle() const { return m_titleText; }

    platform::Signal<> SIGNAL_CLOSE;

private:
    struct RowArt {
        gstage::GSpriteElementary* icon;
        gstage::GSpriteElementary* strike;
        gstage::GSpriteElementary* coin;
    };
    void o_clearRows();

    std::vector<Row> m_rows;
    std::vector<RowArt> m_art;
    std::vector<std::pair<fonts::MTextField*, fonts::MTextField*>> m_fieldPairs;
};

}  // namespace morvi::popUp
