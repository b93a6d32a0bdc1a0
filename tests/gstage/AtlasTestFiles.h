#pragma once
// Texture contexts and atlases written into a temp asset root (set as
// MORVI_ASSET_ROOT), a file source that records when each file was asked
// for and delivered and can hold a delivery back, and a texture creator
// over them on the headless runtime.

#include <gtest/gtest.h>

#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "config/AnimationkontextNames.h"
#include "config/BitmapkontextNames.h"
#include "config/IGraphicsDatabase.h"
#include "gstage/TextureCreator.h"
#include "platform/render/NullRenderer.h"
#include "platform/render/Picture.h"
#include "platform/render/SdlPictureDecoder.h"
#include "platform/render/SdlPngFile.h"
#include "platform/runtime/AssetLoader.h"
#include "platform/runtime/HeadlessRuntime.h"

namespace morvi::gstage::test {

// Every field of both names classes back to -1, so that tests do not see each other's loads.
inline void resetNames() {
    for (const auto& [name, field] : config::BitmapkontextNames::_fields()) *field = -1;
    for (const auto& [name, field] : config::AnimationkontextNames::_fields()) *field = -1;
}

// The game's files with a record of each request, and deliveries held back by path.
class RecordingFiles : public platform::AssetLoader {
public:
    struct Request {
        std::string path;
        std::int64_t askedAt;
        std::int64_t deliveredAt = -1;  // -1: not (yet) delivered
    };

    explicit RecordingFiles(platform::Runtime& runtime) : AssetLoader(runtime), m_runtime(runtime) {}

    LoadId load(const std::string& gamePath, Loaded onLoaded, Failed onFailed) override {
        const std::size_t index = requests.size();
        requests.push_back(Request{gamePath, m_runtime.getTimer()});
        const auto hold = holdBack.find(gamePath);
        const double delay = hold == holdBack.end() ? 0 : hold->second;
        return AssetLoader::load(
            gamePath,
            [this, index, delay, onLoaded = std::move(onLoaded)](std::vector<std::uint8_t> bytes) {
                if (delay <= 0) {
                    requests[index].deliveredAt = m_runtime.getTimer();
                    onLoaded(std::move(bytes));
                    return;
                }
                m_runtime.setTimeout(delay, [this, index, onLoaded, bytes = std::move(bytes)]() mutable {
                    requests[index].deliveredAt = m_runtime.getTimer();
                    onLoaded(std::move(bytes));
                });
            },
            std::move(onFailed));
    }

    const Request* find(const std::string& path) const {
        for (const Request& r : requests)
            if (r.path == path) return &r;
        return nullptr;
    }
    bool asked(const std::string& path) const { return find(path) != nullptr; }

    std::vector<Request> requests;
    std::map<std::string, double> holdBack;  // path -> extra ms before delivery

private:
    platform::Runtime& m_runtime;
};

// One sprite line of an atlas file.
struct SpriteLine {
    std::string name;
    std::string attributes;  // x="0" y="0" w="8" h="8" ...
};

class AtlasFiles : public ::testing::Test {
protected:
    static constexpr const char* BASE = "asset/output/atlases/";

    // A fresh world per load: the registry refuses an atlas id twice.
    struct World {
        platform::HeadlessRuntime runtime;
        platform::NullRenderer renderer{runtime.stage()};
        RecordingFiles files{runtime};
        std::vector<std::string> uncaught;
        World() {
            runtime.uncaughtError.add([this](const std::string& what) { uncaught.push_back(what); });
        }
    };

    std::filesystem::path root;
    platform::SdlPictureDecoder decoder;
    std::unique_ptr<World> world;

    void SetUp() override {
        std::string tmpl = (std::filesystem::temp_directory_path() / "morvi-atlases-XXXXXX").string();
        ASSERT_NE(mkdtemp(tmpl.data()), nullptr);
        root = tmpl;
        setenv("MORVI_ASSET_ROOT", root.c_str(), 1);
        world = std::make_unique<World>();
        resetNames();
    }
    void TearDown() override {
        world.reset();
        resetNames();
        unsetenv("MORVI_ASSET_ROOT");
        std::error_code ec;
        std::filesystem::remove_all(root, ec);
    }
    // Between the cases of one test.
    void fresh() {
        TearDown();
        SetUp();
    }

    platform::HeadlessRuntime& runtime() { return world->runtime; }
    platform::TextureRegistry& textures() { return world->renderer.textures(); }
    RecordingFiles& files() { return world->files; }
    const std::vector<std::string>& uncaught() const { return world->uncaught; }

    void writeText(const std::string& gamePath, const std::string& content) {
        const std::filesystem::path file = root / gamePath;
        std::filesystem::create_directories(file.parent_path());
        std::ofstream(file, std::ios::binary) << content;
    }
    void writePng(const std::string& gamePath, int width, int height) {
        const std::filesystem::path file = root / gamePath;
        std::filesystem::create_directories(file.parent_path());
        platform::Picture picture(width, height);
        for (std::size_t i = 0; i < picture.rgba.size(); ++i) picture.rgba[i] = static_cast<std::uint8_t>(i * 7);
        std::string error;
        ASSERT_TRUE(platform::SdlPngFile::write(file.string(), picture, error)) << error;
    }

    // "kontext" -> "kontext", "kontext@0.5" -> "kontext".
    static std::string base(const std::string& name) { return name.substr(0, name.find('@')); }
    static std::string contextPath(const std::string& context) {
        return std::string(BASE) + base(context) + "/" + context + ".xml";
    }
    static std::string atlasFolder(const std::string& context, const std::string& atlas) {
        return std::string(BASE) + base(context) + "/" + base(atlas) + "/";
    }

    void writeContext(const std::string& context, const std::vector<std::string>& atlases) {
        std::string xml = "<context>\n";
        for (const std::string& a : atlases) xml += "  <atlas name=\"" + a + "\" scaleFactor=\"1.0\"/>\n";
        writeText(contextPath(context), xml + "</context>\n");
    }
    // The atlas file and a width x height picture beside it, "<atlas>.png".
    void writeAtlas(const std::string& context, const std::string& atlas, const std::vector<SpriteLine>& sprites,
                    int width = 64, int height = 64) {
        const std::string folder = atlasFolder(context, atlas);
        std::string xml = "<TextureAtlas imagePath=\"" + atlas + ".png\">\n";
        for (const SpriteLine& s : sprites) xml += "  <sprite n=\"" + s.name + "\" " + s.attributes + "/>\n";
        writeText(folder + atlas + ".xml", xml + "</TextureAtlas>\n");
        writePng(folder + atlas + ".png", width, height);
    }
    // A plain 8 x 8 sprite at column i of the top row.
    static SpriteLine at(const std::string& name, int i) {
        return SpriteLine{name, "x=\"" + std::to_string(i * 8) + "\" y=\"0\" w=\"8\" h=\"8\""};
    }

    // What one creator reported.
    struct Outcome {
        std::vector<std::shared_ptr<config::IGraphicsDatabase>> ready;
        int faults = 0;
    };
    std::unique_ptr<TextureCreator> creator(Outcome& out, bool disposeSources = false) {
        auto c = std::make_unique<TextureCreator>(runtime(), files(), textures(), decoder, disposeSources);
        c->_ready().add([&out](const std::shared_ptr<config::IGraphicsDatabase>& db) { out.ready.push_back(db); });
        c->_fault().add([&out] { ++out.faults; });
        return c;
    }
    // Frames until the creator reported something, or the limit.
    void runUntilReported(const Outcome& out, int maxFrames = 40) {
        for (int i = 0; i < maxFrames && out.ready.empty() && out.faults == 0 && uncaught().empty(); ++i)
            runtime().step();
    }
};

}  // namespace morvi::gstage::test
