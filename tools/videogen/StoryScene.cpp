/*
 * Builds the story's picture once as a tree of nodes and then poses it for a given moment. build
 * loads the atlases, creates the nodes and works out the fish grid with its entry and blast times;
 * pose turns a time in seconds into positions, scales, colours and visibility; cues lists the
 * sounds for the same timeline. The chain and boss constants tie these together, while other
 * moments are plain numbers that appear in both pose and cues and have to be moved together. build
 * must have succeeded before pose is called.
 */
#include "videogen/StoryScene.h"

#include <algorithm>
#include <cmath>
#include <fstream>
#include <iterator>

#include <pugixml.hpp>

#include "platform/render/SdlPictureDecoder.h"

using morvi::platform::BlendMode;
using morvi::platform::IntRect;
using morvi::platform::Node;
using morvi::platform::Texture;
using morvi::platform::TextureAtlas;
using morvi::platform::TexturePage;
using morvi::platform::TextureTrim;

namespace videogen {

namespace {

constexpr double PI = 3.14159265358979323846;

double clamp01(double v) { return std::clamp(v, 0.0, 1.0); }
// 0 before a, 1 after b.
double span(double t, double a, double b) { return clamp01((t - a) / (b - a)); }
// Starts and ends with zero slope, so a move neither jerks off nor stops dead.
double smooth(double p) { return p * p * (3 - 2 * p); }
// Fast first, then slowing: half the time covers 0.875 of the way.
double easeOut(double p) { return 1 - (1 - p) * (1 - p) * (1 - p); }
// Overshoots before settling: it peaks at about 1.1 near p = 0.58 and comes back to 1. Values
// derived from it must bear more than 1.
double easeOutBack(double p) {
    const double c = 1.70158;
    return 1 + (c + 1) * std::pow(p - 1, 3) + c * std::pow(p - 1, 2);
}
// A bounce landing: 0 at the start, 1 at rest.
double easeOutBounce(double p) {
    // Four parabolas that meet at 1, the floor. The first reaches it at p = 0.364; the later ones
    // lift off to 0.75, 0.9375 and 0.984375, each rebound a quarter as high as the one before.
    const double k = 7.5625;
    if (p < 1 / 2.75) return k * p * p;
    if (p < 2 / 2.75) {
        const double q = p - 1.5 / 2.75;
        return k * q * q + 0.75;
    }
    if (p < 2.5 / 2.75) {
        const double q = p - 2.25 / 2.75;
        return k * q * q + 0.9375;
    }
    const double q = p - 2.625 / 2.75;
    return k * q * q + 0.984375;
}
// A small stable noise in -1..1, so every run draws the same story.
double wobble(double seed) { return std::sin(seed * 12.9898) * 0.5 + std::sin(seed * 4.1414 + 1.3) * 0.5; }

void show(Node* n, bool on) { n->visible(on); }

constexpr int COLUMNS = 7;
constexpr int ROWS = 3;
// The cell hit by the shot, counted from 0: the middle column of the bottom row. The chain spreads
// from here.
constexpr int SHOT_COLUMN = 3;
constexpr int SHOT_ROW = 2;
constexpr double CHAIN_START = 21.0;
constexpr double CHAIN_STEP = 0.14;
constexpr double BOSS_BLAST = 24.0;

}  // namespace

bool StoryScene::o_loadAtlas(const std::filesystem::path& atlasDir, const std::string& name, std::string& error) {
    const std::filesystem::path xmlFile = atlasDir / name / (name + ".xml");
    pugi::xml_document doc;
    if (!doc.load_file(xmlFile.string().c_str())) {
        error = "cannot read the atlas " + xmlFile.string();
        return false;
    }
    const pugi::xml_node root = doc.child("TextureAtlas");
    const std::filesystem::path pngFile = atlasDir / name / root.attribute("imagePath").as_string();
    std::ifstream in(pngFile, std::ios::binary);
    const std::vector<std::uint8_t> bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    morvi::platform::SdlPictureDecoder decoder;
    std::optional<morvi::platform::Picture> picture = decoder.decode(bytes.data(), bytes.size(), error);
    if (!picture) {
        // The right side is built before the assignment, so what the decoder left in error is kept
        // at the end of the message.
        error = "cannot read the atlas page " + pngFile.string() + ": " + error;
        return false;
    }
    auto atlas = std::make_shared<TextureAtlas>(name, std::make_shared<TexturePage>(*picture));
    for (const pugi::xml_node sprite : root.children("sprite")) {
        const IntRect region{sprite.attribute("x").as_int(), sprite.attribute("y").as_int(),
                             sprite.attribute("w").as_int(), sprite.attribute("h").as_int()};
        // The default of -1 keeps a missing trim attribute apart from a written 0.
        const TextureTrim trim{sprite.attribute("oX").as_int(-1), sprite.attribute("oY").as_int(-1),
                               sprite.attribute("oW").as_int(-1), sprite.attribute("oH").as_int(-1)};
        atlas->addSubTexture(sprite.attribute("n").as_string(), region, trim);
    }
    m_atlases.push_back(std::move(atlas));
    return true;
}

// The atlases are searched in the order they were loaded, so the first one that has the name wins.
// Gives null when none has it.
std::shared_ptr<Texture> StoryScene::o_texture(const std::string& name) const {
    for (const auto& atlas : m_atlases)
        if (auto t = atlas->getSubTexture(name)) return t;
    return nullptr;
}

// m_nodes owns the node through a unique_ptr, so the reference returned, and the raw pointers kept
// from it, stay good as the vector grows. A name that no atlas has is not an error here; the node
// just gets no texture from them.
Node& StoryScene::o_add(const std::string& texture, double x, double y, Node* parent) {
    m_nodes.push_back(std::make_unique<Node>(texture));
    Node& n = *m_nodes.back();
    if (!texture.empty()) {
        if (auto t = o_texture(texture)) n.texture(t);
    }
    n.x(x);
    n.y(y);
    (parent ? *parent : m_renderer->root()).addChild(n);
    return n;
}

bool StoryScene::build(morvi::platform::Renderer& renderer, const std::filesystem::path& atlasDir,
                       std::string& error) {
    // Set before the first o_add, which hangs nodes without a parent on this renderer's root.
    m_renderer = &renderer;
    for (const char* name : {"BGSkin", "Graphics", "GuiLinear2"})
        if (!o_loadAtlas(atlasDir, name, error)) return false;
    // Checked before any node is made, so a missing name here leaves the renderer's tree
    // untouched.
    for (const char* name : {"mainBackGroundClassic", "ground", "fishCross1_classic", "bossGorvandril5",
                             "tarskBlastTitle", "boomClassic_000", "white10x10"}) {
        if (!o_texture(name)) {
            error = std::string("the atlases have no ") + name;
            return false;
        }
    }

    // Groups the background, plants, ground and bubbles, so that pose sets the water's tint in one
    // place. The fish and the boss hang under another node and keep their own colours.
    m_sea = &o_add("", 0, 0);
    m_background = &o_add("mainBackGroundClassic", WIDTH / 2.0, HEIGHT / 2.0, m_sea);
    const char* left[] = {"planLeft2", "planLeft1", "planLeft3"};
    const char* right[] = {"planRight4", "planRight1", "planRight5", "planRight3"};
    for (int i = 0; i < 3; ++i) {
        Node& p = o_add(left[i], 40.0 + i * 70, HEIGHT - 40.0, m_sea);
        m_plants.push_back({&p, i * 1.7});
    }
    for (int i = 0; i < 4; ++i) {
        Node& p = o_add(right[i], WIDTH - 40.0 - i * 65, HEIGHT - 40.0, m_sea);
        m_plants.push_back({&p, i * 2.3 + 0.5});
    }
    for (Plant& p : m_plants) {
        // Rooted at the bottom of its picture, so a sway bends it from the sea floor.
        p.node->texture()->setRegistrationPoint(0.5, 1.0);
        // Replaces the height given when the plant was added, as the anchor is now its foot.
        p.node->y(HEIGHT - 20.0);
    }
    m_ground = &o_add("ground", WIDTH / 2.0, HEIGHT - 30.0, m_sea);
    for (int i = 0; i < 28; ++i) {
        const bool small = i % 3 != 0;
        Node& b = o_add(small ? "bubblesSmall" : "bubbles", 0, 0, m_sea);
        // The multiples of 337 wrap within the width less 60, which scatters the bubbles without
        // chance and keeps their base 30 from either edge. Speeds step through 28, 37, 46, 55 and
        // 64 units a second.
        m_bubbles.push_back({&b, 30 + std::fmod(i * 337.0, WIDTH - 60.0), 28 + (i % 5) * 9.0, i * 0.77,
                             small ? 0.8 : 1.0});
    }

    Node& shoal = o_add("", 0, 0);
    for (int r = 0; r < ROWS; ++r) {
        for (int c = 0; c < COLUMNS; ++c) {
            // Side neighbours differ by one kind and upper and lower ones by two, so no two
            // touching along a row or column look alike. The top row runs 1 2 3 4 1 2 3, the
            // middle one 3 4 1 2 3 4 1.
            const std::string kind = "fishCross" + std::to_string(1 + (c + r * 2) % 4) + "_classic";
            Fish f{};
            // Centres the grid: column 0 stands 252 left of the middle, column 3 on it and column
            // 6 252 right.
            f.homeX = WIDTH / 2.0 + (c - (COLUMNS - 1) / 2.0) * 84;
            f.homeY = 262 + r * 82;
            f.column = c;
            f.row = r;
            f.enterDelay = c * 0.22 + r * 0.35;
            // The delay grows with the steps along rows and columns from the shot's cell. That
            // cell goes at 21.0, column 5 of the middle row is three steps away and goes at 21.42,
            // and the top corners, five steps away, go last at 21.7.
            f.blastAt = CHAIN_START + CHAIN_STEP * (std::abs(c - SHOT_COLUMN) + std::abs(r - SHOT_ROW));
            f.ring = &o_add("pressureWave", f.homeX, f.homeY, &shoal);
            f.ring->blendMode(BlendMode::Add);
            f.body = &o_add(kind, f.homeX, f.homeY, &shoal);
            f.ice = &o_add("ice", f.homeX, f.homeY, &shoal);
            f.flare = &o_add("flare", f.homeX, f.homeY, &shoal);
            f.flare->blendMode(BlendMode::Add);
            f.boom = &o_add("boomClassic_000", f.homeX, f.homeY, &shoal);
            m_fish.push_back(f);
        }
    }
    for (int i = 0; i < 12; ++i) m_boomFrames.push_back(o_texture("boomClassic_0" + std::string(i < 10 ? "0" : "") + std::to_string(i)));

    m_beam = &o_add("teslaLight1", WIDTH / 2.0, 180, &shoal);
    m_beam->blendMode(BlendMode::Add);
    m_shot = &o_add("fishShot_classic", WIDTH / 2.0, HEIGHT + 40.0, &shoal);
    m_bossRays = &o_add("ConcentricRays", WIDTH / 2.0, 105, &shoal);
    m_bossRays->blendMode(BlendMode::Add);
    m_boss = &o_add("bossGorvandril5", WIDTH / 2.0, -150, &shoal);
    m_bossFlare = &o_add("flare", WIDTH / 2.0, 105, &shoal);
    m_bossFlare->blendMode(BlendMode::Add);
    for (int i = 0; i < 10; ++i) m_stars.push_back(&o_add(i % 2 ? "starBig" : "starLight", 0, 0, &shoal));
    m_logo = &o_add("tarskBlastTitle", WIDTH / 2.0, 120);
    m_flash = &o_add("white10x10", WIDTH / 2.0, HEIGHT / 2.0);
    // Taking the square as 10 units wide, this stretches it to the view's width plus 10, so no
    // edge shows.
    m_flash->scaleX(WIDTH / 10.0 + 1);
    m_flash->scaleY(HEIGHT / 10.0 + 1);
    m_fade = &o_add("white10x10", WIDTH / 2.0, HEIGHT / 2.0);
    m_fade->scaleX(WIDTH / 10.0 + 1);
    m_fade->scaleY(HEIGHT / 10.0 + 1);
    m_fade->tint(0x000000);
    return true;
}

// Takes t in seconds from the start of the story. The changing values are computed from t alone
// and nothing is carried over from the last call, so times may repeat or jump and still give the
// same picture.
void StoryScene::pose(double t) {
    // The water: calm and blue, darkened while the boss is there.
    const double dark = smooth(span(t, 12, 14)) * (1 - smooth(span(t, BOSS_BLAST, 26)));
    // Red drops most, to 0.45, against 0.5 for green and 0.7 for blue, so the dark water also
    // turns bluer.
    m_sea->red(1 - 0.55 * dark);
    m_sea->green(1 - 0.5 * dark);
    m_sea->blue(1 - 0.3 * dark);
    m_background->scaleX(1 + 0.01 * std::sin(t * 0.4));
    m_background->scaleY(m_background->scaleX());
    for (const Plant& p : m_plants) p.node->rotation(0.06 * std::sin(t * 1.1 + p.phase) * (1 + dark));
    for (const Bubble& b : m_bubbles) {
        // One trip is the view's height plus 80, from 30 below the bottom to 50 above the top, so
        // the jump back happens out of sight. The phase spreads the bubbles along the trip.
        const double rise = std::fmod(t * b.speed + b.phase * 97, HEIGHT + 80.0);
        b.node->x(b.x + 10 * std::sin(t * 1.7 + b.phase));
        b.node->y(HEIGHT + 30 - rise);
        b.node->alpha(0.75);
        b.node->scaleX(b.size);
        b.node->scaleY(b.size);
    }

    // The logo over the calm sea, and again at the end.
    const double logoIn = easeOutBack(span(t, 0.8, 2.2)), logoOut = smooth(span(t, 4.5, 5.8));
    const double logoBack = easeOutBack(span(t, 30.0, 31.4));
    // The first showing has faded out by 5.8 and the second starts at 30, so the change of
    // formulas falls while the logo is away.
    if (t < 20) {
        // Drops from -80 towards 150, swings past it to about 173, and later rises by 120 while it
        // fades.
        m_logo->y(-80 + (150 + 80) * logoIn - 120 * logoOut);
        m_logo->alpha(1 - logoOut);
        m_logo->scaleX(1);
    } else {
        m_logo->y(110);
        m_logo->alpha(clamp01(logoBack * 1.2));
        m_logo->scaleX(0.3 + 0.7 * logoBack + 0.02 * std::sin(t * 3));
    }
    m_logo->scaleY(m_logo->scaleX());
    show(m_logo, m_logo->alpha() > 0);

    const double shoalStart = 5.0;
    for (const Fish& f : m_fish) {
        // In: from the side they are nearest, a school arriving.
        const double in = easeOut(span(t, shoalStart + f.enterDelay, shoalStart + f.enterDelay + 1.3));
        // The middle column belongs to neither side and comes straight up from below.
        const double fromX = f.column < 3 ? -80.0 : f.column > 3 ? WIDTH + 80.0 : f.homeX;
        const double fromY = f.column == 3 ? HEIGHT + 80.0 : f.homeY + 40 * wobble(f.column + f.row * 7);
        // Frozen by the boss: the first row and the corners are iced.
        const bool iced = f.row == 0 || f.column == 0 || f.column == COLUMNS - 1;
        // The ice spreads from the top left: the first fish freezes at 15.5, the bottom right one
        // at 16.7.
        const double iceAt = 15.5 + 0.12 * (f.column + f.row * 2);
        const double ice = iced ? smooth(span(t, iceAt, iceAt + 0.35)) : 0;
        // Freezing takes the bobbing away gradually; a fully iced fish has none.
        const double bob = (1 - ice) * 5 * std::sin(t * 2.4 + f.column * 0.8 + f.row * 1.3);
        double x = fromX + (f.homeX - fromX) * in;
        double y = fromY + (f.homeY - fromY) * in + bob;
        // Shivering while the boss is near.
        if (dark > 0 && t < f.blastAt) x += dark * 1.5 * std::sin(t * 40 + f.column);

        // The refill after the chain: new fish fall in from above.
        const double refillAt = 25.6 + f.column * 0.09 + (ROWS - 1 - f.row) * 0.18;
        const double blast = t - f.blastAt;
        Node* body = f.body;
        // Tested before the blast, because blast is still positive by now. The bottom row starts
        // first: its column 0 falls at 25.6, and the last, column 6 of the top row, at 26.5,
        // landing at 27.4. The bobbing waits until 28 for that reason.
        if (t >= refillAt) {
            const double fall = easeOutBounce(span(t, refillAt, refillAt + 0.9));
            x = f.homeX;
            y = -60 + (f.homeY - -60) * fall + (t > 28 ? 6 * std::sin(t * 3 + f.column) : 0);
            // A hop of joy as the logo comes back.
            const double hop = span(t, 30.2 + f.column * 0.06, 30.8 + f.column * 0.06);
            // The sine is 0 both before and after the hop, so this needs no time check.
            y -= 26 * std::sin(PI * hop);
            // The new fish is the same node that blew up, so what the blast did to its alpha,
            // scale and colour has to be undone.
            body->alpha(1);
            body->scaleX(1);
            body->scaleY(1);
            body->resetColor();
        } else if (blast >= 0) {
            const double pop = span(blast, 0, 0.14);
            body->scaleX(1 + 0.5 * pop);
            body->scaleY(1 + 0.5 * pop);
            body->alpha(1 - pop);
            body->red(1 + pop);
            body->green(1 + pop);
        } else {
            body->alpha(in > 0 ? 1 : 0);
            body->scaleX(1);
            body->scaleY(1);
            body->resetColor();
        }
        body->x(x);
        body->y(y);
        show(body, body->alpha() > 0 && in > 0);

        f.ice->x(x);
        f.ice->y(y);
        // ice itself stays at 1 after it has formed, so the blast and the refill have to switch it
        // off here.
        const double iceLeft = (blast >= 0 && t < refillAt) ? 0 : (t >= refillAt ? 0 : ice);
        f.ice->alpha(0.85 * iceLeft);
        f.ice->scaleX(0.6 + 0.5 * easeOutBack(ice));
        f.ice->scaleY(f.ice->scaleX());
        show(f.ice, f.ice->alpha() > 0);

        // The blast: the boom's frames, a flare and a pressure ring.
        const int frame = static_cast<int>(std::floor(blast * 30));
        // At 30 frames a second the 12 frames last 0.4 s; a blast 0.25 s old shows frame 7. Before
        // the blast the frame number is negative, so the visibility test also guards the index
        // below.
        show(f.boom, blast >= 0 && frame < static_cast<int>(m_boomFrames.size()));
        if (f.boom->visible()) {
            f.boom->texture(m_boomFrames[static_cast<std::size_t>(frame)]);
            f.boom->scaleX(1.4);
            f.boom->scaleY(1.4);
        }
        const double flare = span(blast, 0, 0.5);
        show(f.flare, blast >= 0 && flare < 1);
        // Half a sine wave: grows to 1.8 after 0.25 s and shrinks back to nothing.
        f.flare->scaleX(1.8 * std::sin(PI * flare));
        f.flare->scaleY(f.flare->scaleX());
        const double ring = span(blast, 0.02, 0.5);
        show(f.ring, blast >= 0 && ring < 1);
        f.ring->scaleX(0.5 + 3 * ring);
        f.ring->scaleY(f.ring->scaleX());
        f.ring->alpha(1 - ring);
    }

    // The boss: down from above, hovering, hit by the beam, gone in a blast.
    const double bossIn = easeOutBack(span(t, 12.3, 14.6));
    // Shakes from 22.3 until the blast, 10 units wide at first and dying down to none.
    const double shake = t > 22.3 && t < BOSS_BLAST ? 10 * (1 - span(t, 22.3, BOSS_BLAST)) * std::sin(t * 60) : 0;
    // The sideways swing is blended in between 14 and 15, so the boss does not jump sideways when
    // it starts.
    m_boss->x(WIDTH / 2.0 + 30 * std::sin(t * 0.9) * span(t, 14, 15) + shake);
    m_boss->y(-150 + (105 + 150) * bossIn + 6 * std::sin(t * 1.6));
    const double hit = t > 22.3 ? 0.5 + 0.5 * std::sin(t * 30) : 0;
    m_boss->red(1 + 1.2 * hit);
    m_boss->green(1 + 0.3 * hit);
    m_boss->blue(1 + 0.3 * hit);
    const double gone = span(t, BOSS_BLAST, BOSS_BLAST + 0.3);
    m_boss->scaleX((1 - gone) * (1 + 0.04 * std::sin(t * 2.2)));
    m_boss->scaleY(m_boss->scaleX());
    show(m_boss, t > 12.3 && gone < 1);

    // The player's shot, up from below into the bottom row.
    const Fish& first = m_fish[static_cast<std::size_t>(SHOT_ROW * COLUMNS + SHOT_COLUMN)];
    // The flight ends at CHAIN_START, the moment the fish it hits blows up, so the shot vanishes
    // into that blast.
    const double shot = span(t, CHAIN_START - 0.5, CHAIN_START);
    show(m_shot, t > CHAIN_START - 0.5 && t < CHAIN_START);
    m_shot->x(first.homeX);
    m_shot->y(HEIGHT + 40 + (first.homeY - HEIGHT - 40) * easeOut(shot));

    // The chain's last blast reaches up to the boss as a beam of light.
    const double lastBlast = CHAIN_START + CHAIN_STEP * (SHOT_COLUMN + SHOT_ROW);
    const double beam = span(t, lastBlast, BOSS_BLAST);
    show(m_beam, t > lastBlast && t < BOSS_BLAST);
    m_beam->y((262 + 105) / 2.0);
    // Spans the 157 units from the top row at 262 to the boss at 105, counting the picture as 160
    // tall, and shoots out in a quarter of a second. The added 0.01 keeps the scale above zero.
    m_beam->scaleY((262 - 105) / 160.0 * smooth(span(t, lastBlast, lastBlast + 0.25)) + 0.01);
    m_beam->scaleX(1.5 + 0.6 * std::sin(t * 50));
    // The flicker weakens as the beam ages, settling at 0.6 by the time the boss blows up.
    m_beam->alpha(0.6 + 0.4 * std::sin(t * 37) * (1 - beam));

    const double rays = span(t, BOSS_BLAST, BOSS_BLAST + 1.6);
    show(m_bossRays, t > BOSS_BLAST && rays < 1);
    m_bossRays->rotation(t * 1.5);
    m_bossRays->scaleX(0.3 + 4 * easeOut(rays));
    m_bossRays->scaleY(m_bossRays->scaleX());
    m_bossRays->alpha(1 - rays);
    const double bossFlare = span(t, BOSS_BLAST, BOSS_BLAST + 0.9);
    show(m_bossFlare, t > BOSS_BLAST && bossFlare < 1);
    m_bossFlare->scaleX(6 * std::sin(PI * bossFlare));
    m_bossFlare->scaleY(m_bossFlare->scaleX());

    // Stars of the win around the logo.
    for (std::size_t i = 0; i < m_stars.size(); ++i) {
        // The ten stars start 0.35 s apart, from 26.2 to 29.35, and live 1.4 s each, so the last
        // is gone at 30.75.
        const double at = 26.2 + 0.35 * static_cast<double>(i);
        const double p = span(t, at, at + 1.4);
        Node* s = m_stars[i];
        show(s, t > at && p < 1);
        // Each star is turned 2.4 radians, about 137 degrees, from the one before, which spreads
        // them round without lining up.
        const double angle = static_cast<double>(i) * 2.4;
        s->x(WIDTH / 2.0 + std::cos(angle) * (60 + 300 * easeOut(p)));
        s->y(300 + std::sin(angle) * (40 + 160 * easeOut(p)));
        s->scaleX(std::sin(PI * p) * 1.2);
        s->scaleY(s->scaleX());
        s->rotation(p * 3);
        s->blendMode(BlendMode::Add);
    }

    const double flash = span(t, BOSS_BLAST, BOSS_BLAST + 0.7);
    // Both tests are needed: span gives 0 before its start, so flash < 1 alone would show the
    // white from the beginning.
    show(m_flash, t >= BOSS_BLAST && flash < 1);
    m_flash->alpha(0.9 * (1 - flash));

    // The larger of the opening and closing fades wins. The closing one is fully black 0.1 s
    // before the end, so the story ends on black.
    const double fade = std::max(1 - span(t, 0, 1.0), span(t, SECONDS - 1.5, SECONDS - 0.1));
    show(m_fade, fade > 0);
    m_fade->alpha(fade);
}

// Lists the sounds in time order, on pose's clock. The chain gives six blasts from 21.0 to 21.7,
// taking the explosion files 1, 2, 3, 1, 2, 3 in turn.
std::vector<StoryScene::Cue> StoryScene::cues() const {
    std::vector<Cue> out;
    out.push_back({"sounds/levelStart.mp3", 5.0, 0.7});
    out.push_back({"sounds/lifeWarning.mp3", 12.4, 0.8});
    out.push_back({"sounds/mineUp.mp3", 14.3, 0.8});
    out.push_back({"sounds/comboMeterDown.mp3", 15.6, 0.7});
    // Half a second ahead of the chain, when the shot sets off in pose.
    out.push_back({"sounds/boost3_start.mp3", CHAIN_START - 0.5, 0.8});
    // One blast a step of the chain, not one a fish: a crowd would only be noise.
    for (int step = 0; step <= SHOT_COLUMN + SHOT_ROW; ++step)
        out.push_back({"sounds/skins/classic/fishExplosion" + std::to_string(1 + step % 3) + "_classic.mp3",
                       CHAIN_START + CHAIN_STEP * step, 0.55});
    out.push_back({"sounds/boost3_explostion.mp3", BOSS_BLAST, 0.9});
    out.push_back({"sounds/levelCompleted.mp3", 25.8, 0.7});
    out.push_back({"sounds/fireworks.mp3", 27.0, 0.6});
    out.push_back({"sounds/achievementGain1.mp3", 30.2, 0.7});
    return out;
}

}  // namespace videogen
