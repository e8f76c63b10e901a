#pragma once
// The templates of the progression menus and the play screen's panels.

namespace engine {
class Templates;
}

namespace game {

void RegisterMenusTemplates(engine::Templates& templates);

}  // namespace game
