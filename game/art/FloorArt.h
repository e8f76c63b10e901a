#pragma once

#include <cstdint>
#include <optional>

#include "engine/render/Picture.h"

namespace game {

struct ArtPath;

// The grounds of the field: each warehouse's floor laid in its own material and pattern
// ("Sprite/Stage/Floor1" … "Floor12"; "Floor" alone is the first), the side rooms' flagstones
// ("Sprite/Field/RoomFloor") and the walls ("Sprite/Field/Wall").
class FloorArt {
  public:
    static constexpr int32_t kWarehouses = 12;

    static engine::Picture Warehouse(int32_t floor);
    static engine::Picture Room();
    static engine::Picture Wall();
    // nullopt for other paths.
    static std::optional<engine::Picture> Paint(const ArtPath& art);
};

}  // namespace game
