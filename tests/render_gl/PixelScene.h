#pragma once
// Offscreen scenes for the pixel tests: a GPU renderer drawing into a
// framebuffer of its own, read back and compared with a committed PNG under
// reference/ within a tolerance. On a mismatch the actual picture is written
// beside the test's working folder as NAME.actual.png. With
// MORVI_UPDATE_REFERENCES=1 the references are written instead (look at each
// before committing it). Without a GL ES 2.0 context, and in sanitizer
// builds, the tests skip.

#include <gtest/gtest.h>

#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "platform/render/GlesRenderer.h"
#include "platform/render/SdlPngFile.h"
#include "platform/runtime/HeadlessRuntime.h"

namespace morvi::platform::test {

inline Picture solidPicture(int w, int h, std::uint32_t rgba) {
    Picture p(w, h);
    for (std::size_t i = 0; i < p.rgba.size(); i += 4) {
        p.rgba[i] = static_cast<std::uint8_t>(rgba >> 24);
        p.rgba[i + 1] = static_cast<std::uint8_t>(rgba >> 16);
        p.rgba[i + 2] = static_cast<std::uint8_t>(rgba >> 8);
        p.rgba[i + 3] = static_cast<std::uint8_t>(rgba);
    }
    return p;
}

inline void fillRect(Picture& p, int x0, int y0, int w, int h, std::uint32_t rgba) {
    for (int y = y0; y < y0 + h; ++y)
        for (int x = x0; x < x0 + w; ++x) {
            std::uint8_t* px = p.at(x, y);
            px[0] = static_cast<std::uint8_t>(rgba >> 24);
            px[1] = static_cast<std::uint8_t>(rgba >> 16);
            px[2] = static_cast<std::uint8_t>(rgba >> 8);
            px[3] = static_cast<std::uint8_t>(rgba);
        }
}

class PixelScene : public ::testing::Test {
protected:
    static constexpr int TOLERANCE = 3;  // per channel

    // Skips the test when no context can be made.
    void open(int width, int height, std::uint32_t background) {
#ifdef MORVI_SANITIZED_BUILD
        GTEST_SKIP() << "sanitizer build: the GL driver is not instrumented, pixel tests run in the normal build";
#endif
        HeadlessRuntime::Options o;
        o.width = width;
        o.height = height;
        m_runtime = std::make_unique<HeadlessRuntime>(o);
        std::string error;
        m_renderer = GlesRenderer::offscreen(m_runtime->stage(), width, height, error);
        if (!m_renderer) GTEST_SKIP() << "no OpenGL ES 2.0 context, pixel test skipped: " << error;
        m_renderer->start(RendererConfig{{}, background});
        ASSERT_TRUE(m_renderer->running());
    }

    GlesRenderer& renderer() { return *m_renderer; }

    Picture draw() {
        m_renderer->render();
        Picture out;
        EXPECT_TRUE(m_renderer->readPixels(out));
        return out;
    }

    // Straight RGBA at (x, y) within the tolerance of the expected value.
    static void expectPixel(const Picture& p, int x, int y, std::uint32_t rgba) {
        const std::uint8_t* px = p.at(x, y);
        for (int c = 0; c < 4; ++c) {
            const int want = static_cast<int>((rgba >> (24 - 8 * c)) & 0xFF);
            EXPECT_NEAR(px[c], want, TOLERANCE) << "channel " << c << " at (" << x << ", " << y << ")";
        }
    }

    // The whole picture against reference/NAME.png: no channel further off
    // than the tolerance, but for a few pixels (rasterisers differ at edges).
    static void expectMatchesReference(const Picture& actual, const std::string& name) {
        const char* fixtures = std::getenv("MORVI_TEST_FIXTURES");
        ASSERT_NE(fixtures, nullptr) << "MORVI_TEST_FIXTURES is not set";
        const std::filesystem::path ref = std::filesystem::path(fixtures) / "render_gl" / "reference" / (name + ".png");
        std::string error;
        if (const char* update = std::getenv("MORVI_UPDATE_REFERENCES"); update && std::string(update) == "1") {
            ASSERT_TRUE(SdlPngFile::write(ref.string(), actual, error)) << error;
            std::printf("wrote the reference %s\n", ref.string().c_str());
            return;
        }
        const auto expected = SdlPngFile::read(ref.string(), error);
        std::size_t outliers = 0;
        int worst = 0;
        const bool sameSize = expected && expected->width == actual.width && expected->height == actual.height;
        if (sameSize) {
            for (std::size_t i = 0; i < actual.rgba.size(); i += 4) {
                int off = 0;
                for (int c = 0; c < 4; ++c) off = std::max(off, std::abs(actual.rgba[i + c] - expected->rgba[i + c]));
                worst = std::max(worst, off);
                if (off > TOLERANCE) ++outliers;
            }
        }
        const std::size_t allowed = std::max<std::size_t>(4, actual.rgba.size() / 4 / 1000);
        if (!sameSize || outliers > allowed) {
            const std::filesystem::path out = std::filesystem::current_path() / (name + ".actual.png");
            SdlPngFile::write(out.string(), actual, error);
            ADD_FAILURE() << name << ": "
                          << (!expected ? "no reference (" + error + ")"
                                        : !sameSize ? std::string("size differs from the reference")
                                                    : std::to_string(outliers) + " pixels off by more than " +
                                                          std::to_string(TOLERANCE) + " (worst " +
                                                          std::to_string(worst) + ")")
                          << "; the actual picture is " << out.string();
        }
    }

    // Nodes the scene owns, under the renderer's root unless a parent is given.
    Node& node(const std::shared_ptr<Texture>& texture, double x, double y, Node* parent = nullptr) {
        m_nodes.push_back(std::make_unique<Node>());
        Node& n = *m_nodes.back();
        n.texture(texture);
        n.x(x);
        n.y(y);
        (parent ? *parent : m_renderer->root()).addChild(n);
        return n;
    }

    std::unique_ptr<HeadlessRuntime> m_runtime;
    std::unique_ptr<GlesRenderer> m_renderer;
    std::vector<std::unique_ptr<Node>> m_nodes;
};

}  // namespace morvi::platform::test
