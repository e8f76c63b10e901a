#pragma once
// The templates of the side content: the stage screen and its cells, the dungeons' screens and
// the boss.

namespace engine {
class Templates;
}

namespace game {

void RegisterSideTemplates(engine::Templates& templates);

}  // namespace game
