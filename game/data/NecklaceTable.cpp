/*
 * Builds the necklace kinds in fixed order. Codes carry the row index, and the sprite number is
 * that same index, so a row that moved would turn existing necklaces into another kind.
 */
#include <string>
#include <utility>
#include <vector>

#include "game/data/DataTables.h"

namespace game {

std::vector<NecklaceDT> MakeNecklaceTable() {
    std::vector<NecklaceDT> table;
    table.reserve(8);
    auto add = [&table](std::string name, float perDamage) {
        table.emplace_back("Sprite/Equip/Necklace" + std::to_string(table.size()), std::move(name),
                           perDamage);
    };

    add("눈꽃 목걸이", 0.6f);
    add("루비 목걸이", 0.5f);
    add("줄기 목걸이", 0.5f);
    add("장미 목걸이", 0.5f);
    add("진주 목걸이", 0.6f);
    add("결정 목걸이", 0.6f);
    add("왕족 목걸이", 0.7f);
    add("대자연 목걸이", 0.5f);
    return table;
}

}  // namespace game
