/*
 * Runs the skill screen: a book of all skills, a store of random offers and the slots of worn
 * skills. The cells are built once in Awake, and the Update methods rewrite them from the player
 * record, so a change to the record shows only after the matching Update call. curSkillIndex names
 * the skill in the info box, and isSelectSkillSlot tells whether a tap on a wear slot places that
 * skill or opens the slot's own. Wearing thus takes two steps, Btn_WearSkill and then
 * Btn_SelectSkillSlot. Owned dishes in the record open further wear slots and store positions.
 */
#include "game/menus/Skill.h"

#include <algorithm>

#include "engine/core/Random.h"
#include "engine/scene/Node.h"
#include "engine/scene/Scene.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/combat/Player.h"
#include "game/combat/SoundManager.h"
#include "game/core/GameManager.h"
#include "game/core/NumberText.h"
#include "game/core/SafeIndex.h"
#include "game/core/records/PlayerDT.h"
#include "game/data/DataTableManager.h"
#include "game/menus/SkillSlot.h"
#include "game/menus/SkillStoreSlot.h"
#include "game/ui/BottomState.h"
#include "game/ui/CanvasManager.h"
#include "game/ui/Message.h"
#include "game/ui/Tutorial.h"

namespace game {

namespace {

// The dish numbers here and in kStoreDishes are positions in the record's cookingList.
constexpr int32_t kDishWearSlot2 = 1;   // 도너츠
constexpr int32_t kDishWearSlot3 = 10;  // 초코브라우니
constexpr int32_t kBaseStoreCount = 3;
struct StoreDish {
    int32_t dish;
    int32_t positions;
};
// With all three dishes the store has 3 + 2 + 2 + 3 = 10 positions, before the cap by
// maxSkillStore.
constexpr StoreDish kStoreDishes[] = {{14, 2}, {15, 2}, {16, 3}};
constexpr engine::Color kTabOn{1, 1, 1, 1};
constexpr engine::Color kTabOff{0.5f, 0.5f, 0.5f, 1};

// The search goes on behind the inserted text, so a marker inside the replacement is not replaced
// again. The marker must not be empty, as an empty one is found everywhere and the loop would not
// end.
void ReplaceAll(std::string& text, const std::string& marker, const std::string& by) {
    for (size_t at = text.find(marker); at != std::string::npos;
         at = text.find(marker, at + by.size()))
        text.replace(at, marker.size(), by);
}

// The closing part can be passed in so that a unit falls inside the colour; the chance in
// ExplainText uses it for its percent sign.
std::string Colored(const char* colour, const std::string& number, const char* close = "</color>") {
    return std::string("<color=") + colour + ">" + number + close;
}

// A float product stored as a whole number is cut toward zero; beyond the range it stays at the
// largest whole number instead of wrapping.
int64_t CutToWhole(float value) {
    // NaN is the one value unequal to itself. It has to be caught here, since clamp would let it
    // through and casting it to an integer is undefined.
    if (!(value == value)) return 0;  // NaN
    // Just under 2^63, about 9.223e18, so the cast stays in range at both ends. Within it 12.9
    // becomes 12 and -12.9 becomes -12.
    constexpr float kLimit = 9.2e18f;
    return static_cast<int64_t>(std::clamp(value, -kLimit, kLimit));
}

const std::vector<SkillDT>& SkillRows() {
    return DataTableManager::instance->skillDT;
}

}  // namespace

bool Skill::IsSkill(int32_t skillIndex) {
    // The sign is tested before the cast, which would turn a negative index into a huge one.
    return skillIndex >= 0 && static_cast<size_t>(skillIndex) < SkillRows().size();
}

int32_t Skill::LevelOf(const PlayerDT& record, int32_t skillIndex) {
    const auto index = static_cast<size_t>(skillIndex);
    // A skill the record's list does not reach counts as level 0, that is, not owned, so the list
    // may be shorter than the skill table.
    if (skillIndex < 0 || index >= record.skillList.size()) return 0;
    // A damaged stored level reads as the nearest level a skill can have.
    return std::clamp(record.skillList[index], 0, kMaxSkillLevel);
}

void Skill::Awake() {
    // When registration fails, nothing is built and the canvas is not pointed at this object.
    if (!RegisterSingleton()) return;
    isSelectSkillSlot = false;
    BuildLayout();
    MakeSlotLists();
    skillInfoBox->SetActive(false);
    node().SetActive(false);
    if (CanvasManager* canvas = CanvasManager::instance) {
        canvas->skill = this;
        // Init is handed over as the toggle's callback and selects the book tab.
        canvas->SetWidgetToggle(EnumWidget::SKILL, node(), [this] { Init(); });
    }
}

void Skill::MakeSlotLists() {
    engine::Node* bookList = skillSlotContents;
    for (size_t i = 0; i < SkillRows().size(); ++i) {
        engine::Node& cell = scene().Instantiate("Prefabs/SkillSlot", bookList);
        cell.name = "skillSlot[" + std::to_string(i) + "]";
        auto* slot = cell.GetComponent<SkillSlot>();
        // A book cell stays tied to its table row for good, so UpdateSkillSlotList only has to
        // refresh the level and the lock.
        slot->skillIndex = static_cast<int32_t>(i);
        slot->skillImg->SetSprite(SkillRows()[i].sprPath);
        slot->nameTxt->text = SkillRows()[i].name;
        skillSlotList.push_back(slot);
    }
    engine::Node* storeList = skillStoreSlotContents;
    // Cells are made for the largest possible store, and UpdateSkillStoreSlotList hides those not
    // yet opened. A store cell keeps its position in slotIndex; which skill it offers is filled in
    // at each refresh.
    for (int32_t p = 0; p < GameManager::instance->maxSkillStore; ++p) {
        engine::Node& cell = scene().Instantiate("Prefabs/SkillStoreSlot", storeList);
        cell.name = "skillStoreSlot[" + std::to_string(p) + "]";
        auto* slot = cell.GetComponent<SkillStoreSlot>();
        slot->slotIndex = p;
        skillStoreSlotList.push_back(slot);
    }
}

void Skill::Init() {
    Btn_EnableSkillInvenBox();
}

void Skill::EnableWidget() {
    if (CanvasManager::instance) CanvasManager::instance->EnableWidget(EnumWidget::SKILL);
}

void Skill::ShowTab(bool isStore) {
    skillInvenBox->SetActive(!isStore);
    skillStoreBox->SetActive(isStore);
    skillInvenBtnImg->color = isStore ? kTabOff : kTabOn;
    skillStoreBtnImg->color = isStore ? kTabOn : kTabOff;
}

void Skill::Btn_EnableSkillInvenBox() {
    SoundManager::instance->PlayEffect(0);
    ShowTab(false);
    UpdateWearSkillBox();
    UpdateSkillSlotList();
}

void Skill::Btn_EnableSkillStoreBox() {
    SoundManager::instance->PlayEffect(0);
    ShowTab(true);
    UpdateResetSkillBox();
    UpdateSkillStoreSlotList();
}

void Skill::UpdateSkillSlotList() {
    const PlayerDT& record = GameManager::instance->record();
    for (SkillSlot* slot : skillSlotList) {
        const int32_t level = LevelOf(record, slot->skillIndex);
        slot->levelTxt->text = "Lv. " + std::to_string(level);
        slot->lockImg->SetActive(level <= 0);
    }
}

int32_t Skill::WearSkill(int32_t index) const {
    const PlayerDT& record = GameManager::instance->record();
    switch (index) {
        case 0:
            return record.wearSkill1;
        case 1:
            return record.wearSkill2;
        case 2:
            return record.wearSkill3;
        default:
            return PlayerDT::kEmptySlot;
    }
}

// Changes the record and saves that one slot. An index outside the three slots changes and saves
// nothing. The screen is left alone, so callers follow up with UpdateWearSkillBox.
void Skill::SetWearSkill(int32_t index, int32_t skillIndex) {
    GameManager& gm = *GameManager::instance;
    PlayerDT& record = gm.record();
    switch (index) {
        case 0:
            record.wearSkill1 = skillIndex;
            gm.SaveWearSkill1();
            break;
        case 1:
            record.wearSkill2 = skillIndex;
            gm.SaveWearSkill2();
            break;
        case 2:
            record.wearSkill3 = skillIndex;
            gm.SaveWearSkill3();
            break;
        default:
            break;
    }
}

// Slot 0 needs no dish, slots 1 and 2 need one each, and any other index counts as closed.
bool Skill::IsWearSlotOpen(int32_t index) const {
    const PlayerDT& record = GameManager::instance->record();
    if (index == 1) return Owns(record.cookingList, static_cast<size_t>(kDishWearSlot2));
    if (index == 2) return Owns(record.cookingList, static_cast<size_t>(kDishWearSlot3));
    return index == 0;
}

int32_t Skill::VisibleStoreCount() const {
    const PlayerDT& record = GameManager::instance->record();
    int32_t count = kBaseStoreCount;
    for (const StoreDish& d : kStoreDishes)
        if (Owns(record.cookingList, static_cast<size_t>(d.dish))) count += d.positions;
    return std::min(count, GameManager::instance->maxSkillStore);
}

void Skill::UpdateWearSkillBox() {
    const PlayerDT& record = GameManager::instance->record();
    skillSlotLockBox2->SetActive(!IsWearSlotOpen(1));
    skillSlotLockBox3->SetActive(!IsWearSlotOpen(2));
    for (int32_t i = 0; i < kWearSlots; ++i) {
        const int32_t worn = WearSkill(i);
        // A slot naming no skill of the table shows as empty.
        if (!IsSkill(worn)) {
            wearSkillImg[i]->node().SetActive(false);
            wearSkillLevel[i]->text = "비어있음";
            wearSkillName[i]->text = "";
            // An empty slot cannot be tapped in normal use; Btn_WearSkill shows the button again
            // while a skill is looking for a slot.
            selectSkillSlotBtn[i]->node().SetActive(false);
        } else {
            wearSkillImg[i]->node().SetActive(true);
            wearSkillImg[i]->SetSprite(SkillRows()[static_cast<size_t>(worn)].sprPath);
            wearSkillLevel[i]->text = "Lv. " + std::to_string(LevelOf(record, worn));
            wearSkillName[i]->text = SkillRows()[static_cast<size_t>(worn)].name;
            selectSkillSlotBtn[i]->node().SetActive(true);
        }
        // Every refresh also puts out the highlights, which is how they disappear once a skill has
        // been placed.
        selectSkillSlotEffect[i]->SetActive(false);
    }
    if (BottomState::instance) BottomState::instance->UpdateSkillBox();
}

// This toggles: callers that run while the box is open, such as Btn_WearSkill, close it with the
// same call that opens it elsewhere. The content is filled only on opening.
void Skill::EnableSkillInfoBox() {
    const bool open = !skillInfoBox->activeSelf();
    skillInfoBox->SetActive(open);
    if (open) UpdateSkillInfoBox();
}

std::string Skill::ExplainText(const SkillDT& row, int32_t level) const {
    const Player& p = *GameManager::instance->player;
    const auto L = static_cast<float>(level);
    // The base grows with the level before the player's factors apply. With base 2, scale 0.5 and
    // level 4 the value is 4; damage 100, a skill factor of 1.5 and a category factor of 1 make it
    // 600.
    const auto damage = [&](float base, float scale) {
        float value = base + scale * L;
        value = value * static_cast<float>(p.damage);
        value = value * p.perSkillDamage;
        value = value * p.GetSkillCategoryPerDamage(row.categoryIndex);
        return GroupThousands(CutToWhole(value));
    };
    std::string text = row.explain;
    ReplaceAll(text, "(s)", Colored("#ffa100", Fixed(row.cooltime * p.cooltime, 1)));
    ReplaceAll(text, "(n)", Colored("#00ff00", std::to_string(row.count + p.skillCount)));
    ReplaceAll(text, "(r)", Colored("#ffff00", Fixed(row.range * p.skillRange, 1)));
    ReplaceAll(text, "(d1)", Colored("#ff0000", damage(row.damage1, row.damageScale1)));
    ReplaceAll(text, "(d2)", Colored("#ff0000", damage(row.damage2, row.damageScale2)));
    // Chances are stored as fractions: 0.25 with a player factor of 1.2 gives 30, shown as 30.0%.
    const float chance = row.chance * p.skillChance * 100.0f;
    ReplaceAll(text, "(c)", Colored("#ff00ff", Fixed(chance, 1), "%</color>"));
    ReplaceAll(text, "(v)", Colored("#00b0ff", Fixed(row.value + row.addValue * L, 2)));
    return text;
}

void Skill::UpdateSkillInfoBox() {
    GameManager& gm = *GameManager::instance;
    // An index outside the table falls back to the first skill, so the table needs at least one
    // row.
    if (!IsSkill(curSkillIndex)) curSkillIndex = 0;
    const SkillDT& row = SkillRows()[static_cast<size_t>(curSkillIndex)];
    const int32_t level = LevelOf(gm.record(), curSkillIndex);
    info_skillImg->SetSprite(row.sprPath);
    info_levelTxt->text = "Lv. " + std::to_string(level);
    info_categoryTxt->text = "속성 - " + gm.GetSkillCategoryKorName(row.categoryIndex);
    info_nameTxt->text = row.name;
    info_explainTxt->text = ExplainText(row, level);
    // A skill at level 0 can be looked at but not worn.
    info_wearBtn->interactable = level > 0;
    bool isWorn = false;
    for (int32_t i = 0; i < kWearSlots; ++i) isWorn = isWorn || WearSkill(i) == curSkillIndex;
    info_wearBtnTxt->text = isWorn ? "해제" : "착용";
    info_wearBtnImg->SetSprite(isWorn ? "Sprite/BtnRed" : "Sprite/BtnGreen");
}

void Skill::Btn_CancelSkillInfoBox() {
    // Closing the box also calls off a placement in progress, so the next tap on a slot opens it
    // instead of filling it.
    isSelectSkillSlot = false;
    for (engine::Node* effect : selectSkillSlotEffect) effect->SetActive(false);
    SoundManager::instance->PlayEffect(0);
    skillInfoBox->SetActive(false);
}

void Skill::Btn_WearSkill() {
    SoundManager::instance->PlayEffect(0);
    for (int32_t i = 0; i < kWearSlots; ++i) {
        // A worn skill is taken off at once and the method ends here. Only a skill found in no
        // slot goes on to the choice below, which keeps this path from wearing one twice.
        if (WearSkill(i) != curSkillIndex) continue;
        SoundManager::instance->PlayEffect(3);
        SetWearSkill(i, PlayerDT::kEmptySlot);
        UpdateWearSkillBox();
        EnableSkillInfoBox();
        return;
    }
    // Nothing is stored yet; Btn_SelectSkillSlot finishes the placement.
    isSelectSkillSlot = true;
    for (int32_t i = 0; i < kWearSlots; ++i) {
        if (!IsWearSlotOpen(i)) continue;
        // Empty slots had their button hidden by UpdateWearSkillBox, so it is shown again to let
        // them be picked. Closed slots are skipped.
        selectSkillSlotBtn[i]->node().SetActive(true);
        selectSkillSlotEffect[i]->SetActive(true);
    }
    EnableSkillInfoBox();
}

void Skill::Btn_SelectSkillSlot(int32_t index) {
    if (index < 0 || index >= kWearSlots) return;
    // While a placement is pending the tap fills the slot, replacing whatever it held. A refused
    // slot leaves the placement pending, so another can still be tapped.
    if (isSelectSkillSlot) {
        // The cover of a slot without its dish keeps the skill out.
        if (!IsWearSlotOpen(index) || !IsSkill(curSkillIndex)) return;
        Tutorial::TaskDone(Tutorial::WEAR_SKILL);
        SoundManager::instance->PlayEffect(2);
        SetWearSkill(index, curSkillIndex);
        isSelectSkillSlot = false;
        UpdateWearSkillBox();
        return;
    }
    if (!IsSkill(WearSkill(index))) return;
    SoundManager::instance->PlayEffect(0);
    // Set before the box opens, because UpdateSkillInfoBox reads it.
    curSkillIndex = WearSkill(index);
    EnableSkillInfoBox();
}

void Skill::UpdateResetSkillBox() {
    GameManager& gm = *GameManager::instance;
    resetPriceTxt->text = gm.ToSimpleString(gm.GetResetSkillPrice());
}

void Skill::UpdateSkillStoreSlotList() {
    GameManager& gm = *GameManager::instance;
    const PlayerDT& record = gm.record();
    const auto visible = static_cast<size_t>(VisibleStoreCount());
    for (SkillStoreSlot* slot : skillStoreSlotList) {
        const auto p = static_cast<size_t>(slot->slotIndex);
        // A position needs both to be opened by the dishes and to exist in the stored list, so a
        // short list hides cells instead of being read past its end.
        const bool shown = p < visible && p < record.skillStoreList.size();
        slot->node().SetActive(shown);
        if (!shown) continue;
        const int32_t offer = record.skillStoreList[p];
        // An offer that names no skill keeps its cell on screen, but locked, without a price and
        // with the button off.
        const bool isOffered = IsSkill(offer);
        slot->skillImg->node().SetActive(isOffered);
        slot->nameTxt->node().SetActive(isOffered);
        slot->LockImg->SetActive(!isOffered);
        slot->priceBox->SetActive(isOffered);
        if (!isOffered) {
            slot->etc7Box->SetActive(false);
            slot->purchaseBtn->interactable = false;
            continue;
        }
        const int32_t level = LevelOf(record, offer);
        // The price follows the skill's present level, so the same offer has to be priced anew
        // when that level changes.
        const int64_t price = gm.GetSkillPrice(level);
        slot->skillIndex = offer;
        slot->skillImg->SetSprite("Sprite/Skill/Skill" + std::to_string(offer));
        slot->nameTxt->text = SkillRows()[static_cast<size_t>(offer)].name;
        slot->priceTxt->text = gm.ToSimpleString(price);
        // Judged by the gold held at this refresh; later changes in gold show only after another
        // one.
        slot->purchaseBtn->interactable = record.gold >= price;
        slot->etc7Box->SetActive(level >= kEtc7FromLevel);
    }
}

void Skill::Btn_ResetSkillStore() {
    GameManager& gm = *GameManager::instance;
    // The price is asked for and paid before the reset count goes up, and the label is rewritten
    // after it. A failed payment leaves offers and count as they were.
    if (!gm.SubGold(gm.GetResetSkillPrice())) return Message::Notice("골드가 부족합니다");
    SoundManager::instance->PlayEffect(36);
    ResetSkillStore();
    gm.IncreaseResetSkillNum();
    gm.SaveGold();
    gm.SaveSkillStoreList();
    UpdateResetSkillBox();
    UpdateSkillStoreSlotList();
}

void Skill::ResetSkillStore() {
    // Every position, shown or not, draws on its own: a row may repeat a skill.
    const auto count = static_cast<int32_t>(SkillRows().size());
    // Offers are overwritten in place, so the list keeps its length. Saving and redrawing are left
    // to the caller, as Btn_ResetSkillStore does.
    for (int32_t& offer : GameManager::instance->record().skillStoreList)
        offer = scene().random().Range(0, count);
}

}  // namespace game
