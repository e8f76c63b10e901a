#pragma once
// The simulated player's training rule, greedy and simple: the cheapest next level that the gold
// pays for, bought through the training panel in the largest of the hold button's steps that goes
// through; again, until the gold pays for nothing more. Gold bars are kept.

#include <cstdint>

namespace game {
class GameManager;
class TopMenu;
}  // namespace game

namespace balance {

class Trainer {
  public:
    // Returns the gold spent.
    static int64_t Spend(game::GameManager& gm, game::TopMenu& panel);
};

}  // namespace balance
