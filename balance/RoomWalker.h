#pragma once
// How the simulated player moves in a room, through the joystick as a thumb would: it stands
// while a box in reach is breaking, walks the shortest way to the nearest box it can reach, and
// gives up on boxes that do not break after a while of standing by them, and runs from a bomb
// that reddens. On the way to the portal it breaks the boxes that stand in the way. In the tunnel
// room, which lies outside the field, it walks straight.

#include <cstdint>
#include <functional>
#include <set>
#include <vector>

#include "balance/FieldPath.h"
#include "engine/scene/Transform.h"

namespace engine {
class Scene;
}
namespace game {
class GameManager;
class Target;
}  // namespace game

namespace balance {

class RoomWalker {
  public:
    // Game time between two looks at the field.
    static constexpr double kStep = 0.1;

    RoomWalker(engine::Scene& scene, game::GameManager& gm) : scene_(scene), gm_(gm) {}

    // Forgets the boxes given up on and the way being walked.
    void NewRoom();
    // One look: sets the joystick for the next step. False when no box is left that the
    // character can reach and break.
    bool Fight();
    // One look on the way to `goal` (a free cell of the field); false when there is no way.
    bool WalkTo(engine::Vec3 goal);
    void Stop();

  private:
    // Runs from bombs that have begun to redden, as a player who sees them would; false when none
    // is near.
    bool Flee();
    bool InReach(const game::Target& target, engine::Vec3 from) const;
    bool Breakable(const game::Target& target) const;
    // Stands while something in reach breaks; false once it has stood too long for nothing.
    bool KeepStanding();
    // A new way is due when there is none, the one walked is older than `maxAge`, or the walk
    // is stuck.
    bool NeedsWay(double maxAge) const;
    // The way over the field as last read to the nearest cell `goal` accepts; false when none
    // can be reached. Arrived already, the way is the straight step to `there`.
    bool FindWay(const std::function<bool(FieldPath::Cell)>& goal, engine::Vec3 there,
                 const FieldPath::Cost& cost);
    bool FollowWay();
    // Notes which cell holds which box that may still break, from the field as last read.
    void MapBoxes();
    // The box that stands on the next cell of the way, when it may still break.
    const game::Target* BoxInTheWay() const;
    bool Straight(engine::Vec3 goal);
    // The cells from which a box that may still break is in reach; empty when there is none.
    std::vector<uint8_t> ReachCells() const;
    bool FightInTunnel();
    engine::Vec3 Position() const;
    void Hold(engine::Vec3 toward);

    engine::Scene& scene_;
    game::GameManager& gm_;
    FieldPath field_;
    std::set<const game::Target*> givenUp_;
    std::vector<const game::Target*> boxes_;  // by cell, after MapBoxes
    std::vector<engine::Vec3> way_;
    double wayTime_ = -1e9;    // when the way was found
    double standSince_ = -1;   // when the character last stood still to fight, or -1
    size_t standTargets_ = 0;  // targets of the area when it began to stand or last broke one
    engine::Vec3 lastPos_{};
    int32_t stuckSteps_ = 0;
};

}  // namespace balance
