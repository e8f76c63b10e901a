#include "game/core/SceneLayout.h"

#include <string>
#include <vector>

#include "engine/physics/BoxCollider.h"
#include "engine/physics/CircleCollider.h"
#include "engine/render/Camera.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/TextSprite.h"
#include "engine/scene/Node.h"
#include "engine/scene/Scene.h"
#include "game/combat/CameraResolution.h"
#include "game/combat/NextStagePortal.h"
#include "game/combat/OpenWidget.h"
#include "game/combat/Teleport.h"
#include "game/core/GameManager.h"

namespace game {

namespace {

struct Rect {
    float x, y, width, height;  // centre and size
};

constexpr std::array<float, 3> kPointsXY[SceneLayout::kPointCount] = {
    {-100, -8, 0},  // 0 lobby arrival
    {0, -19, 0},    // 1 stage arrival
    {0, 0, 0},      // 2 stage field centre
    {100, 1, 0},    // 3 cave arrival, just above the column
    {100, 0, 0},    // 4 top of the cave column
    {-100, 58, 0},  // 5 training room arrival
    {-100, 62, 0},  // 6 (unused)
    {-101, 58, 0},  // 7 dummy, within reach of the arrival point
    {-99, 58, 0},   // 8 dummy
    {97, -72, 0},   // 9 cave treasures
    {99, -72, 0},   // 10
    {101, -72, 0},  // 11
    {103, -72, 0},  // 12
    {-97, 54, 0},   // 13 auto rail start: the boxes creep up, clear of the way home
    {-97, 65, 0},   // 14 auto rail end
    {200, 93, 0},   // 15 arena arrival
    {200, 100, 0},  // 16 boss and sand target
    {0, 94, 0},     // 17 tunnel room arrival
};

// Obstacle sets of the stage field, relative to its centre; they keep the arrival point, its
// neighbours and the portal points free.
const std::vector<std::vector<Rect>> kLimitBoxes = {
    {{-10, -10, 3, 3}, {10, -10, 3, 3}, {-10, 10, 3, 3}, {10, 10, 3, 3}},
    {{-10, 5, 11, 1}, {10, 5, 11, 1}, {0, -6, 7, 1}},
    {{-8, 0, 1, 19}, {8, 0, 1, 19}},
    {{12, 0, 1, 1},
     {-12, 0, 1, 1},
     {0, 12, 1, 1},
     {0, -12, 1, 1},
     {8, 8, 2, 2},
     {-8, 8, 2, 2},
     {8, -8, 2, 2},
     {-8, -8, 2, 2}},
};

// Portal points relative to the field centre; the first is the parent of the others.
const std::vector<std::array<float, 2>> kPortalPoints = {
    {0, 19}, {-19, 19}, {19, 19}, {-19, 0}, {19, 0}};

struct Beacon {
    EnumWidget widget;
    float x, y;
};
// The lobby's menu beacons: the upper rows in the hall, the last three in the garden behind the
// flowerpot.
const std::vector<Beacon> kLobbyBeacons = {
    {EnumWidget::INVENTORY, -108, 6},
    {EnumWidget::SKILL, -104, 6},
    {EnumWidget::TREASURE, -100, 6},
    {EnumWidget::BANK, -96, 6},
    {EnumWidget::STAGE, -92, 6},
    {EnumWidget::MARKET, -108, 1},
    {EnumWidget::COOKING, -104, 1},
    {EnumWidget::REINFORCE, -96, 1},
    {EnumWidget::DRESSROOM, -92, 1},
    {EnumWidget::DUNGEON_A, -108, -4},
    {EnumWidget::DUNGEON_B_STAGE, -104, -4},
    {EnumWidget::SANDBAG, -96, -4},
    {EnumWidget::DUMMY, -92, -4},
    {EnumWidget::RANK, -104, -15},
    {EnumWidget::BOOK, -100, -15},
    {EnumWidget::DUNGEON_A_AUTOCLEAR, -96, -15},
};

engine::Node& Child(engine::Scene& scene, const std::string& name, engine::Node* parent, float x,
                    float y) {
    engine::Node& n = scene.CreateNode(name, parent);
    n.SetWorldPosition({x, y, 0});
    return n;
}

// Far below the orders that Solid derives from y, which stay within a few hundred, so floors lie
// under the walls.
constexpr int32_t kFloorOrder = -10000;

void Solid(engine::Scene& scene, engine::Node* parent, const Rect& r, const std::string& name) {
    engine::Node& n = Child(scene, name, parent, r.x, r.y);
    n.layer = SceneLayout::kObstacleLayer;
    n.AddComponent<engine::BoxCollider>().size = {r.width, r.height};
    n.AddComponent<engine::SpriteRenderer>("Sprite/Field/Wall", engine::Vec2{r.width, r.height})
        .sortingOrder = -static_cast<int32_t>(r.y - r.height / 2);
}

// An opening in a wall, from one x to another.
struct Door {
    // Equal ends, as in the default, mean a wall without an opening.
    float from = 0, to = 0;
};

// A wall along x from `left` to `right` at height y, with an opening where a door is given.
void HorizontalWall(engine::Scene& scene, engine::Node* parent, float left, float right, float y,
                    Door door, const std::string& name) {
    if (door.to <= door.from) {
        Solid(scene, parent, {(left + right) / 2, y, right - left, 1}, name);
        return;
    }
    Solid(scene, parent, {(left + door.from) / 2, y, door.from - left, 1}, name);
    Solid(scene, parent, {(door.to + right) / 2, y, right - door.to, 1}, name);
}

// A floor and four walls around a room whose inside spans the given rectangle.
void RoomBounds(engine::Scene& scene, engine::Node* parent, float left, float bottom, float right,
                float top, Door topDoor = {}, Door bottomDoor = {}) {
    float w = right - left, h = top - bottom;
    float cx = (left + right) / 2, cy = (bottom + top) / 2;
    Child(scene, "Floor", parent, cx, cy)
        .AddComponent<engine::SpriteRenderer>("Sprite/Field/RoomFloor", engine::Vec2{w, h})
        .sortingOrder = kFloorOrder;
    HorizontalWall(scene, parent, left - 1, right + 1, top + 0.5f, topDoor, "WallTop");
    HorizontalWall(scene, parent, left - 1, right + 1, bottom - 0.5f, bottomDoor, "WallBottom");
    Solid(scene, parent, {left - 0.5f, cy, 1, h + 2}, "WallLeft");
    Solid(scene, parent, {right + 0.5f, cy, 1, h + 2}, "WallRight");
}

engine::Node& Passage(engine::Scene& scene, const std::string& name, engine::Node* parent, float x,
                      float y, float size) {
    engine::Node& n = Child(scene, name, parent, x, y);
    n.layer = SceneLayout::kPassageLayer;
    auto& c = n.AddComponent<engine::BoxCollider>();
    c.size = {size, size};
    c.isTrigger = true;
    return n;
}

// A passage that shows where it is.
engine::Node& VisiblePassage(engine::Scene& scene, const std::string& name, engine::Node* parent,
                             float x, float y, float size, const std::string& sprite) {
    engine::Node& n = Passage(scene, name, parent, x, y, size);
    n.AddComponent<engine::SpriteRenderer>(sprite, engine::Vec2{size, size}).sortingOrder =
        kFloorOrder + 1;
    return n;
}

void MakeBeacon(engine::Scene& scene, engine::Node* parent, EnumWidget widget, float x, float y) {
    // The enum's number goes into both the node name and the sprite path, so renumbering
    // EnumWidget changes which picture a beacon asks for.
    const std::string index = std::to_string(static_cast<int32_t>(widget));
    VisiblePassage(scene, "Beacon" + index, parent, x, y, 1.2f, "Sprite/Lobby/Beacon" + index)
        .AddComponent<OpenWidget>()
        .enumWidget = widget;
}

}  // namespace

// The manager receives bare pointers to what is built here, so these nodes must stay alive for as
// long as it uses them.
void SceneLayout::Build(engine::Scene& scene, GameManager& gm) {
    engine::Node& camera = scene.CreateNode("Camera");
    camera.AddComponent<engine::Camera>();
    camera.AddComponent<CameraResolution>();
    BuildPoints(scene, gm);
    BuildStageField(scene, gm);
    BuildLobby(scene, gm);
    BuildSideRooms(scene, gm);
    BuildTunnelRoom(scene, gm);
}

void SceneLayout::BuildPoints(engine::Scene& scene, GameManager& gm) {
    engine::Node& root = scene.CreateNode("Points");
    // Emptied first, so building again replaces the old pointers instead of pushing the indices up
    // by kPointCount.
    gm.pointArr.clear();
    for (int32_t i = 0; i < kPointCount; ++i) {
        const auto& p = kPointsXY[i];
        gm.pointArr.push_back(&Child(scene, "Point" + std::to_string(i), &root, p[0], p[1]));
    }
}

void SceneLayout::BuildStageField(engine::Scene& scene, GameManager& gm) {
    engine::Node& field = scene.CreateNode("StageField");
    engine::Node& floor = Child(scene, "StageFloor", &field, 0, 0);
    floor.AddComponent<engine::SpriteRenderer>("Sprite/Stage/Floor", engine::Vec2{45, 45})
        .sortingOrder = -10000;
    gm.stageFloorSpr = &floor;

    // Nothing is ever placed where the character arrives or where the portal may stand.
    auto keepFree = [&](const std::string& name, float x, float y) {
        Passage(scene, name, &field, x, y, 0.9f).layer = kObstacleLayer;
    };
    const auto& arrival = kPointsXY[kStagePoint];
    keepFree("ArrivalPad", arrival[0], arrival[1]);
    for (const auto& p : kPortalPoints) keepFree("PortalPad", p[0], p[1]);

    gm.limitBoxArr.clear();
    for (size_t s = 0; s < kLimitBoxes.size(); ++s) {
        engine::Node& set = Child(scene, "LimitBox" + std::to_string(s), &field, 0, 0);
        for (const Rect& r : kLimitBoxes[s]) Solid(scene, &set, r, "Obstacle");
        set.SetActive(false);
        gm.limitBoxArr.push_back(&set);
    }

    engine::Node& box =
        Child(scene, "NextStagePortalBox", &field, kPortalPoints[0][0], kPortalPoints[0][1]);
    for (size_t i = 1; i < kPortalPoints.size(); ++i) {
        Child(scene, "PortalPoint" + std::to_string(i), &box, kPortalPoints[i][0],
              kPortalPoints[i][1]);
    }
    gm.nextStagePortalBox = &box;
    engine::Node& portal = VisiblePassage(scene, "NextStagePortal", &field, kPortalPoints[0][0],
                                          kPortalPoints[0][1], 0.8f, "Sprite/Field/Portal");
    portal.AddComponent<NextStagePortal>();
    portal.SetActive(false);
    gm.nextStagePortal = &portal;
}

void SceneLayout::BuildLobby(engine::Scene& scene, GameManager& gm) {
    engine::Node& lobby = scene.CreateNode("Lobby");
    // The lower garden lies behind a door that the flowerpot blocks.
    const Door gardenDoor{-101.5f, -98.5f};
    RoomBounds(scene, &lobby, -112, -11, -88, 11, {}, gardenDoor);
    RoomBounds(scene, &lobby, -108, -18, -92, -12, gardenDoor, {});
    engine::Node& pot = Child(scene, "BottomRoadBlock", &lobby, -100, -11.5f);
    pot.layer = kObstacleLayer;
    pot.AddComponent<engine::BoxCollider>().size = {3, 1.5f};
    pot.AddComponent<engine::SpriteRenderer>("Sprite/Lobby/FlowerPot", engine::Vec2{3, 1.5f});
    gm.bottomRoadBlock = &pot;
    for (const Beacon& b : kLobbyBeacons) MakeBeacon(scene, &lobby, b.widget, b.x, b.y);

    gm.treasureBox.clear();
    gm.treasureImg.clear();
    for (int32_t k = 0; k < 5; ++k) {
        engine::Node& pedestal =
            Child(scene, "TreasureBox" + std::to_string(k), &lobby, -104 + 2.0f * k, 9.5f);
        pedestal.AddComponent<engine::SpriteRenderer>("Sprite/Lobby/Pedestal",
                                                      engine::Vec2{1, 0.6f});
        engine::Node& img = Child(scene, "TreasureImg", &pedestal, -104 + 2.0f * k, 10);
        img.AddComponent<engine::SpriteRenderer>();
        pedestal.SetActive(false);
        gm.treasureBox.push_back(&pedestal);
        gm.treasureImg.push_back(&img);
    }
    engine::Node& badge = Child(scene, "LobbyGoldRankTier", &lobby, -100, -6);
    badge.AddComponent<engine::SpriteRenderer>();
    badge.SetActive(false);
    gm.lobbyGoldRankTierSpr = &badge;
    // The motto hangs on the top wall, clear of the pedestals below it.
    engine::Node& motto = Child(scene, "mottoTxt", &lobby, -100, 11.5f);
    auto& mottoText = motto.AddComponent<engine::TextSprite>();
    mottoText.height = 0.45f;
    mottoText.maxWidth = 8;
    mottoText.color = engine::Color{1, 0.95f, 0.8f, 1};
    gm.mottoTxt = &motto;

    engine::Node& re =
        VisiblePassage(scene, "DungeonB_re", &lobby, -100, -1, 1.2f, "Sprite/Lobby/DungeonB_re");
    re.AddComponent<OpenWidget>().enumWidget = EnumWidget::DUNGEON_B_RE;
    re.SetActive(false);
    gm.dungeonB_re = &re;
}

void SceneLayout::BuildSideRooms(engine::Scene& scene, GameManager& gm) {
    engine::Node& training = scene.CreateNode("TrainingRoom");
    RoomBounds(scene, &training, -108, 53, -92, 66);
    MakeBeacon(scene, &training, EnumWidget::AUTORAIL, -106, 64);
    // The way home: the lobby-return dialog, which also stops the rail.
    MakeBeacon(scene, &training, EnumWidget::MOVELOBBY, -94, 64);
    // The conveyor under the rail's boxes, from its start point to its end point.
    Child(scene, "Rail", &training, -97, 59.5f)
        .AddComponent<engine::SpriteRenderer>("Sprite/Training/Rail", engine::Vec2{1.2f, 12})
        .sortingOrder = kFloorOrder + 1;

    engine::Node& cave = scene.CreateNode("Cave");
    RoomBounds(scene, &cave, 97, 0.5f, 103, 4);
    // The column is one box wide; the chests wait in a room under it.
    Solid(scene, &cave, {98.5f, -35, 2, 70}, "ColumnLeft");
    Solid(scene, &cave, {101.5f, -35, 2, 70}, "ColumnRight");
    RoomBounds(scene, &cave, 95, -75, 105, -70.5f);

    engine::Node& arena = scene.CreateNode("BossArena");
    RoomBounds(scene, &arena, 190.5f, 89.5f, 209.5f, 110.5f);

    gm.fieldEffect.clear();
    for (int32_t i = 0; i < 2; ++i) {
        engine::Node& fx = scene.CreateNode("FieldEffect" + std::to_string(i));
        fx.AddComponent<engine::SpriteRenderer>("Sprite/Field/Underground" + std::to_string(i));
        fx.SetActive(false);
        gm.fieldEffect.push_back(&fx);
    }
}

void SceneLayout::BuildTunnelRoom(engine::Scene& scene, GameManager& gm) {
    engine::Node& room = scene.CreateNode("TunnelRoom");
    RoomBounds(scene, &room, -5, 92, 5, 102);
    engine::Node& exit = VisiblePassage(scene, "TunnelLeaveTeleport", &room, -4, 92.5f, 0.8f,
                                        "Sprite/Field/Teleport");
    Teleport& t = exit.AddComponent<Teleport>();
    t.isTunnel = true;
    t.isSound = true;
    t.effectSoundIndex = 32;
    gm.tunnelLeaveTeleport = &t;
}

}  // namespace game
