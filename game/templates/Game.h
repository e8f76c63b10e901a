#pragma once
// Puts the game into a scene: every object template, then the GameManager object whose creation
// builds the other managers; and the console commands of each part of the game.

namespace engine {
class Scene;
class Templates;
}  // namespace engine

namespace game {

class Console;
class GameManager;

void RegisterGameTemplates(engine::Templates& templates);
// Registers the templates, then makes the scene's "GameManager" object.
GameManager& CreateGame(engine::Scene& scene);
void RegisterGameConsole(Console& console);

}  // namespace game
