#pragma once
// Hands out tweens from a growing pool, keeps the running ones in an intrusive
// list (newest first, through _next) and advances each once per _update.
// Time is counted in these updates, one per frame.
//
// Removal is a flag: a flagged tween is unlinked and recycled when the walk
// reaches it. Tweens handed out during a walk join at the head, behind the
// walk, and first advance on the next _update.

#include <cstdint>
#include <memory>

#include "foundation/CacheObject.h"
#include "foundation/GTween.h"
#include "foundation/GTweenRef.h"
#include "foundation/ITransform.h"

namespace morvi::foundation {

class GTweenManager {
public:
    GTweenManager();
    ~GTweenManager();
    GTweenManager(const GTweenManager&) = delete;
    GTweenManager& operator=(const GTweenManager&) = delete;

    // Every channel is off until the caller enables some.
    GTweenRef _getGTween(ITransform* transformObject, std::int32_t duration = 30,
                         bool onCompletedAutoRemoveTween = false, std::int32_t repeatType = 0,
                         std::int32_t repeatTimes = 0);
    // A targetless tween whose two callbacks, per-cycle first, run on the
    // update that counts startDelay + time.
    GTweenRef _getEmptyTimerGtween(std::int32_t startDelay, std::int32_t time, bool once = true);
    GTweenRef _getEmptyGtween();

    // Unlinks and recycles at once. A stale or empty handle is ignored; the
    // tween whose own _update is running cannot be removed this way.
    void _removeGTween(GTweenRef gTween);

    void _update();
    // Recycles every listed tween and drops the pool; the manager is done.
    void _dispose();
    std::int32_t _totalTweens() const { return m_totalTween; }

private:
    GTweenRef handOut(ITransform* target, std::int32_t duration, bool autoRemove, std::int32_t repeatType,
                      std::int32_t repeatTimes);
    void unlink(GTween* tween);
    void recycle(GTween* tween);

    GTween* m_head = nullptr;  // newest
    std::int32_t m_totalTween = 0;
    std::unique_ptr<CacheObject<GTween>> m_cachcedPool;
    bool m_walking = false;
    GTween* m_updating = nullptr;  // the tween whose _update the walk is in
};

}  // namespace morvi::foundation
