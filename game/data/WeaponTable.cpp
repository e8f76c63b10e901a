/*
 * Builds the list of weapon kinds in code, one row per add call. A row's position is its identity:
 * weapon codes carry it as an index, and the sprite path is derived from it. Rows can be appended,
 * but inserting, removing or reordering one would shift the codes and sprites of the rows after
 * it.
 */
#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include "game/data/DataTables.h"

namespace game {

std::vector<WeaponDT> MakeWeaponTable() {
    std::vector<WeaponDT> table;
    table.reserve(34);
    auto add = [&table](std::string name, float perDamage, int32_t attackSpeedStep,
                        int32_t attackRangeStep, int32_t typeIndex) {
        // The path is composed before the row goes in, so size() is the new row's own index: the
        // first call gets Weapon0 and the 34th Weapon33.
        table.emplace_back("Sprite/Equip/Weapon" + std::to_string(table.size()), std::move(name),
                           perDamage, attackSpeedStep, attackRangeStep, typeIndex);
    };

    add("초록가시", 1.1f, 3, 1, 1);
    add("왕실단검", 1.1f, 3, 1, 1);
    add("그라디우스", 1.0f, 3, 1, 1);
    add("지옥불", 1.1f, 3, 1, 1);
    add("무쌍단검", 1.0f, 3, 1, 1);
    add("백침", 1.0f, 3, 1, 1);
    add("암흑단검", 1.1f, 3, 1, 1);
    add("초록광선검", 1.3f, 2, 2, 2);
    add("왕실명검", 1.3f, 2, 2, 2);
    add("파괴도", 1.43f, 2, 2, 2);
    add("지옥사자검", 1.43f, 2, 2, 2);
    add("심해도", 1.43f, 2, 2, 2);
    add("약탈검", 1.3f, 2, 2, 2);
    add("용맹의 뿔", 1.3f, 2, 2, 2);
    add("마검", 1.43f, 2, 2, 2);
    add("왕실수호창", 1.65f, 1, 3, 3);
    add("해류창", 1.65f, 1, 3, 3);
    add("황금삼지창", 1.65f, 1, 3, 3);
    add("천사 지팡이", 1.65f, 1, 3, 3);
    add("결투사의 징표", 1.5f, 1, 3, 3);
    add("마법주술봉", 1.5f, 1, 3, 3);
    add("순백의 양날", 1.5f, 1, 3, 3);
    add("죽음의 창", 1.5f, 1, 3, 3);
    add("풀잎망치", 2.4f, 1, 1, 4);
    add("왕실문지기", 2.64f, 1, 1, 4);
    add("파괴망치", 2.64f, 1, 1, 4);
    add("사탄의 망치", 2.64f, 1, 1, 4);
    add("용왕망치", 2.64f, 1, 1, 4);
    add("싸움꾼 철퇴", 2.4f, 1, 1, 4);
    add("진실의 망치", 2.4f, 1, 1, 4);
    // Rows 30 to 33 run through kinds 1 to 4 once more, so a row's kind has to be read from
    // typeIndex and not from its position.
    add("빙검", 1.2f, 3, 1, 1);
    add("황제검", 1.56f, 2, 2, 2);
    add("파도", 1.8f, 1, 3, 3);
    add("사신의 날개", 2.88f, 1, 1, 4);
    return table;
}

}  // namespace game
