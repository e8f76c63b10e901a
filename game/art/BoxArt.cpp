#include "game/art/BoxArt.h"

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

constexpr int kSide = 64;
constexpr float kPi = std::numbers::pi_v<float>;

// What a warehouse stores its boxes in: a body colour, a trim colour and the outline.
struct Material {
    enum class Outline { Square, Rounded, Octagon, Hexagon, Barrel, Diamond };
    Color body, trim;
    Outline outline;
};

// The twelve warehouses in floor order: paper, wood, special wood (a cask), stone, marble,
// toughened glass, iron plate, iron bars, chains, lava, iceberg and mantle.
constexpr std::array<Material, BoxArt::kFamilies> kMaterials{{
    {{0.78f, 0.62f, 0.42f, 1}, {0.93f, 0.85f, 0.62f, 1}, Material::Outline::Rounded},
    {{0.62f, 0.4f, 0.2f, 1}, {0.42f, 0.26f, 0.12f, 1}, Material::Outline::Square},
    {{0.5f, 0.24f, 0.16f, 1}, {0.78f, 0.62f, 0.3f, 1}, Material::Outline::Barrel},
    {{0.55f, 0.55f, 0.55f, 1}, {0.72f, 0.72f, 0.72f, 1}, Material::Outline::Hexagon},
    {{0.9f, 0.9f, 0.88f, 1}, {0.6f, 0.62f, 0.66f, 1}, Material::Outline::Square},
    {{0.6f, 0.85f, 0.95f, 0.88f}, {0.92f, 0.98f, 1, 1}, Material::Outline::Rounded},
    {{0.45f, 0.5f, 0.58f, 1}, {0.28f, 0.3f, 0.35f, 1}, Material::Outline::Octagon},
    {{0.3f, 0.3f, 0.33f, 1}, {0.7f, 0.72f, 0.76f, 1}, Material::Outline::Square},
    {{0.72f, 0.58f, 0.28f, 1}, {0.45f, 0.36f, 0.16f, 1}, Material::Outline::Hexagon},
    {{0.22f, 0.12f, 0.1f, 1}, {1, 0.45f, 0.1f, 1}, Material::Outline::Rounded},
    {{0.75f, 0.92f, 1, 1}, {1, 1, 1, 1}, Material::Outline::Diamond},
    {{0.55f, 0.12f, 0.08f, 1}, {1, 0.8f, 0.2f, 1}, Material::Outline::Octagon},
}};

std::vector<Vec2> Regular(int sides, float radius, float turn) {
    std::vector<Vec2> points;
    for (int k = 0; k < sides; ++k) {
        const float a = turn + k * 2 * kPi / sides;
        points.push_back({32 + radius * std::cos(a), 32 + radius * std::sin(a)});
    }
    return points;
}

// The box's silhouette, `inset` pixels in from its edge.
void Outline(Brush& b, Material::Outline outline, float inset, Color c) {
    const float side = kSide - 2 * inset, r = side / 2;
    switch (outline) {
        case Material::Outline::Square:
            b.RoundRect(inset, inset, side, side, 3, c);
            break;
        case Material::Outline::Rounded:
            b.RoundRect(inset, inset, side, side, 12, c);
            break;
        case Material::Outline::Octagon:
            b.Polygon(Regular(8, r / std::cos(kPi / 8), kPi / 8), c);
            break;
        case Material::Outline::Hexagon:
            b.Polygon(Regular(6, r / std::cos(kPi / 6), 0), c);
            break;
        case Material::Outline::Barrel:
            b.Ellipse(32, 32, r * 0.86f, r, c);
            break;
        case Material::Outline::Diamond:
            b.Polygon(Regular(4, r * 1.12f, 0), c);
            break;
    }
}

// Marks that tell the families apart beyond their colour and outline.
void Markings(Brush& b, int family, const Material& m) {
    const Color dark = Shade(m.body, 0.7f);
    switch (family) {
        case 0:  // paper: the flaps' seam and a strip of tape
            b.Rect(10, 31, 44, 2, dark);
            b.Rect(28, 8, 8, 48, Color{0.95f, 0.9f, 0.72f, 0.9f});
            break;
        case 1:  // wood: planks and a cross brace
            for (int y : {20, 32, 44}) b.Rect(8, y, 48, 2, dark);
            b.Line({12, 12}, {52, 52}, 5, m.trim);
            break;
        case 2:  // a cask: staves and two hoops
            for (int x : {20, 28, 36, 44}) b.Rect(x, 8, 2, 48, dark);
            for (int y : {16, 44}) b.Rect(10, y, 44, 4, m.trim);
            break;
        case 3:  // stone: chiselled blocks
            b.Rect(10, 30, 44, 2, dark);
            b.Rect(31, 12, 2, 18, dark);
            b.Rect(22, 32, 2, 20, dark);
            b.Rect(40, 32, 2, 20, dark);
            break;
        case 4:  // marble: veins
            b.Line({10, 20}, {30, 30}, 2, m.trim);
            b.Line({30, 30}, {54, 24}, 1.5f, m.trim);
            b.Line({24, 54}, {36, 38}, 1.5f, m.trim);
            break;
        case 5:  // toughened glass: glints and a frame
            b.Ring(32, 32, 20, 20, 2, m.trim);
            b.Line({16, 22}, {28, 14}, 3, m.trim);
            break;
        case 6:  // iron plate: a plate and rivets
            b.RoundRect(16, 16, 32, 32, 4, Shade(m.body, 1.15f));
            for (Vec2 p : Regular(8, 22, kPi / 8)) b.Ellipse(p.x, p.y, 2.2f, 2.2f, m.trim);
            break;
        case 7:  // iron bars
            for (int x : {16, 26, 36, 46}) b.Rect(x, 6, 4, 52, m.trim);
            b.Rect(6, 30, 52, 4, m.trim);
            break;
        case 8:  // chains: two links across
            for (float x : {22.f, 42.f}) b.Ring(x, 32, 9, 6, 3, m.trim);
            break;
        case 9:  // lava: glowing veins
            b.Line({14, 20}, {30, 34}, 3, m.trim);
            b.Line({30, 34}, {48, 28}, 3, m.trim);
            b.Line({30, 34}, {34, 50}, 2.5f, m.trim);
            break;
        case 10:  // iceberg: facets
            b.Line({32, 8}, {32, 56}, 2, m.trim);
            b.Line({8, 32}, {56, 32}, 2, m.trim);
            break;
        default:  // mantle: a molten core
            b.Glow(32, 32, 18, m.trim);
            b.Ellipse(32, 32, 6, 6, Color{1, 0.95f, 0.6f, 1});
            break;
    }
}

// Higher levels of a family wear more: corner caps, then a ring, then bright caps and a crest.
void LevelTrim(Brush& b, int level, const Material& m) {
    const Color cap = level >= 3 ? Shade(m.trim, 1.3f) : Shade(m.trim, 0.9f);
    const Color gold{0.98f, 0.84f, 0.3f, 1};
    if (level >= 1)
        for (Vec2 p : {Vec2{12, 12}, Vec2{52, 12}, Vec2{12, 52}, Vec2{52, 52}})
            b.Ellipse(p.x, p.y, 4, 4, cap);
    if (level >= 2) b.Ring(32, 32, 24, 24, 1.5f, cap);
    if (level >= 3) {
        b.Polygon({{32, 3}, {37, 10}, {32, 14}, {27, 10}}, gold);
        b.Ellipse(32, 9, 2, 2, Color{1, 1, 1, 0.9f});
    }
}

}  // namespace

Picture BoxArt::Crate(int32_t family, int32_t level) {
    family = std::clamp(family, 0, kFamilies - 1);
    level = std::clamp(level, 0, kLevels - 1);
    const Material& m = kMaterials[static_cast<size_t>(family)];
    Picture p(kSide, kSide);
    Brush b(p);
    Outline(b, m.outline, 1, Shade(m.body, 0.45f));  // a dark rim, so crates stand off the floor
    Outline(b, m.outline, 4, m.body);
    Outline(b, m.outline, 8, Shade(m.body, 1.08f));
    Markings(b, family, m);
    LevelTrim(b, level, m);
    return p;
}

Picture BoxArt::Cracks(int32_t stage) {
    Picture p(kSide, kSide);
    Brush b(p);
    const Color crack{0.08f, 0.05f, 0.04f, 0.85f};
    // Each stage adds its lines to those of the stage before.
    const std::array<std::vector<Vec2>, kCrackStages> lines{{
        {{32, 6}, {28, 18}, {34, 26}, {30, 36}},
        {{8, 40}, {20, 36}, {26, 44}, {40, 40}, {54, 48}},
        {{50, 8}, {44, 22}, {52, 30}, {14, 14}, {22, 24}, {18, 32}},
    }};
    for (int32_t s = 0; s < std::clamp(stage, 0, kCrackStages); ++s) {
        const std::vector<Vec2>& line = lines[static_cast<size_t>(s)];
        for (size_t i = 0; i + 1 < line.size(); ++i) {
            if (s == 2 && i == 2) continue;  // two separate strokes
            b.Line(line[i], line[i + 1], 2.5f, crack);
        }
    }
    return p;
}

std::optional<Picture> BoxArt::Paint(const ArtPath& art) {
    if (art.folder != "Box") return std::nullopt;
    if ((art.stem == "BOX" || art.stem == "Box") && art.number >= 1 &&
        art.number <= kFamilies * kLevels)
        return Crate((art.number - 1) / kLevels, (art.number - 1) % kLevels);
    if (art.stem == "Crack" && art.number >= 1 && art.number <= kCrackStages)
        return Cracks(art.number);
    return std::nullopt;
}

}  // namespace game
