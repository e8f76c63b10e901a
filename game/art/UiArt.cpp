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

}  // namespace

std::optional<Picture> UiArt::Paint(std::string_view path) {
    if (path == "Sprite/BtnGreen") return ButtonFace(Color{0.22f, 0.62f, 0.32f, 1});
    if (path == "Sprite/BtnRed") return ButtonFace(Color{0.78f, 0.25f, 0.22f, 1});
    if (path == "Sprite/UI/ScreenProtectionHandle") return SaverHandle();
    return std::nullopt;
}

}  // namespace game
