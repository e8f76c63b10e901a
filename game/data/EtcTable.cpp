/*
 * Builds the material kinds. The helper makes both the material's key and its sprite path from the
 * next free row, so the order of the calls decides which key a material gets, from Etc0 to Etc21.
 */
#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include "game/data/DataTables.h"

namespace game {

std::vector<EtcDT> MakeEtcTable() {
    std::vector<EtcDT> table;
    table.reserve(22);
    auto add = [&table](std::string name, std::string explain, int32_t grade) {
        std::string engName = "Etc" + std::to_string(table.size());
        // engName is copied, not moved: the path argument reads it too, and the order in which
        // arguments are evaluated is not fixed.
        table.emplace_back("Sprite/Etc/" + engName, engName, std::move(name), std::move(explain),
                           grade);
    };

    add("횃불", "어두운 곳으로 들어가기 위해 필요한 횃불", 1);
    add("붉은 강화석", "장비를 강화하는데 필요한 재료", 4);
    add("강화촉진가루", "강화 확률을 증가시킨다", 4);
    add("보호부적", "강화 하락을 방지한다", 4);
    add("거울", "장비의 강화 수치를 이전한다", 4);
    add("사진첩", "전시된 보물의 레벨을 올린다", 4);
    add("오토티켓", "자동화 레일을 20분동안 가동시키는 티켓", 1);
    add("스킬 강화서", "스킬을 강화하는데 필요한 재료", 1);
    add("보물함", "흔하지 않은 보물이 들어있는 상자", 4);
    add("지하티켓", "지하로 입장할 수 있는 티켓", 1);
    add("돌망치", "무기의 완성도를 60%확률로 1% 증가시키는 망치 (최대 100%)", 1);
    add("쇠망치", "무기의 완성도를 40%확률로 1% 증가시키는 망치 (최대 130%)", 1);
    add("은망치", "무기의 완성도를 20%확률로 1% 증가시키는 망치 (최대 140%)", 1);
    add("문서조작", "모든 도감의 카운팅을 100 증가시키는 조작된 문서", 1);
    add("꽃사탕", "착용한 무기의 모든 스텟을 랜덤으로 재분배합니다", 4);
    add("요괴사탕", "착용한 무기의 마지막 스텟을 랜덤으로 재분배합니다", 4);
    add("와플", "달콤한 와플", 1);
    // The fourth hammer is Etc17, apart from Etc10 to Etc12, so the hammers are no unbroken range
    // of rows.
    add("금망치", "무기의 완성도를 10%확률로 1% 증가시키는 망치 (최대 150%)", 4);
    add("조작된 돌조각", "무장스텟 변경에 필요한 재료", 1);
    add("은도끼", "목걸이의 완성도를 50%확률로 1% 증가시키는 도끼 (최대 100%)", 1);
    add("금도끼", "목걸이의 완성도를 30%확률로 1% 증가시키는 도끼 (최대 120%)", 4);
    add("보석함", "보석이 들어있는 상자", 4);
    return table;
}

}  // namespace game
