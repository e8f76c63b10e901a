#pragma once

#include <cstdint>

namespace game {

// The screens and actions the widget switch knows (CanvasManager::EnableWidget).
enum class EnumWidget : int32_t {
    INVENTORY = 0,
    SKILL = 1,
    TREASURE = 2,
    BANK = 3,
    STAGE = 4,
    MARKET = 5,
    OPTION = 6,
    DUNGEON_A = 7,
    MOVELOBBY = 8,
    COOKING = 9,
    DUMMY = 10,
    REINFORCE = 11,
    DRESSROOM = 12,
    AUTORAIL = 13,
    DUNGEON_B_STAGE = 14,
    RANK = 15,
    SANDBAG = 16,
    BOOK = 17,
    DUNGEON_A_AUTOCLEAR = 18,
    DUNGEON_B_RE = 19,
};

inline constexpr int32_t kEnumWidgetCount = 20;

}  // namespace game
