// Fusion: a +99 legend-or-better target and a sacrifice roll new options, which the player
// accepts (the target becomes fused at +1) or declines; the sacrifice is gone either way.
// Extraction: a relic-or-better item with three or more equal options becomes one jewel.
#include <algorithm>
#include <map>
#include <string>

#include "engine/scene/Node.h"
#include "engine/tween/Tweener.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/core/GameManager.h"
#include "game/core/records/Necklace.h"
#include "game/core/records/Weapon.h"
#include "game/data/DataTableManager.h"
#include "game/menus/ItemSlot.h"
#include "game/menus/Reinforce.h"
#include "game/ui/Message.h"
#include "game/ui/TopMenu.h"
#include "game/ui/UiLinks.h"

namespace game {

namespace {

constexpr int32_t kLegend = 5;
constexpr int32_t kRelic = 4;
constexpr float kColumnX = 160;
constexpr float kColumnY = 200;
constexpr float kGather = 2.5f;
constexpr float kFade = 1.3f;
constexpr float kUnionOverlay = 0.31f;
constexpr engine::Color kCyan{0, 1, 1, 1};

GameManager& Gm() {
    return *GameManager::instance;
}

// The option columns are centred at x from the box's middle, at their row's height.
void PlaceColumn(engine::Node& column, float x) {
    auto* rect = column.GetComponent<engine::ui::RectTransform>();
    rect->SetAnchored({0.5f, 0}, rect->size(), {x, kColumnY});
}

// The tween calls PlaceColumn with each step's x, so the height stays at kColumnY. The callback
// holds the column by reference, so the node must live as long as the tween does.
void MoveColumnTo(engine::Node& column, float from, float to, float duration) {
    engine::Tweener::Of(column).Value<float>(from, to, duration,
                                             [&column](const float& x) { PlaceColumn(column, x); });
}

}  // namespace

// --- Fusion.

void Reinforce::Btn_UnionBox() {
    if (IsBusy() || !IsValid(curIndex) || !hasTarget) return;
    const Item target = ItemAt(curIndex);
    const bool fused = target.union_ > 0;
    const bool strong = target.grade >= kLegend && target.reinforce >= kMaxReinforce;
    // The order of the two tests decides which message a fused item gets. Accepting a fusion sets
    // the item back to +1, so a fused weapon hears that it is already fused, while a fused
    // necklace at +1 fails the strength test first and hears the requirement.
    if (curItem == EnumItem::WEAPON) {
        if (fused) return Message::Notice("이미 융화되었습니다");
        if (!strong) return Message::Notice("+99 전설 이상 무기만 가능합니다");
    } else {
        if (!strong) return Message::Notice("+99 전설의 목걸이만 가능합니다");
        if (fused) return Message::Notice("이미 융화되었습니다");
    }
    UiLinks::PlayEffect(scene(), 0);
    ShowOnly(unionBox);
    // An earlier run may have left the button hidden, the effects on and the text cyan, so the box
    // is put back to its starting state before it is filled.
    unionBtn->SetActive(true);
    union_nexItemSlot->node().SetActive(false);
    isSelectUnion = false;
    unionParticle->SetActive(false);
    unionEffectScreen->SetActive(false);
    unionSuccessBox->SetActive(false);
    SetColumnColor(union_statList1, engine::colors::kWhite);
    SetColumnColor(union_statList2, engine::colors::kWhite);
    union_successTxt->text = "";
    UpdateUnionBox();
}

void Reinforce::SetColumnColor(std::array<engine::ui::Text*, kOptions>& column,
                               engine::Color color) {
    for (engine::ui::Text* text : column) text->color = color;
}

void Reinforce::UpdateUnionBox() {
    UpdateUnionItemSlot();
    UpdateUnionStat();
    UpdateUnionItemSlotListBox();
}

void Reinforce::UpdateUnionItemSlot() {
    if (!IsValid(curIndex)) return;
    FillSlot(*union_curItemSlot, curIndex, false);
    const bool chosen = isSelectUnion && IsValid(unionIndex);
    union_nexItemSlot->node().SetActive(chosen);
    if (chosen) FillSlot(*union_nexItemSlot, unionIndex, false);
}

void Reinforce::UpdateUnionStat() {
    if (!IsValid(curIndex)) return;
    // Btn_TryUnion_ hides the second column and slides both to the middle; this refresh shows it
    // again and puts them back at -160 and 160.
    union_statBox2->SetActive(true);
    PlaceColumn(*union_statBox1, -kColumnX);
    PlaceColumn(*union_statBox2, kColumnX);
    auto fill = [this](std::array<engine::ui::Text*, kOptions>& column, const Item* item) {
        for (size_t i = 0; i < kOptions; ++i) {
            const bool has = item && i < item->stat.size();
            column[i]->node().SetActive(!item || has);
            column[i]->text = has ? OptionLine(item->stat[i], item->grade, item->level) : "";
        }
    };
    const Item target = ItemAt(curIndex);
    fill(union_statList1, &target);
    const bool chosen = isSelectUnion && IsValid(unionIndex);
    if (chosen) {
        const Item sacrifice = ItemAt(unionIndex);
        fill(union_statList2, &sacrifice);
    } else {
        fill(union_statList2, nullptr);
    }
    // The chance in percent is the sacrifice's reinforcement plus one, so +40 shows 41% and +99
    // shows 100%. Btn_TryUnion_ rolls with the same formula, so the two must be changed together.
    // With nothing chosen the text shows 1%.
    const int32_t chance = chosen ? ItemAt(unionIndex).reinforce + 1 : 1;
    union_successTxt->text =
        "<size=28>성공확률</size>\n<size=36>" + std::to_string(chance) + "%</size>";
}

void Reinforce::UpdateUnionItemSlotListBox() {
    const size_t size = List().size();
    for (size_t i = 0; i < unionItemSlotList.size(); ++i) {
        ItemSlot& slot = *unionItemSlotList[i];
        bool candidate = false;
        if (i < size && static_cast<int32_t>(i) != curIndex) {
            const Item item = ItemAt(static_cast<int32_t>(i));
            // Sacrifices are of grade 5 or 6 and not worn; the target's own position was already
            // left out above.
            candidate = item.grade >= kLegend && item.grade <= 6 && !item.isWear;
        }
        slot.node().SetActive(candidate);
        if (candidate) {
            FillSlot(slot, static_cast<int32_t>(i), true);
            slot.selectImg->SetActive(isSelectUnion && static_cast<int32_t>(i) == unionIndex);
        }
    }
}

void Reinforce::Btn_TryUnion() {
    // unionBtn doubles as a guard. It is hidden while the animation runs and, after a success,
    // stays hidden until CloseUnionResult, so a waiting result cannot be overwritten by another
    // try.
    if (!unionBox->activeInHierarchy() || !unionBtn->activeSelf() || IsBusy()) return;
    if (!Gm().CheckInternet()) return;
    HoldOverlay(kUnionOverlay);
    tryUnion_ = StartRoutine(Btn_TryUnion_());
}

engine::Routine Reinforce::Btn_TryUnion_() {
    GameManager& gm = Gm();
    auto endOverlay = [this] { ReleaseOverlay(); };
    // The choice is tested only here, after Btn_TryUnion has taken the overlay, so this early way
    // out has to release it.
    if (!isSelectUnion || !IsValid(unionIndex) || !IsValid(curIndex)) {
        Message::Notice("재물을 선택해주세요");
        endOverlay();
        co_return;
    }
    UiLinks::PlayEffect(scene(), 71);
    unionBtn->SetActive(false);
    // Switching off and on again makes the node activate anew even when the previous try left it
    // active.
    unionParticle->SetActive(false);
    unionParticle->SetActive(true);
    // The gathering takes 2.5 s, but the routine does not wait for its end: the effect screen
    // comes up after 0.5 + 1.5 = 2.0 s and the columns finish moving behind it. The colour fade
    // starts at 0.5 s and lasts 1.3 s, so it is over at 1.8 s, before the screen appears.
    MoveColumnTo(*union_statBox1, -kColumnX, 0, kGather);
    MoveColumnTo(*union_statBox2, kColumnX, 0, kGather);
    co_await engine::Wait(0.5f);
    for (auto* column : {&union_statList1, &union_statList2})
        for (engine::ui::Text* text : *column)
            engine::Tweener::Of(text->node()).ColorTo(text->color, kCyan, kFade);
    co_await engine::Wait(1.5f);
    if (!gm.CheckInternet()) co_return;
    for (engine::Node* column : {union_statBox1, union_statBox2})
        engine::Tweener::Of(*column).PunchScale({1.2f, 1.2f, 0}, 0.2f, 10, 1);
    unionEffectScreen->SetActive(true);
    union_statBox2->SetActive(false);
    co_await engine::Wait(1.0f);
    if (!gm.CheckInternet()) co_return;
    unionEffectScreen->SetActive(false);
    // Cleared before the roll, so a failed try leaves no options from an earlier one.
    unionStat.fill("");
    // The record may have changed under the animation: both positions are checked again.
    if (!IsValid(curIndex) || !IsValid(unionIndex) || unionIndex == curIndex) {
        isSelectUnion = false;
        endOverlay();
        co_return;
    }
    // Both items are read before the erase below, since afterwards unionIndex no longer points at
    // the sacrifice.
    const Item target = ItemAt(curIndex);
    const Item sacrifice = ItemAt(unionIndex);
    // A +40 sacrifice gives 0.40 + 0.01 = 0.41, the 41% shown by UpdateUnionStat.
    const bool success = gm.GetChance(static_cast<float>(sacrifice.reinforce) * 0.01f + 0.01f);
    if (success) {
        for (size_t i = 0; i < kOptions; ++i) {
            // Each position is an even draw between the two items' options at that same position.
            // If the drawn item has none there, the result is empty, which Btn_UnionSuccess takes
            // as leaving the target's option alone.
            const bool fromTarget = gm.GetChance(0.5f);
            const auto& from = fromTarget ? target.stat : sacrifice.stat;
            unionStat[i] = i < from.size() ? from[i] : "";
            // The lines are worded with the target's grade and level, because that is the item the
            // options would go to.
            union_statList1[i]->text =
                unionStat[i].empty() ? "" : OptionLine(unionStat[i], target.grade, target.level);
        }
    }
    auto& list = List();
    // This happens for success and failure alike, and the shorter list is saved before the outcome
    // is shown, so declining does not bring the sacrifice back.
    list.erase(list.begin() + unionIndex);
    SaveList();
    PushList();
    // Erasing moves later items down by one: with the target at 7 and the sacrifice at 3, the
    // target is now at 6. The two being equal was ruled out above.
    if (unionIndex < curIndex) --curIndex;
    isSelectUnion = false;
    endOverlay();
    // On success the target's record is still unchanged. The rolled options wait in unionStat
    // until Btn_UnionSuccess writes them or Btn_UnionCancel drops them.
    if (success) {
        UiLinks::PlayEffect(scene(), 72);
        union_successTxt->text = "<size=40>성공</size>";
        unionSuccessBox->SetActive(true);
    } else {
        UiLinks::PlayEffect(scene(), 48);
        UpdateUnionBox();
        UpdateItemSlotList();
        // Written after UpdateUnionBox, because UpdateUnionStat puts the chance into this same
        // text and would replace the result.
        union_successTxt->text = "<size=40>실패</size>";
        unionBtn->SetActive(true);
        SetColumnColor(union_statList1, engine::colors::kWhite);
    }
}

void Reinforce::Btn_UnionSuccess() {
    if (!unionSuccessBox->activeInHierarchy() || !IsValid(curIndex)) return;
    if (!Gm().CheckInternet()) return;
    UiLinks::PlayEffect(scene(), 73);
    GameManager& gm = Gm();
    // A reference into the list, so the new code replaces the old one in place. The list must not
    // grow or shrink while it is in use.
    std::string& code = List()[static_cast<size_t>(curIndex)];
    // Options are replaced one for one and the item never gains any. With three options on the
    // target and a roll of A, empty, B, C, the first becomes A, the second stays, the third
    // becomes B and C is dropped.
    auto apply = [this](std::vector<std::string>& stat) {
        for (size_t i = 0; i < stat.size() && i < kOptions; ++i)
            if (!unionStat[i].empty()) stat[i] = unionStat[i];
    };
    if (curItem == EnumItem::NECKLACE) {
        Necklace n = gm.ConvertNecklace(code);
        apply(n.stat);
        n.reinforce = 1;
        n.union_ = 1;
        code = gm.ConvertNecklace(n);
    } else {
        Weapon w = gm.ConvertWeapon(code);
        apply(w.stat);
        // The reinforcement starts over at +1, and the mark in union_ makes Btn_UnionBox refuse
        // the item from now on.
        w.reinforce = 1;
        w.union_ = 1;
        code = gm.ConvertWeapon(w);
    }
    SaveList();
    CloseUnionResult();
}

void Reinforce::Btn_UnionCancel() {
    if (!unionSuccessBox->activeInHierarchy()) return;
    UiLinks::PlayEffect(scene(), 0);
    CloseUnionResult();
}

// Common end of accepting and declining. The refresh also undoes what the animation did to the
// columns, and the button comes back so that another sacrifice can be tried.
void Reinforce::CloseUnionResult() {
    unionStat.fill("");
    UpdateUnionBox();
    UpdateItemSlotList();
    UpdateCurItemInfoBox();
    unionSuccessBox->SetActive(false);
    unionBtn->SetActive(true);
    SetColumnColor(union_statList1, engine::colors::kWhite);
    SetColumnColor(union_statList2, engine::colors::kWhite);
}

// --- Extraction.

void Reinforce::Btn_ExtractBox() {
    if (IsBusy() || !IsValid(curIndex) || !hasTarget) return;
    // The name also serves as the sign that an option to extract was found. It is emptied before
    // the tests, so a refused item does not leave the previous item's option behind for
    // Btn_TryExtract.
    extract_curStatName.clear();
    extract_curStatCount = 0;
    const Item target = ItemAt(curIndex);
    if (target.grade < kRelic) return Message::Notice("유적 이상의 장비만 가능합니다");
    if (target.isWear) return Message::Notice("착용한 장비는 추출할 수 없습니다");
    if (target.isLock) return Message::Notice("잠금된 장비는 추출할 수 없습니다");
    std::map<std::string, int32_t> counts;
    for (const std::string& key : target.stat) ++counts[key];
    // The map runs in key order, so if more than one option reaches three, the last key in that
    // order is the one kept, not the most frequent.
    for (const auto& [key, count] : counts) {
        if (count >= 3) {
            extract_curStatName = key;
            extract_curStatCount = count;
        }
    }
    if (extract_curStatName.empty()) return Message::Notice("동일한 3옵 이상의 장비만 가능합니다");
    UiLinks::PlayEffect(scene(), 0);
    ShowOnly(extractBox);
    UpdateExtractBox();
}

void Reinforce::UpdateExtractBox() {
    if (!IsValid(curIndex)) return;
    GameManager& gm = Gm();
    FillSlot(*extract_curItemSlot, curIndex, false);
    const Item target = ItemAt(curIndex);
    for (size_t i = 0; i < kOptions; ++i)
        extract_statList[i]->text =
            i < target.stat.size() ? OptionLine(target.stat[i], target.grade, target.level) : "";
    extract_jewelIndex = gm.GetJewelIndex(extract_curStatName);
    // Three equal options give level 1, four give level 2, five give level 3, and more stay at 3.
    // Btn_TryExtract pays out the index and level stored here, so this method has to run before
    // it.
    extract_jewelLevel = std::clamp(extract_curStatCount - 2, 1, 3);
    const auto& jewels = DataTableManager::instance->jewelDT;
    // A negative index turns into a very large number in this cast, so the one size test below
    // covers both ends. When it fails, the picture and stat text keep what they had.
    const auto row = static_cast<size_t>(extract_jewelIndex);
    extract_jewelLevelTxt->text = std::to_string(extract_jewelLevel) + "단계 보석";
    if (row < jewels.size()) {
        extract_jewelImg->SetSprite(jewels[row].imgPath);
        const float value = jewels[row].statValue * static_cast<float>(extract_jewelLevel);
        extract_jewelStatTxt->text = gm.GetStatValueStr(extract_curStatName, value) + " " +
                                     gm.GetStatName(extract_curStatName);
    }
}

void Reinforce::Btn_TryExtract() {
    if (!extractBox->activeInHierarchy() || IsBusy() || !IsValid(curIndex) ||
        extract_curStatName.empty())
        return;
    GameManager& gm = Gm();
    const Item target = ItemAt(curIndex);
    if (target.isWear || target.isLock) return;  // changed since the box was opened
    UiLinks::PlayEffect(scene(), 81);
    auto& list = List();
    // The item is removed and the list saved first; the jewel is added and saved after that.
    list.erase(list.begin() + curIndex);
    SaveList();
    gm.AddJewel(extract_jewelIndex, extract_jewelLevel, 1);
    gm.SaveJewelCount();
    if (TopMenu::instance)
        TopMenu::instance->AddGettingMessage(
            std::to_string(extract_jewelLevel) + "단계 보석을 획득하였습니다", true);
    extractBox->SetActive(false);
    itemBox->SetActive(false);
    // curIndex now names the item that moved up, or nothing. Clearing hasTarget makes the box
    // buttons refuse until a target is set again.
    hasTarget = false;
    extract_curStatName.clear();
    UpdateItemSlotList();
}

}  // namespace game
