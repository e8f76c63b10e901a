// The materials tab's use button: each usable material's check, confirmation and effect.
#include <array>
#include <string>
#include <vector>

#include "engine/core/Random.h"
#include "engine/scene/Scene.h"
#include "game/combat/Player.h"
#include "game/core/EnumItem.h"
#include "game/core/GameManager.h"
#include "game/core/records/Etc.h"
#include "game/core/records/Necklace.h"
#include "game/core/records/PlayerDT.h"
#include "game/core/records/Weapon.h"
#include "game/data/DataTableManager.h"
#include "game/menus/Inventory.h"
#include "game/menus/ItemColors.h"
#include "game/menus/ItemInfoBox.h"
#include "game/online/FirebaseManager.h"
#include "game/ui/Loading.h"
#include "game/ui/Message.h"
#include "game/ui/TopMenu.h"
#include "game/ui/UiLinks.h"

namespace game {

namespace {

// Seconds between taking the Etc16 piece and drawing its prize. wafflePending_ stays true for this
// span, so the use button does nothing meanwhile.
constexpr float kWaffleDelay = 0.3f;
// Added to each entry of boxKillCount by one Etc13.
constexpr int32_t kBookRaise = 100;
// Paid by Etc8 in place of a treasure. The notice in UseEtc8 spells out the 20 in its text, so
// change both together.
constexpr int32_t kChestCoins = 20;
constexpr int32_t kWaffleWeaponLevel = 500;
constexpr int32_t kWaffleWeaponGrade = 6;
// 64-bit on purpose: it widens the whole product in WinWaffleGold, which can pass the int32_t
// range.
constexpr int64_t kWaffleGoldUnit = 100000000;
const char* const kAskWeapon = "착용 중인 무기에 사용하시겠습니까?";
const char* const kAskNecklace = "착용 중인 목걸이에 사용하시겠습니까?";

// Dereferences without a check, so the GameManager must exist before any button here works.
// TopMenu, Message, Loading and FirebaseManager are tested for null instead.
GameManager& Gm() {
    return *GameManager::instance;
}

// The live record, not a copy: writing through the reference changes the player's data, and a Save
// call of the GameManager has to follow.
PlayerDT& Record() {
    return Gm().record();
}

// Without a top menu the text is dropped and the use itself goes on.
void Notice(const std::string& text, bool isYellow) {
    if (TopMenu::instance) TopMenu::instance->AddGettingMessage(text, isYellow);
}

// May be null; callers test it and then skip the push, keeping the local save.
FirebaseManager* Online() {
    return FirebaseManager::instance;
}

// A number drawn in 1 ... first - 1 with chance p1, else in 1 ... second - 1 with chance p2,
// else in 1 ... last - 1.
int32_t TieredDraw(engine::Random& random, int32_t first, int32_t second, int32_t last) {
    // The second chance is rolled only when the first fails, so the tiers come up 70 %, 27 % (0.3
    // x 0.9) and 3 % of the time. Every tier starts at 1, so even the widest one can give a small
    // number.
    if (Gm().GetChance(0.7f)) return random.Range(1, first);
    if (Gm().GetChance(0.9f)) return random.Range(1, second);
    return random.Range(1, last);
}

}  // namespace

// --- The use button.

void Inventory::Btn_UseEtc() {
    // IsSelectionValid guards the etcList access below, where curIndex is cast to size_t. A
    // pending waffle blocks every material, not just another waffle.
    if (curItem != EnumItem::ETC || wafflePending_ || !etcBtnBox->activeInHierarchy() ||
        !IsSelectionValid())
        return;
    GameManager& gm = Gm();
    const Etc etc = gm.ConvertEtc(Record().etcList[static_cast<size_t>(curIndex)]);
    const std::string engName = ItemColors::EtcRow(etc.index).engName;
    const PlayerDT& r = Record();
    if (engName == "Etc5") {
        // A negative slot is an empty one. Testing here, before the question, keeps a piece from
        // being spent with no treasure to raise; UseEtc5 skips the empty slots again.
        const bool shown = r.wearTreasure1 >= 0 || r.wearTreasure2 >= 0 || r.wearTreasure3 >= 0 ||
                           r.wearTreasure4 >= 0 || r.wearTreasure5 >= 0;
        if (!shown) return Message::Notice("전시된 보물이 없습니다");
        AskUse(
            "사진첩을 사용하여\n전시된 보물의 레벨을 1만큼 올리시겠습니까?\n(모두 수집한 보물은 "
            "오르지 않습니다)",
            &Inventory::UseEtc5);
    } else if (engName == "Etc8") {
        // Etc8, Etc13, Etc16 and Etc21 take effect on the tap; the other usable materials ask
        // first through AskUse.
        UseEtc8();
    } else if (engName == "Etc10") {
        // The limit has to match the cap that the use method hands to UseHammer or UseAxe: 500
        // here and in UseEtc10. With a higher one here, a piece could be spent on a weapon that
        // has no room to improve.
        if (CheckWornWeapon(500, "돌망치")) AskUse(kAskWeapon, &Inventory::UseEtc10);
    } else if (engName == "Etc11") {
        if (CheckWornWeapon(650, "쇠망치")) AskUse(kAskWeapon, &Inventory::UseEtc11);
    } else if (engName == "Etc12") {
        if (CheckWornWeapon(700, "은망치")) AskUse(kAskWeapon, &Inventory::UseEtc12);
    } else if (engName == "Etc17") {
        if (CheckWornWeapon(750, "금망치")) AskUse(kAskWeapon, &Inventory::UseEtc17);
    } else if (engName == "Etc13") {
        UseEtc13();
    } else if (engName == "Etc14" || engName == "Etc15") {
        // Both candies share the check and the question; only the method run on confirmation
        // differs.
        auto worn = gm.GetWearWeapon();
        if (!worn) return Message::Notice("착용 중인 무기가 없습니다");
        AskUse("착용 중인" + gm.GetGradeName(worn->grade) + " 무기에 사용하시겠습니까?",
               engName == "Etc14" ? &Inventory::UseEtc14 : &Inventory::UseEtc15);
    } else if (engName == "Etc16") {
        // The prize may be a weapon, so a full bag is refused before the piece is taken. With
        // maxInven at 100, 99 weapons pass and 100 do not.
        if (static_cast<int32_t>(r.weaponList.size()) >= gm.maxInven)
            return Message::Notice("가방을 비우고 시도해주세요");
        UseEtc16();
    } else if (engName == "Etc19") {
        if (CheckWornNecklace(500, "은도끼")) AskUse(kAskNecklace, &Inventory::UseEtc19);
    } else if (engName == "Etc20") {
        if (CheckWornNecklace(600, "금도끼")) AskUse(kAskNecklace, &Inventory::UseEtc20);
    } else if (engName == "Etc21") {
        UseEtc21();
    } else {
        // Reached by any other material, such as the Etc18 that the waffle can give.
        Message::Notice("여기서는 사용할 수 없습니다");
    }
}

// Queues the chosen method to run when the question is confirmed. Nothing is spent until then, and
// without a Message nothing happens at all. The callback holds `this`, so the inventory must still
// exist when it runs. The tab or selection may have changed by that time, which is why the use
// methods find their material by name and not by curIndex.
void Inventory::AskUse(const std::string& text, void (Inventory::*use)()) {
    if (!Message::instance) return;
    Message::instance->Setting(text, "사용", true);
    Message::onBtn.push_back([this, use] { (this->*use)(); });
}

// Tells the player why when it returns false, so callers just stop. A level equal to the limit is
// refused: with 500, level 499 passes and 500 does not.
bool Inventory::CheckWornWeapon(int32_t limit, const std::string& tool) {
    auto worn = Gm().GetWearWeapon();
    if (!worn) {
        Message::Notice("착용 중인 무기가 없습니다");
        return false;
    }
    if (worn->level >= limit) {
        Message::Notice("착용 중인 무기의 완성도가 높아\n" + tool + "로는 할 수 없습니다");
        return false;
    }
    return true;
}

// The necklace counterpart of CheckWornWeapon, with the same strict limit, used for the axes.
bool Inventory::CheckWornNecklace(int32_t limit, const std::string& tool) {
    auto worn = Gm().GetWearNecklace();
    if (!worn) {
        Message::Notice("착용 중인 목걸이가 없습니다");
        return false;
    }
    if (worn->level >= limit) {
        Message::Notice("착용 중인 목걸이의 완성도가 높아\n" + tool + "로는 할 수 없습니다");
        return false;
    }
    return true;
}

// Every use starts here: the network, one piece taken, the list saved and pushed.
bool Inventory::TakeOnePiece(const std::string& engName, bool checkNetwork) {
    GameManager& gm = Gm();
    // Two callers pass false: UseEtc16 has already checked the network itself, and UseEtc13 goes
    // without the check.
    if (checkNetwork && !gm.CheckInternet()) return false;
    // On false nothing has been saved or pushed, and the caller must return without giving the
    // effect.
    if (!gm.SetEtc(engName, -1)) return false;
    gm.SaveEtcList();
    if (FirebaseManager* online = Online()) online->SetEtcList();
    return true;
}

// Last step of each use, run after the record has changed, so that the screen and the player pick
// up the new state.
void Inventory::SortBox(const std::string& etcName) {
    if (curItem != EnumItem::ETC) {
        // Another tab was opened while the question was up: it shows the changed record.
        Init();
    } else {
        UdpateEtcSlotList();
        // With no piece left the selection is dropped first, so that the box below is not refilled
        // for a material that is used up.
        if (Gm().GetEtcCount(etcName) <= 0) HideSelection();
        // The list may have changed since the tap, so curIndex is checked again before it is used
        // as an index.
        if (curItemInfoBox->node().activeSelf() && IsSelectionValid())
            curItemInfoBox->EtcSetting(
                Gm().ConvertEtc(Record().etcList[static_cast<size_t>(curIndex)]));
    }
    Gm().player->Setting(false);
}

// --- Hammers and axes: quality of the worn weapon or necklace.

void Inventory::UseHammer(const std::string& engName, float chance, int32_t limit) {
    GameManager& gm = Gm();
    // The piece is paid before the roll, so a failed roll costs it too.
    if (!TakeOnePiece(engName, true)) return;
    // Looked up now and not when the button was tapped, because the question stood open in
    // between.
    const int32_t at = gm.GetWearWeaponIndex();
    auto worn = gm.GetWearWeapon();
    if (worn && gm.GetChance(chance)) {
        // Five levels a hit, cut at the tool's limit: with limit 500, 490 becomes 495 and 498
        // becomes 500, not 503.
        worn->level = std::min(worn->level + 5, limit);
        // `worn` is the decoded form, so the new level reaches the record only when it is encoded
        // back into its place, before the save.
        Record().weaponList[static_cast<size_t>(at)] = gm.ConvertWeapon(*worn);
        gm.SaveWeaponList();
        UiLinks::PlayEffect(scene(), 47);
    } else {
        UiLinks::PlayEffect(scene(), 48);
    }
    SortBox(engName);
}

// Same steps as UseHammer on the worn necklace: pay, roll, raise by up to 5, write back, save,
// refresh.
void Inventory::UseAxe(const std::string& engName, float chance, int32_t limit) {
    GameManager& gm = Gm();
    if (!TakeOnePiece(engName, true)) return;
    const int32_t at = gm.GetWearNecklaceIndex();
    auto worn = gm.GetWearNecklace();
    if (worn && gm.GetChance(chance)) {
        worn->level = std::min(worn->level + 5, limit);
        Record().necklaceList[static_cast<size_t>(at)] = gm.ConvertNecklace(*worn);
        gm.SaveNecklaceList();
        UiLinks::PlayEffect(scene(), 47);
    } else {
        UiLinks::PlayEffect(scene(), 48);
    }
    SortBox(engName);
}

// From here to UseEtc17 the chance falls as the cap rises: 60 % up to 500, 40 % up to 650, 20 % up
// to 700, 10 % up to 750.
void Inventory::UseEtc10() {
    UseHammer("Etc10", 0.6f, 500);
}
void Inventory::UseEtc11() {
    UseHammer("Etc11", 0.4f, 650);
}
void Inventory::UseEtc12() {
    UseHammer("Etc12", 0.2f, 700);
}
void Inventory::UseEtc17() {
    UseHammer("Etc17", 0.1f, 750);
}
// The axes follow the same pattern: 50 % up to 500, then 30 % up to 600.
void Inventory::UseEtc19() {
    UseAxe("Etc19", 0.5f, 500);
}
void Inventory::UseEtc20() {
    UseAxe("Etc20", 0.3f, 600);
}

// --- Candies: the worn weapon's options.

void Inventory::UseCandy(const std::string& engName, bool allOptions) {
    GameManager& gm = Gm();
    if (!TakeOnePiece(engName, true)) return;
    UiLinks::PlayEffect(scene(), 75);
    const int32_t at = gm.GetWearWeaponIndex();
    // The test for an empty list protects back(), which is undefined on an empty vector.
    if (auto worn = gm.GetWearWeapon(); worn && !worn->stat.empty()) {
        // Only the option keys are replaced, each by its own draw, and their number stays the
        // same. The values shown are worked out from key, grade and level, so they need no update
        // here.
        if (allOptions)
            for (std::string& key : worn->stat) key = gm.GetWeaponRandomStat();
        else
            worn->stat.back() = gm.GetWeaponRandomStat();
        Record().weaponList[static_cast<size_t>(at)] = gm.ConvertWeapon(*worn);
        gm.SaveWeaponList();
    }
    SortBox(engName);
}

void Inventory::UseEtc14() {
    UseCandy("Etc14", true);
}
void Inventory::UseEtc15() {
    UseCandy("Etc15", false);
}

// --- The forged document, the photo album, the chests.

void Inventory::UseEtc13() {
    GameManager& gm = Gm();
    if (!TakeOnePiece("Etc13", false)) return;
    UiLinks::PlayEffect(scene(), 65);
    // Compares before adding, because signed overflow is undefined: above 2147483547 the count
    // goes straight to 2147483647.
    for (int32_t& count : Record().boxKillCount)
        count = count > INT32_MAX - kBookRaise ? INT32_MAX : count + kBookRaise;
    gm.SaveBookKillCount();
    SortBox("Etc13");
}

void Inventory::UseEtc5() {
    GameManager& gm = Gm();
    if (!TakeOnePiece("Etc5", true)) return;
    UiLinks::PlayEffect(scene(), 55);
    const PlayerDT& r = Record();
    // Each displayed treasure rolls for itself: one level, or two with a 5 % chance. Each is saved
    // on its own, and the whole list is pushed once after the loop.
    for (int32_t treasure :
         {r.wearTreasure1, r.wearTreasure2, r.wearTreasure3, r.wearTreasure4, r.wearTreasure5}) {
        if (treasure < 0) continue;
        gm.AddTreasure(treasure, gm.GetChance(0.05f) ? 2 : 1);
        gm.SaveTreasureList(treasure);
    }
    if (FirebaseManager* online = Online()) online->SetTreasureList();
    SortBox("Etc5");
}

void Inventory::UseEtc8() {
    GameManager& gm = Gm();
    if (!TakeOnePiece("Etc8", true)) return;
    UiLinks::PlayEffect(scene(), 66);
    const int32_t index = gm.GetSandbagTreasureIndex();
    const auto& rows = DataTableManager::instance->treasureDT;
    // A negative index becomes a huge size_t, so the single `<` against each vector rejects it as
    // well as an index past the end.
    const auto row = static_cast<size_t>(index);
    const bool known = row < rows.size() && row < Record().treasureList.size();
    // `known` comes first so that neither vector is read out of range. A treasure already at
    // maxCount pays coins instead.
    if (known && Record().treasureList[row] < rows[row].maxCount) {
        UiLinks::PlayEffect(scene(), 16);
        gm.AddTreasure(index, 1);
        gm.SaveTreasureList(index);
        if (TopMenu::instance)
            TopMenu::instance->AddGettingSlot(1, EnumItem::TREASURE, rows[row].name, 1);
    } else {
        UiLinks::PlayEffect(scene(), 7);
        gm.AddCoin(kChestCoins);
        gm.SaveCoin();
        Notice("가득찬 보물은 20금괴로 변환되었습니다", false);
    }
    if (FirebaseManager* online = Online()) online->SetTreasureList();
    SortBox("Etc8");
}

void Inventory::UseEtc21() {
    GameManager& gm = Gm();
    if (!TakeOnePiece("Etc21", true)) return;
    UiLinks::PlayEffect(scene(), 66);
    const auto& jewels = DataTableManager::instance->jewelDT;
    // An empty table would leave Range with nothing to pick from and no row to read.
    if (!jewels.empty()) {
        // The upper bound is exclusive, so the size itself gives a valid row.
        const int32_t kind = scene().random().Range(0, static_cast<int32_t>(jewels.size()));
        // The draw yields a position from 0 to 3; adding 1 makes it a jewel level from 1 to 4.
        const int32_t level = gm.GetChanceArr({0.01, 0.1, 9.89, 90}) + 1;
        UiLinks::PlayEffect(scene(), 81);
        gm.AddJewel(kind, level, 1);
        gm.SaveJewelCount(kind);
        const auto& row = jewels[static_cast<size_t>(kind)];
        Notice(std::to_string(level) + "단계 보석(" +
                   gm.GetStatValueStr(row.statName, row.statValue * static_cast<float>(level)) +
                   " " + gm.GetStatName(row.statName) + ")을 획득하였습니다",
               true);
        if (FirebaseManager* online = Online()) online->SetJewelCount(kind);
    }
    SortBox("Etc21");
}

// --- The waffle: a prize drawn 0.3 s after the piece is eaten.

void Inventory::UseEtc16() {
    // Checked before the loading cover goes up, so a missing network leaves no cover to take down.
    if (!Gm().CheckInternet()) return;
    if (Loading::instance) Loading::instance->LoadingSetting(0);
    if (!TakeOnePiece("Etc16", false)) {
        // UseEtc16_ normally takes the cover down; this path never reaches it and must do so
        // itself.
        if (Loading::instance) Loading::instance->DisableLoading();
        return;
    }
    UiLinks::PlayEffect(scene(), 38);
    // Set before the wait starts and cleared by UseEtc16_, so a second tap cannot spend another
    // piece in between.
    wafflePending_ = true;
    Invoke([this] { UseEtc16_(); }, kWaffleDelay);
}

void Inventory::UseEtc16_() {
    wafflePending_ = false;
    GameManager& gm = Gm();
    // The weights add up to 100 and so read as percentages, one for each case in order: 0.1 % for
    // a mere message, 35 % for a weapon. The last position, 55 %, falls to default.
    switch (gm.GetChanceArr({0.1, 0.4, 2, 3, 4.5, 35, 55})) {
        case 0:
            Notice(waffleMsg[static_cast<size_t>(
                       scene().random().Range(0, static_cast<int32_t>(waffleMsg.size())))],
                   false);
            break;
        case 1:
            WinWaffleGold();
            break;
        case 2:
            WinWaffleCoin();
            break;
        case 3:
            WinWaffleEtc("Etc18");
            break;
        case 4:
            WinWaffleEtc("Etc21");
            break;
        case 5:
            WinWaffleWeapon();
            break;
        default:
            WinWaffleEtc("Etc8");
            break;
    }
    // Comes after the prize, so the rebuilt list includes any material just won.
    SortBox("Etc16");
    if (Loading::instance) Loading::instance->DisableLoading();
}

void Inventory::WinWaffleGold() {
    GameManager& gm = Gm();
    UiLinks::PlayEffect(scene(), 7);
    // A draw of 37 gives 3,700,000,000 gold, already past int32_t; the largest draw, 9999, gives
    // 999,900,000,000.
    const int64_t gold = TieredDraw(scene().random(), 100, 1000, 10000) * kWaffleGoldUnit;
    gm.AddGold(gold);
    gm.SaveGold();
    Notice(std::to_string(gold) + " 골드를 획득하였습니다", false);
}

void Inventory::WinWaffleCoin() {
    GameManager& gm = Gm();
    UiLinks::PlayEffect(scene(), 7);
    // The bounds are exclusive: 1 to 9 in 70 % of draws, 1 to 49 in 27 %, 1 to 100 in 3 %.
    const int32_t coin = TieredDraw(scene().random(), 10, 50, 101);
    gm.AddCoin(coin);
    gm.SaveCoin();
    Notice(std::to_string(coin) + " 금괴를 획득하였습니다", false);
}

// Shows no notice of its own; the SortBox call after the draw refreshes the list.
void Inventory::WinWaffleEtc(const std::string& engName) {
    GameManager& gm = Gm();
    gm.SetEtc(engName, 1);
    gm.SaveEtcList();
}

void Inventory::WinWaffleWeapon() {
    GameManager& gm = Gm();
    UiLinks::PlayEffect(scene(), 8);
    // Gives null when there is no room, although Btn_UseEtc tested the bag before the wait.
    auto weapon = gm.AddRandomWeapon(kWaffleWeaponLevel, kWaffleWeaponGrade);
    if (!weapon) {
        // The bag filled up during the short wait: say so rather than lose the prize unseen.
        Notice("가방이 가득찼습니다", false);
        return;
    }
    gm.SaveWeaponList();
    if (TopMenu::instance)
        TopMenu::instance->AddGettingSlot(weapon->grade, EnumItem::WEAPON,
                                          ItemColors::WeaponRow(weapon->weaponIndex).name, 1);
}

}  // namespace game
