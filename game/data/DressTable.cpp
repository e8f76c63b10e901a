/*
 * Builds the dress room's costumes, hats and clothes in one list. The helper turns a skin name
 * into a sprite path, so pictures follow the name and not the row, unlike tables that number their
 * sprites by position. The three free rows come first: no hat, the first clothes and the first
 * hat. Hats then fill the rows up to 22, and clothes the rows from 23 to 46.
 */
#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include "game/data/DataTables.h"

namespace game {

std::vector<DressDT> MakeDressTable() {
    std::vector<DressDT> table;
    table.reserve(47);
    auto add = [&table](int32_t categoryIndex, std::string engName, std::string korName,
                        bool isCoin, int64_t price) {
        // The empty hat has no skin of its own.
        std::string sprPath = "Sprite/Dress/" + (engName.empty() ? std::string("None") : engName);
        // sprPath is built before this call because engName is moved away here. Helmet4, for
        // example, sits in row 5 but gets Sprite/Dress/Helmet4.
        table.emplace_back(categoryIndex, std::move(sprPath), std::move(engName),
                           std::move(korName), isCoin, price);
    };

    add(0, "", "없음", false, 0);
    // The clothes slot has no empty choice like row 0; its cheapest entry is this free one.
    add(1, "Cloth0", "옷 1", false, 0);
    add(0, "Helmet0", "모자 1", false, 0);
    add(0, "Helmet1", "모자 2", false, 100000);
    add(0, "Helmet2", "모자 3", false, 320000);
    // The skin numbers skip 3. Up to Helmet2 the label is the skin number plus one; from here both
    // numbers are equal.
    add(0, "Helmet4", "모자 4", false, 860000);
    add(0, "Helmet5", "모자 5", true, 30);
    add(0, "Helmet6", "모자 6", false, 2500000);
    add(0, "Helmet7", "모자 7", false, 2700000);
    add(0, "Helmet8", "모자 8", false, 6500000);
    add(0, "Helmet9", "모자 9", true, 50);
    add(0, "Helmet10", "모자 10", false, 11000000);
    add(0, "Helmet11", "모자 11", false, 15000000);
    add(0, "Helmet12", "모자 12", true, 100);
    add(0, "Helmet13", "모자 13", false, 38000000);
    add(0, "Helmet14", "모자 14", false, 85000000);
    add(0, "Helmet15", "모자 15", false, 150000000);
    add(0, "Helmet16", "모자 16", true, 100);
    add(0, "Helmet17", "모자 17", false, 350000000);
    add(0, "Helmet18", "모자 18", true, 150);
    add(0, "Helmet19", "모자 19", false, 800000000);
    add(0, "Helmet20", "모자 20", true, 200);
    add(0, "Helmet21", "모자 21", false, 1500000000);
    // Clothes labels stay one above the skin number throughout, and from here the row is the skin
    // number plus 22: Cloth1 is row 23, Cloth24 row 46.
    add(1, "Cloth1", "옷 2", false, 30000);
    add(1, "Cloth2", "옷 3", false, 110000);
    add(1, "Cloth3", "옷 4", false, 370000);
    add(1, "Cloth4", "옷 5", false, 740000);
    add(1, "Cloth5", "옷 6", true, 20);
    add(1, "Cloth6", "옷 7", true, 30);
    add(1, "Cloth7", "옷 8", true, 50);
    add(1, "Cloth8", "옷 9", false, 1900000);
    add(1, "Cloth9", "옷 10", false, 4200000);
    add(1, "Cloth10", "옷 11", true, 100);
    add(1, "Cloth11", "옷 12", false, 8900000);
    add(1, "Cloth12", "옷 13", false, 21000000);
    add(1, "Cloth13", "옷 14", false, 23000000);
    add(1, "Cloth14", "옷 15", true, 100);
    add(1, "Cloth15", "옷 16", false, 68000000);
    add(1, "Cloth16", "옷 17", true, 150);
    add(1, "Cloth17", "옷 18", false, 73000000);
    add(1, "Cloth18", "옷 19", false, 180000000);
    add(1, "Cloth19", "옷 20", false, 420000000);
    add(1, "Cloth20", "옷 21", true, 150);
    add(1, "Cloth21", "옷 22", true, 200);
    add(1, "Cloth22", "옷 23", true, 200);
    add(1, "Cloth23", "옷 24", false, 1200000000);
    add(1, "Cloth24", "옷 25", false, 1200000000);
    return table;
}

}  // namespace game
