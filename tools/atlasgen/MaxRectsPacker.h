#pragma once
// Max-rects bin packing with the best-short-side-fit rule, and the search for
// the smallest power-of-two page that holds an atlas's pictures.
//
// Padding: every picture is packed as a cell `padding` pixels wider and taller
// than itself, the picture at (padding / 2, padding / 2) inside it. So two
// pictures stay `padding` pixels apart and every picture stays padding / 2
// pixels off the page's edges; the atlas writer fills that ring by extruding
// the picture's own edge pixels.

#include <algorithm>
#include <cstddef>
#include <limits>
#include <optional>
#include <vector>

#include "SpriteFrame.h"

namespace morvi::atlasgen {

class MaxRectsPacker {
public:
    MaxRectsPacker(int width, int height) : m_width(width), m_height(height) {
        if (width > 0 && height > 0) m_free.push_back({0, 0, width, height});
    }

    // Places every size, each step taking the size and free spot whose leftover
    // short side is smallest (then the long side, then the earlier size). The
    // places in the order of `sizes`, or none when one does not fit. No
    // rotation: the atlas format has none.
    std::optional<std::vector<PixelRect>> insertAll(const std::vector<PixelSize>& sizes) {
        std::vector<PixelRect> places(sizes.size());
        std::vector<bool> placed(sizes.size(), false);
        for (std::size_t done = 0; done < sizes.size(); ++done) {
            std::size_t bestIndex = sizes.size();
            PixelRect bestPlace;
            int bestShort = std::numeric_limits<int>::max();
            int bestLong = std::numeric_limits<int>::max();
            for (std::size_t i = 0; i < sizes.size(); ++i) {
                if (placed[i]) continue;
                const PixelSize size = sizes[i];
                for (const PixelRect& free : m_free) {
                    if (size.w > free.w || size.h > free.h) continue;
                    const int leftW = free.w - size.w;
                    const int leftH = free.h - size.h;
                    const int shortSide = std::min(leftW, leftH);
                    const int longSide = std::max(leftW, leftH);
                    if (shortSide < bestShort || (shortSide == bestShort && longSide < bestLong)) {
                        bestShort = shortSide;
                        bestLong = longSide;
                        bestIndex = i;
                        bestPlace = {free.x, free.y, size.w, size.h};
                    }
                }
            }
            if (bestIndex == sizes.size()) return std::nullopt;
            placed[bestIndex] = true;
            places[bestIndex] = bestPlace;
            occupy(bestPlace);
        }
        return places;
    }

    int width() const { return m_width; }
    int height() const { return m_height; }

private:
    static bool intersects(const PixelRect& a, const PixelRect& b) {
        return a.x < b.right() && b.x < a.right() && a.y < b.bottom() && b.y < a.bottom();
    }
    static bool contains(const PixelRect& outer, const PixelRect& inner) {
        return inner.x >= outer.x && inner.y >= outer.y && inner.right() <= outer.right() &&
               inner.bottom() <= outer.bottom();
    }

    // Splits every free rectangle that the placed one overlaps into the up to
    // four maximal rectangles around it, then drops those inside another.
    void occupy(const PixelRect& used) {
        std::vector<PixelRect> next;
        next.reserve(m_free.size() + 4);
        for (const PixelRect& free : m_free) {
            if (!intersects(free, used)) {
                next.push_back(free);
                continue;
            }
            if (used.x > free.x) next.push_back({free.x, free.y, used.x - free.x, free.h});
            if (used.right() < free.right()) next.push_back({used.right(), free.y, free.right() - used.right(), free.h});
            if (used.y > free.y) next.push_back({free.x, free.y, free.w, used.y - free.y});
            if (used.bottom() < free.bottom())
                next.push_back({free.x, used.bottom(), free.w, free.bottom() - used.bottom()});
        }
        m_free.clear();
        for (std::size_t i = 0; i < next.size(); ++i) {
            bool redundant = false;
            for (std::size_t j = 0; j < next.size() && !redundant; ++j) {
                if (i == j || !contains(next[j], next[i])) continue;
                // Of two equal rectangles the first one stays.
                redundant = !(next[i] == next[j]) || j < i;
            }
            if (!redundant) m_free.push_back(next[i]);
        }
    }

    int m_width;
    int m_height;
    std::vector<PixelRect> m_free;
};

struct PackedPage {
    int width = 0;
    int height = 0;
    std::vector<PixelRect> places;  // each picture's own rectangle, in the order of the sizes
};

constexpr bool isPowerOfTwo(int n) { return n > 0 && (n & (n - 1)) == 0; }

// The smallest page (by area, then the squarer, then the wider) with
// power-of-two sides of at most `maxSide` that holds every picture with its
// padding; none when no such page does. No pictures give a 1 x 1 page.
inline std::optional<PackedPage> packPage(const std::vector<PixelSize>& sizes, int padding, int maxSide) {
    std::vector<PixelSize> cells;
    cells.reserve(sizes.size());
    long long cellArea = 0;
    int widest = 0, tallest = 0;
    for (const PixelSize& size : sizes) {
        const PixelSize cell{size.w + padding, size.h + padding};
        cells.push_back(cell);
        cellArea += static_cast<long long>(cell.w) * cell.h;
        widest = std::max(widest, cell.w);
        tallest = std::max(tallest, cell.h);
    }
    std::vector<PixelSize> pages;
    for (int w = 1; w > 0 && w <= maxSide; w *= 2) {
        for (int h = 1; h > 0 && h <= maxSide; h *= 2) {
            if (w >= widest && h >= tallest && static_cast<long long>(w) * h >= cellArea) pages.push_back({w, h});
        }
    }
    const auto skew = [](PixelSize p) { return p.w > p.h ? p.w / p.h : p.h / p.w; };
    std::sort(pages.begin(), pages.end(), [&](PixelSize a, PixelSize b) {
        const long long areaA = static_cast<long long>(a.w) * a.h;
        const long long areaB = static_cast<long long>(b.w) * b.h;
        if (areaA != areaB) return areaA < areaB;
        if (skew(a) != skew(b)) return skew(a) < skew(b);
        return a.w > b.w;
    });
    const int inset = padding / 2;
    for (const PixelSize page : pages) {
        MaxRectsPacker packer(page.w, page.h);
        std::optional<std::vector<PixelRect>> placed = packer.insertAll(cells);
        if (!placed) continue;
        PackedPage packed{page.w, page.h, {}};
        packed.places.reserve(sizes.size());
        for (std::size_t i = 0; i < sizes.size(); ++i) {
            const PixelRect& cell = (*placed)[i];
            packed.places.push_back({cell.x + inset, cell.y + inset, sizes[i].w, sizes[i].h});
        }
        return packed;
    }
    return std::nullopt;
}

}  // namespace morvi::atlasgen
