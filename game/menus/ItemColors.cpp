/*
 * Turns grades and table indexes of items into things a screen can draw. The three row getters
 * share one bounds-checked lookup that falls back to a placeholder row, so callers can use the
 * result without a test.
 */
#include "game/menus/ItemColors.h"

#include <string>
#include <vector>

#include "engine/scene/Node.h"
#include "engine/ui/Image.h"
#include "game/core/GameManager.h"
#include "game/data/DataTableManager.h"

namespace game {

namespace {

template <class Row>
const Row& RowOr(const std::vector<Row>& rows, int32_t index, const Row& unknown) {
    // The sign is tested before the cast, which would turn -1 into a huge number.
    if (index >= 0 && static_cast<size_t>(index) < rows.size())
        return rows[static_cast<size_t>(index)];
    return unknown;
}

}  // namespace

engine::Color ItemColors::Grade(int32_t grade, float opacity) {
    auto c = GameManager::instance->GetGradeColor(grade, opacity);
    return {c[0], c[1], c[2], c[3]};
}

const WeaponDT& ItemColors::WeaponRow(int32_t index) {
    // Static because a reference to it is returned and must outlive the call.
    static const WeaponDT unknown("", "", 0, 1, 1, 1);
    return RowOr(DataTableManager::instance->weaponDT, index, unknown);
}

const NecklaceDT& ItemColors::NecklaceRow(int32_t index) {
    static const NecklaceDT unknown("", "", 0);
    return RowOr(DataTableManager::instance->necklaceDT, index, unknown);
}

const EtcDT& ItemColors::EtcRow(int32_t index) {
    static const EtcDT unknown("", "", "", "", 1);
    return RowOr(DataTableManager::instance->etcDT, index, unknown);
}

void ItemColors::ShowPicture(engine::ui::Image& image, const std::string& sprPath) {
    image.SetSprite(sprPath);
    // Hiding the node keeps a picture from an earlier item from showing.
    image.node().SetActive(!sprPath.empty());
}

}  // namespace game
