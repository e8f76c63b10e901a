#include "game/combat/Effect.h"

#include "engine/scene/Node.h"

namespace game {

void Effect::OnEnable() {
    ++playCount;
    flight_.Stop();
    if (duration > 0) Invoke([this] { node().SetActive(false); }, duration);
}

void Effect::Fly(engine::Vec3 to, float seconds) { flight_.Start(node().transform.position, to, seconds); }

void Effect::Update(float dt) {
    if (flight_.running()) node().transform.position = flight_.Step(dt);
}

}  // namespace game
