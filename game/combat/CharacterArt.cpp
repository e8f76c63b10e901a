/*
 * Paints the character's pictures in code: the body, direction arrows, range ring, aura, costumes
 * and held weapon. CharacterArt::Paint chooses by the path's folder, PaintPlayer and PaintDress
 * then choose by name, and a name they don't know comes back as nullopt. Each painter fills its
 * own Picture through a Brush and returns it, so calls share no state. Shapes are laid back to
 * front, usually a dark, larger one first and the coloured one over it, which leaves an outline.
 */
#include "game/combat/CharacterArt.h"

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "game/core/ArtPath.h"
#include "game/core/Brush.h"
#include "game/core/GameArt.h"

namespace game {

namespace {

using engine::Color;
using engine::Picture;
using engine::Vec2;

constexpr Color kOutline{0.16f, 0.12f, 0.12f, 1};
constexpr Color kSkin{1, 0.84f, 0.68f, 1};

// A body point in the body picture's pixels.
Vec2 BodyPixel(Vec2 units) {
    constexpr float k = GameArt::kPixelsPerUnit;
    // The origin of the units lands in the middle of the picture. y changes sign because units
    // grow upward and pixel rows downward, so a point above the middle gets a smaller y.
    return {k / 2 + units.x * k, k / 2 - units.y * k};
}

Picture Body() {
    constexpr float k = GameArt::kPixelsPerUnit;
    Picture p(GameArt::kPixelsPerUnit, GameArt::kPixelsPerUnit);
    Brush b(p);
    // The parts hang on CharacterArt's anchor points, so moving an anchor moves its drawing too.
    // The literal 32 used for the shadow and legs is the middle only while a unit is 64 pixels;
    // with another scale they would slide away from the head and torso.
    const Vec2 head = BodyPixel(CharacterArt::kHead), torso = BodyPixel(CharacterArt::kTorso);
    const Vec2 right = BodyPixel(CharacterArt::kHandRight), left = BodyPixel(CharacterArt::kHandLeft);
    const float feetY = BodyPixel({0, CharacterArt::kFeetY}).y;
    const float tw = CharacterArt::kTorsoSize.x * k, th = CharacterArt::kTorsoSize.y * k;
    b.Ellipse(32, feetY + 4, 16, 4, Color{0, 0, 0, 0.3f});  // shadow
    for (float dx : {-7.f, 7.f}) {                           // legs and feet
        b.RoundRect(32 + dx - 4, torso.y, 8, feetY - torso.y, 3, Color{0.3f, 0.34f, 0.52f, 1});
        b.Ellipse(32 + dx, feetY, 6, 4, kOutline);
    }
    // The outline starts 1.5 pixels further out and is 3 pixels wider and higher, so an even rim
    // stays visible once the torso is drawn over it. Both come after the legs, whose tops begin at
    // the torso's centre and must be covered.
    b.RoundRect(torso.x - tw / 2 - 1.5f, torso.y - th / 2 - 1.5f, tw + 3, th + 3, 6, kOutline);
    b.RoundRect(torso.x - tw / 2, torso.y - th / 2, tw, th, 5, Color{0.93f, 0.93f, 0.95f, 1});
    for (Vec2 hand : {left, right}) {
        b.Ellipse(hand.x, hand.y, 5.5f, 5.5f, kOutline);
        b.Ellipse(hand.x, hand.y, 4, 4, kSkin);
    }
    const float r = CharacterArt::kHeadRadius * k;
    b.Ellipse(head.x, head.y, r + 1.5f, r + 1.5f, kOutline);
    b.Ellipse(head.x, head.y, r, r, kSkin);
    // Eyes a little to the left: the character faces left unless its rig is turned.
    for (float dx : {-8.f, 2.f}) b.Ellipse(head.x + dx, head.y + 1, 1.8f, 2.6f, kOutline);
    for (float dx : {-12.f, 6.f}) b.Ellipse(head.x + dx, head.y + 6, 2.5f, 1.5f, Color{1, 0.55f, 0.55f, 0.6f});
    return p;
}

// The 32-bit FNV-1a hash: the same name gives the same number on every run, so a weapon keeps its
// colour. The multiplication wraps by design, and reading the bytes as unsigned char keeps those
// from 0x80 up from turning negative. Paint divides the result by 2^32 to get a hue between 0 and
// 1.
uint32_t NameHash(std::string_view s) {
    uint32_t h = 2166136261u;
    for (unsigned char c : s) h = (h ^ c) * 16777619u;
    return h;
}

// Steps the hue by the golden ratio's fraction so that neighbouring numbers get clearly different
// colours. Number 0 passes 0.58 and number 1 already 1.198, so Hsv has to accept hues above 1.
Color CostumeColor(int32_t number) { return Hsv(0.58f + number * 0.618034f, 0.6f, 0.85f); }

Picture Shirt(Color c) {
    Picture p(64, 46);
    Brush b(p);
    b.RoundRect(0, 0, 64, 46, 8, Shade(c, 0.45f));
    b.RoundRect(2, 2, 60, 42, 7, c);
    b.Polygon({{24, 2}, {40, 2}, {32, 14}}, Shade(c, 0.6f));  // collar
    b.Rect(31, 14, 2, 28, Shade(c, 0.7f));
    for (float y : {22.f, 32.f}) b.Ellipse(36, y, 2, 2, Color{1, 1, 1, 0.8f});
    return p;
}

// One picture serves both sleeves; it is a little darker than the shirt, which sets the arms off
// from the torso.
Picture Sleeve(Color c) {
    Picture p(24, 30);
    Brush b(p);
    b.RoundRect(0, 0, 24, 30, 8, Shade(c, 0.45f));
    b.RoundRect(2, 2, 20, 26, 7, Shade(c, 0.9f));
    return p;
}

// The whole costume at once, as the dress room shows it.
Picture TShirt(Color c) {
    Picture p(64, 64);
    Brush b(p);
    const std::vector<Vec2> shape{{20, 8}, {44, 8}, {60, 20}, {52, 30}, {46, 26}, {46, 58}, {18, 58}, {18, 26},
                                  {12, 30}, {4, 20}};
    b.Polygon(shape, Shade(c, 0.45f));
    std::vector<Vec2> inner;
    // Shrinks the outline to nine tenths around (32, 33), leaving a dark rim: the corner (20, 8)
    // moves to (21.2, 10.5).
    for (Vec2 v : shape) inner.push_back({32 + (v.x - 32) * 0.9f, 33 + (v.y - 33) * 0.9f});
    b.Polygon(inner, c);
    b.Polygon({{26, 10}, {38, 10}, {32, 18}}, Shade(c, 0.6f));
    return p;
}

// Four kinds of hat in turn: a cap, a pointed hat, a knight's helm and a crown.
Picture Hat(int32_t number) {
    const Color c = CostumeColor(number);
    Picture p(64, 48);
    Brush b(p);
    // PaintDress lets no negative number through, so the remainder is 0 to 3: number 6 gives 2,
    // the helm. The helm shows the costume's colour only on its plume, the crown only on its edge
    // and stone.
    switch (number % 4) {
        case 0:
            b.Ellipse(32, 32, 26, 24, Shade(c, 0.45f));
            b.Ellipse(32, 32, 24, 22, c);
            b.RoundRect(2, 30, 40, 9, 4, Shade(c, 0.75f));  // the brim, to the front
            break;
        case 1:
            b.Polygon({{32, 0}, {54, 40}, {10, 40}}, Shade(c, 0.45f));
            b.Polygon({{32, 4}, {51, 38}, {13, 38}}, c);
            b.RoundRect(4, 36, 56, 8, 4, Shade(c, 0.7f));
            b.Ellipse(32, 3, 4, 4, Color{1, 0.9f, 0.4f, 1});
            break;
        case 2:
            b.Ellipse(32, 28, 27, 22, Shade(c, 0.4f));
            b.Ellipse(32, 28, 25, 20, Color{0.75f, 0.77f, 0.82f, 1});
            b.Rect(14, 30, 36, 4, Color{0.15f, 0.15f, 0.2f, 1});  // visor slit
            b.Polygon({{30, 2}, {34, 2}, {36, 12}, {28, 12}}, c);   // plume
            break;
        default:
            b.Polygon({{8, 40}, {8, 14}, {20, 26}, {32, 8}, {44, 26}, {56, 14}, {56, 40}}, Shade(c, 0.5f));
            b.Polygon({{11, 38}, {11, 20}, {20, 30}, {32, 13}, {44, 30}, {53, 20}, {53, 38}}, Color{1, 0.82f, 0.25f, 1});
            b.Ellipse(32, 32, 4, 4, c);
            break;
    }
    return p;
}

// A sword held at the bottom right of its picture, the blade to the top left: the character
// faces left unless its rig is turned.
Picture Sword(Color blade) {
    Picture p(64, 64);
    Brush b(p);
    // The dark line is 3 wider than the blade over it, which leaves 1.5 on either side. The guard
    // and grip come last so that they cover the blade's lower end.
    b.Line({48, 48}, {8, 8}, 9, kOutline);
    b.Line({47, 47}, {9, 9}, 6, blade);
    b.Line({42, 42}, {12, 12}, 1.5f, Color{1, 1, 1, 0.7f});
    b.Line({56, 38}, {38, 56}, 5, Color{0.75f, 0.58f, 0.2f, 1});  // guard
    b.Line({58, 58}, {49, 49}, 5, Color{0.42f, 0.26f, 0.16f, 1});
    return p;
}

Picture Arrow(Color c) {
    Picture p(32, 32);
    Brush b(p);
    // The tip is at the right and the notch at the left, so an arrow that is not rotated points
    // right.
    b.Polygon({{4, 4}, {30, 16}, {4, 28}, {11, 16}}, Shade(c, 0.4f).WithAlpha(0.8f));
    b.Polygon({{7, 8}, {26, 16}, {7, 24}, {12, 16}}, c);
    return p;
}

Picture RangeRing() {
    Picture p(128, 128);
    Brush b(p);
    // The fill is only 5% opaque, so the field inside the range stays visible; the ring marks the
    // edge.
    b.Ellipse(64, 64, 63, 63, Color{1, 1, 1, 0.05f});
    b.Ring(64, 64, 62, 62, 2.5f, Color{1, 1, 1, 0.4f});
    return p;
}

Picture Aura() {
    Picture p(96, 96);
    Brush b(p);
    b.Glow(48, 48, 48, Color{1, 1, 1, 0.55f});
    b.Ring(48, 48, 38, 38, 3, Color{1, 1, 1, 0.6f});
    return p;
}

std::optional<Picture> PaintPlayer(std::string_view name) {
    if (name == "Body") return Body();
    if (name == "Dir") return Arrow(Color{1, 1, 1, 0.9f});
    if (name == "TreasureDir") return Arrow(Color{1, 0.82f, 0.25f, 1});
    if (name == "PortalDir") return Arrow(Color{0.5f, 0.55f, 1, 1});
    if (name == "AttackRange") return RangeRing();
    if (name == "JobAura") return Aura();
    return std::nullopt;
}

std::optional<Picture> PaintDress(const ArtPath& art) {
    if (art.stem == "Helmet" && art.number >= 0) return Hat(art.number);
    // "Cloth3" is the costume's whole picture, "Cloth3_0" … "Cloth3_2" its torso and sleeves.
    const std::string_view name = art.name;
    // Without an underscore this is npos, and substr(0, npos) below keeps the whole name.
    // "Cloth3_1" is cut to "Cloth3", which ArtPath then splits into the stem "Cloth" and the
    // number 3.
    const size_t part = name.rfind('_');
    const std::string costume = "Sprite/Dress/" + std::string(name.substr(0, part));
    const std::optional<ArtPath> cloth = ArtPath::Of(costume);  // views into `costume`
    if (!cloth || cloth->stem != "Cloth" || cloth->number < 0) return std::nullopt;
    const Color c = CostumeColor(cloth->number);
    if (part == std::string_view::npos) return TShirt(c);
    const std::string_view index = name.substr(part + 1);
    if (index == "0") return Shirt(c);
    // Both sleeve parts share a picture; another index, as in "Cloth3_7", falls through to
    // nullopt.
    if (index == "1" || index == "2") return Sleeve(c);
    return std::nullopt;
}

}  // namespace

// Routes by folder. In "Equip" the first byte of the name decides: 0x80 or above means it is not
// ASCII, as with Korean letters in UTF-8, and gives a sword. The cast matters because char may be
// signed, and such a byte would then compare as negative.
std::optional<engine::Picture> CharacterArt::Paint(const ArtPath& art) {
    if (art.folder == "Player") return PaintPlayer(art.name);
    if (art.folder == "Dress") return PaintDress(art);
    // The weapon the character holds goes by the weapon's own name ("Sprite/Equip/초록가시"); the
    // inventory's pictures ("Sprite/Equip/Weapon3") stay labelled placeholders.
    if (art.folder == "Equip" && !art.name.empty() && static_cast<unsigned char>(art.name[0]) >= 0x80)
        return Sword(Hsv(NameHash(art.name) / 4294967296.f, 0.35f, 0.95f));
    return std::nullopt;
}

}  // namespace game
