#pragma once
// Kind 3, the shots: moves every shot once per frame, hands what it reaches to
// that piece's manager, speeds all shots up while none has a piece ahead, and
// holds the move for as long as any shot exists.

#include <cstddef>

#include "engine/core/managers/EntityManager.h"

namespace morvi::engine {

class DataStructures;
class FishShotVO;

class FishShotManager : public EntityManager {
public:
    using EntityManager::EntityManager;

    void _update() override;
    // The first shot on the grid starts at full period and holds the move.
    void _createEntity(const SettingsPtr& record) override;
    // The last shot's removal releases the move.
    void _removeEntity(const SettingsPtr& record) override;

private:
    void o_applySpeed(double factor);
    static bool o_hasPieceAhead(const FishShotVO& shot, DataStructures& state);

    double m_t = 0;            // phase of the speed-up, 0 to 1
    double m_lastSpeed = -1;   // the factor last applied to the shots
    // Index in the shot list of the shot being visited; -1 outside a pass.
    // Removals during a pass move it so that no shot is skipped or seen twice.
    std::ptrdiff_t m_passCursor = -1;
};

}  // namespace morvi::engine
