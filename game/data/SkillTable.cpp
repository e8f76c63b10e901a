/*
 * Builds the skills, pairing a text with the numbers its markers stand for. The helper numbers the
 * sprites by row and passes the figures on in the column order given above the rows. A figure is
 * left at 0 when its marker is missing from the text, so a new marker needs a value in its column
 * and the reverse. Each damage scale is a tenth of its base damage.
 */
#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include "game/data/DataTables.h"

namespace game {

std::vector<SkillDT> MakeSkillTable() {
    std::vector<SkillDT> table;
    table.reserve(14);
    auto add = [&table](int32_t categoryIndex, std::string name, std::string explain, float value,
                        float addValue, float cooltime, float range, int32_t count, float chance,
                        float damage1, float damageScale1, float damage2, float damageScale2) {
        table.emplace_back("Sprite/Skill/Skill" + std::to_string(table.size()), categoryIndex,
                           std::move(name), std::move(explain), value, addValue, cooltime, range,
                           count, chance, damage1, damageScale1, damage2, damageScale2);
    };

    // clang-format off
    //  cat. name
    //  explain
    //  value, addValue, cooltime, range, count, chance, damage1, damageScale1, damage2, damageScale2
    add(2, "마찰전기",
        "마찰을 발생시켜 생긴 (n)개의 전기에너지가 (r)범위 내의 대상에게 지속적인 (d1)피해를 입힌다",
        0.0f, 0.0f, 0.0f, 2.0f, 1, 0.0f, 3.0f, 0.3f, 0.0f, 0.0f);
    // Shows how text and columns meet: (s) is the cooltime 4, (r) the range 3, (n) the count 1 and
    // (d1) the damage 8.
    add(2, "낙뢰",
        "(s)초마다 (r)범위 내에 (n)개의 강력한 번개가 떨어져 (d1)피해를 입힌다",
        0.0f, 0.0f, 4.0f, 3.0f, 1, 0.0f, 8.0f, 0.8f, 0.0f, 0.0f);
    // Chances are fractions, so 0.15 stands for 15%. There is no (s) in the text and the cooltime
    // is 0: the attack sets it off.
    add(1, "발도",
        "공격 시 (c)확률로 주변을 빠르게 휘둘러 (d1)피해를 입힌다",
        0.0f, 0.0f, 0.0f, 0.0f, 0, 0.15f, 4.5f, 0.45f, 0.0f, 0.0f);
    add(3, "불회오리",
        "공격 시 (c)확률로 바라보는 방향으로 (d1)피해의 회오리를 (n)개 날린다",
        0.0f, 0.0f, 0.0f, 0.0f, 1, 0.1f, 6.0f, 0.6f, 0.0f, 0.0f);
    add(1, "연타",
        "(d1)피해로 (r)범위 내의 가까운 대상을 공격하며 동일한 대상을 공격할수록 피해가 중첩된다",
        0.0f, 0.0f, 0.0f, 1.5f, 0, 0.0f, 3.5f, 0.35f, 0.0f, 0.0f);
    add(3, "화염구",
        "(n)개의 화염구가 주변을 돌면서 (d1)피해를 입힌다",
        0.0f, 0.0f, 0.0f, 0.0f, 2, 0.0f, 4.5f, 0.45f, 0.0f, 0.0f);
    add(4, "냉각파동",
        "(s)초마다 차갑고 큰 파동을 발생시켜 (r)범위에 (d1)피해를 입힌다",
        0.0f, 0.0f, 8.0f, 6.5f, 0, 0.0f, 1.5f, 0.15f, 0.0f, 0.0f);
    add(4, "눈꽃비",
        "(s)초마다 얼음들이 떨어져 (d1)피해를 입히고 (c)확률로 계속해서 떨어진다",
        0.0f, 0.0f, 8.0f, 0.0f, 0, 0.4f, 4.0f, 0.4f, 0.0f, 0.0f);
    add(4, "얼음가시",
        "(s)초마다 바라보는 방향으로 (d1)피해의 가시가 (n)개 올라온다",
        0.0f, 0.0f, 1.0f, 0.0f, 5, 0.0f, 2.0f, 0.2f, 0.0f, 0.0f);
    // Here value is already a percentage, 30 for 30%, unlike the chance column. The skill deals no
    // damage, hence category 0.
    add(0, "신속장화",
        "이동속도가 (v)% 증가하고 (s)초마다 모든 상태이상을 제거한다 ",
        30.0f, 0.2f, 7.0f, 0.0f, 0, 0.0f, 0.0f, 0.0f, 0.0f, 0.0f);
    // The one row that uses the second damage pair: 2.0 for the steady hits and 5.0 for the quake
    // that has a 15% chance.
    add(5, "여진",
        "주변에 지속적인 (d1)피해를 입히고 (c)확률로 (d2)피해의 강진이 발동된다",
        0.0f, 0.0f, 0.0f, 0.0f, 0, 0.15f, 2.0f, 0.2f, 5.0f, 0.5f);
    add(2, "전압",
        "기본공격의 크리티컬 시 가장 가까운 대상의 전류를 빨아드려 폭발하는 (d1)피해의 전압을 (n)개 생성한다",
        0.0f, 0.0f, 0.0f, 0.0f, 1, 0.0f, 3.5f, 0.35f, 0.0f, 0.0f);
    // The same value column means seconds here, 3 of them, so its unit depends on the skill's
    // text.
    add(0, "가호",
        "피해를 입으면 (v)초 동안 무적상태가 된다",
        3.0f, 0.05f, 0.0f, 0.0f, 0, 0.0f, 0.0f, 0.0f, 0.0f, 0.0f);
    add(5, "덩쿨",
        "(s)초마다 (r)범위 내의 가까운 대상을 덩쿨로 묶어 (d1)피해를 입히고 (c)확률로 회복아이템을 생성한다",
        0.0f, 0.0f, 5.0f, 3.0f, 0, 0.05f, 5.0f, 0.5f, 0.0f, 0.0f);
    // clang-format on
    return table;
}

}  // namespace game
