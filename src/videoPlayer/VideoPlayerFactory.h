#pragma once
// Gives each showing of the story video a new player.

#include <memory>
#include <string>

#include "platform/runtime/Stage.h"
#include "videoPlayer/IVideoPlayerFullScreen.h"

namespace morvi::videoPlayer {

class VideoPlayerFactory {
public:
    static inline const std::string VIDEO_URL = "asset/output/introMorvi.mp4";

    // A player for the stage (the stage hub's _getStage) at the real screen
    // size, for the story video.
    static std::unique_ptr<IVideoPlayerFullScreen> _getVideo(platform::Stage* stage);
};

}  // namespace morvi::videoPlayer
