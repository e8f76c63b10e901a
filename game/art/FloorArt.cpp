#include "game/art/FloorArt.h"

#include <algorithm>
#include <array>

#include "game/art/ArtPath.h"
#include "game/art/Brush.h"

namespace game {

namespace {

using engine::Color;
using engine::Picture;

// A floor picture is stretched over the whole field (45 units): this many tiles a side keeps a
// tile about three units wide, the size of a few boxes.
constexpr int kSide = 512;
constexpr int kTiles = 16;
constexpr int kTile = kSide / kTiles;

// How a warehouse's floor is laid: its two colours and the pattern of its tiles.
struct Ground {
    enum class Pattern { Boards, Planks, Flags, Checks, Grid, Plate };
    Color base, line;
    Pattern pattern;
};

// In floor order, after the warehouses' boxes: cardboard, wood, dark wood, stone, marble, glass,
// iron plate, iron bars, chains, lava, ice and mantle.
constexpr std::array<Ground, FloorArt::kWarehouses> kGrounds{{
    {{0.62f, 0.52f, 0.4f, 1}, {0.5f, 0.41f, 0.31f, 1}, Ground::Pattern::Boards},
    {{0.55f, 0.38f, 0.22f, 1}, {0.4f, 0.27f, 0.15f, 1}, Ground::Pattern::Planks},
    {{0.36f, 0.2f, 0.14f, 1}, {0.26f, 0.14f, 0.1f, 1}, Ground::Pattern::Planks},
    {{0.46f, 0.46f, 0.44f, 1}, {0.34f, 0.34f, 0.33f, 1}, Ground::Pattern::Flags},
    {{0.82f, 0.8f, 0.76f, 1}, {0.6f, 0.58f, 0.56f, 1}, Ground::Pattern::Checks},
    {{0.42f, 0.6f, 0.66f, 1}, {0.7f, 0.88f, 0.94f, 1}, Ground::Pattern::Grid},
    {{0.4f, 0.43f, 0.48f, 1}, {0.3f, 0.32f, 0.36f, 1}, Ground::Pattern::Plate},
    {{0.25f, 0.25f, 0.28f, 1}, {0.42f, 0.42f, 0.46f, 1}, Ground::Pattern::Grid},
    {{0.45f, 0.38f, 0.26f, 1}, {0.33f, 0.27f, 0.17f, 1}, Ground::Pattern::Plate},
    {{0.2f, 0.1f, 0.08f, 1}, {0.85f, 0.32f, 0.08f, 1}, Ground::Pattern::Flags},
    {{0.72f, 0.86f, 0.94f, 1}, {0.55f, 0.72f, 0.84f, 1}, Ground::Pattern::Checks},
    {{0.4f, 0.1f, 0.06f, 1}, {0.7f, 0.3f, 0.08f, 1}, Ground::Pattern::Flags},
}};

void Lay(Brush& b, const Ground& g) {
    const Color light = Shade(g.base, 1.08f);
    for (int row = 0; row < kTiles; ++row) {
        for (int col = 0; col < kTiles; ++col) {
            const int x = col * kTile, y = row * kTile;
            switch (g.pattern) {
                case Ground::Pattern::Boards:  // cardboard sheets, every other one lighter
                    if ((row + col) % 2) b.Rect(x, y, kTile, kTile, light);
                    b.Rect(x, y, kTile, 1, g.line);
                    b.Rect(x, y, 1, kTile, g.line);
                    break;
                case Ground::Pattern::Planks:  // long boards, their joints staggered by row
                    b.Rect(x, y + kTile - 2, kTile, 2, g.line);
                    if ((col + row % 2 * 2) % 4 == 0) b.Rect(x, y, 2, kTile, g.line);
                    if (row % 3 == 1) b.Rect(x, y + 4, kTile, 2, light);
                    break;
                case Ground::Pattern::Flags:  // flagstones in a running bond
                    b.Rect(x + (row % 2) * kTile / 2, y, 2, kTile, g.line);
                    b.Rect(x, y, kTile, 2, g.line);
                    if ((row * 7 + col * 3) % 5 == 0)
                        b.Rect(x + 6, y + 6, kTile - 12, kTile - 12, light);
                    break;
                case Ground::Pattern::Checks:
                    if ((row + col) % 2) b.Rect(x, y, kTile, kTile, g.line);
                    break;
                case Ground::Pattern::Grid:  // panes or gratings with bright edges
                    b.Rect(x, y, kTile, 2, g.line);
                    b.Rect(x, y, 2, kTile, g.line);
                    break;
                case Ground::Pattern::Plate:  // tread plate: raised marks in a herringbone
                    b.Rect(x, y, kTile, 1, g.line);
                    b.Rect(x, y, 1, kTile, g.line);
                    for (int k = 0; k < 2; ++k)
                        b.Rect(x + 6 + k * 14, y + 8 + ((row + col + k) % 2) * 10, 8, 3, light);
                    break;
            }
        }
    }
}

}  // namespace

Picture FloorArt::Warehouse(int32_t floor) {
    const Ground& g = kGrounds[static_cast<size_t>(std::clamp(floor, 1, kWarehouses) - 1)];
    Picture p(kSide, kSide, g.base);
    Brush b(p);
    Lay(b, g);
    return p;
}

Picture FloorArt::Room() {
    Picture p(kSide, kSide, Color{0.36f, 0.34f, 0.38f, 1});
    Brush b(p);
    Lay(b, {Color{0.36f, 0.34f, 0.38f, 1}, Color{0.28f, 0.26f, 0.3f, 1}, Ground::Pattern::Flags});
    return p;
}

Picture FloorArt::Wall() {
    // Stretched along each wall, so it has no pattern to smear: a flat stone with a dark rim.
    Picture p(16, 16, Color{0.2f, 0.19f, 0.23f, 1});
    p.FillRect(2, 2, 12, 12, Color{0.3f, 0.28f, 0.33f, 1});
    return p;
}

std::optional<Picture> FloorArt::Paint(const ArtPath& art) {
    if (art.folder == "Field" && art.name == "RoomFloor") return Room();
    if (art.folder == "Field" && art.name == "Wall") return Wall();
    if (art.folder != "Stage" || art.stem != "Floor") return std::nullopt;
    if (art.number < 0) return Warehouse(1);  // "Floor", the field's picture before any floor
    if (art.number < 1 || art.number > kWarehouses) return std::nullopt;
    return Warehouse(art.number);
}

}  // namespace game
