#pragma once
// Templates of managers that the game makes at start-up but whose own components are not part of
// this build yet. Each is replaced, path for path, by its owner's registration.

namespace engine {
class Templates;
}

namespace game {

void RegisterPendingTemplates(engine::Templates& templates);

}  // namespace game
