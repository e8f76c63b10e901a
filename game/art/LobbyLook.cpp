/*
 * Dresses a finished lobby scene in three independent passes started by Decorate. Floor rectangles
 * are read from the existing "Floor" nodes, whose own pictures are switched off, and tiles, bushes
 * and the house front are laid over them. Beacons are then gathered from the whole scene and
 * labelled, and the furniture held by GameManager gets draw orders from its height. New nodes are
 * added on every call, so a second call on the same scene would lay a second set over the first.
 */
#include "game/art/LobbyLook.h"

#include <cmath>
#include <string>
#include <vector>

#include "engine/render/SpriteRenderer.h"
#include "engine/render/TextSprite.h"
#include "engine/scene/Node.h"
#include "engine/scene/Scene.h"
#include "game/art/LobbyArt.h"
#include "game/combat/OpenWidget.h"
#include "game/core/GameManager.h"
#include "game/core/SceneLayout.h"

namespace game {

namespace {

using engine::Node;
using engine::Vec2;

// The scene's floors draw at this order, everything on them above it.
constexpr int32_t kFloorOrder = -10000;
// Threshold and doormat take -9999, one above the tiles.
constexpr int32_t kOnFloorOrder = kFloorOrder + 1;
// Leaves -9998 for the label's shadow, so that both text layers stay above the doormat at -9999.
constexpr int32_t kLabelOrder = kFloorOrder + 3;
// The house takes the hall's top rows of tiles; the yard lies below it.
constexpr float kHouseDepth = 8;
constexpr float kBoardHeight = 0.9f;

struct Area {
    float left, bottom, right, top;
    // Edges count as inside, so a point on the border of two touching areas belongs to both.
    bool Contains(engine::Vec3 p) const {
        return p.x >= left && p.x <= right && p.y >= bottom && p.y <= top;
    }
};

// Depth as the field's objects have it: lower in the picture, drawn later.
int32_t DepthOrder(float y) {
    // The cast drops the fraction toward zero: y = 5.8 gives -5 and y = -3.7 gives 3, so the lower
    // one draws later. Heights between -1 and 1 all share order 0.
    return -static_cast<int32_t>(y);
}

// The position is set in world units after parenting, so callers can pass scene coordinates
// whatever the parent's own place is.
Node& Place(Node& parent, const std::string& name, float x, float y) {
    Node& n = parent.scene().CreateNode(name, &parent);
    n.SetWorldPosition({x, y, 0});
    return n;
}

engine::SpriteRenderer& Picture(Node& parent, const std::string& name, float x, float y,
                                const std::string& sprite, Vec2 size, int32_t order) {
    auto& r = Place(parent, name, x, y).AddComponent<engine::SpriteRenderer>(sprite, size);
    r.sortingOrder = order;
    return r;
}

// A world text with a dark copy just below it, so that it reads on any floor.
void Label(Node& parent, float x, float y, const std::string& text, engine::Color color,
           float height, bool keepInView = false) {
    // The shadow comes first, 0.03 right and down and one order lower; the second pass, with
    // shadow at 0, puts the coloured text at the exact point.
    for (int shadow = 1; shadow >= 0; --shadow) {
        Node& n =
            Place(parent, shadow ? "LabelShadow" : "Label", x + 0.03f * shadow, y - 0.03f * shadow);
        auto& t = n.AddComponent<engine::TextSprite>();
        t.text = text;
        t.height = height;
        t.color = shadow ? engine::Color{0, 0, 0, 0.8f} : color;
        t.sortingOrder = kLabelOrder - shadow;
        t.keepInView = keepInView;
    }
}

// Turns each floor's centre and size into edges: centre (10, 5) with size 20 by 10 becomes left 0,
// bottom 0, right 20, top 10. A "Floor" child without a sprite renderer is passed over.
std::vector<Area> Floors(Node& lobby) {
    std::vector<Area> floors;
    for (Node* child : lobby.children()) {
        auto* r = child->name == "Floor" ? child->GetComponent<engine::SpriteRenderer>() : nullptr;
        if (!r) continue;
        r->enabled = false;  // the tiles take its place
        const engine::Vec3 c = child->WorldPosition();
        floors.push_back(
            {c.x - r->size.x / 2, c.y - r->size.y / 2, c.x + r->size.x / 2, c.y + r->size.y / 2});
    }
    return floors;
}

// Tiles a floor: planks above `houseBottom`, stone along the path at `pathX`, grass elsewhere.
void TileFloor(Node& parent, const Area& area, float houseBottom, float pathX) {
    const float t = LobbyArt::kTileUnits;
    // Positions are tile centres, hence the half-tile start. A row or column is laid while its
    // centre is inside the area, so sides that are whole multiples of the tile are covered
    // exactly.
    for (float y = area.bottom + t / 2; y < area.top; y += t) {
        for (float x = area.left + t / 2; x < area.right; x += t) {
            // The house test comes first, so the path never cuts through the planks. With a tile
            // of 1 and a path at x = 2.2, only the column centred on 2.5 is within half a tile and
            // turns to stone.
            const char* tile = y > houseBottom                 ? "Sprite/Lobby/WoodTile"
                               : std::fabs(x - pathX) <= t / 2 ? "Sprite/Lobby/StoneTile"
                                                               : "Sprite/Lobby/GrassTile";
            // A hair wider than the grid, so that no seam shows between tiles at any zoom.
            Picture(parent, "Tile", x, y, tile, {t * 1.01f, t * 1.01f}, kFloorOrder);
        }
    }
}

// The edge of the house's floor, and the doormat where the path meets it.
void DecorateHouseFront(Node& floor, const Area& hall, float houseBottom, float pathX) {
    const float t = LobbyArt::kTileUnits;
    for (float x = hall.left + t / 2; x < hall.right; x += t)
        Picture(floor, "Threshold", x, houseBottom, "Sprite/Lobby/Threshold", {t, 0.25f},
                kOnFloorOrder);
    // At 1.1 high and centred 0.7 down, the mat spans 0.15 to 1.25 below the edge. The threshold
    // reaches only 0.125 below it, so the two don't overlap although they share a draw order.
    Picture(floor, "Doormat", pathX, houseBottom - 0.7f, "Sprite/Lobby/Doormat", {2.2f, 1.1f},
            kOnFloorOrder);
    Label(floor, pathX, houseBottom - 0.7f, "아지트", engine::Color{1, 0.93f, 0.75f, 1}, 0.42f);
}

// The arrival point must already be set in GameManager, as it is read without a check. The path
// lines up with the road block when there is one, otherwise with the arrival point.
void DecorateFloors(Node& lobby, GameManager& gm) {
    const engine::Vec3 arrival = gm.pointArr[SceneLayout::kLobbyPoint]->WorldPosition();
    const float pathX = gm.bottomRoadBlock ? gm.bottomRoadBlock->WorldPosition().x : arrival.x;
    Node& floor = lobby.scene().CreateNode("LobbyFloor", &lobby);
    for (const Area& area : Floors(lobby)) {
        // The hall is recognised by holding the arrival point, not by name or position in the
        // list.
        const bool hall = area.Contains(arrival);
        // A hall with its top at 20 has planks above 12. For other floors the limit is their own
        // top, which no tile centre reaches, so they get no planks.
        const float houseBottom = hall ? area.top - kHouseDepth : area.top;
        TileFloor(floor, area, houseBottom, pathX);
        // The order comes from the floor's bottom edge, not the bush's centre one unit higher, so
        // that the bush covers what stands just behind it.
        for (float x : {area.left + 1, area.right - 1})
            Picture(floor, "Bush", x, area.bottom + 1, "Sprite/Lobby/Bush", {1.4f, 1.4f},
                    DepthOrder(area.bottom));
        if (hall) DecorateHouseFront(floor, area, houseBottom, pathX);
    }
}

// Walks the tree depth first, parent before children, and only collects, leaving the nodes
// untouched.
void CollectBeacons(Node& n, std::vector<OpenWidget*>& found) {
    if (auto* beacon = n.GetComponent<OpenWidget>()) found.push_back(beacon);
    for (Node* child : n.children()) CollectBeacons(*child, found);
}

void LabelBeacons(engine::Scene& scene) {
    // Labels become children of their beacons, so the search is finished before the first is
    // added; otherwise the child lists would grow while being walked.
    std::vector<OpenWidget*> beacons;
    for (Node* root : scene.roots()) CollectBeacons(*root, beacons);
    for (OpenWidget* beacon : beacons) {
        const engine::Vec3 p = beacon->node().WorldPosition();
        const int32_t widget = static_cast<int32_t>(beacon->enumWidget);
        // Moves the beacon's colour 55% of the way to white to keep the text bright: a channel of
        // 0.2 becomes 0.64.
        const engine::Color tint =
            engine::Color::Lerp(LobbyArt::BeaconColor(widget), engine::colors::kWhite, 0.55f);
        Label(beacon->node(), p.x, p.y - 0.95f,
              std::string(LobbyLook::BeaconName(beacon->enumWidget)), tint, 0.36f, true);
    }
}

// The motto hangs on a board; the pots and pedestals stand at their depth among the walkers.
void DecorateFurniture(GameManager& gm) {
    if (gm.mottoTxt) {
        // Hung on the wall: just above the wall's own depth, under whoever walks in front of it.
        const engine::Vec3 p = gm.mottoTxt->WorldPosition();
        // Measured from the board's lower edge. For a motto at y = 10, 9.55 truncates to 9, giving
        // the board -8 and the text -7; something at y = 6 has -6 and passes in front.
        const int32_t order = DepthOrder(p.y - kBoardHeight / 2) + 1;
        Picture(*gm.mottoTxt, "MottoBoard", p.x, p.y, "Sprite/Lobby/Board", {8.6f, kBoardHeight},
                order);
        if (auto* text = gm.mottoTxt->GetComponent<engine::TextSprite>())
            text->sortingOrder = order + 1;
    }
    if (gm.bottomRoadBlock) {
        if (auto* pot = gm.bottomRoadBlock->GetComponent<engine::SpriteRenderer>())
            pot->sortingOrder = DepthOrder(gm.bottomRoadBlock->WorldPosition().y);
    }
    // Boxes and images are paired by index, and the shorter list ends the loop. Each image goes
    // one order above its pedestal so that it isn't hidden by it.
    for (size_t k = 0; k < gm.treasureBox.size() && k < gm.treasureImg.size(); ++k) {
        const int32_t order = DepthOrder(gm.treasureBox[k]->WorldPosition().y);
        if (auto* pedestal = gm.treasureBox[k]->GetComponent<engine::SpriteRenderer>())
            pedestal->sortingOrder = order;
        if (auto* img = gm.treasureImg[k]->GetComponent<engine::SpriteRenderer>())
            img->sortingOrder = order + 1;
    }
}

}  // namespace

// Returns views of string literals, so the result stays valid after the call and needs no owner.
std::string_view LobbyLook::BeaconName(EnumWidget widget) {
    switch (widget) {
        case EnumWidget::INVENTORY:
            return "가방";
        case EnumWidget::SKILL:
            return "스킬";
        case EnumWidget::TREASURE:
            return "보물";
        case EnumWidget::BANK:
            return "은행";
        case EnumWidget::STAGE:
            return "박스창고";
        case EnumWidget::MARKET:
            return "상점";
        case EnumWidget::OPTION:
            return "설정";
        case EnumWidget::DUNGEON_A:
            return "지하동굴";
        case EnumWidget::MOVELOBBY:
            return "아지트로";
        case EnumWidget::COOKING:
            return "요리";
        case EnumWidget::DUMMY:
            return "훈련장";
        case EnumWidget::REINFORCE:
            return "제련";
        case EnumWidget::DRESSROOM:
            return "옷장";
        case EnumWidget::AUTORAIL:
            return "자동레일";
        case EnumWidget::DUNGEON_B_STAGE:
            return "보스던전";
        case EnumWidget::RANK:
            return "랭킹";
        case EnumWidget::SANDBAG:
            return "샌드백";
        case EnumWidget::BOOK:
            return "도감";
        case EnumWidget::DUNGEON_A_AUTOCLEAR:
            return "동굴소탕";
        case EnumWidget::DUNGEON_B_RE:
            return "보스 재도전";
    }
    // Reached by a value with no case above; LabelBeacons still creates its text nodes then.
    return "";
}

// Without a node named "Lobby" only the floors are skipped; labels and furniture are still
// handled.
void LobbyLook::Decorate(engine::Scene& scene, GameManager& gm) {
    if (Node* lobby = scene.FindByName("Lobby")) DecorateFloors(*lobby, gm);
    LabelBeacons(scene);
    DecorateFurniture(gm);
}

}  // namespace game
