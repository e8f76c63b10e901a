/*
 * Connects the asset library to the painters: Install registers Paint as a callback, and Paint
 * offers a path to one painter after another until one returns a picture.
 */
#include "game/art/GameArt.h"

#include "engine/assets/AssetLibrary.h"
#include "engine/render/ServiceOf.h"
#include "game/art/ArtPath.h"
#include "game/art/BoxArt.h"
#include "game/art/CharacterArt.h"
#include "game/art/CombatArt.h"
#include "game/art/FloorArt.h"
#include "game/art/LobbyArt.h"
#include "game/art/TrainingArt.h"
#include "game/art/UiArt.h"

namespace game {

void GameArt::Install(engine::Scene& scene) {
    engine::ServiceOf<engine::AssetLibrary>(scene).SetPainter(&GameArt::Paint);
}

std::optional<engine::Picture> GameArt::Paint(std::string_view path) {
    // The shops' price pictures are the status bar's gold and gold-bar icons.
    if (path == "Sprite/Gold") path = "Sprite/UI/Gold";
    if (path == "Sprite/GoldBar") path = "Sprite/UI/Coin";
    // UiArt reads the raw path, so it is asked before parsing; a path that ArtPath rejects can
    // still be one of its pictures.
    if (auto picture = UiArt::Paint(path)) return picture;
    const std::optional<ArtPath> art = ArtPath::Of(path);
    if (!art) return std::nullopt;
    // The first painter to answer wins, so order matters wherever two would accept the same path.
    if (auto picture = BoxArt::Paint(*art)) return picture;
    if (auto picture = FloorArt::Paint(*art)) return picture;
    if (auto picture = LobbyArt::Paint(*art)) return picture;
    if (auto picture = CombatArt::Paint(*art)) return picture;
    if (auto picture = TrainingArt::Paint(*art)) return picture;
    return CharacterArt::Paint(*art);
}

}  // namespace game
