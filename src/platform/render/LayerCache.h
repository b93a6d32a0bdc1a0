#pragma once
// Which bottom part of a frame the GPU renderer takes from a picture it
// kept, instead of drawing it again: the leading triangles that stood the
// same (places, colours, states, pages and their content) for three frames
// running, when they fill enough of the viewport to be worth it. The scenery
// under the moving things is drawn once and then copied, one plain copy of
// the target a frame; what lies above it is drawn as before, so the picture
// is the same. A change anywhere in that part, or to the target, drops the
// kept picture; it is made again once the bottom holds still once more.

#include <cstdint>
#include <memory>
#include <vector>

#include "platform/render/DrawList.h"
#include "platform/render/Rect.h"

namespace morvi::platform {

class LayerCache {
public:
    // What the frame is drawn into: a change of any of it drops the picture.
    struct Target {
        std::int32_t width = 0;
        std::int32_t height = 0;
        IntRect viewport;  // stage pixels, as the list's vertices
        IntRect placed;    // the viewport on the target
        std::uint32_t background = 0;
        bool operator==(const Target&) const = default;
    };
    struct Plan {
        // The frame's leading vertices that the kept picture holds: copied, not drawn.
        std::uint32_t held = 0;
        // The picture is to be made (again) from them first.
        bool remake = false;
    };

    // Share of the viewport that the kept part must fill, and that a larger
    // part must add before the picture is made again for it.
    static constexpr double WORTH = 0.5;
    static constexpr double GROWTH = 0.1;

    // Before a frame is drawn. The pages of the last frame are known by their
    // renderer data (TexturePage::gpuData): a page that was not drawn yet,
    // or went, never matches.
    Plan plan(const DrawList& list, const Target& target);
    // After it is drawn: what the next frame is compared with.
    void drawn(const DrawList& list);
    // The kept picture is gone (it could not be made).
    void drop();

private:
    struct Run {
        DrawBatch state;
        std::weak_ptr<void> page;
        std::uint64_t version = 0;
    };
    // How many leading vertices this list shares with the last frame.
    std::uint32_t o_common(const DrawList& list) const;

    Target m_target;
    std::vector<DrawVertex> m_vertices;  // the last frame's
    std::vector<Run> m_runs;
    std::uint32_t m_lastCommon = 0;  // what the last frame shared with the one before
    std::uint32_t m_held = 0;
    double m_heldArea = 0;  // viewport pixels
};

}  // namespace morvi::platform
