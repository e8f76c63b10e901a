#include "game/art/UiArt.h"

#include "game/art/Brush.h"

namespace game {

namespace {

using engine::Color;
using engine::Picture;

// A raised face: a dark rim, the body and a lighter band along its top edge.
Picture ButtonFace(Color body) {
    constexpr int kWidth = 128, kHeight = 48;
    Picture p(kWidth, kHeight);
    Brush b(p);
    b.RoundRect(0, 0, kWidth, kHeight, 12, Shade(body, 0.55f));
    b.RoundRect(2, 2, kWidth - 4, kHeight - 4, 10, body);
    b.RoundRect(6, 4, kWidth - 12, kHeight / 2.f - 6, 8, Shade(body, 1.18f));
    return p;
}

// A pill with three grip lines and an arrow pointing up, the way it is dragged.
Picture SaverHandle() {
    constexpr int kWidth = 256, kHeight = 96;
    Picture p(kWidth, kHeight);
    Brush b(p);
    const Color rim{0.35f, 0.37f, 0.42f, 1}, face{0.18f, 0.19f, 0.23f, 1};
    b.RoundRect(0, 0, kWidth, kHeight, kHeight / 2.f, rim);
    b.RoundRect(3, 3, kWidth - 6, kHeight - 6, kHeight / 2.f - 3, face);
    const Color grip{0.55f, 0.58f, 0.64f, 1};
    b.Polygon({{kWidth / 2.f, 8}, {kWidth / 2.f + 14, 20}, {kWidth / 2.f - 14, 20}}, grip);
    for (int k = 0; k < 3; ++k) b.Rect(kWidth / 2 - 30, 70 + k * 6, 60, 2, grip);
    return p;
}

// The joystick's base: a dim disc with a light rim and a notch toward each direction.
Picture JoystickBase() {
    constexpr int kSide = 160;
    constexpr float c = kSide / 2.f;
    Picture p(kSide, kSide);
    Brush b(p);
    b.Ellipse(c, c, c - 2, c - 2, Color{0.08f, 0.09f, 0.12f, 0.45f});
    b.Ring(c, c, c - 4, c - 4, 3, Color{1, 1, 1, 0.7f});
    const Color notch{1, 1, 1, 0.6f};
    b.Polygon({{c, 12}, {c + 9, 24}, {c - 9, 24}}, notch);
    b.Polygon({{c, kSide - 12}, {c + 9, kSide - 24}, {c - 9, kSide - 24}}, notch);
    b.Polygon({{12, c}, {24, c - 9}, {24, c + 9}}, notch);
    b.Polygon({{kSide - 12, c}, {kSide - 24, c - 9}, {kSide - 24, c + 9}}, notch);
    return p;
}

// The knob under the thumb: a light ball with a highlight.
Picture JoystickKnob() {
    constexpr int kSide = 76;
    constexpr float c = kSide / 2.f;
    Picture p(kSide, kSide);
    Brush b(p);
    b.Ellipse(c, c, c - 1, c - 1, Color{0.2f, 0.22f, 0.28f, 0.85f});
    b.Ellipse(c, c, c - 5, c - 5, Color{0.92f, 0.93f, 0.97f, 0.95f});
    b.Ellipse(c - 8, c - 9, 10, 7, Color{1, 1, 1, 0.9f});
    return p;
}

}  // namespace

std::optional<Picture> UiArt::Paint(std::string_view path) {
    if (path == "Sprite/BtnGreen") return ButtonFace(Color{0.22f, 0.62f, 0.32f, 1});
    if (path == "Sprite/BtnRed") return ButtonFace(Color{0.78f, 0.25f, 0.22f, 1});
    if (path == "Sprite/UI/ScreenProtectionHandle") return SaverHandle();
    if (path == "Sprite/UI/JoystickBase") return JoystickBase();
    if (path == "Sprite/UI/JoystickKnob") return JoystickKnob();
    return std::nullopt;
}

}  // namespace game
