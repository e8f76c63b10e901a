#pragma once

#include <array>
#include <cstdint>

namespace engine {
class Node;
class Scene;
}  // namespace engine

namespace game {

class GameManager;

// The fixed places of the one scene: the anchor points, the stage field's obstacle sets and
// portal points, the lobby with its beacons, the training room, the cave column, the tunnel room
// and the boss arena, the camera and the joystick. Built once, before the game manager makes the
// wall ring around point 2.
//
// World layout (units): stage field centred on (0, 0), cells -22 … 22 each way inside the ring;
// lobby around (-100, 0); training room around (-100, 60); cave column from (100, 0) down to
// (100, -69); tunnel room x -3 … 3, y 96 … 100; boss arena x 191 … 209, y 90 … 110.
class SceneLayout {
  public:
    // Physics layers.
    static constexpr int32_t kObstacleLayer = 8;  // walls, obstacle sets, room bounds, arrival pad
    static constexpr int32_t kPlayerLayer = 9;
    static constexpr int32_t kFieldLayer = 10;    // pooled boxes, blocks and hazards
    static constexpr int32_t kPassageLayer = 11;  // beacons, portal, tunnels, teleports
    // What the stage generator's cell probe sees: the wall ring (default layer) and the obstacles.
    static constexpr uint32_t kProbeMask = 1u | (1u << kObstacleLayer);

    // Indices of pointArr.
    static constexpr int32_t kLobbyPoint = 0;
    static constexpr int32_t kStagePoint = 1;
    static constexpr int32_t kFieldCenterPoint = 2;
    static constexpr int32_t kCavePoint = 3;
    static constexpr int32_t kCaveColumnPoint = 4;
    static constexpr int32_t kTrainingPoint = 5;
    static constexpr std::array<int32_t, 2> kDummyPoints{7, 8};
    static constexpr std::array<int32_t, 4> kCaveTreasurePoints{9, 10, 11, 12};
    static constexpr int32_t kRailStartPoint = 13;
    static constexpr int32_t kRailEndPoint = 14;
    static constexpr int32_t kArenaPoint = 15;
    static constexpr int32_t kBossPoint = 16;
    static constexpr int32_t kTunnelPoint = 17;
    static constexpr int32_t kPointCount = 18;

    // Makes every fixed scene object and hands them to the game manager's fields.
    static void Build(engine::Scene& scene, GameManager& gm);

  private:
    static void BuildPoints(engine::Scene& scene, GameManager& gm);
    static void BuildStageField(engine::Scene& scene, GameManager& gm);
    static void BuildLobby(engine::Scene& scene, GameManager& gm);
    static void BuildSideRooms(engine::Scene& scene, GameManager& gm);
    static void BuildTunnelRoom(engine::Scene& scene, GameManager& gm);
};

}  // namespace game
