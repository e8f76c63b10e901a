/*
 * Paints the pictures for field objects, special boxes, loot, effects and status bar icons from
 * code. CombatArt::Paint picks a painter by the path's folder, and that painter matches the name
 * and calls a builder with its colours and sizes. Each builder makes its own picture, layers
 * shapes on it from back to front through a Brush, and returns it. A path that no painter knows
 * gives nullopt. Nothing is remembered between calls, so asking twice paints twice.
 */
#include "game/art/CombatArt.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <numbers>
#include <string_view>
#include <vector>

#include "game/art/ArtPath.h"
#include "game/art/Brush.h"

namespace game {

namespace {

using engine::Color;
using engine::Picture;
using engine::Vec2;

constexpr float kPi = std::numbers::pi_v<float>;

// Angles are in radians from the right and, with y pointing down, grow clockwise on the screen.
Vec2 Around(float cx, float cy, float r, float angle) {
    return {cx + r * std::cos(angle), cy + r * std::sin(angle)};
}

// A whirl of broken rings: the stage portal and the teleports.
Picture Swirl(Color c) {
    Picture p(96, 96);
    Brush b(p);
    b.Glow(48, 48, 48, c.WithAlpha(0.7f));
    b.Ellipse(48, 48, 36, 36, Shade(c, 0.35f));
    for (int ring = 0; ring < 3; ++ring) {
        // Radii 12, 21 and 30, all on the dark disc of radius 36.
        const float r = 12 + ring * 9.f;
        for (int k = 0; k < 14; ++k) {  // arcs, turned a little further each ring
            const float a = ring * 0.7f + k * 2 * kPi / 14;
            // Leaves out steps 5, 6, 12 and 13 of 14, so each ring becomes two arcs of five
            // strokes with a gap after each.
            if (k % 7 >= 5) continue;
            // A step is about 0.449 radians and a stroke spans 0.42, a gap of under a pixel that
            // the round ends close, so the five strokes read as one arc. Outer rings are lighter:
            // 1.1, 1.25, then 1.4.
            b.Line(Around(48, 48, r, a), Around(48, 48, r, a + 0.42f), 3.5f,
                   Shade(c, 1.1f + ring * 0.15f));
        }
    }
    b.Ellipse(48, 48, 7, 7, Color{1, 1, 1, 0.9f});
    return p;
}

Picture Tunnel() {
    Picture p(64, 64);
    Brush b(p);
    // The three ellipses shrink, darken and move down (centres at 34, 35 and 38), which leaves the
    // upper wall of the hole wider than the lower one.
    b.Ellipse(32, 34, 28, 24, Color{0.42f, 0.3f, 0.2f, 1});
    b.Ellipse(32, 35, 23, 19, Color{0.12f, 0.08f, 0.06f, 1});
    b.Ellipse(32, 38, 15, 12, Color{0.02f, 0.02f, 0.02f, 1});
    for (int i = 0; i < 3; ++i)
        b.Rect(24, 24 + i * 9, 16, 2, Color{0.55f, 0.4f, 0.25f, 1});  // ladder rungs
    b.Rect(23, 22, 2, 26, Color{0.55f, 0.4f, 0.25f, 1});
    b.Rect(39, 22, 2, 26, Color{0.55f, 0.4f, 0.25f, 1});
    return p;
}

Picture Trap() {
    Picture p(64, 64);
    Brush b(p);
    b.RoundRect(4, 4, 56, 56, 8, Color{0.3f, 0.28f, 0.34f, 1});
    b.RoundRect(8, 8, 48, 48, 6, Color{0.45f, 0.42f, 0.5f, 1});
    for (int i = 0; i < 3; ++i) {
        for (int j = 0; j < 3; ++j) {
            const float x = 16 + j * 16.f, y = 16 + i * 16.f;
            // The tip has the smaller y because y points down. The centres 16, 32 and 48 keep all
            // nine spikes on the inner plate.
            b.Polygon({{x - 5, y + 5}, {x, y - 7}, {x + 5, y + 5}}, Color{0.78f, 0.2f, 0.28f, 1});
            // A narrow lighter sliver inside the spike, leaning to the right, gives it a lit side.
            b.Polygon({{x - 1, y + 4}, {x, y - 5}, {x + 2, y + 4}}, Color{1, 0.6f, 0.6f, 1});
        }
    }
    return p;
}

Picture Block() {
    Picture p(64, 64);
    Brush b(p);
    const Color stone{0.52f, 0.52f, 0.56f, 1};
    b.RoundRect(2, 2, 60, 60, 6, Shade(stone, 0.6f));
    // The face ends at y = 54 while the darker slab goes on to 62, which shows as the block's
    // lower side.
    b.RoundRect(4, 4, 56, 50, 5, stone);
    for (int row = 0; row < 3; ++row) {  // mortar lines
        const int y = 4 + row * 17;
        b.Rect(4, y + 16, 56, 2, Shade(stone, 0.7f));
        // The upright joint moves from 36 to 22 and back to 36, so joints in neighbouring rows do
        // not line up, as in a brick wall.
        const int x = row % 2 ? 22 : 36;
        b.Rect(x, y, 2, 16, Shade(stone, 0.7f));
    }
    // Painted last, so the lit upper edge runs unbroken over the first row's upright joint.
    b.Rect(6, 6, 52, 3, Shade(stone, 1.25f));
    return p;
}

Picture TurretBase() {
    Picture p(64, 64);
    Brush b(p);
    b.Ellipse(32, 32, 28, 28, Color{0.25f, 0.27f, 0.32f, 1});
    b.Ellipse(32, 32, 22, 22, Color{0.5f, 0.53f, 0.6f, 1});
    b.Ellipse(32, 32, 10, 10, Color{0.85f, 0.3f, 0.25f, 1});
    for (int k = 0; k < 6; ++k) {
        // Six bolts a sixth of a turn apart. At radius 17 they sit on the grey ring, between the
        // red hub (10) and the dark rim (22).
        const Vec2 bolt = Around(32, 32, 17, k * kPi / 3);
        b.Ellipse(bolt.x, bolt.y, 2.5f, 2.5f, Color{0.2f, 0.2f, 0.22f, 1});
    }
    return p;
}

// A barrel from the picture's centre to its right edge, so that turning the picture aims it.
Picture Barrel(Color c, float thickness) {
    Picture p(64, 64);
    Brush b(p);
    // Starts two pixels left of the centre at 32, so the barrel still covers its turning point.
    b.RoundRect(30, 32 - thickness / 2, 33, thickness, 3, Shade(c, 0.6f));
    // One pixel lower than the outline and four thinner: thickness 12 gives an outline from y = 26
    // to 38 and a face from 27 to 35, a thin edge above and a thicker shadow below. The thickness
    // must stay above 4 for the face to show.
    b.RoundRect(31, 33 - thickness / 2, 31, thickness - 4, 2, c);
    // The muzzle band takes whole pixels, so an even thickness such as 12 or 18 lines up exactly
    // with the outline.
    b.Rect(56, static_cast<int>(32 - thickness / 2), 6, static_cast<int>(thickness),
           Shade(c, 0.45f));
    return p;
}

Picture CannonBase() {
    Picture p(64, 64);
    Brush b(p);
    b.RoundRect(8, 14, 48, 40, 10, Color{0.45f, 0.3f, 0.18f, 1});
    b.RoundRect(12, 18, 40, 32, 8, Color{0.58f, 0.4f, 0.24f, 1});
    // Painted after the bed, and reaching y = 57 against the bed's 54, so the wheels stand in
    // front of it and below it.
    for (float x : {14.f, 50.f}) {  // wheels
        b.Ellipse(x, 48, 9, 9, Color{0.2f, 0.14f, 0.1f, 1});
        b.Ellipse(x, 48, 4, 4, Color{0.7f, 0.6f, 0.4f, 1});
    }
    return p;
}

Picture Bullet() {
    Picture p(32, 32);
    Brush b(p);
    b.Glow(16, 16, 16, Color{1, 0.3f, 0.2f, 0.8f});
    b.Ellipse(16, 16, 8, 8, Color{0.95f, 0.2f, 0.15f, 1});
    b.Ellipse(14, 14, 3, 3, Color{1, 0.85f, 0.8f, 1});
    return p;
}

// Where a cannon's shell will land.
Picture LandingMarker() {
    Picture p(128, 128);
    Brush b(p);
    b.Ellipse(64, 64, 60, 60, Color{0, 0, 0, 0.35f});
    b.Ring(64, 64, 56, 56, 6, Color{1, 0.2f, 0.15f, 0.9f});
    b.Ring(64, 64, 30, 30, 4, Color{1, 0.2f, 0.15f, 0.8f});
    // The cross reaches 46 pixels from the centre with its round ends: past the inner ring (28 to
    // 32) but short of the outer one (53 to 59).
    b.Line({64, 20}, {64, 108}, 4, Color{1, 0.2f, 0.15f, 0.7f});
    b.Line({20, 64}, {108, 64}, 4, Color{1, 0.2f, 0.15f, 0.7f});
    return p;
}

Picture GoldPiece() {
    Picture p(48, 48);
    Brush b(p);
    b.Ellipse(24, 24, 20, 20, Color{0.75f, 0.5f, 0.08f, 1});
    // Set one pixel above the rim's centre, which leaves 2 pixels of rim above and 4 below, so the
    // coin looks thick.
    b.Ellipse(24, 23, 17, 17, Color{1, 0.8f, 0.2f, 1});
    b.Ring(24, 23, 11, 11, 3, Color{0.85f, 0.6f, 0.1f, 1});
    b.Ellipse(18, 16, 4, 3, Color{1, 1, 0.85f, 0.9f});
    return p;
}

Picture GoldBar() {
    Picture p(48, 48);
    Brush b(p);
    b.Polygon({{4, 38}, {12, 14}, {36, 14}, {44, 38}}, Color{0.8f, 0.55f, 0.1f, 1});
    b.Polygon({{10, 34}, {15, 18}, {33, 18}, {38, 34}}, Color{1, 0.82f, 0.3f, 1});
    b.Line({16, 22}, {30, 22}, 2, Color{1, 1, 0.85f, 0.9f});
    return p;
}

Picture Orb(Color c) {
    Picture p(48, 48);
    Brush b(p);
    // The halo fades out exactly at the picture's edge, so no square border shows.
    b.Glow(24, 24, 24, c.WithAlpha(0.7f));
    b.Ellipse(24, 24, 13, 13, c);
    b.Ellipse(20, 19, 5, 4, Color{1, 1, 1, 0.8f});
    return p;
}

Picture Heart(Color c) {
    Picture p(48, 48);
    Brush b(p);
    b.Ellipse(16, 18, 11, 11, c);
    b.Ellipse(32, 18, 11, 11, c);
    // The upper corners nearly meet the sides of the two discs, which at y = 22 reach about 5.75
    // and 42.25, so the outline runs on smoothly. The three shapes overlap, so c should be opaque
    // or the overlaps would show.
    b.Polygon({{5.5f, 22}, {42.5f, 22}, {24, 42}}, c);
    b.Ellipse(14, 14, 4, 3, Color{1, 1, 1, 0.7f});
    return p;
}

// A little sword: what the equipment drop holds.
Picture EquipPiece() {
    Picture p(48, 48);
    Brush b(p);
    b.Line({12, 36}, {38, 10}, 7, Color{0.3f, 0.32f, 0.38f, 1});
    b.Line({13, 35}, {37, 11}, 4, Color{0.9f, 0.93f, 1, 1});
    // The guard crosses the blade at a right angle and, painted after it, hides where the blade
    // meets the grip.
    b.Line({8, 28}, {20, 40}, 4, Color{0.75f, 0.55f, 0.15f, 1});
    b.Line({6, 42}, {12, 36}, 4, Color{0.45f, 0.28f, 0.15f, 1});
    return p;
}

Picture SoftGlow() {
    Picture p(64, 64);
    // The Brush holds only a reference to p, so a temporary one is enough.
    Brush(p).Glow(32, 32, 32, Color{1, 1, 1, 0.9f});
    return p;
}

// Rays from the centre: hits, explosions and flashes.
Picture Burst(Color c, int rays, float reach) {
    Picture p(64, 64);
    Brush b(p);
    // Everything scales with reach; at 1 the glow just touches the picture's edge, and a larger
    // value would be cut off there.
    b.Glow(32, 32, 32 * reach, c.WithAlpha(0.8f));
    for (int k = 0; k < rays; ++k) {
        // The added 0.3 tilts the star so that its first ray does not point straight right.
        const float a = k * 2 * kPi / rays + 0.3f;
        // Every second ray is shorter: at reach 0.7 the tips lie at 21 and 14.7 pixels. With an
        // odd number of rays, the last and the first are both long and stand side by side.
        const float r = 30 * reach * (k % 2 ? 0.7f : 1.f);
        b.Polygon({Around(32, 32, 5, a - 0.5f), Around(32, 32, r, a), Around(32, 32, 5, a + 0.5f)},
                  Shade(c, 1.2f));
    }
    b.Ellipse(32, 32, 7 * reach, 7 * reach, Color{1, 1, 0.95f, 1});
    return p;
}

// Four-pointed glints scattered about: treasure, glitter and fireworks.
Picture Sparkles(std::vector<Color> colors) {
    Picture p(64, 64);
    Brush b(p);
    for (int i = 0; i < 9; ++i) {
        // The first glint is the large one in the middle. The others go round at radii 12, 18 and
        // 24, turning 2.4 radians (about the golden angle) each time, so successive ones land far
        // apart.
        const Vec2 c = Around(32, 32, i == 0 ? 0 : 12 + (i % 3) * 6.f, i * 2.4f);
        const float r = i == 0 ? 9 : 5;
        // The list must not be empty, as its size is the divisor. Three colours keep step with the
        // three radii, so Firework gets one colour for each distance.
        const Color k = colors[static_cast<size_t>(i) % colors.size()];
        // Two thin diamonds, one upright and one level, cross to make the four points.
        b.Polygon({{c.x, c.y - r}, {c.x + r / 4, c.y}, {c.x, c.y + r}, {c.x - r / 4, c.y}}, k);
        b.Polygon({{c.x - r, c.y}, {c.x, c.y - r / 4}, {c.x + r, c.y}, {c.x, c.y + r / 4}}, k);
    }
    return p;
}

Picture Ripple(Color c) {
    Picture p(64, 64);
    Brush b(p);
    for (int i = 0; i < 3; ++i)
        b.Ring(32, 32, 10 + i * 9.f, 10 + i * 9.f, 3, c.WithAlpha(0.9f - i * 0.25f));
    return p;
}

Picture Debris(Color c) {
    Picture p(64, 64);
    Brush b(p);
    b.Ring(32, 32, 22, 22, 6, Color{0.85f, 0.8f, 0.7f, 0.45f});
    for (int k = 0; k < 8; ++k) {
        // 0.785 is about an eighth of a turn, so the eight pieces go once round, at distances 14,
        // 19 and 24 in turn; the shade follows the same cycle of three.
        const Vec2 at = Around(32, 32, 14 + (k % 3) * 5.f, k * 0.785f + 0.2f);
        b.Polygon({{at.x - 4, at.y - 3},
                   {at.x + 4, at.y - 4},
                   {at.x + 3, at.y + 4},
                   {at.x - 3, at.y + 3}},
                  Shade(c, 0.8f + 0.1f * (k % 3)));
    }
    return p;
}

Picture PlusGlow(Color c) {
    Picture p(64, 64);
    Brush b(p);
    b.Glow(32, 32, 30, c.WithAlpha(0.6f));
    // Both bars are centred on 32, 32. They overlap in the middle, so c should be opaque to keep
    // the plus even.
    b.RoundRect(26, 12, 12, 40, 3, c);
    b.RoundRect(12, 26, 40, 12, 3, c);
    return p;
}

Picture Smoke() {
    Picture p(64, 64);
    Brush b(p);
    for (int k = 0; k < 6; ++k) {
        // 1.047 is about a sixth of a turn. Neighbouring puffs lie some 14 pixels apart with a
        // radius of 12, so they overlap into one ragged cloud.
        const Vec2 at = Around(32, 32, 14, k * 1.047f);
        b.Ellipse(at.x, at.y, 12, 12, Color{0.7f, 0.7f, 0.75f, 0.55f});
    }
    b.Ellipse(32, 32, 12, 12, Color{1, 1, 1, 0.8f});
    return p;
}

// A crate's body with its planks, for the special boxes to paint their marks on.
void Crate(Brush& b, Color wood) {
    b.RoundRect(2, 2, 60, 60, 5, Shade(wood, 0.5f));
    b.RoundRect(5, 5, 54, 54, 4, wood);
    b.Rect(5, 30, 54, 4, Shade(wood, 0.7f));
    b.Rect(30, 5, 4, 54, Shade(wood, 0.7f));
}

Picture MoneyBox() {
    Picture p(64, 64);
    Brush b(p);
    Crate(b, Color{0.85f, 0.65f, 0.2f, 1});
    b.Ellipse(32, 32, 15, 15, Color{0.6f, 0.4f, 0.05f, 1});
    b.Ellipse(32, 31, 12, 12, Color{1, 0.85f, 0.3f, 1});
    b.Ring(32, 31, 7, 7, 2.5f, Color{0.8f, 0.55f, 0.1f, 1});
    return p;
}

Picture WaffleBox() {
    Picture p(64, 64);
    Brush b(p);
    b.RoundRect(2, 2, 60, 60, 10, Color{0.55f, 0.33f, 0.12f, 1});
    b.RoundRect(5, 5, 54, 54, 8, Color{0.88f, 0.62f, 0.3f, 1});
    // Starting at 1 keeps the first bars, at 16, clear of the rounded corners; the last pair lies
    // at 49.
    for (int i = 1; i < 5; ++i) {  // the grid of a waffle
        b.Rect(5 + i * 11, 5, 3, 54, Color{0.65f, 0.4f, 0.15f, 1});
        b.Rect(5, 5 + i * 11, 54, 3, Color{0.65f, 0.4f, 0.15f, 1});
    }
    b.Ellipse(22, 20, 6, 4, Color{1, 0.95f, 0.85f, 0.9f});  // a dab of cream
    return p;
}

// The gamble box: a question on a purple crate.
Picture RandomBox() {
    Picture p(64, 64);
    Brush b(p);
    Crate(b, Color{0.55f, 0.35f, 0.8f, 1});
    b.Ellipse(32, 32, 16, 16, Color{0.25f, 0.12f, 0.4f, 1});
    b.Ring(32, 26, 6, 6, 4, Color{1, 0.9f, 0.4f, 1});
    b.Rect(28, 25, 4, 3, Color{0.25f, 0.12f, 0.4f, 1});  // opens the ring into a hook
    b.Line({35, 31}, {32, 36}, 4, Color{1, 0.9f, 0.4f, 1});
    b.Ellipse(32, 42, 2.5f, 2.5f, Color{1, 0.9f, 0.4f, 1});
    return p;
}

// Treasure chests: wood, then iron, then gold, by the chest's level.
Picture Chest(int32_t level) {
    static constexpr Color kBodies[] = {Color{0.6f, 0.38f, 0.2f, 1}, Color{0.45f, 0.5f, 0.6f, 1},
                                        Color{0.95f, 0.72f, 0.2f, 1}};
    // Levels count from 1 and the array from 0. Anything above 3 stays gold, so level 5 uses the
    // third colour.
    const Color body = kBodies[std::clamp(level, 1, 3) - 1];
    const Color band{0.98f, 0.85f, 0.35f, 1};
    Picture p(64, 64);
    Brush b(p);
    b.RoundRect(4, 10, 56, 50, 8, Shade(body, 0.5f));
    b.RoundRect(7, 13, 50, 20, 7, Shade(body, 1.15f));  // lid
    b.RoundRect(7, 34, 50, 23, 3, body);
    // Covers the seam between the lid, which ends at y = 33, and the body, which starts at 34.
    b.Rect(7, 31, 50, 4, band);
    for (int x : {16, 44}) b.Rect(x, 13, 4, 44, band);
    b.RoundRect(27, 28, 10, 12, 2, band);
    b.Ellipse(32, 34, 2, 2, Color{0.2f, 0.1f, 0.05f, 1});
    return p;
}

// Names must match exactly, case included. The treasure chests go by stem and number instead, and
// a number below 1 is refused here, before Chest would clamp it to 1.
std::optional<Picture> PaintBox(const ArtPath& art) {
    if (art.name == "BoxMoney") return MoneyBox();
    if (art.name == "BoxWaffle") return WaffleBox();
    if (art.name == "RandomBox") return RandomBox();
    if (art.stem == "TREASURE" && art.number >= 1) return Chest(art.number);
    return std::nullopt;  // the ordinary boxes keep their floor and level labels
}

std::optional<Picture> PaintEffect(std::string_view name) {
    // For the bursts, the number is the count of rays and the last value their reach: Hit has 8
    // rays whose longest tips lie 21 pixels out, DestroyBoom 12 with tips at 30.
    if (name == "Hit") return Burst(Color{1, 0.95f, 0.6f, 1}, 8, 0.7f);
    if (name == "DestroyBox") return Debris(Color{0.65f, 0.45f, 0.25f, 1});
    if (name == "DestroyBoom") return Burst(Color{1, 0.45f, 0.1f, 1}, 12, 1);
    if (name == "DiePlayer") return Smoke();
    if (name == "AddHealth") return PlusGlow(Color{0.3f, 0.95f, 0.4f, 1});
    if (name == "Trap") return Ripple(Color{0.75f, 0.35f, 1, 1});
    if (name == "AddTreasure" || name == "Shiny")
        return Sparkles({Color{1, 0.85f, 0.3f, 1}, Color{1, 1, 0.9f, 1}});
    if (name == "Firework")
        return Sparkles(
            {Color{1, 0.3f, 0.4f, 1}, Color{0.3f, 0.8f, 1, 1}, Color{1, 0.9f, 0.3f, 1}});
    if (name == "AttackExplore") return Burst(Color{0.55f, 0.8f, 1, 1}, 6, 0.6f);
    if (name == "AttackExplore2") return Burst(Color{1, 0.7f, 0.35f, 1}, 6, 0.6f);
    if (name == "CriticalExplore1") return Burst(Color{1, 0.35f, 0.9f, 1}, 10, 0.85f);
    if (name == "CriticalExplore2") return Burst(Color{1, 0.25f, 0.25f, 1}, 10, 0.95f);
    if (name == "CoolSkillExplore") return Burst(Color{0.3f, 1, 0.95f, 1}, 8, 0.8f);
    if (name == "CannonFire") return Burst(Color{1, 0.6f, 0.2f, 1}, 7, 0.9f);
    return std::nullopt;
}

std::optional<Picture> PaintFieldObject(std::string_view name) {
    if (name == "Portal") return Swirl(Color{0.45f, 0.4f, 1, 1});
    if (name == "Teleport") return Swirl(Color{0.3f, 0.9f, 0.55f, 1});
    if (name == "Tunnel") return Tunnel();
    if (name == "Trap") return Trap();
    if (name == "Block") return Block();
    if (name == "TurretBase") return TurretBase();
    // Base and barrel are separate pictures of the same size with the same centre, so a barrel can
    // turn while its base stays still.
    if (name == "TurretBarrel") return Barrel(Color{0.55f, 0.58f, 0.65f, 1}, 12);
    if (name == "CannonBase") return CannonBase();
    if (name == "CannonBarrel") return Barrel(Color{0.22f, 0.22f, 0.25f, 1}, 18);
    if (name == "Bullet") return Bullet();
    if (name == "BallShadow") return LandingMarker();
    return std::nullopt;
}

std::optional<Picture> PaintLoot(std::string_view name) {
    // The names do not say the shape: Gold is the round piece and Coin the bar. PaintBarIcon pairs
    // them the same way, so change both together.
    if (name == "Gold") return GoldPiece();
    if (name == "Coin") return GoldBar();
    if (name == "Exp") return Orb(Color{0.35f, 0.9f, 0.45f, 1});
    if (name == "Exp2") return Orb(Color{0.7f, 0.45f, 1, 1});
    if (name == "Health") return Heart(Color{0.95f, 0.2f, 0.3f, 1});
    if (name == "Equip") return EquipPiece();
    if (name == "Glow") return SoftGlow();
    return std::nullopt;
}

// The status bars' icons match the loot they count.
std::optional<Picture> PaintBarIcon(std::string_view name) {
    if (name == "Gold") return GoldPiece();
    if (name == "Coin") return GoldBar();
    if (name == "Heart") return Heart(Color{1, 0.92f, 0.92f, 1});  // the bar tints it
    return std::nullopt;
}

}  // namespace

// The folder has to be checked before the name, since names repeat: Trap is spikes under Field but
// ripples under Effect. The first matching folder decides, and a name its painter does not know
// gives nullopt without trying the others.
std::optional<engine::Picture> CombatArt::Paint(const ArtPath& art) {
    if (art.folder == "Field") return PaintFieldObject(art.name);
    if (art.folder == "Box") return PaintBox(art);
    if (art.folder == "UI") return PaintBarIcon(art.name);
    if (art.folder == "Loot") return PaintLoot(art.name);
    if (art.folder == "Effect") return PaintEffect(art.name);
    return std::nullopt;
}

}  // namespace game
