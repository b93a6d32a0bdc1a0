#pragma once
// Whether the texts of a widget tree lie inside what they are drawn on. A
// text's face is the smallest picture drawn before it, by its parent or by an
// ancestor's parent, that holds the middle of its laid-out text (full-screen
// dims do not count); the text must lie inside its face, and a text that
// stands on no face, on the scenery, inside the screen.

#include <algorithm>
#include <optional>
#include <string>
#include <vector>

#include "fonts/MTextField.h"
#include "platform/render/Node.h"
#include "support/Joined.h"

namespace morvi::testsupport {

class TextFit {
public:
    // screenWidth, screenHeight: pictures at least this large are dims, not faces.
    TextFit(double screenWidth, double screenHeight, double slack = 1.5)
        : m_screenWidth(screenWidth), m_screenHeight(screenHeight), m_slack(slack) {}

    // One line per text that is not inside its face, empty when all fit.
    std::vector<std::string> misfits(const platform::Node& root) const {
        std::vector<std::string> found;
        o_walk(root, root, found);
        return found;
    }

    // The laid-out text of a field as a box in the top frame of its tree.
    static std::optional<platform::Rect> textBox(const fonts::MTextField& field) {
        const platform::Rect& r = field._textRect();
        if (r.width <= 0 || r.height <= 0) return std::nullopt;
        return boxOf(field.worldTransform(), r);
    }

    static platform::Rect boxOf(const platform::Affine& m, const platform::Rect& r) {
        const double xs[] = {r.x, r.x + r.width}, ys[] = {r.y, r.y + r.height};
        double x0 = m.applyX(r.x, r.y), x1 = x0, y0 = m.applyY(r.x, r.y), y1 = y0;
        for (double x : xs) {
            for (double y : ys) {
                x0 = std::min(x0, m.applyX(x, y));
                x1 = std::max(x1, m.applyX(x, y));
                y0 = std::min(y0, m.applyY(x, y));
                y1 = std::max(y1, m.applyY(x, y));
            }
        }
        return {x0, y0, x1 - x0, y1 - y0};
    }

    static bool shown(const platform::Node& node) {
        return node.visible() && node.active() && node.alpha() > 0;
    }

private:
    void o_walk(const platform::Node& node, const platform::Node& root, std::vector<std::string>& found) const {
        if (!shown(node)) return;
        if (const auto* field = dynamic_cast<const fonts::MTextField*>(&node)) {
            o_check(*field, root, found);
            return;
        }
        for (std::size_t i = 0; i < node.numChildren(); ++i) o_walk(*node.getChildAt(i), root, found);
    }

    void o_check(const fonts::MTextField& field, const platform::Node& root, std::vector<std::string>& found) const {
        const std::string text = field._getText().value_or("");
        if (text.find_first_not_of(' ') == std::string::npos) return;
        std::optional<platform::Rect> box = textBox(field);
        if (!box) return;
        // What a clip cuts off is not seen; a text clipped away entirely is skipped.
        for (const platform::Node* at = &field; at; at = at->parent()) {
            if (!at->clipRect()) continue;
            const platform::Rect clip = boxOf(at->worldTransform(), *at->clipRect());
            const double x0 = std::max(box->x, clip.x), y0 = std::max(box->y, clip.y);
            const double x1 = std::min(box->x + box->width, clip.x + clip.width);
            const double y1 = std::min(box->y + box->height, clip.y + clip.height);
            if (x1 <= x0 || y1 <= y0) return;
            box = platform::Rect{x0, y0, x1 - x0, y1 - y0};
        }
        const double cx = box->x + box->width / 2, cy = box->y + box->height / 2;
        std::optional<platform::Rect> face;
        for (const platform::Node* at = &field; at != &root && at->parent(); at = at->parent()) {
            const platform::Node& parent = *at->parent();
            for (std::size_t i = 0; i < parent.numChildren() && parent.getChildAt(i) != at; ++i) {
                const platform::Node& before = *parent.getChildAt(i);
                if (dynamic_cast<const fonts::MTextField*>(&before) || !o_shownFromRoot(before, root)) continue;
                const std::optional<platform::Rect> picture = before.pictureRect();
                if (!picture) continue;
                const platform::Rect drawn = boxOf(before.worldTransform(), *picture);
                if (drawn.width >= m_screenWidth * 0.95 && drawn.height >= m_screenHeight * 0.95) continue;
                if (!drawn.contains(cx, cy)) continue;
                if (!face || drawn.width * drawn.height < face->width * face->height) face = drawn;
            }
        }
        const auto where = [&](const platform::Rect& r) {
            return joined("[", int(r.x), ", ", int(r.y), " ", int(r.width), " x ", int(r.height), "]");
        };
        // Text on the scenery itself must keep on the screen.
        if (!face) face = platform::Rect{0, 0, m_screenWidth, m_screenHeight};
        if (box->x < face->x - m_slack || box->y < face->y - m_slack ||
            box->x + box->width > face->x + face->width + m_slack ||
            box->y + box->height > face->y + face->height + m_slack)
            found.push_back("\"" + text + "\" " + where(*box) + " runs out of its face " + where(*face));
    }

    // Shown itself and along its ancestors up to the root.
    static bool o_shownFromRoot(const platform::Node& node, const platform::Node& root) {
        for (const platform::Node* at = &node; at; at = at->parent()) {
            if (!shown(*at)) return false;
            if (at == &root) return true;
        }
        return true;
    }

    double m_screenWidth, m_screenHeight, m_slack;
};

}  // namespace morvi::testsupport
