/*
 * Answers the asset library's requests for pictures by painting them: Install hands Paint over as
 * the painter, and Paint parses the path once, then offers it to the lobby, field and character
 * painters until one delivers.
 */
#include "game/core/GameArt.h"

#include "engine/assets/AssetLibrary.h"
#include "engine/render/ServiceOf.h"
#include "game/combat/CharacterArt.h"
#include "game/combat/FieldArt.h"
#include "game/core/ArtPath.h"
#include "game/core/LobbyArt.h"

namespace game {

void GameArt::Install(engine::Scene& scene) {
    engine::ServiceOf<engine::AssetLibrary>(scene).SetPainter(&GameArt::Paint);
}

std::optional<engine::Picture> GameArt::Paint(std::string_view path) {
    const std::optional<ArtPath> art = ArtPath::Of(path);
    if (!art) return std::nullopt;
    if (auto picture = LobbyArt::Paint(*art)) return picture;
    if (auto picture = FieldArt::Paint(*art)) return picture;
    return CharacterArt::Paint(*art);
}

}  // namespace game
