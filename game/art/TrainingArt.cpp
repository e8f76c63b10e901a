#include "game/art/TrainingArt.h"

#include <string_view>

#include "game/art/ArtPath.h"
#include "game/art/Brush.h"

namespace game {

namespace {

using engine::Color;
using engine::Picture;

const Color kWood{0.55f, 0.38f, 0.22f, 1};
const Color kStraw{0.86f, 0.72f, 0.38f, 1};
const Color kCanvas{0.62f, 0.46f, 0.3f, 1};
const Color kSteel{0.55f, 0.57f, 0.62f, 1};

// A straw dummy on a post with its arms out and a target on its chest.
Picture Dummy() {
    Picture p(64, 90);
    Brush b(p);
    b.Rect(29, 40, 6, 50, Shade(kWood, 0.8f));
    b.RoundRect(6, 36, 52, 9, 4, kStraw);                                              // arms
    b.RoundRect(16, 28, 32, 42, 12, kStraw);                                           // body
    b.Ellipse(32, 16, 12, 12, Shade(kStraw, 1.08f));                                   // head
    for (int i = 0; i < 3; ++i) b.Rect(17, 38 + i * 11, 30, 2, Shade(kStraw, 0.72f));  // ropes
    b.Ellipse(32, 48, 9, 9, Color{0.85f, 0.2f, 0.2f, 1});
    b.Ellipse(32, 48, 5.5f, 5.5f, Color{1, 1, 1, 1});
    b.Ellipse(32, 48, 2.5f, 2.5f, Color{0.85f, 0.2f, 0.2f, 1});
    return p;
}

// The cross of planks a dummy stands on.
Picture DummyBase() {
    Picture p(64, 26);
    Brush b(p);
    b.Ellipse(32, 15, 30, 9, Color{0, 0, 0, 0.25f});
    b.RoundRect(4, 8, 56, 9, 3, kWood);
    b.RoundRect(26, 3, 12, 20, 3, Shade(kWood, 1.15f));
    return p;
}

// A hanging leather bag tied with two straps.
Picture Sandbag() {
    Picture p(76, 100);
    Brush b(p);
    b.Rect(36, 0, 4, 14, kSteel);  // the chain's last link
    b.RoundRect(10, 12, 56, 84, 22, kCanvas);
    b.RoundRect(16, 16, 14, 74, 7, Shade(kCanvas, 1.15f));  // the light side
    b.Rect(10, 30, 56, 6, Shade(kCanvas, 0.6f));
    b.Rect(10, 72, 56, 6, Shade(kCanvas, 0.6f));
    b.RoundRect(26, 10, 24, 8, 3, Shade(kCanvas, 0.5f));
    return p;
}

// The stand under the sandbag.
Picture SandbagBase() {
    Picture p(76, 26);
    Brush b(p);
    b.Ellipse(38, 15, 34, 9, Color{0, 0, 0, 0.28f});
    b.RoundRect(6, 9, 64, 10, 4, Shade(kSteel, 0.75f));
    b.RoundRect(32, 2, 12, 14, 3, kSteel);
    return p;
}

// A pale blue bubble: the sandbag's shield.
Picture Shield() {
    Picture p(128, 128);
    Brush b(p);
    const Color blue{0.45f, 0.75f, 1, 1};
    b.Glow(64, 64, 64, blue.WithAlpha(0.35f));
    b.Ring(64, 64, 54, 54, 6, blue.WithAlpha(0.85f));
    b.Ring(64, 64, 44, 44, 2, Color{1, 1, 1, 0.6f});
    b.Ellipse(44, 40, 10, 6, Color{1, 1, 1, 0.5f});  // the shine
    return p;
}

// A conveyor belt from bottom to top between two rails of rollers.
Picture Rail() {
    Picture p(48, 480);
    Brush b(p);
    b.Rect(0, 0, 48, 480, Shade(kSteel, 0.55f));
    b.Rect(6, 0, 36, 480, Color{0.18f, 0.18f, 0.2f, 1});
    for (int y = 6; y < 480; y += 24) {
        b.Rect(6, y, 36, 3, Color{0.3f, 0.3f, 0.33f, 1});  // the belt's ribs
        b.Ellipse(3, static_cast<float>(y) + 6, 3, 3, kSteel);
        b.Ellipse(45, static_cast<float>(y) + 6, 3, 3, kSteel);
    }
    for (int y = 20; y < 480; y += 96)  // arrows the way the boxes go
        b.Polygon({{24, static_cast<float>(y)},
                   {34, static_cast<float>(y) + 12},
                   {14, static_cast<float>(y) + 12}},
                  Color{0.95f, 0.8f, 0.2f, 0.8f});
    return p;
}

}  // namespace

std::optional<Picture> TrainingArt::Paint(const ArtPath& art) {
    if (art.folder != "Training") return std::nullopt;
    const std::string_view n = art.name;
    if (n == "Dummy") return Dummy();
    if (n == "DummyBase") return DummyBase();
    if (n == "Sandbag") return Sandbag();
    if (n == "SandbagBase") return SandbagBase();
    if (n == "Shield") return Shield();
    if (n == "Rail") return Rail();
    return std::nullopt;
}

}  // namespace game
