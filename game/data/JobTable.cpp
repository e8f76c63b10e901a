/*
 * Builds the three jobs, each written out in full because their texts share no pattern. Image
 * numbers start at 1 while rows start at 0, so row 0 shows Job1.
 */
#include <vector>

#include "game/data/DataTables.h"

namespace game {

std::vector<JobDT> MakeJobTable() {
    std::vector<JobDT> table;
    table.reserve(3);
    // Percent labels correspond to fractions: +3% is 0.03 and +15% is 0.15.
    table.emplace_back("Sprite/Job/Job1", "급소형", "급소에 특화되었습니다", "급소확률\n+3%",
                       "급소피해\n+15%", "Sprite/Job/Job1Skill", "critical", "criticalDamage",
                       0.03f, 0.15f,
                       "급소 공격 시 30%확률로 대상에게 더 큰 치명상(300%)을 입힙니다",
                       "스킬공격도 대상의 급소를 노립니다",
                       "급소 공격 시 가장 가까운 대상에게 불의 표식(500%)이 발동됩니다",
                       "불의 표식 15회마다 큰 치명상을 입히는 불의 장막(1000%)이 발동됩니다");
    // These labels have no percent sign, and the bonuses are the same plain numbers, 1.0 and 0.5.
    table.emplace_back("Sprite/Job/Job2", "속도형", "공격속도에 특화되었습니다", "공격속도\n+1",
                       "이동속도\n+0.5", "Sprite/Job/Job2Skill", "attackSpeed", "moveSpeed", 1.0f,
                       0.5f, "공격 시 공격속도가 점차 증가합니다 (최대 1.5배)",
                       "15회 공격 시 주변으로 돌풍(800%)을 일으킵니다",
                       "돌풍 시 근처에 작은 돌풍(1200%)이 생겨납니다",
                       "기본공격 시 피해량의 50%로 한 번 더 공격한다");
    // The second bonus is negative, matching the -3% label: it shortens the cooldown.
    table.emplace_back("Sprite/Job/Job3", "범위형", "공격범위에 특화되었습니다", "스킬범위\n+10%",
                       "스킬쿨타임\n-3%", "Sprite/Job/Job3Skill", "skillRange", "cooltime", 0.1f,
                       -0.03f, "스킬범위가 30% 증가합니다",
                       "스킬 사용 시 30%확률로 스킬의 쿨타임을 초기화합니다",
                       "쿨타임 스킬 발동 시 스킬카운터 만큼의 물보라(3000%)가 발동됩니다",
                       "이동속도가 3, 당김이 4 증가합니다");
    return table;
}

}  // namespace game
