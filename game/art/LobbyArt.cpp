/*
 * Draws the lobby's pictures from shapes and fixed numbers. Paint chooses a drawing function by
 * the path's folder and its name, or its stem and number; that function makes a Picture, lays
 * shapes on it through a Brush from back to front and returns it. What looks random comes from
 * Noise with constant seeds, so nothing is remembered between calls. BeaconColor is separate from
 * the drawing so that other code can match a pad's colour.
 */
#include "game/art/LobbyArt.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <numbers>
#include <vector>

#include "game/art/ArtPath.h"
#include "game/art/Brush.h"

namespace game {

namespace {

using engine::Color;
using engine::Picture;
using engine::Vec2;

// The plank joints, slabs and margins below are written for this size; changing it alone would
// break their layout.
constexpr int kTile = 128;  // kTileUnits at 64 pixels a unit

// A fixed scatter for the tiles' grain, tufts and speckles: the same picture every run.
uint32_t Noise(uint32_t x, uint32_t y, uint32_t seed) {
    // Unsigned arithmetic wraps round by definition, so the large products are well defined. The
    // shifts fold high bits into the low ones, which Noise01 uses.
    uint32_t h = x * 374761393u + y * 668265263u + seed * 2246822519u;
    h = (h ^ (h >> 13)) * 1274126177u;
    return h ^ (h >> 16);
}

// Both 0 and 1 can come out, so a result scaled by n and cut to an integer can be n itself.
float Noise01(uint32_t x, uint32_t y, uint32_t seed) {
    return (Noise(x, y, seed) & 0xffff) / 65535.f;
}

Picture WoodTile() {
    Picture p(kTile, kTile);
    Brush b(p);
    constexpr int kPlank = 32;
    // One joint for each of the 128 / 32 = 4 planks, at differing x so that neighbouring rows do
    // not break in line.
    constexpr std::array<int, 4> kJoints = {40, 96, 16, 72};
    for (int row = 0; row < kTile / kPlank; ++row) {
        const int y = row * kPlank;
        const Color wood = Shade(Color{0.62f, 0.43f, 0.26f, 1}, 0.92f + 0.14f * Noise01(row, 0, 1));
        b.Rect(0, y, kTile, kPlank, wood);
        for (int g = 0; g < 5; ++g) {  // grain
            // Keeps the grain 4 to 28 pixels below the plank's top, clear of the seam and the worn
            // edge.
            const int gy = y + 4 + static_cast<int>(Noise01(row, g, 2) * (kPlank - 8));
            const int gx = static_cast<int>(Noise01(row, g, 3) * kTile);
            b.Rect(gx, gy, 18 + static_cast<int>(Noise01(row, g, 4) * 30), 1, Shade(wood, 0.82f));
        }
        // Only the top gets a seam; the next plank, or the same tile repeated below, closes the
        // bottom.
        b.Rect(0, y, kTile, 2, Shade(wood, 0.55f));      // seam
        b.Rect(0, y + 2, kTile, 1, Shade(wood, 1.12f));  // worn edge
        b.Rect(kJoints[static_cast<size_t>(row)], y, 2, kPlank, Shade(wood, 0.55f));
    }
    return p;
}

Picture GrassTile() {
    Picture p(kTile, kTile, Color{0.35f, 0.58f, 0.29f, 1});
    Brush b(p);
    // The blob's index goes in as x and the property's number as y, so position, shade and size
    // each get a value of their own. A new property needs an unused number, or it will vary in
    // step with another.
    for (int i = 0; i < 90; ++i) {
        const float x = Noise01(i, 0, 5) * kTile, y = Noise01(i, 1, 5) * kTile;
        const float k = 0.8f + 0.45f * Noise01(i, 2, 5);
        b.Ellipse(x, y, 3 + 4 * Noise01(i, 3, 5), 2 + 3 * Noise01(i, 4, 5),
                  Shade(Color{0.35f, 0.58f, 0.29f, 0.6f}, k));
    }
    for (int i = 0; i < 26; ++i) {  // tufts of blades
        // The margins keep the blades' ends inside the tile, where its edge would cut them: x runs
        // from 6 to 122 and the tips reach 3 left and 4 right, y starts at 8 and they rise by at
        // most 8.
        const float x = 6 + Noise01(i, 0, 6) * (kTile - 12),
                    y = 8 + Noise01(i, 1, 6) * (kTile - 12);
        const Color blade{0.24f, 0.45f, 0.2f, 1};
        b.Line({x, y}, {x - 3, y - 7}, 1.6f, blade);
        b.Line({x, y}, {x + 1, y - 8}, 1.6f, blade);
        b.Line({x, y}, {x + 4, y - 6}, 1.6f, blade);
    }
    return p;
}

Picture StoneTile() {
    Picture p(kTile, kTile, Color{0.36f, 0.34f, 0.3f, 1});
    Brush b(p);
    for (int i = 0; i < 4; ++i) {
        // Integer division and remainder give column and row: slab 3 starts at (67, 67) and ends
        // at 125. The 3 pixels left on each side make joints of 6 between slabs, and also between
        // repeated tiles.
        const float x = (i % 2) * 64.f + 3, y = (i / 2) * 64.f + 3;
        const Color stone = Shade(Color{0.72f, 0.68f, 0.6f, 1}, 0.9f + 0.15f * Noise01(i, 0, 7));
        b.RoundRect(x, y, 58, 58, 10, stone);
        b.RoundRect(x + 4, y + 4, 50, 22, 8, Shade(stone, 1.07f));
    }
    return p;
}

// A rim of the yard's grass on the house's floor: a line of darker wood to step over.
Picture Threshold() {
    Picture p(kTile, 16, Color{0.4f, 0.27f, 0.16f, 1});
    Brush b(p);
    b.Rect(0, 0, kTile, 3, Color{0.55f, 0.38f, 0.22f, 1});
    b.Rect(0, 13, kTile, 3, Color{0.25f, 0.17f, 0.1f, 1});
    return p;
}

// Works inwards from a glow that reaches the picture's edge. The first colour tints glow, disc and
// ring, while the core is passed separately so that a pad can have a dark middle inside a bright
// ring.
Picture BeaconPad(Color c, Color core) {
    Picture p(96, 96);
    Brush b(p);
    b.Glow(48, 48, 48, c.WithAlpha(0.6f));
    b.Ellipse(48, 48, 34, 34, Shade(c, 0.45f));
    b.Ring(48, 48, 33, 33, 5, Shade(c, 1.25f));
    b.Ellipse(48, 48, 22, 22, core);
    b.Ring(48, 48, 14, 14, 2, Color{1, 1, 1, 0.55f});
    b.Ellipse(42, 41, 6, 4, Color{1, 1, 1, 0.45f});
    return p;
}

Picture FlowerPot() {
    Picture p(192, 96);
    Brush b(p);
    const Color clay{0.72f, 0.38f, 0.22f, 1};
    b.Ellipse(96, 90, 92, 6, Color{0, 0, 0, 0.3f});  // shadow
    // Leaves stand 12.6 apart and are 13 wide to each side of their centre, so they overlap into
    // an unbroken hedge.
    for (int i = 0; i < 14; ++i) {                   // leaves over the rim
        const float x = 14 + i * 12.6f, y = 30 + 10 * Noise01(i, 0, 8);
        b.Ellipse(x, y, 13, 10,
                  Shade(Color{0.25f, 0.55f, 0.24f, 1}, 0.8f + 0.4f * Noise01(i, 1, 8)));
    }
    static constexpr std::array<Color, 3> kPetals = {
        Color{0.98f, 0.5f, 0.7f, 1}, Color{1, 0.85f, 0.3f, 1}, Color{0.97f, 0.97f, 1, 1}};
    for (int i = 0; i < 8; ++i) {
        // Numbers 2 and 3 are used because the leaves take 0 and 1 of the same seed; sharing them
        // would tie the flowers' places to the leaves.
        const float x = 20 + i * 22.f + 6 * Noise01(i, 2, 8), y = 18 + 12 * Noise01(i, 3, 8);
        const Color petal = kPetals[static_cast<size_t>(i) % kPetals.size()];
        for (int k = 0; k < 5; ++k) {
            // Five petals a fifth of a turn apart, 6 pixels from the middle; the centre is drawn
            // afterwards to cover where they meet.
            const float a = k * 2 * std::numbers::pi_v<float> / 5;
            b.Ellipse(x + 6 * std::cos(a), y + 6 * std::sin(a), 4.5f, 4.5f, petal);
        }
        b.Ellipse(x, y, 3.5f, 3.5f, Color{0.95f, 0.6f, 0.15f, 1});
    }
    // The pot comes after the plants so that its rim, which starts at 40, hides the leaves' lower
    // edges, which end between 40 and 50.
    b.RoundRect(10, 46, 172, 42, 8, clay);
    b.RoundRect(10, 70, 172, 18, 8, Shade(clay, 0.8f));
    b.RoundRect(4, 40, 184, 13, 5, Shade(clay, 1.2f));
    return p;
}

Picture Pedestal() {
    Picture p(64, 38);
    Brush b(p);
    const Color stone{0.66f, 0.64f, 0.7f, 1};
    // The dark slab reaches down to 36 and the lighter one over it ends at 24, so the strip left
    // showing reads as the front face.
    b.RoundRect(4, 8, 56, 28, 6, Shade(stone, 0.7f));
    b.RoundRect(4, 4, 56, 20, 6, stone);
    b.RoundRect(12, 8, 40, 8, 4, Shade(stone, 1.2f));
    return p;
}

Picture Board() {
    Picture p(256, 48);
    Brush b(p);
    const Color wood{0.45f, 0.3f, 0.18f, 1};
    // A full-size dark shape under one inset by 4 pixels leaves a frame of that width.
    b.RoundRect(0, 0, 256, 48, 8, Shade(wood, 0.6f));
    b.RoundRect(4, 4, 248, 40, 6, wood);
    b.Rect(8, 16, 240, 1, Shade(wood, 0.85f));
    b.Rect(8, 31, 240, 1, Shade(wood, 0.85f));
    for (float x : {12.f, 244.f}) b.Ellipse(x, 24, 3, 3, Color{0.8f, 0.75f, 0.6f, 1});
    return p;
}

Picture Doormat() {
    Picture p(128, 64);
    Brush b(p);
    const Color mat{0.62f, 0.22f, 0.2f, 1};
    // The strips run the full height and the mat then covers 6 to 58, leaving a fringe of 6 pixels
    // at top and bottom.
    for (int x = 4; x < 124; x += 6) {  // fringe
        b.Rect(x, 0, 2, 64, Color{0.85f, 0.78f, 0.6f, 1});
    }
    b.RoundRect(6, 6, 116, 52, 6, mat);
    b.Ring(64, 32, 50, 19, 3, Color{0.9f, 0.8f, 0.5f, 1});
    return p;
}

Picture Bush() {
    Picture p(96, 96);
    Brush b(p);
    const Color leaf{0.2f, 0.48f, 0.22f, 1};
    b.Ellipse(48, 84, 40, 9, Color{0, 0, 0, 0.3f});
    b.Ellipse(30, 58, 24, 22, Shade(leaf, 0.8f));
    b.Ellipse(66, 58, 24, 22, Shade(leaf, 0.85f));
    b.Ellipse(48, 40, 28, 26, leaf);
    b.Ellipse(40, 32, 10, 8, Shade(leaf, 1.35f));
    b.Ellipse(62, 50, 7, 6, Shade(leaf, 1.3f));
    return p;
}

// A five-pointed star around (cx, cy).
std::vector<Vec2> Star(float cx, float cy, float outer, float inner) {
    std::vector<Vec2> points;
    for (int i = 0; i < 10; ++i) {
        // Starts straight up, since y grows downwards, and goes on by 36 degrees, with even points
        // outside and odd ones inside. For the medal's star the first point is (48, 59 - 19) =
        // (48, 40).
        const float a = -std::numbers::pi_v<float> / 2 + i * std::numbers::pi_v<float> / 5;
        const float r = i % 2 ? inner : outer;
        points.push_back({cx + r * std::cos(a), cy + r * std::sin(a)});
    }
    return points;
}

// The gold ranking's badges: bronze, silver, gold, platinum, diamond and master.
Picture Medal(int32_t tier) {
    static constexpr std::array<Color, 6> kMetals = {
        Color{0.75f, 0.48f, 0.28f, 1}, Color{0.78f, 0.8f, 0.84f, 1}, Color{0.98f, 0.78f, 0.25f, 1},
        Color{0.45f, 0.85f, 0.78f, 1}, Color{0.55f, 0.78f, 1, 1},    Color{0.72f, 0.45f, 0.95f, 1}};
    // Tiers past the last keep the last metal: 7 is clamped to 6, index 5.
    const Color metal = kMetals[static_cast<size_t>(std::clamp(tier, 1, 6) - 1)];
    Picture p(96, 96);
    Brush b(p);
    // The ribbons cross and end at 44; the disc, whose top is at 24, is drawn later and hides
    // their ends.
    b.Polygon({{26, 0}, {44, 0}, {56, 44}, {38, 44}}, Color{0.8f, 0.2f, 0.25f, 1});
    b.Polygon({{70, 0}, {52, 0}, {40, 44}, {58, 44}}, Color{0.2f, 0.3f, 0.75f, 1});
    b.Ellipse(48, 58, 34, 34, Shade(metal, 0.6f));
    b.Ellipse(48, 58, 29, 29, metal);
    b.Polygon(Star(48, 59, 19, 8), Shade(metal, 1.3f));
    return p;
}

}  // namespace

// Seven twentieths of a turn between neighbouring widgets gives every widget its own hue; the two
// hues a twentieth apart belong to widgets three apart, which the saturation tells apart.
engine::Color LobbyArt::BeaconColor(int32_t widget) {
    // The double remainder brings negative numbers into 0 to 19: -1 becomes 19, and 19 * 7 % 20 =
    // 13. As 7 and 20 share no factor, twenty widgets in a row get twenty different steps; widget
    // 20 repeats widget 0. Widget 3 gets step 1, a hue of 0.07.
    const int32_t step = ((widget % 20) + 20) % 20 * 7 % 20;
    return Hsv(0.02f + step / 20.f, widget % 2 ? 0.8f : 0.45f, 0.95f);
}

std::optional<engine::Picture> LobbyArt::Paint(const ArtPath& art) {
    // Badges lie in a folder of their own, so they are tested before the Lobby check turns other
    // folders away.
    if (art.folder == "RankTier" && (art.stem == "LobbyTier" || art.stem == "Tier") &&
        art.number >= 1)
        return Medal(art.number);
    if (art.folder != "Lobby") return std::nullopt;
    // Beacon numbers start at 0, unlike the tiers, so widget 0 has a pad too.
    if (art.stem == "Beacon" && art.number >= 0) {
        const Color c = BeaconColor(art.number);
        return BeaconPad(c, Shade(c, 0.85f));
    }
    if (art.name == "DungeonB_re")
        return BeaconPad(Color{0.9f, 0.2f, 0.2f, 1}, Color{0.2f, 0.02f, 0.05f, 1});
    if (art.name == "WoodTile") return WoodTile();
    if (art.name == "GrassTile") return GrassTile();
    if (art.name == "StoneTile") return StoneTile();
    if (art.name == "Threshold") return Threshold();
    if (art.name == "FlowerPot") return FlowerPot();
    if (art.name == "Pedestal") return Pedestal();
    if (art.name == "Board") return Board();
    if (art.name == "Doormat") return Doormat();
    if (art.name == "Bush") return Bush();
    // An unknown lobby name is no error: the empty result lets GameArt ask the next painter.
    return std::nullopt;
}

}  // namespace game
