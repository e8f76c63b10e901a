#include "game/art/CharacterArt.h"

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "game/art/ArtPath.h"
#include "game/art/Brush.h"
#include "game/art/GameArt.h"
#include "game/data/DataTables.h"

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
    return {k / 2 + units.x * k, k / 2 - units.y * k};
}

Picture Body() {
    constexpr float k = GameArt::kPixelsPerUnit;
    Picture p(GameArt::kPixelsPerUnit, GameArt::kPixelsPerUnit);
    Brush b(p);
    const Vec2 head = BodyPixel(CharacterArt::kHead), torso = BodyPixel(CharacterArt::kTorso);
    const Vec2 right = BodyPixel(CharacterArt::kHandRight),
               left = BodyPixel(CharacterArt::kHandLeft);
    const float feetY = BodyPixel({0, CharacterArt::kFeetY}).y;
    const float tw = CharacterArt::kTorsoSize.x * k, th = CharacterArt::kTorsoSize.y * k;
    b.Ellipse(32, feetY + 4, 16, 4, Color{0, 0, 0, 0.3f});  // shadow
    for (float dx : {-7.f, 7.f}) {                          // legs and feet
        b.RoundRect(32 + dx - 4, torso.y, 8, feetY - torso.y, 3, Color{0.3f, 0.34f, 0.52f, 1});
        b.Ellipse(32 + dx, feetY, 6, 4, kOutline);
    }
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
    for (float dx : {-12.f, 6.f})
        b.Ellipse(head.x + dx, head.y + 6, 2.5f, 1.5f, Color{1, 0.55f, 0.55f, 0.6f});
    return p;
}

Color CostumeColor(int32_t number) {
    return Hsv(0.58f + number * 0.618034f, 0.6f, 0.85f);
}

// Costumes take their colour from their number by the golden ratio, so that neighbours differ
// most; numbers whose colours come close again (8, 13 or 21 apart) differ in their motif, one of
// five in turn.
int32_t Motif(int32_t number) {
    return number % 5;
}

// A cloth's motif inside the box (x, y, w, h) of its body: plain, stripes across, a sash, dots,
// or a belt with a buckle.
void PaintClothMotif(Brush& b, int32_t motif, float x, float y, float w, float h, Color c) {
    switch (motif) {
        case 1:
            for (float k = 0.15f; k < 1; k += 0.34f)
                b.RoundRect(x, y + k * h, w, h / 6, 1.5f, Shade(c, 0.6f));
            break;
        case 2:
            b.Line({x + w * 0.15f, y + h * 0.05f}, {x + w * 0.85f, y + h * 0.95f}, w / 5,
                   Color{1, 1, 1, 0.6f});
            break;
        case 3:
            for (float fy : {0.25f, 0.7f})
                for (float fx : {0.25f, 0.75f})
                    b.Ellipse(x + fx * w, y + fy * h, w / 10, w / 10, Color{1, 1, 1, 0.85f});
            break;
        case 4:
            b.Rect(static_cast<int>(x), static_cast<int>(y + h * 0.68f), static_cast<int>(w),
                   static_cast<int>(h / 6), Shade(c, 0.35f));
            b.RoundRect(x + w / 2 - 4, y + h * 0.66f, 8, h / 6 + 2, 1.5f,
                        Color{1, 0.82f, 0.25f, 1});
            break;
        default:
            break;
    }
}

Picture Shirt(int32_t number) {
    const Color c = CostumeColor(number);
    Picture p(64, 46);
    Brush b(p);
    b.RoundRect(0, 0, 64, 46, 8, Shade(c, 0.45f));
    b.RoundRect(2, 2, 60, 42, 7, c);
    PaintClothMotif(b, Motif(number), 6, 14, 52, 28, c);
    b.Polygon({{24, 2}, {40, 2}, {32, 14}}, Shade(c, 0.6f));  // collar
    b.Rect(31, 14, 2, 28, Shade(c, 0.7f));
    for (float y : {22.f, 32.f}) b.Ellipse(36, y, 2, 2, Color{1, 1, 1, 0.8f});
    return p;
}

Picture Sleeve(Color c) {
    Picture p(24, 30);
    Brush b(p);
    b.RoundRect(0, 0, 24, 30, 8, Shade(c, 0.45f));
    b.RoundRect(2, 2, 20, 26, 7, Shade(c, 0.9f));
    return p;
}

// The whole costume at once, as the dress room shows it.
Picture TShirt(int32_t number) {
    const Color c = CostumeColor(number);
    Picture p(64, 64);
    Brush b(p);
    const std::vector<Vec2> shape{{20, 8},  {44, 8},  {60, 20}, {52, 30}, {46, 26},
                                  {46, 58}, {18, 58}, {18, 26}, {12, 30}, {4, 20}};
    b.Polygon(shape, Shade(c, 0.45f));
    std::vector<Vec2> inner;
    for (Vec2 v : shape) inner.push_back({32 + (v.x - 32) * 0.9f, 33 + (v.y - 33) * 0.9f});
    b.Polygon(inner, c);
    PaintClothMotif(b, Motif(number), 21, 22, 22, 32, c);
    b.Polygon({{26, 10}, {38, 10}, {32, 18}}, Shade(c, 0.6f));
    return p;
}

// A hat's ornament at the front of its crown, by the hat's motif: none, a badge, a gem, two
// studs or a feather.
void PaintHatOrnament(Brush& b, int32_t motif) {
    switch (motif) {
        case 1:
            b.Ellipse(32, 25, 6, 6, kOutline);
            b.Ellipse(32, 25, 4.5f, 4.5f, Color{1, 1, 1, 1});
            break;
        case 2:
            b.Polygon({{32, 18}, {38, 25}, {32, 32}, {26, 25}}, kOutline);
            b.Polygon({{32, 20}, {36, 25}, {32, 30}, {28, 25}}, Color{0.9f, 0.15f, 0.25f, 1});
            break;
        case 3:
            for (float x : {25.f, 39.f}) b.Ellipse(x, 26, 3.5f, 3.5f, kOutline);
            break;
        case 4:
            b.Line({34, 28}, {50, 6}, 6, Color{0.2f, 0.75f, 0.35f, 1});
            b.Line({34, 28}, {50, 6}, 1.5f, Color{1, 1, 1, 0.7f});
            break;
        default:
            break;
    }
}

// Four kinds of hat in turn: a cap, a pointed hat, a knight's helm and a crown. Each ends at its
// picture's lower edge, which sits on the head just above the eyes.
Picture Hat(int32_t number) {
    const Color c = CostumeColor(number);
    Picture p(64, 40);
    Brush b(p);
    switch (number % 4) {
        case 0:
            b.Ellipse(32, 38, 26, 32, Shade(c, 0.45f));
            b.Ellipse(32, 38, 24, 30, c);
            b.RoundRect(2, 31, 42, 9, 4, Shade(c, 0.75f));  // the brim, to the front
            break;
        case 1:
            b.Polygon({{32, 0}, {56, 36}, {8, 36}}, Shade(c, 0.45f));
            b.Polygon({{32, 4}, {52, 34}, {12, 34}}, c);
            b.RoundRect(4, 31, 56, 9, 4, Shade(c, 0.7f));
            b.Ellipse(32, 4, 4, 4, Color{1, 0.9f, 0.4f, 1});
            break;
        case 2:
            b.Ellipse(32, 40, 27, 34, Shade(c, 0.4f));
            b.Ellipse(32, 40, 25, 32, Color{0.75f, 0.77f, 0.82f, 1});
            b.Rect(7, 33, 50, 5, Shade(c, 0.8f));                  // rim
            b.Polygon({{29, 0}, {35, 0}, {37, 12}, {27, 12}}, c);  // plume
            break;
        default:
            b.Polygon({{8, 40}, {8, 12}, {20, 24}, {32, 4}, {44, 24}, {56, 12}, {56, 40}},
                      Shade(c, 0.5f));
            b.Polygon({{11, 38}, {11, 18}, {20, 28}, {32, 9}, {44, 28}, {53, 18}, {53, 38}},
                      Color{1, 0.82f, 0.25f, 1});
            b.Ellipse(32, 30, 4, 4, c);
            break;
    }
    PaintHatOrnament(b, Motif(number));
    return p;
}

// A weapon held at the bottom right of its picture, its head to the top left (the character
// faces left unless its rig is turned): a dagger, a sword, a spear or a hammer by the weapon's
// kind, in a colour of its own.
Picture Weapon(int32_t typeIndex, Color metal) {
    Picture p(64, 64);
    Brush b(p);
    const Color wood{0.45f, 0.28f, 0.16f, 1}, gold{0.75f, 0.58f, 0.2f, 1};
    switch (typeIndex) {
        case 1:  // dagger
            b.Line({44, 44}, {18, 18}, 11, kOutline);
            b.Line({43, 43}, {19, 19}, 8, metal);
            b.Line({52, 36}, {36, 52}, 5, gold);
            b.Line({58, 58}, {48, 48}, 5, wood);
            break;
        case 3:  // spear
            b.Line({60, 60}, {20, 20}, 5, wood);
            b.Polygon({{2, 2}, {30, 14}, {22, 22}, {14, 30}}, kOutline);
            b.Polygon({{6, 6}, {26, 15}, {21, 21}, {15, 26}}, metal);
            break;
        case 4:  // hammer
            b.Line({58, 58}, {22, 22}, 6, wood);
            b.Polygon({{4, 24}, {24, 4}, {38, 18}, {18, 38}}, kOutline);
            b.Polygon({{8, 24}, {24, 8}, {34, 18}, {18, 34}}, metal);
            break;
        default:  // sword
            b.Line({48, 48}, {8, 8}, 9, kOutline);
            b.Line({47, 47}, {9, 9}, 6, metal);
            b.Line({42, 42}, {12, 12}, 1.5f, Color{1, 1, 1, 0.7f});
            b.Line({56, 38}, {38, 56}, 5, gold);
            b.Line({58, 58}, {49, 49}, 5, wood);
            break;
    }
    return p;
}

// Weapons of one kind share a shape, so each takes a hue of its own among its kind: four
// ninths of a turn between them (no kind has more than nine).
Picture WeaponOfRow(int32_t row) {
    static const std::vector<WeaponDT> kWeapons = MakeWeaponTable();
    if (row >= static_cast<int32_t>(kWeapons.size())) return Weapon(2, Hsv(0.55f, 0.1f, 0.95f));
    const int32_t type = kWeapons[static_cast<size_t>(row)].typeIndex;
    int32_t rank = 0;
    for (int32_t i = 0; i < row; ++i) rank += kWeapons[static_cast<size_t>(i)].typeIndex == type;
    return Weapon(type, Hsv(0.55f + rank * 4 / 9.f, 0.6f, 0.95f));
}

Picture Arrow(Color c) {
    Picture p(32, 32);
    Brush b(p);
    b.Polygon({{4, 4}, {30, 16}, {4, 28}, {11, 16}}, Shade(c, 0.4f).WithAlpha(0.8f));
    b.Polygon({{7, 8}, {26, 16}, {7, 24}, {12, 16}}, c);
    return p;
}

Picture RangeRing() {
    Picture p(128, 128);
    Brush b(p);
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
    const size_t part = name.rfind('_');
    const std::string costume = "Sprite/Dress/" + std::string(name.substr(0, part));
    const std::optional<ArtPath> cloth = ArtPath::Of(costume);  // views into `costume`
    if (!cloth || cloth->stem != "Cloth" || cloth->number < 0) return std::nullopt;
    const Color c = CostumeColor(cloth->number);
    if (part == std::string_view::npos) return TShirt(cloth->number);
    const std::string_view index = name.substr(part + 1);
    if (index == "0") return Shirt(cloth->number);
    if (index == "1" || index == "2") return Sleeve(c);
    return std::nullopt;
}

}  // namespace

std::optional<engine::Picture> CharacterArt::Paint(const ArtPath& art) {
    if (art.folder == "Player") return PaintPlayer(art.name);
    if (art.folder == "Dress") return PaintDress(art);
    // The weapon in the character's hand and in the inventory: "Sprite/Equip/Weapon" + its row.
    if (art.folder == "Equip" && art.stem == "Weapon" && art.number >= 0)
        return WeaponOfRow(art.number);
    return std::nullopt;
}

}  // namespace game
