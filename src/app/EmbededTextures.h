#pragma once
// The pictures compiled into the program, decoded on first use and shared
// until freed: the loading screens' background, title, progress bar and badge.

#include <map>
#include <memory>
#include <string>

#include "platform/render/Picture.h"
#include "platform/render/PictureDecoder.h"

namespace morvi::app {

class EmbededTextures {
public:
    EmbededTextures() = delete;

    static inline const std::string LoadinScreen = "LoadinScreen";
    static inline const std::string tarskBlastTitle = "tarskBlastTitle";
    static inline const std::string loadingFront = "loadingFront";
    static inline const std::string loadingProgress = "loadingProgress";
    static inline const std::string badgeImproveMemory = "badgeImproveMemory";

    // Decodes with this decoder from now on; it must outlive its use.
    static void _setDecoder(const platform::PictureDecoder* decoder) { m_decoder = decoder; }

    // The shared pixels; decoded on first use. A picture that is not compiled
    // in or does not decode gives a 1 x 1 transparent picture (reported once
    // in the debug output), so a loading screen never fails on its art.
    static std::shared_ptr<const platform::Picture> _getBitmap(const std::string& picture);
    static void _disposeClass(const std::string& picture);
    static void _disposeAll();
    static bool _isCached(const std::string& picture) { return m_cache.contains(picture); }

private:
    static inline const platform::PictureDecoder* m_decoder = nullptr;
    static inline std::map<std::string, std::shared_ptr<const platform::Picture>> m_cache;
};

}  // namespace morvi::app
