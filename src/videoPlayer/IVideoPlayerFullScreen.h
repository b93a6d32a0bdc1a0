#pragma once
// The story-video player as its callers see it: one showing per player.

#include "foundation/IDisposable.h"
#include "platform/signals/Signal.h"

namespace morvi::videoPlayer {

class IVideoPlayerFullScreen : public foundation::IDisposable {
public:
    // Asks for playback at volume 0 to 1; it starts about 250 ms after the
    // video plane is known to be there.
    virtual void _playVideo(double volume) = 0;
    // Ends the player; the completed signal fires from within the first call.
    void _dispose() override = 0;

    // The picture is up: hide and silence the game.
    platform::Signal<> _signalVideoStart;
    // Once per player, whatever ended it (the end of the file, _dispose, no
    // video plane, a missing or broken file). A listener may destroy the
    // player.
    platform::Signal<> _signalVideoCompleted;
};

}  // namespace morvi::videoPlayer
