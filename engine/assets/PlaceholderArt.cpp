/*
 * Derives a picture from nothing but the text of a sprite path. LookFor splits the path into
 * folder, stem and trailing number and picks shape, fill and label from them; Draw then rasterises
 * the shape and lays the label over it. There is no stored state and the hash is fixed, so a path
 * gets the same look in every run. MakePart starts from the same look and varies label and
 * brightness.
 */
#include "engine/assets/PlaceholderArt.h"

#include <cctype>
#include <cmath>
#include <cstdint>
#include <numbers>

#include "engine/text/TextRenderer.h"

namespace engine {

namespace {

// The last folder, the file name without its trailing digits, and those digits as a number; index
// stays -1 when there is no usable number.
struct PathParts {
    std::string folder, stem;
    int index = -1;
};

// "Sprite/Equip/Weapon3" gives folder "Equip", stem "Weapon" and index 3. A path without a slash
// has an empty folder, and a name made of digits has an empty stem.
PathParts Split(std::string_view path) {
    PathParts parts;
    size_t slash = path.rfind('/');
    std::string_view name = slash == std::string_view::npos ? path : path.substr(slash + 1);
    if (slash != std::string_view::npos) {
        std::string_view dir = path.substr(0, slash);
        size_t prev = dir.rfind('/');
        parts.folder = std::string(prev == std::string_view::npos ? dir : dir.substr(prev + 1));
    }
    size_t digits = name.size();
    while (digits > 0 && std::isdigit(static_cast<unsigned char>(name[digits - 1]))) --digits;
    parts.stem = std::string(name.substr(0, digits));
    // At most eight digits are converted, which fits an int and keeps std::stoi from throwing. A
    // longer run leaves index at -1, though its digits are still cut from the stem.
    if (digits < name.size() && name.size() - digits < 9)
        parts.index = std::stoi(std::string(name.substr(digits)));
    return parts;
}

// FNV-1a in 32 bits; the unsigned multiplication wraps by design. Unlike std::hash its result is
// the same on every platform, and colours and shapes rest on that.
uint32_t Hash(std::string_view s) {
    uint32_t h = 2166136261u;
    for (unsigned char c : s) h = (h ^ c) * 16777619u;
    return h;
}

// The hue is in turns and must not be negative; whole turns drop out. Hue 0.5 with s and v at 1
// becomes 3.0, so sector 3 with f = 0 gives red 0, green 1, blue 1, which is cyan.
Color Hsv(float h, float s, float v) {
    h = std::fmod(h, 1.f) * 6;
    int i = static_cast<int>(h);
    float f = h - i, p = v * (1 - s), q = v * (1 - s * f), t = v * (1 - s * (1 - f));
    switch (i % 6) {
        case 0:
            return {v, t, p, 1};
        case 1:
            return {q, v, p, 1};
        case 2:
            return {p, v, t, 1};
        case 3:
            return {p, q, v, 1};
        case 4:
            return {t, p, v, 1};
        default:
            return {v, p, q, 1};
    }
}

// "Weapon" -> "W", "LobbyTier" -> "LT", "hat" -> "ha": capitals first, else the first letters.
std::string Abbreviate(const std::string& stem) {
    std::string caps;
    for (char c : stem)
        if (std::isupper(static_cast<unsigned char>(c)) && caps.size() < 2) caps += c;
    if (caps.empty() || (caps.size() == stem.size() && stem.size() > 2)) return stem.substr(0, 2);
    return caps;
}

Color ButtonColor(const std::string& name) {
    if (name == "Red") return {0.78f, 0.24f, 0.22f, 1};
    if (name == "Green") return {0.25f, 0.62f, 0.3f, 1};
    if (name == "Blue") return {0.25f, 0.42f, 0.72f, 1};
    if (name == "Yellow") return {0.9f, 0.72f, 0.2f, 1};
    // Dividing by 2 to the 32nd maps the hash onto one turn of hue, so an unlisted name still gets
    // a steady colour.
    return Hsv(Hash(name) / 4294967296.f, 0.5f, 0.7f);
}

bool Inside(PlaceholderArt::Shape shape, float x, float y) {  // x, y in [-1, 1]
    using S = PlaceholderArt::Shape;
    float ax = std::fabs(x), ay = std::fabs(y);
    switch (shape) {
        case S::Empty:
            return false;
        case S::Square:
        case S::Crate:
            return ax <= 0.9f && ay <= 0.9f;
        case S::Circle:
            return x * x + y * y <= 0.85f;
        case S::Diamond:
            return ax + ay <= 0.95f;
        case S::Triangle:
            return y >= -0.85f && y <= 0.85f && ax <= (y + 0.85f) * 0.55f;
        case S::Hexagon:
            return ay <= 0.8f && ax * 0.5f + ay * 0.866f <= 0.85f;
        case S::Rounded: {
            // Measures the distance to an inner square of half-width 0.6. The limit 0.09 is 0.3
            // squared, so corners have radius 0.3 and the sides lie at 0.9.
            float dx = std::fmax(ax - 0.6f, 0), dy = std::fmax(ay - 0.6f, 0);
            return dx * dx + dy * dy <= 0.09f;
        }
        case S::Shield:
            return ax <= 0.8f && (y <= 0.2f || ax <= (0.95f - y) * 1.07f) && y >= -0.85f;
        case S::Star: {
            float angle = std::atan2(y, x), r = std::sqrt(x * x + y * y);
            // The cosine peaks five times per turn, which makes five points of radius 0.9. Where
            // it is zero the radius falls to 0.55, and its negative half adds only a small bulge,
            // up to 0.62.
            float k = std::cos(5 * angle);
            return r <= 0.55f + 0.35f * k * k * (k > 0 ? 1 : 0.2f);
        }
    }
    return false;
}

// Uses the width for both axes, so the picture must be square.
void DrawShape(Picture& p, const PlaceholderArt::Look& look) {
    const int n = p.width();
    Color edge{look.fill.r * 0.55f, look.fill.g * 0.55f, look.fill.b * 0.55f, 1};
    for (int py = 0; py < n; ++py) {
        for (int px = 0; px < n; ++px) {
            int inside = 0, inner = 0;
            for (int s = 0; s < 4; ++s) {  // 2 x 2 samples for soft edges
                float x = ((px + 0.25f + 0.5f * (s & 1)) / n) * 2 - 1;
                // Rows count downwards while the shape's y grows upwards, hence the flip.
                float y = 1 - ((py + 0.25f + 0.5f * (s >> 1)) / n) * 2;
                inside += Inside(look.shape, x, y);
                // Scaling the sample point by 1.12 tests against a slightly smaller copy of the
                // shape. Pixels inside the shape but not wholly inside that copy form the dark
                // rim.
                inner += Inside(look.shape, x * 1.12f, y * 1.12f);
            }
            if (!inside) continue;
            Color c = inner == 4 ? look.fill : edge;
            // Coverage becomes opacity: two of four samples inside give alpha 0.5.
            p.Blend(px, py, c.WithAlpha(inside / 4.f));
        }
    }
    if (look.shape == PlaceholderArt::Shape::Crate) {  // planks so a box reads as a box
        // At 64 pixels this bar starts at x = 30, is 4 wide and runs from y = 4 to 60; the next
        // one is the same turned sideways.
        p.FillRect(n / 2 - 2, 4, 4, n - 8, edge.WithAlpha(0.7f));
        p.FillRect(4, n / 2 - 2, n - 8, 4, edge.WithAlpha(0.7f));
    }
}

void DrawLabel(Picture& p, const std::string& label, TextRenderer& text) {
    TextStyle style;
    // Longer labels shrink to fit: "5-1" is drawn at 24, "12-4" at 18.
    style.fontSize = label.size() > 3 ? 18 : 24;
    style.bold = true;
    style.color = colors::kBlack;
    auto shadow = text.Render(label, style);
    style.color = colors::kWhite;
    auto front = text.Render(label, style);
    if (!front || !shadow) return;
    int x = (p.width() - front->width()) / 2, y = (p.height() - front->height()) / 2;
    // The two bits of d give the four diagonal offsets, so the black copies form an outline. The
    // white text must come last or they would cover it.
    for (int d = 0; d < 4; ++d) p.Draw(*shadow, x + (d & 1 ? 1 : -1), y + (d & 2 ? 1 : -1));
    p.Draw(*front, x, y);
}

Picture Draw(const PlaceholderArt::Look& look, TextRenderer* text) {
    Picture picture(PlaceholderArt::kSize, PlaceholderArt::kSize);
    DrawShape(picture, look);
    if (text && text->available() && !look.label.empty()) DrawLabel(picture, look.label, *text);
    return picture;
}

}  // namespace

// The order of the cases matters: numbered boxes come before the general Box case, and both come
// before the tests on the name, so anything in the Box folder is a crate.
PlaceholderArt::Look PlaceholderArt::LookFor(std::string_view path) {
    PathParts parts = Split(path);
    Look look;
    std::string upper;
    for (char c : parts.stem)
        upper += static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    if (parts.folder == "Box" && upper == "BOX" && parts.index > 0) {
        // Numbers start at 1 with four levels to a floor: BOX8 gives 7 / 4 + 1 = 2 and 7 % 4 + 1 =
        // 4, so "2-4".
        int floor = (parts.index - 1) / 4 + 1, level = (parts.index - 1) % 4 + 1;
        look.shape = Shape::Crate;
        // The floor sets the hue, which repeats after twelve floors. The level sets the
        // brightness, from 0.58 at level 1 to 0.97 at level 4.
        look.fill = Hsv((floor - 1) / 12.f, 0.55f, 0.45f + 0.13f * level);
        look.label = std::to_string(floor) + "-" + std::to_string(level);
        return look;
    }
    if (parts.folder == "Box") {
        look.shape = Shape::Crate;
        look.fill = upper == "TREASURE" ? Color{0.95f, 0.75f, 0.2f, 1}
                                        : Hsv(Hash(upper) / 4294967296.f, 0.6f, 0.9f);
        look.label = (upper == "TREASURE" ? "T" : Abbreviate(parts.stem)) +
                     (parts.index >= 0 ? std::to_string(parts.index) : "");
        return look;
    }
    if (parts.stem == "None") {
        look.shape = Shape::Empty;
        return look;
    }
    if (parts.stem.starts_with("Btn")) {
        look.shape = Shape::Square;
        // The number is already split off, so "BtnRed2" is as red as "BtnRed".
        look.fill = ButtonColor(parts.stem.substr(3));
        return look;
    }
    static constexpr Shape kShapes[] = {Shape::Circle,  Shape::Diamond, Shape::Triangle,
                                        Shape::Hexagon, Shape::Star,    Shape::Rounded,
                                        Shape::Shield,  Shape::Square};
    // Hashing only the folder gives its sprites one common shape; with eight shapes, two folders
    // can share one.
    look.shape = kShapes[Hash(parts.folder) % std::size(kShapes)];
    // The golden ratio step keeps neighbouring numbers apart in hue: 1 adds 0.618 of a turn, 2
    // adds 1.236, in effect 0.236. The clamp stops an index of -1 from making the hue negative, so
    // an unnumbered name is coloured like number 0.
    float hue = Hash(parts.stem) / 4294967296.f + std::max(parts.index, 0) * 0.618034f;
    look.fill = Hsv(hue, 0.65f, 0.85f);
    // A name of digits alone borrows its folder: "Sprite/Hat/12" is labelled "H12".
    look.label = Abbreviate(parts.stem.empty() ? parts.folder : parts.stem) +
                 (parts.index >= 0 ? std::to_string(parts.index) : "");
    return look;
}

Picture PlaceholderArt::Make(std::string_view path, TextRenderer* text) {
    return Draw(LookFor(path), text);
}

Picture PlaceholderArt::MakePart(std::string_view path, int part, TextRenderer* text) {
    Look look = LookFor(path);
    look.label += "." + std::to_string(part);
    // Part 0 keeps the sheet's colour, and parts 1 and 2 move 20 and 40 percent towards white.
    look.fill = Color::Lerp(look.fill, colors::kWhite, 0.2f * part);
    return Draw(look, text);
}

}  // namespace engine
