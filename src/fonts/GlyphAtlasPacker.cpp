/*
 * Packs boxes onto the first page, grown by doubling, that takes them all, and reports where each
 * one landed. pack tries page after page through o_tryPage, which keeps a list of free rectangles,
 * gives each box the one it fits most tightly, and has occupy cut the taken area out of the list.
 * Each trial starts from nothing, so no placement carries over to the next page.
 */
#include "fonts/GlyphAtlasPacker.h"

#include <algorithm>
#include <limits>

namespace morvi::fonts {

namespace {

using platform::IntRect;

// The comparisons are strict: rectangles that only share an edge do not overlap, so a cell leaves
// its neighbours unsplit.
bool overlaps(const IntRect& a, const IntRect& b) {
    return a.x < b.x + b.width && b.x < a.x + a.width && a.y < b.y + b.height && b.y < a.y + a.height;
}

// Edges may coincide, so a rectangle is inside its equal.
bool inside(const IntRect& outer, const IntRect& inner) {
    return inner.x >= outer.x && inner.y >= outer.y && inner.x + inner.width <= outer.x + outer.width &&
           inner.y + inner.height <= outer.y + outer.height;
}

// The free rectangles left after `used` is taken: every overlapped one split
// into the up to four maximal ones around it, those inside another dropped.
void occupy(std::vector<IntRect>& free, const IntRect& used) {
    std::vector<IntRect> next;
    for (const IntRect& f : free) {
        if (!overlaps(f, used)) {
            next.push_back(f);
            continue;
        }
        // The strips keep the full height or width of f and may overlap each other. Taking 4 x 3
        // from the corner of a 10 x 10 leaves {4, 0, 6, 10} and {0, 3, 10, 7}.
        if (used.x > f.x) next.push_back({f.x, f.y, used.x - f.x, f.height});
        if (used.x + used.width < f.x + f.width)
            next.push_back({used.x + used.width, f.y, f.x + f.width - used.x - used.width, f.height});
        if (used.y > f.y) next.push_back({f.x, f.y, f.width, used.y - f.y});
        if (used.y + used.height < f.y + f.height)
            next.push_back({f.x, used.y + used.height, f.width, f.y + f.height - used.y - used.height});
    }
    free.clear();
    // Of several equal rectangles only the first stays, through j < i; without that test they
    // would drop one another and the space would be lost.
    for (std::size_t i = 0; i < next.size(); ++i) {
        bool redundant = false;
        for (std::size_t j = 0; j < next.size() && !redundant; ++j)
            redundant = i != j && inside(next[j], next[i]) && (!(next[i] == next[j]) || j < i);
        if (!redundant) free.push_back(next[i]);
    }
}

}  // namespace

std::optional<GlyphAtlasPacker::Page> GlyphAtlasPacker::o_tryPage(const std::vector<Size>& sizes,
                                                                  std::int32_t padding, std::int32_t width,
                                                                  std::int32_t height, bool partial) {
    // Cells grown by the padding on a page grown by it: cells stay apart and inside the real page.
    std::vector<IntRect> free{{0, 0, width + padding, height + padding}};
    Page page{width, height, {}};
    for (const Size& size : sizes) {
        // With padding 2 a page 8 wide offers 10. Two boxes 3 wide become cells of 5 at 0 and 5,
        // and the second box ends at 8, just on the page's edge. Negative sizes count as 0.
        const std::int32_t w = std::max(0, size.width) + padding, h = std::max(0, size.height) + padding;
        const IntRect* best = nullptr;
        std::int32_t bestShort = std::numeric_limits<std::int32_t>::max();
        std::int32_t bestLong = bestShort;
        for (const IntRect& f : free) {
            if (w > f.width || h > f.height) continue;
            // The smaller leftover decides, then the larger, then list order. A 5 x 5 cell leaves
            // 5 and 0 in a 10 x 5 but 2 and 2 in a 7 x 7, so the 10 x 5 wins.
            const std::int32_t shortSide = std::min(f.width - w, f.height - h);
            const std::int32_t longSide = std::max(f.width - w, f.height - h);
            if (shortSide < bestShort || (shortSide == bestShort && longSide < bestLong)) {
                best = &f;
                bestShort = shortSide;
                bestLong = longSide;
            }
        }
        if (!best) {
            if (!partial) return std::nullopt;
            // An empty place is still pushed, which keeps places in step with sizes.
            page.places.emplace_back();
            continue;
        }
        // The corner is copied out because best points into free, which occupy rebuilds.
        const IntRect cell{best->x, best->y, w, h};
        page.places.push_back(IntRect{cell.x, cell.y, std::max(0, size.width), std::max(0, size.height)});
        occupy(free, cell);
    }
    return page;
}

GlyphAtlasPacker::Page GlyphAtlasPacker::pack(const std::vector<Size>& sizes, std::int32_t padding,
                                              std::int32_t maxSide) {
    padding = std::max(0, padding);
    maxSide = std::max(1, maxSide);
    std::int32_t width = 1, height = 1;
    while (true) {
        if (auto page = o_tryPage(sizes, padding, width, height, false)) return *page;
        // A partial trial returns a page in every case, so the dereference holds.
        if (width >= maxSide && height >= maxSide) return *o_tryPage(sizes, padding, width, height, true);
        // With maxSide 5 the pages run 1 x 1, 2 x 1, 2 x 2, 4 x 2, 4 x 4, 5 x 4, 5 x 5: a doubling
        // that passes the limit is cut to it.
        if (width <= height && width < maxSide) width = std::min(width * 2, maxSide);
        else if (height < maxSide) height = std::min(height * 2, maxSide);
        else width = std::min(width * 2, maxSide);
    }
}

}  // namespace morvi::fonts
