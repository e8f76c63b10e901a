#pragma once
// Puts the online services into a scene, and runs a scene until they have answered.

#include <functional>

#include "game/online/FirebaseManager.h"

namespace engine {
class Scene;
}

namespace game {

// Gives the scene an http service (when it has none), lets the device's network check ask whether
// the cloud is reachable, and makes the scene's "FirebaseManager" object; the GameManager's first
// frame then starts the sign-in.
FirebaseManager& CreateOnline(engine::Scene& scene, OnlineSettings settings);

// Runs the scene until the online services have nothing outstanding: frames of no game time while
// an answer is awaited (so the network's speed never changes the game's clock), frames of 1/60 s
// while a sequence waits in game time. `alsoIdle`, when given, must hold too (a screen whose own
// routine waits for the cloud). False when `realSeconds` passed first.
bool SettleOnline(engine::Scene& scene, double realSeconds,
                  const std::function<bool()>& alsoIdle = {});
// Frames of no game time until every write made so far has been answered (before the program
// ends, even after the game asked to quit).
bool FlushOnline(engine::Scene& scene, double realSeconds);

}  // namespace game
