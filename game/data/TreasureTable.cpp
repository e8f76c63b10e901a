/*
 * Builds the treasures, each with the floor it starts to drop on, the stat it raises, the amount
 * per copy and the most copies that can be owned. The helper gives a row its index and sprite
 * number from its position, so neither can disagree with the place in the list. Several treasures
 * may raise the same stat, so a change to one row also shifts that stat's overall maximum.
 */
#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include "game/data/DataTables.h"

namespace game {

std::vector<TreasureDT> MakeTreasureTable() {
    std::vector<TreasureDT> table;
    table.reserve(79);
    auto add = [&table](std::string korName, int32_t stage, std::string statName, float statValue,
                        int32_t maxCount) {
        // Taken once, before the row exists, so the stored index and the sprite number are the
        // same: the first row gets 0, the last 78.
        const auto index = static_cast<int32_t>(table.size());
        table.emplace_back(index, "Sprite/Treasure/Treasure" + std::to_string(index),
                           std::move(korName), stage, std::move(statName), statValue, maxCount);
    };

    // The largest bonus is statValue x maxCount, here 0.01 x 100 = 1.0.
    add("빛나는 백골", 3, "perSkillDamage", 0.01f, 100);
    add("닌자수리검", 1, "strength", 1.0f, 1000);
    add("금실", 1, "addGold", 0.01f, 100);
    add("마법부메랑", 1, "strength", 1.0f, 1000);
    add("여인의 소라", 3, "perSkillDamage", 0.01f, 100);
    add("살상 주사기", 1, "skillRange", 0.01f, 10);
    add("영주 포크", 1, "strength", 1.0f, 1000);
    add("불발포", 1, "strength", 1.0f, 1000);
    add("황금 낚시바늘", 5, "addGold", 0.01f, 100);
    add("안전튜브", 1, "maxHealth", 1.0f, 1);
    add("철창케이지", 1, "strength", 1.0f, 1000);
    add("수액나뭇가지", 1, "strength", 1.0f, 1000);
    add("분장가발", 1, "strength", 1.0f, 1000);
    add("벌꿀", 1, "skillChance", 0.01f, 10);
    add("진주조개", 1, "strength", 1.0f, 1000);
    add("네잎클로버", 1, "critical", 0.01f, 5);
    add("대왕가재집게", 1, "strength", 1.0f, 1000);
    add("옷걸이", 1, "strength", 1.0f, 1000);
    // Discounts are negative: 30 copies give -0.3, and row 71 can add another -0.1, for -0.4 in
    // all.
    add("VIP카드", 7, "discount", -0.01f, 30);
    add("은방울", 1, "strength", 1.0f, 1000);
    add("탈모방지삼푸", 5, "perSkillDamage", 0.01f, 100);
    add("빨래비누", 1, "strength", 1.0f, 1000);
    add("잠자리채", 1, "strength", 1.0f, 1000);
    add("짐승송곳니", 1, "strength", 1.0f, 1000);
    add("코끼리인형", 1, "strength", 1.0f, 1000);
    add("공룡인형", 1, "strength", 1.0f, 1000);
    add("팬더인형", 1, "strength", 1.0f, 1000);
    add("성게", 1, "strength", 1.0f, 1000);
    add("사자인형", 1, "strength", 1.0f, 1000);
    add("호랑이인형", 1, "strength", 1.0f, 1000);
    add("푸른불가사리", 5, "moveSpeed", 0.1f, 20);
    add("해적깃발", 7, "attackRange", 0.1f, 10);
    add("티타늄곡괭이", 3, "attackSpeed", 0.1f, 10);
    add("불화살", 3, "criticalDamage", 0.01f, 100);
    add("얼음화살", 3, "criticalDamage", 0.01f, 100);
    add("은백조 깃털", 7, "dodge", 0.01f, 15);
    add("불사조 깃털", 7, "maxHealth", 1.0f, 1);
    // Also negative, down to -0.05; with row 63 at -0.1 the treasures can take cooltime to -0.15.
    add("영원의 불씨", 5, "cooltime", -0.01f, 5);
    add("검정 달팽이", 7, "strength", 1.0f, 1000);
    add("푸른 달팽이", 7, "strength", 1.0f, 1000);
    add("붉은 개미", 7, "strength", 1.0f, 1000);
    add("숙성된 꿀", 7, "strength", 1.0f, 1000);
    add("악어가죽", 7, "strength", 1.0f, 1000);
    add("푹신한 솜", 7, "strength", 1.0f, 1000);
    add("녹지 않는 눈사람", 7, "strength", 1.0f, 1000);
    add("캥거루인형", 7, "strength", 1.0f, 1000);
    add("토끼인형", 7, "strength", 1.0f, 1000);
    add("하마인형", 7, "strength", 1.0f, 1000);
    add("갈색곰인형", 7, "strength", 1.0f, 1000);
    add("라쿤인형", 7, "strength", 1.0f, 1000);
    add("강아지인형", 7, "strength", 1.0f, 1000);
    // Stage 1000 begins here, but the rows are not sorted by stage: rows 70 to 73 go back to floor
    // 12.
    add("숨겨진 상자", 1000, "maxHealth", 1.0f, 5);
    add("황금 해골", 1000, "critical", 0.01f, 5);
    add("비법책", 1000, "criticalDamage", 0.2f, 5);
    add("낡은 마법책", 1000, "attackRange", 0.1f, 5);
    add("붉은 진주알", 1000, "attackSpeed", 0.1f, 5);
    add("붉은 불가사리", 1000, "moveSpeed", 0.1f, 5);
    add("돌주먹", 1000, "perPhysicsSkillDamage", 0.1f, 5);
    add("전도체", 1000, "perElectricSkillDamage", 0.1f, 5);
    add("불타는 꽃잎", 1000, "perFlameSkillDamage", 0.1f, 5);
    add("고드름", 1000, "perIceSkillDamage", 0.1f, 5);
    add("뿌리", 1000, "perEarthSkillDamage", 0.1f, 5);
    add("푸른비단", 1000, "magnet", 0.2f, 5);
    add("금빛비단", 1000, "cooltime", -0.02f, 5);
    // A full set of 50 gives 500,000 strength, against 1,000 from a full set of an ordinary
    // strength treasure.
    add("해바라기씨", 1000, "strength", 10000.0f, 50);
    add("흰빨래", 1000, "strength", 10000.0f, 50);
    add("붉은전갈", 1000, "strength", 10000.0f, 50);
    add("푸른전갈", 1000, "strength", 10000.0f, 50);
    add("검은전갈", 1000, "strength", 10000.0f, 50);
    add("장미", 1000, "perSkillDamage", 0.02f, 50);
    add("봄꽃", 12, "magnet", 0.02f, 50);
    add("더미풀", 12, "discount", -0.01f, 10);
    add("이끼풀", 12, "moveSpeed", 0.01f, 50);
    // The step is a tenth of the other critical treasures' and the limit ten times theirs, so the
    // maximum is the same: 50 x 0.001 = 5 x 0.01 = 0.05.
    add("매혹잎", 12, "critical", 0.001f, 50);
    add("황금 팬던트", 1000, "addGold", 0.1f, 20);
    add("황금 씰", 1000, "addGold", 0.1f, 20);
    add("황금 왕관", 1000, "addGold", 0.1f, 20);
    add("황금 옥상", 1000, "addGold", 0.1f, 20);
    // With statValue 0 the product of count and value stays 0, so owning this one shows in its
    // count and not in a stat sum.
    add("빨간 바구니", 1000, "maxInven", 0.0f, 1);
    return table;
}

}  // namespace game
