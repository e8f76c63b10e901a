#pragma once
// The templates of the interface: the canvas root and the screens it owns.

namespace engine {
class Templates;
}

namespace game {

void RegisterUiTemplates(engine::Templates& templates);

}  // namespace game
