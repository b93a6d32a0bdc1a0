#pragma once
// The story of the video, told with the game's own art: a calm sea, the fish
// swimming in, a boss arriving and darkening the water, one shot and the
// chain reaction through the fish that blows the boss away, the sea at peace
// again under the logo. pose(t) places every node for a moment of the story;
// cues() lists the sounds and when they play.

#include <cstdint>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "platform/render/Node.h"
#include "platform/render/Renderer.h"
#include "platform/render/TextureAtlas.h"

namespace videogen {

class StoryScene {
public:
    static constexpr int WIDTH = 960;
    static constexpr int HEIGHT = 540;
    static constexpr double SECONDS = 36;

    struct Cue {
        std::string sound;  // path under the sound folder
        double at;          // seconds
        double gain;
    };

    // Loads the atlases from the game's atlas folder (".../atlases/kontext")
    // into the renderer's registry and builds the scene under its root.
    bool build(morvi::platform::Renderer& renderer, const std::filesystem::path& atlasDir, std::string& error);
    void pose(double seconds);
    std::vector<Cue> cues() const;

private:
    struct Fish {
        morvi::platform::Node* body;
        morvi::platform::Node* boom;
        morvi::platform::Node* flare;
        morvi::platform::Node* ring;
        morvi::platform::Node* ice;
        double homeX, homeY;
        double enterDelay;   // seconds after the shoal starts
        double blastAt;      // when the chain reaches it
        int column, row;
    };
    struct Bubble {
        morvi::platform::Node* node;
        double x, speed, phase, size;
    };
    struct Plant {
        morvi::platform::Node* node;
        double phase;
    };

    morvi::platform::Node& o_add(const std::string& texture, double x, double y,
                                 morvi::platform::Node* parent = nullptr);
    std::shared_ptr<morvi::platform::Texture> o_texture(const std::string& name) const;
    bool o_loadAtlas(const std::filesystem::path& atlasDir, const std::string& name, std::string& error);

    morvi::platform::Renderer* m_renderer = nullptr;
    std::vector<std::shared_ptr<morvi::platform::TextureAtlas>> m_atlases;
    std::vector<std::unique_ptr<morvi::platform::Node>> m_nodes;
    morvi::platform::Node* m_sea = nullptr;
    morvi::platform::Node* m_background = nullptr;
    morvi::platform::Node* m_ground = nullptr;
    morvi::platform::Node* m_logo = nullptr;
    morvi::platform::Node* m_boss = nullptr;
    morvi::platform::Node* m_bossRays = nullptr;
    morvi::platform::Node* m_bossFlare = nullptr;
    morvi::platform::Node* m_shot = nullptr;
    morvi::platform::Node* m_beam = nullptr;
    morvi::platform::Node* m_flash = nullptr;
    morvi::platform::Node* m_fade = nullptr;
    std::vector<Fish> m_fish;
    std::vector<Bubble> m_bubbles;
    std::vector<Plant> m_plants;
    std::vector<morvi::platform::Node*> m_stars;
    std::vector<std::shared_ptr<morvi::platform::Texture>> m_boomFrames;
};

}  // namespace videogen
