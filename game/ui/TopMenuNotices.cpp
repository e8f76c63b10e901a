// The pickup notices of the top menu.
#include <array>

#include "engine/scene/Node.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/core/GameManager.h"
#include "game/ui/GettingSlot.h"
#include "game/ui/TopMenu.h"

namespace game {

namespace {

// Shows short notices by reusing a fixed pool of lines. Both Add methods get a free line from
// TakeGettingSlot, set its fields and call Play last, once text and colours are ready. When every
// line is busy, the new notice is dropped.
constexpr engine::Color kYellow{1, 1, 0, 1};

const char* KindName(EnumItem item) {
    switch (item) {
        case EnumItem::WEAPON:
            return "무기";
        case EnumItem::NECKLACE:
            return "목걸이";
        case EnumItem::ETC:
            return "재료";
        case EnumItem::TREASURE:
            return "보물";
    }
    // Any other kind has no name, so its notice would begin with empty brackets.
    return "";
}

engine::Color GradeColor(int32_t grade, float opa) {
    const std::array<float, 4> c = GameManager::instance->GetGradeColor(grade, opa);
    return {c[0], c[1], c[2], c[3]};
}

}  // namespace

GettingSlot* TopMenu::TakeGettingSlot() {
    for (GettingSlot* slot : gettingSlotList) {
        if (slot->node().activeSelf()) continue;
        // Moves the line from its hidden holder into the visible column, whose layout group then
        // places it.
        slot->node().SetParent(GettingSlotContents, false);
        slot->node().SetActive(true);
        return slot;
    }
    return nullptr;
}

void TopMenu::AddGettingSlot(int32_t grade, EnumItem item, const std::string& name, int32_t count) {
    GettingSlot* slot = TakeGettingSlot();
    if (!slot) return;
    std::string text = std::string("[") + KindName(item) + "] " + name;
    // A count of 3 adds " +3"; a count of 1 adds nothing.
    if (count > 1) text += " +" + std::to_string(count);
    slot->isTreasure = item == EnumItem::TREASURE;
    slot->nameTxt->text = text;
    slot->nameTxt->color = GradeColor(grade, 1);
    slot->etcImg->node().SetActive(item == EnumItem::ETC);
    if (item == EnumItem::ETC) slot->etcImg->color = GradeColor(grade, 0.3f);
    slot->Play(GradeColor(grade, 1));
}

void TopMenu::AddGettingMessage(const std::string& message, bool isYellow) {
    GettingSlot* slot = TakeGettingSlot();
    if (!slot) return;
    // Lines are reused, so the treasure mark and icon left by an earlier pickup must be cleared.
    slot->isTreasure = false;
    slot->nameTxt->text = message;
    slot->nameTxt->color = isYellow ? kYellow : engine::colors::kWhite;
    slot->etcImg->node().SetActive(false);
    slot->Play(GradeColor(1, 1));
}

}  // namespace game
