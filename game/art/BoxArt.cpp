#include "game/art/BoxArt.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <numbers>
#include <vector>

#include "game/core/Brush.h"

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

// The twelve warehouses in floor order: paper, wood, bamboo, iron, copper, stone, ice, jade,
// gold, crystal, lava and starlight.
constexpr std::array<Material, BoxArt::kFamilies> kMaterials{{
    {{0.78f, 0.62f, 0.42f, 1}, {0.93f, 0.85f, 0.62f, 1}, Material::Outline::Rounded},
    {{0.62f, 0.4f, 0.2f, 1}, {0.42f, 0.26f, 0.12f, 1}, Material::Outline::Square},
    {{0.55f, 0.7f, 0.3f, 1}, {0.36f, 0.5f, 0.18f, 1}, Material::Outline::Barrel},
    {{0.5f, 0.54f, 0.6f, 1}, {0.3f, 0.32f, 0.36f, 1}, Material::Outline::Octagon},
    {{0.78f, 0.45f, 0.25f, 1}, {0.95f, 0.7f, 0.4f, 1}, Material::Outline::Square},
    {{0.66f, 0.6f, 0.5f, 1}, {0.8f, 0.76f, 0.66f, 1}, Material::Outline::Hexagon},
    {{0.62f, 0.88f, 0.98f, 0.92f}, {0.9f, 0.98f, 1, 1}, Material::Outline::Rounded},
    {{0.22f, 0.62f, 0.45f, 1}, {0.6f, 0.9f, 0.7f, 1}, Material::Outline::Octagon},
    {{0.95f, 0.75f, 0.2f, 1}, {1, 0.93f, 0.55f, 1}, Material::Outline::Square},
    {{0.62f, 0.38f, 0.9f, 1}, {0.88f, 0.75f, 1, 1}, Material::Outline::Diamond},
    {{0.2f, 0.14f, 0.14f, 1}, {1, 0.45f, 0.1f, 1}, Material::Outline::Hexagon},
    {{0.12f, 0.16f, 0.38f, 1}, {0.75f, 0.85f, 1, 1}, Material::Outline::Barrel},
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
        case 2:  // bamboo: upright canes
            for (int x : {18, 26, 34, 42}) b.Rect(x, 12, 2, 40, dark);
            break;
        case 3:  // iron: a plate and rivets
            b.RoundRect(16, 16, 32, 32, 4, Shade(m.body, 1.15f));
            for (Vec2 p : Regular(8, 22, kPi / 8)) b.Ellipse(p.x, p.y, 2.2f, 2.2f, m.trim);
            break;
        case 4:  // copper: hoops
            for (int y : {18, 42}) b.Rect(6, y, 52, 5, m.trim);
            break;
        case 5:  // stone: chiselled blocks
            b.Rect(10, 30, 44, 2, dark);
            b.Rect(31, 12, 2, 18, dark);
            b.Rect(22, 32, 2, 20, dark);
            b.Rect(40, 32, 2, 20, dark);
            break;
        case 6:  // ice: glints
            b.Line({16, 22}, {28, 14}, 3, m.trim);
            b.Line({18, 30}, {24, 26}, 2, m.trim);
            break;
        case 7:  // jade: a carved ring
            b.Ring(32, 32, 13, 13, 3, m.trim);
            break;
        case 8:  // gold: an inset gem
            b.Polygon(Regular(4, 9, 0), Color{0.85f, 0.15f, 0.2f, 1});
            break;
        case 9:  // crystal: facets
            b.Line({32, 8}, {32, 56}, 2, m.trim);
            b.Line({8, 32}, {56, 32}, 2, m.trim);
            break;
        case 10:  // lava: glowing veins
            b.Line({14, 20}, {30, 34}, 3, m.trim);
            b.Line({30, 34}, {48, 28}, 3, m.trim);
            b.Line({30, 34}, {34, 50}, 2.5f, m.trim);
            break;
        default:  // starlight: stars
            for (Vec2 p : {Vec2{22, 24}, Vec2{40, 20}, Vec2{34, 40}})
                b.Polygon({{p.x, p.y - 4}, {p.x + 2, p.y}, {p.x, p.y + 4}, {p.x - 2, p.y}}, m.trim);
            break;
    }
}

// Higher levels of a family wear more: corner caps, then a ring, then gold caps and a crest.
void LevelTrim(Brush& b, int level, const Material& m) {
    const Color cap = level >= 3 ? Color{0.98f, 0.84f, 0.3f, 1} : Shade(m.trim, 0.9f);
    if (level >= 1)
        for (Vec2 p : {Vec2{12, 12}, Vec2{52, 12}, Vec2{12, 52}, Vec2{52, 52}})
            b.Ellipse(p.x, p.y, 4, 4, cap);
    if (level >= 2) b.Ring(32, 32, 24, 24, 1.5f, cap);
    if (level >= 3) {
        b.Polygon({{32, 3}, {37, 10}, {32, 14}, {27, 10}}, cap);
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

int32_t BoxArt::CrackStage(double healthShare) {
    if (!(healthShare < 0.75)) return 0;  // also NaN: an unhurt look
    if (healthShare >= 0.5) return 1;
    if (healthShare >= 0.25) return 2;
    return 3;
}

std::optional<Picture> BoxArt::Paint(std::string_view name) {
    for (std::string_view stem : {"BOX", "Box"}) {
        if (!name.starts_with(stem)) continue;
        const std::string_view digits = name.substr(stem.size());
        if (digits.empty() || digits.size() > 2) return std::nullopt;
        int32_t n = 0;
        for (char c : digits) {
            if (c < '0' || c > '9') return std::nullopt;
            n = n * 10 + (c - '0');
        }
        if (n < 1 || n > kFamilies * kLevels) return std::nullopt;
        return Crate((n - 1) / kLevels, (n - 1) % kLevels);
    }
    if (name.starts_with("Crack") && name.size() == 6 && name[5] >= '1' && name[5] <= '3')
        return Cracks(name[5] - '0');
    return std::nullopt;
}

}  // namespace game
