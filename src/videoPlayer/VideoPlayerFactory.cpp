/*
 * Creates the story video's player with the screen size from the constants; the caller owns it and
 * starts it with _playVideo.
 */
#include "videoPlayer/VideoPlayerFactory.h"

#include "foundation/Constants.h"
#include "videoPlayer/VideoPlayerFullScreen.h"

namespace morvi::videoPlayer {

std::unique_ptr<IVideoPlayerFullScreen> VideoPlayerFactory::_getVideo(platform::Stage* stage) {
    return std::make_unique<VideoPlayerFullScreen>(stage, foundation::Constants::_STAGE_WIDTH_REAL,
                                                   foundation::Constants::_STAGE_HEIGHT_REAL, VIDEO_URL);
}

}  // namespace morvi::videoPlayer
