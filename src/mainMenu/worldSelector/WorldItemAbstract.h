/*
 * Defines the base card that the selector handles without knowing its subclass. Identity and type
 * are fixed at construction, while status comes in later through _setStatus. Stars, fish, levels,
 * lock time and highlight arrive through virtual methods that do nothing here, so a subclass
 * overrides just those it shows.
 */
#pragma once
// A world card on the world selector: frame, title, the world's picture, a
// lock picture, the stored status and the tap on its face.

#include <cstdint>
#include <memory>
#include <string>

#include "fonts/MTextField.h"
#include "foundation/IGlobalStage.h"
#include "foundation/ProgressStatus.h"
#include "gstage/GSpriteElementary.h"
#include "gui/ClickOnSamePlace.h"
#include "mainMenu/slider/SliderItemPrototype.h"
#include "platform/runtime/Runtime.h"

namespace morvi::mainMenu {

class WorldItemAbstract : public SliderItemPrototype {
public:
    // These are references to the ProgressStatus strings, not copies, so cards and profile code
    // compare the same values.
    static inline const std::string& READY_TO_PLAY = foundation::ProgressStatus::READY_TO_PLAY;
    static inline const std::string& READY_TO_BUY = foundation::ProgressStatus::READY_TO_BUY;
    static inline const std::string& LOCKED = foundation::ProgressStatus::LOCKED;
    static inline const std::string& COMING_SOON = foundation::ProgressStatus::COMING_SOON;
    static inline const std::string& COMPLETED = foundation::ProgressStatus::COMPLETED;
    static inline const std::string TYPE_COMING_SOON = "comingSoon";
    // Only cards of this type react to a tap on the world selector screen.
    static inline const std::string TYPE_PLAYEABLE = "playAble";

    WorldItemAbstract(foundation::IGlobalStage& globalStage, platform::Runtime& runtime, std::int32_t worldIndex,
                      std::string worldID, std::string screenID, const std::string& iconID, std::string type);
    ~WorldItemAbstract() override;

    const std::string& _getType() const { return m_type; }
    virtual void _setStarsOnWorld(std::int32_t, std::int32_t) {}
    virtual void _setGoldFishOnWorld(std::int32_t, std::int32_t) {}
    virtual void _setLevelPlayed(std::int32_t, std::int32_t) {}
    // An override should still call this version, which picks the look and stores the status.
    virtual void _setStatus(const std::string& status);
    const std::string& _getStatus() const { return m_status; }
    virtual void _update() {}
    virtual void _setSelectWorld(bool) {}
    virtual void _setLockType(std::int32_t, double) {}

    // Const, because the ids serve as keys for profile lookups and screen changes for as long as
    // the card lives.
    const std::string _screenID;
    const std::string _worldID;

    gstage::GSpriteElementary* _getBorder() const { return m_border; }
    gstage::GSpriteElementary* _getMainIcon() const { return m_mainIcon; }
    gstage::GSpriteElementary* _getDoneOrLock() const { return m_doneOrLock; }
    fonts::MTextField* _getWorldTitle() const { return m_worldTitle; }

protected:
    void _setTittle(bool isLocked = false);
    virtual void o_completed();
    virtual void o_ready();
    virtual void o_setLocked();
    virtual void o_setBuy();
    void o_clearLock();

    foundation::IGlobalStage& m_globalStage;
    platform::Runtime& m_runtime;
    std::unique_ptr<gui::ClickOnSamePlace> m_clickOnSamePlace;
    // Borrowed from the sprite pool and given back in the destructor; code that gets them through
    // the getters must not keep them longer than the card.
    gstage::GSpriteElementary* m_border;
    gstage::GSpriteElementary* m_mainIcon;
    gstage::GSpriteElementary* m_doneOrLock;
    fonts::MTextField* m_worldTitle;
    // A new card reports LOCKED, but the lock picture appears only once _setStatus is called.
    std::string m_status = LOCKED;
    std::string m_type;
    std::int32_t m_worldIndex;
    // Pooled sprites keep their listeners: the next user must not hear ours.
    platform::Connection m_downSlot;
    platform::Connection m_upSlot;
};

}  // namespace morvi::mainMenu
