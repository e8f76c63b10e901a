// The jewel book: the highest level held of each kind, the counts by level and the combining
// of three jewels into one of the next level.
#include <algorithm>
#include <cstdint>
#include <limits>
#include <string>

#include "engine/scene/Node.h"
#include "engine/ui/Image.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/Text.h"
#include "game/combat/Player.h"
#include "game/combat/SoundManager.h"
#include "game/core/GameManager.h"
#include "game/core/records/PlayerDT.h"
#include "game/data/DataTableManager.h"
#include "game/menus/Book.h"
#include "game/menus/JewelCountTxt.h"
#include "game/menus/JewelSlot.h"
#include "game/ui/Loading.h"
#include "game/ui/Message.h"

namespace game {

namespace {
// Used both as the least count a row needs and as the divisor, so a row that passes the check
// makes at least one jewel.
constexpr int32_t kJewelsPerCombine = 3;
constexpr float kCombineRowWait = 0.3f;
}  // namespace

// An index outside the stored list gives all zeros rather than an error, and negative counts read
// as 0. Callers can therefore index any level below maxJewelLevel without checking.
std::vector<int32_t> Book::JewelCounts(int32_t jewelIndex) const {
    GameManager& gm = *GameManager::instance;
    const std::vector<std::string>& codes = gm.record().jewelCount;
    std::vector<int32_t> counts;
    if (jewelIndex >= 0 && static_cast<size_t>(jewelIndex) < codes.size())
        counts = gm.ConvertJewelCode(codes[static_cast<size_t>(jewelIndex)]);
    counts.resize(static_cast<size_t>(gm.maxJewelLevel), 0);
    for (int32_t& count : counts) count = std::max(count, 0);
    return counts;
}

// Scans down from the top level, so gaps below don't matter: counts of 4, 0, 2, 0 give 3.
int32_t Book::JewelLastLevel(int32_t jewelIndex) const {
    const std::vector<int32_t> counts = JewelCounts(jewelIndex);
    for (size_t level = counts.size(); level > 0; --level)
        if (counts[level - 1] > 0) return static_cast<int32_t>(level);
    return 0;
}

// The stat grows in a straight line: a statValue of 2 at level 3 gives 6. The kind must be a row
// of jewelDT, since at() throws for any other.
std::string Book::JewelStatText(int32_t jewelIndex, int32_t level) const {
    GameManager& gm = *GameManager::instance;
    const JewelDT& row = DataTableManager::instance->jewelDT.at(static_cast<size_t>(jewelIndex));
    return gm.GetStatValueStr(row.statName, row.statValue * static_cast<float>(level)) +
           gm.GetStatName(row.statName);
}

void Book::UpdateJewelBox() {
    for (JewelSlot* slot : jewelSlotList) {
        const int32_t level = JewelLastLevel(slot->slotIndex);
        slot->jewelImg->color = level == 0 ? blackColor : engine::colors::kWhite;
        slot->jewelLevel->text = "Lv. " + std::to_string(level);
    }
}

// curJewelIndex has to be set first, because UpdateJewelInfoBox and the combining take their kind
// from it.
void JewelSlot::Btn_Slot() {
    Book* book = Book::instance;
    if (!book) return;
    SoundManager::instance->PlayEffect(0);
    book->curJewelIndex = slotIndex;
    book->UpdateJewelInfoBox();
}

// Rows count from 0 and levels from 1, hence row + 1. The count is passed in instead of read from
// the record, so a combining run can show numbers that are not stored yet.
void Book::ShowJewelRow(int32_t row, int32_t count) {
    JewelCountTxt& line = *jewelInfo_slotList.at(static_cast<size_t>(row));
    const std::string level = std::to_string(row + 1);
    line.level->text = "Lv. " + level;
    line.levelName->text = level + "단계 보석";
    line.statName->text = JewelStatText(curJewelIndex, row + 1);
    line.count->text = std::to_string(count) + "개";
}

void Book::UpdateJewelInfoBox() {
    const int32_t highest = JewelLastLevel(curJewelIndex);
    if (highest == 0) {
        Message::Notice("보석이 없습니다");
        return;
    }
    jewelInfoBox->SetActive(true);
    const JewelDT& row = DataTableManager::instance->jewelDT.at(static_cast<size_t>(curJewelIndex));
    jewelInfo_img->SetSprite(row.imgPath);
    jewelInfo_stat->text = JewelStatText(curJewelIndex, highest);
    const std::vector<int32_t> counts = JewelCounts(curJewelIndex);
    for (size_t j = 0; j < jewelInfo_slotList.size(); ++j) {
        const auto row_ = static_cast<int32_t>(j);
        JewelCountTxt& line = *jewelInfo_slotList[j];
        line.node().SetActive(row_ < highest);
        // Besides skipping hidden rows, this keeps counts[j] in range, as the highest level never
        // exceeds the length of counts.
        if (row_ >= highest) continue;
        ShowJewelRow(row_, counts[j]);
        line.selectBox->SetActive(row_ + 1 == highest);
    }
}

void Book::Btn_CancelJewelInfoBox() {
    SoundManager::instance->PlayEffect(0);
    jewelInfoBox->SetActive(false);
}

void Book::Btn_JewelCombine() {
    if (Loading::instance) Loading::instance->LoadingSetting(0);
    SoundManager::instance->PlayEffect(0);
    StartRoutine(Btn_JewelCombine_());
}

// Works upwards on a copy of the counts, so jewels made in one row can be combined again in the
// next. With 9 and 2 held, row 0 makes 3 and keeps 0, row 1 then has 5, makes 1 and keeps 2, and
// level 3 gains 1. The record is written once, after the last row.
engine::Routine Book::Btn_JewelCombine_() {
    GameManager& gm = *GameManager::instance;
    // Kept for the whole run, so the counts are stored under the kind they were read from.
    const int32_t kind = curJewelIndex;
    std::vector<int32_t> counts = JewelCounts(kind);
    // The rows shown when the run starts; jewels made above them wait for the next run.
    const int32_t shownRows = JewelLastLevel(kind);
    const auto levels = static_cast<int32_t>(counts.size());
    bool isCombined = false;
    int32_t lastRow = 0;
    for (int32_t i = 0; i < shownRows; ++i) {
        if (counts[static_cast<size_t>(i)] < kJewelsPerCombine) continue;
        isCombined = true;
        lastRow = i;
        // The last level has none above it, so its jewels stay as they are.
        if (i + 1 < levels) {
            const int32_t made = counts[static_cast<size_t>(i)] / kJewelsPerCombine;
            counts[static_cast<size_t>(i)] -= made * kJewelsPerCombine;
            int32_t& next = counts[static_cast<size_t>(i + 1)];
            // Added in 64 bits and capped, so a very large count stops at the int32_t maximum
            // instead of overflowing.
            next = static_cast<int32_t>(
                std::min<int64_t>(int64_t{next} + made, std::numeric_limits<int32_t>::max()));
            SoundManager::instance->PlayEffect(80);
        }
        ShowJewelRow(i, counts[static_cast<size_t>(i)]);
        jewelInfo_slotList[static_cast<size_t>(i)]->selectBox->SetActive(false);
        // Row 0 gives 1 and row 5 gives 0.75, so the list follows the run downwards.
        jewelInfo_scrollRect->SetVerticalNormalizedPosition(1.0f - static_cast<float>(i) / 20.0f);
        co_await engine::Wait(kCombineRowWait);
    }
    if (isCombined) {
        jewelInfo_slotList[static_cast<size_t>(lastRow)]->selectBox->SetActive(true);
        // Must come before the two updates below, which read the counts back from the record.
        gm.record().jewelCount.at(static_cast<size_t>(kind)) = gm.ConvertJewelCode(counts);
        gm.SaveJewelCount();
        UpdateJewelInfoBox();
        UpdateJewelBox();
        gm.player->Setting(false);
        SoundManager::instance->PlayEffect(81);
    }
    // Stands outside the if because Btn_JewelCombine raises the loading screen before every run,
    // even one that finds nothing to combine.
    if (Loading::instance) Loading::instance->DisableLoading();
}

}  // namespace game
