#pragma once

#include <optional>
#include <string_view>

#include "engine/render/Picture.h"

namespace engine {
class Scene;
}

namespace game {

// The game's own pictures for its scenery, floors, crates, field objects and the character's
// body, costumes and weapons, painted wherever the assets folder holds no file for the path.
// Items, icons and menu pictures come from the icon packages (assets/pictures.tsv).
class GameArt {
  public:
    // Pictures are painted at this many pixels per world unit (about one screen pixel each).
    static constexpr int kPixelsPerUnit = 64;

    // Hands the painter to the scene's asset library.
    static void Install(engine::Scene& scene);
    // The picture for `path`, or nullopt when the game paints none for it.
    static std::optional<engine::Picture> Paint(std::string_view path);
};

}  // namespace game
