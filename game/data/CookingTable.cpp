/*
 * Builds the cooking menu as a list whose order is part of the data. A small helper appends one
 * dish at a time and derives its sprite path from the row it is about to fill, so path and
 * position cannot drift apart. Inserting or moving a dish would change both the pictures and the
 * meaning of stored row numbers; new dishes belong at the end.
 */
#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include "game/data/DataTables.h"

namespace game {

std::vector<CookingDT> MakeCookingTable() {
    std::vector<CookingDT> table;
    table.reserve(40);
    auto add = [&table](std::string name, std::string explain, bool isCoin, int64_t price,
                        bool isUnlimited) {
        // The size is read before the row is appended, so it equals the new row's index: the first
        // dish gets Cooking0, the fortieth Cooking39.
        table.emplace_back("Sprite/Cooking/Cooking" + std::to_string(table.size()), std::move(name),
                           std::move(explain), isCoin, price, isUnlimited);
    };

    add("쿠키", "이동속도가 2.5 증가한다", false, 0, false);
    add("도너츠", "스킬 슬롯이 1 증가한다", false, 120000, false);
    add("크래커", "시야가 1.5 증가한다", false, 0, false);
    add("야채샌드위치", "스킬비콘 이용이 가능해진다", false, 50000, false);
    add("햄버거", "당김이 0.3 증가한다", false, 1300000, false);
    add("인삼", "사망 패널티가 50% 감소한다", true, 50, false);
    add("산딸기", "박스 파괴 시 골드가 하나 더 떨어진다", false, 15000000, false);
    add("자몽", "다음 층 포탈의 방향이 표시된다", true, 200, false);
    add("바나나", "보물상자의 방향이 표시된다", false, 100000000, false);
    add("메론맛푸딩", "지하굴 입장 시 필요 횃불 개수가 1 감소한다", false, 60000000, false);
    add("초코브라우니", "스킬 슬롯이 1 증가한다", false, 3200000, false);
    add("토스트", "층 이동 시 코인이 떨어진다", false, 5000000, false);
    add("치즈토스트", "스킬카운터가 1 증가한다", false, 8000000, false);
    // One of three dishes with isUnlimited set (rows 13, 17 and 23); their texts promise a
    // temporary effect or one for the secret room.
    add("햄베이컨토스트", "하루 동안 아지트에서 이동속도가 2 증가한다", false, 500000, true);
    add("소고기", "판매하는 스킬 목록이 2 증가한다", false, 100000, false);
    add("소고기샌드위치", "판매하는 스킬 목록이 2 증가한다", false, 10000000, false);
    add("송이버섯", "판매하는 스킬 목록이 3 증가한다", true, 50, false);
    add("칼슘우유", "1회 동안 체력이 1 증가한다", false, 2000000, true);
    add("얼음조각", "스텟강화 비용이 5% 감소한다", false, 60000000, false);
    add("아이스크림", "스텟강화 비용이 15% 감소한다", false, 1800000000, false);
    add("찹쌀", "모든 박스의 체력이 10% 감소한다", false, 1200000000, false);
    add("황금달걀", "모든 박스의 체력이 10% 감소한다", true, 200, false);
    add("컵케이크", "아래 길목을 막고 있는 화분을 제거한다", false, 30000000, false);
    add("참다랑어", "밀실에서의 시간을 50% 늘려준다", false, 7000000, true);
    add("수제장인쿠키", "급소 발동 시 10,000골드가 떨어진다", false, 220000000, false);
    // From here prices can exceed the int32_t limit of 2,147,483,647, so they must stay int64_t
    // wherever they are passed on.
    add("비프1인세트", "밀실의 박스 체력이 10% 감소한다", false, 7500000000, false);
    add("등갈비", "슬로우 저항이 50% 증가한다", false, 20000000000, false);
    add("양갈비", "당김이 3 증가하고 더 빠르게 획득한다", true, 200, false);
    add("골든파인애플", "시야가 2 증가한다", false, 120000000000, false);
    add("용과", "비밀터널에서 빛이 올라온다 (바나나 요리에 방향표시)", true, 200, false);
    add("잘익은수박", "당김이 2 증가한다", false, 250000000000, false);
    // Builds on row 24, raising its 10,000 gold to 100,000.
    add("포도", "수제장인쿠키의 골드량이 100,000으로 증가한다", false, 22200000000, false);
    add("청포도", "수련에서 방치로 인한 오토티켓 소모 시 횃불을 10개 획득한다", false, 80000000000,
        false);
    add("체리", "필드에서 폭탄박스가 사라진다", true, 200, false);
    add("키위", "회피 시 30% 확률로 체력을 1 회복한다", false, 1000000000000, false);
    add("산수유", "비밀터널에서 1% 확률로 와플박스가 스폰된다", false, 1800000000000, false);
    // Shares its name with row 34 but has another effect and price, so a dish must be identified
    // by row, not by name.
    add("키위", "가방 공간이 한 줄 증가한다", false, 5000000000000, false);
    add("오렌지", "최대 무력이 1,500만까지 가능해진다", true, 150, false);
    add("레몬", "최대 무력이 2,000만까지 가능해진다 (오렌지 필요)", true, 200, false);
    add("멜론", "가방 공간이 한 줄 증가한다", true, 250, false);
    return table;
}

}  // namespace game
