#pragma once
// The templates of the interface shell: the canvas root and the screens it owns.

namespace engine {
class Templates;
}

namespace game {

void RegisterShellTemplates(engine::Templates& templates);

}  // namespace game
