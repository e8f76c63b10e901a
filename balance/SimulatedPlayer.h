#pragma once
// One simulated player playing the real game on the virtual clock: it clears the rooms of a
// warehouse (RoomWalker), trains with its gold (Trainer), goes on through the portals, and enters
// the next warehouse as soon as the stage screen opens it, up to the plan's last floor. The game
// runs without its cloud, with the store in memory.

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "balance/BalancePlan.h"
#include "balance/PlayTrace.h"

namespace engine {
class Scene;
}
namespace game {
class GameManager;
}

namespace balance {

class RoomWalker;

class SimulatedPlayer {
  public:
    SimulatedPlayer(const BalancePlan& plan, uint32_t seed);
    ~SimulatedPlayer();
    SimulatedPlayer(const SimulatedPlayer&) = delete;
    SimulatedPlayer& operator=(const SimulatedPlayer&) = delete;

    // Plays the plan's hours. Throws std::runtime_error when the game does not let the player
    // do what it plays (a warehouse that does not open, say).
    PlayTrace Play();
    // The warehouses' names, floor 1 first, up to the plan's last floor.
    std::vector<std::string> FloorNames() const;

  private:
    enum class RoomEnd { CLEARED, GIVEN_UP, FALLEN };

    bool TimeUp() const;
    // Runs game time in the walker's steps, keeping the books as it goes.
    void Run(double seconds);
    void KeepBooks(double seconds);
    void TakeSample();
    void Train();
    // The highest warehouse the stage screen opens, within the plan.
    int32_t OpenFloor();
    void EnterFloor(int32_t floor);
    // Rooms of the entered warehouse until the player is home again.
    void PlayFloor();
    RoomEnd PlayRoom();
    bool WalkToPortal();
    void Leave();
    void ComeHome();      // after a fall: waits until the game has taken the character home
    bool Fallen() const;  // dead, or home without having left

    BalancePlan plan_;
    std::unique_ptr<engine::Scene> scene_;
    game::GameManager* gm_ = nullptr;
    std::unique_ptr<RoomWalker> walker_;
    PlayTrace trace_;
    int64_t lastGold_ = 0;
    int64_t earned_ = 0;
    double nextSample_ = 0;
    int32_t lastFloor_ = 1;
};

}  // namespace balance
