#pragma once
// The rewarded-video side of the advert service, as the features that pay
// for a watched video see it. Every request names its requester, and the
// service tells all listeners who asked, so a feature can give up a reward
// it was waiting for when another one takes the video.

#include "platform/signals/Signal.h"

namespace morvi::interfaces {

class IRewardedVideo {
public:
    virtual ~IRewardedVideo() = default;

    virtual bool _isVideoReady() const = 0;
    // Shows a rewarded video now if one is ready; _signalVideoRequested hears it first.
    virtual void _showVideo(const void* requester) = 0;
    virtual platform::Signal<>& _signalVideoReady() = 0;
    // A rewarded video ran to its end.
    virtual platform::Signal<>& _signalVideoCompleted() = 0;
    virtual platform::Signal<const void*>& _signalVideoRequested() = 0;
};

}  // namespace morvi::interfaces
