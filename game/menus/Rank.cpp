/*
 * Shows one leaderboard at a time, with the player's live value placed among the stored ones.
 * UpdateBox waits for the server time and then opens the gold tab; every tab goes through OpenTab
 * and OpenTabCor. That routine refreshes the stored copy when it is too old, ReadStoredBoard
 * parses it into the board's two lists, and UpdateRankBox merges in the player and fills the fixed
 * rows. All waiting runs in the single handle openCor_, so a new tab replaces one still loading.
 */
#include "game/menus/Rank.h"

#include <algorithm>
#include <charconv>
#include <optional>

#include "engine/assets/AssetLibrary.h"
#include "engine/render/Renderer.h"
#include "engine/scene/Node.h"
#include "engine/scene/Scene.h"
#include "engine/text/RichText.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/combat/SoundManager.h"
#include "game/core/GameManager.h"
#include "game/core/NumberText.h"
#include "game/core/Split.h"
#include "game/core/records/PlayerDT.h"
#include "game/menus/RankSlot.h"
#include "game/online/FirebaseManager.h"
#include "game/ui/CanvasManager.h"
#include "game/ui/Loading.h"
#include "game/ui/Message.h"

namespace game {

namespace {

constexpr engine::Color kSelfText{0.3f, 1, 0.3f, 1};
constexpr engine::Color kOtherText{1, 1, 1, 1};
constexpr int32_t kTierCount = 6;

std::string TierSprite(int32_t tier) {
    return "Sprite/RankTier/Tier" + std::to_string(tier);
}

// Accepts a text only if all of it is one number: "120" gives 120, while "120a", " 120", "+120"
// and an empty text give nothing. A value too large for 64 bits is refused too, not cut down.
std::optional<int64_t> WholeNumber(const std::string& text) {
    int64_t value = 0;
    auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (ec != std::errc() || end != text.data() + text.size() || text.empty()) return std::nullopt;
    return value;
}

}  // namespace

// Where each board lives: its reader in the cloud, its stored cache and its value's picture.
struct Rank::Board {
    void (FirebaseManager::*load)();
    std::string (GameManager::*loadTime)();
    void (GameManager::*saveTime)(const std::string&);
    std::string (GameManager::*loadKey)();
    void (GameManager::*saveKey)(const std::string&);
    std::string (GameManager::*loadValue)();
    void (GameManager::*saveValue)(const std::string&);
    const char* valueSprite;
};

// The rows must stand in the order of EnumBoard, whose value is the index. The table is static, so
// a reference to a row remains valid while a routine waits.
const Rank::Board& Rank::BoardOf(EnumBoard board) {
    static const Board boards[kBoardCount] = {
        {&FirebaseManager::LoadGoldRank, &GameManager::LoadGoldRankTime,
         &GameManager::SaveGoldRankTime, &GameManager::LoadGoldRankKey,
         &GameManager::SaveGoldRankKey, &GameManager::LoadGoldRankValue,
         &GameManager::SaveGoldRankValue, "Sprite/Gold"},
        {&FirebaseManager::LoadSandbagRank, &GameManager::LoadSandbagRankTime,
         &GameManager::SaveSandbagRankTime, &GameManager::LoadSandbagRankKey,
         &GameManager::SaveSandbagRankKey, &GameManager::LoadSandbagRankValue,
         &GameManager::SaveSandbagRankValue, "Sprite/Damage"},
        {&FirebaseManager::LoadHighSandbagRank, &GameManager::LoadHighSandbagRankTime,
         &GameManager::SaveHighSandbagRankTime, &GameManager::LoadHighSandbagRankKey,
         &GameManager::SaveHighSandbagRankKey, &GameManager::LoadHighSandbagRankValue,
         &GameManager::SaveHighSandbagRankValue, "Sprite/Damage"},
    };
    return boards[static_cast<size_t>(board)];
}

int32_t Rank::GetGoldRankTier(int32_t position) {
    // Positions 1 to 4 are their own tier, and anything below 1 counts as 1.
    if (position < 5) return std::max(position, 1);
    return position < 50 ? 5 : 6;
}

void Rank::Awake() {
    if (!RegisterSingleton()) return;
    engine::AssetLibrary& assets = engine::Renderer::Of(scene()).assets();
    // These sprite names are put together from a number at run time, so each is declared here by
    // its full name.
    for (int32_t tier = 1; tier <= kTierCount; ++tier) {
        assets.Declare(TierSprite(tier));
        if (GameManager::instance) assets.Declare(GameManager::instance->GetGoldRankTierSpr(tier));
    }
    // The layout must come before the slots, which are made as children of its rankContents.
    BuildLayout();
    MakeSlots();
    if (CanvasManager* canvas = CanvasManager::instance) {
        canvas->rank = this;
        canvas->SetWidgetToggle(EnumWidget::RANK, node(), [this] { UpdateBox(); });
    }
    node().SetActive(false);
}

void Rank::OnDisable() {
    // Only a routine still running has an overlay of this screen to take down. Without this test,
    // closing could remove one put up by something else.
    if (!openCor_.IsRunning()) return;
    openCor_.Stop();
    if (Loading::instance) Loading::instance->DisableLoading();
}

// Makes all the rows once, hidden. UpdateRankBox later only switches and refills them, so
// rankSlotList must hold maxRankCount entries before a board is shown.
void Rank::MakeSlots() {
    rankSlotList.clear();
    for (int32_t i = 0; i < maxRankCount; ++i) {
        engine::Node& slot = scene().Instantiate("Prefabs/RankSlot", rankContents);
        slot.name = "RankSlot[" + std::to_string(i) + "]";
        slot.transform.scale = {1, 1, 1};
        slot.SetActive(false);
        rankSlotList.push_back(slot.GetComponent<RankSlot>());
    }
}

void Rank::UpdateBox() {
    // Reopening drops whatever was still loading, so an older answer can't fill the rows after a
    // newer one.
    openCor_.Stop();
    openCor_ = StartRoutine(UpdateBoxCor());
}

engine::Routine Rank::UpdateBoxCor() {
    FirebaseManager* online = FirebaseManager::instance;
    // Both flags are set before the request, so an answer that arrives during the call isn't
    // overwritten.
    isWaiting = true;
    isSuccess = false;
    if (Loading::instance) Loading::instance->LoadingSetting(0);
    if (online) {
        online->RequestServerTime([this](bool ok) {
            isSuccess = ok;
            isWaiting = false;
        });
    } else {
        isWaiting = false;
    }
    co_await engine::WaitUntil([this] { return !isWaiting; });
    if (isSuccess) {
        // This goes through OpenTab, which stops openCor_, the very routine running here, and
        // stores the tab's in its place. Nothing but the return may follow. The overlay is left up
        // for the tab's routine to take over.
        Btn_GoldRank();
        co_return;
    }
    Message::Notice("failed : internet");
    if (Loading::instance) Loading::instance->DisableLoading();
    node().SetActive(false);
}

void Rank::Btn_GoldRank() {
    OpenTab(EnumBoard::GOLD);
}

void Rank::Btn_SandbagRank() {
    OpenTab(EnumBoard::SANDBAG);
}

void Rank::Btn_HighSandbagRank() {
    OpenTab(EnumBoard::HIGH_SANDBAG);
}

void Rank::Btn_Cancel() {
    SoundManager::instance->PlayEffect(0);
    node().SetActive(false);
}

void Rank::OpenTab(EnumBoard board) {
    FirebaseManager* online = FirebaseManager::instance;
    // The reinforced board opens only for a player with a record on it, and is refused without a
    // FirebaseManager. The refusal comes before the stop below, so a tab already loading carries
    // on.
    if (board == EnumBoard::HIGH_SANDBAG && !(online && online->userInfo.isHighSandbag)) {
        if (Message::instance)
            Message::instance->Setting("강화샌드백 기록이 없습니다", "확인", false);
        return;
    }
    openCor_.Stop();
    openCor_ = StartRoutine(OpenTabCor(board));
}

engine::Routine Rank::OpenTabCor(EnumBoard board) {
    GameManager& gm = *GameManager::instance;
    FirebaseManager* online = FirebaseManager::instance;
    const Board& stored = BoardOf(board);
    curBoard = board;
    if (Loading::instance) Loading::instance->LoadingSetting(0);
    SoundManager::instance->PlayEffect(0);
    if (CanvasManager* canvas = CanvasManager::instance) {
        // The open tab gets menuColorOff and the others menuColorOn.
        for (int32_t i = 0; i < kBoardCount; ++i) {
            if (menuBtnImg[i])
                menuBtnImg[i]->color =
                    i == static_cast<int32_t>(board) ? canvas->menuColorOff : canvas->menuColorOn;
        }
    }
    // The stored time is the moment the copy expires, not when it was read. Renewed at 12:00:00 it
    // becomes 12:10:00; a visit at 12:05 uses the copy, and so does one at exactly 12:10:00, as
    // the comparison is strict. Clearing the key is what forces the read below.
    if (online && FirebaseManager::ConvertTime((gm.*stored.loadTime)()) < online->time) {
        (gm.*stored.saveTime)(FirebaseManager::ConvertTime(online->time.AddSeconds(kCacheSeconds)));
        (gm.*stored.saveKey)("");
        (gm.*stored.saveValue)("");
        // Called only on renewal, so further visits to the gold tab within the ten minutes don't
        // repeat it.
        if (board == EnumBoard::GOLD) online->SetGoldRank();
    }
    // An empty key, not the time, decides whether to read the cloud. After a failed read the key
    // is still empty, so the next press tries again although the new expiry is already stored.
    if ((gm.*stored.loadKey)().empty()) {
        if (online) (online->*stored.load)();
        co_await engine::WaitUntil([online] { return !online || !online->isWaiting; });
        // The screen stays open with the rows it had before; only the tab colours and curBoard
        // have moved on.
        if (!online || !online->isSuccess) {
            if (Message::instance)
                Message::instance->Setting(Message::kConnectionFailedText, "확인", false);
            if (Loading::instance) Loading::instance->DisableLoading();
            co_return;
        }
        (gm.*stored.saveKey)(online->stringB1);
        (gm.*stored.saveValue)(online->stringB2);
    }
    ReadStoredBoard(board);
    UpdateRankBox(board);
    if (Loading::instance) Loading::instance->DisableLoading();
}

// Gives the list itself, not a copy, so callers can clear and fill it. Keys and Values of a board
// are parallel: entry i of one belongs to entry i of the other, and both must change together.
std::vector<std::string>& Rank::Keys(EnumBoard board) {
    switch (board) {
        case EnumBoard::SANDBAG:
            return sandbagRankKey;
        case EnumBoard::HIGH_SANDBAG:
            return highSandbagRankKey;
        case EnumBoard::GOLD:
            break;
    }
    return goldRankKey;
}

std::vector<std::string>& Rank::Values(EnumBoard board) {
    switch (board) {
        case EnumBoard::SANDBAG:
            return sandbagRankValue;
        case EnumBoard::HIGH_SANDBAG:
            return highSandbagRankValue;
        case EnumBoard::GOLD:
            break;
    }
    return goldRankValue;
}

// Turns the two stored texts into paired entries. Keys "A_B_C" with values "5_x_9" leave A with 5
// and C with 9, because "x" is no number. If the player is C, only A remains.
void Rank::ReadStoredBoard(EnumBoard board) {
    GameManager& gm = *GameManager::instance;
    const Board& stored = BoardOf(board);
    std::vector<std::string> keys = SplitUnderscores((gm.*stored.loadKey)());
    std::vector<std::string> values = SplitUnderscores((gm.*stored.loadValue)());
    struct Entry {
        std::string nickname, value;
        int64_t number;
    };
    std::vector<Entry> entries;
    const std::string& own = gm.record().nickname;
    for (size_t i = 0; i < std::min(keys.size(), values.size()); ++i) {
        // A damaged cache (a value that is not a number, keys without values, an empty name)
        // shows what it can.
        std::optional<int64_t> number = WholeNumber(values[i]);
        // The player's stored row is dropped because UpdateRankBox adds a live one; keeping both
        // would list the player twice.
        if (keys[i].empty() || keys[i] == own || !number) continue;
        entries.push_back({keys[i], values[i], *number});
    }
    // The cloud's order, unless a damaged cache lost it.
    std::stable_sort(entries.begin(), entries.end(),
                     [](const Entry& a, const Entry& b) { return a.number < b.number; });
    // Cleared only now that the parsing is done, and refilled in pairs so both lists keep the same
    // length.
    Keys(board).clear();
    Values(board).clear();
    for (const Entry& e : entries) {
        Keys(board).push_back(e.nickname);
        Values(board).push_back(e.value);
    }
}

// Merges the player into the ascending list, then writes it to the rows from the top down. It
// reads only the parsed lists and live values, so ReadStoredBoard must have run for this board
// first.
void Rank::UpdateRankBox(EnumBoard board) {
    GameManager& gm = *GameManager::instance;
    const FirebaseManager* online = FirebaseManager::instance;
    const bool isGold = board == EnumBoard::GOLD;
    const int64_t ownValue = isGold   ? gm.record().gold
                             : online ? online->userInfo.sandbagMaxDamage
                                      : 0;
    struct Row {
        std::string nickname;
        int64_t value;
        bool isSelf;
    };
    std::vector<Row> rows;  // ascending
    const std::vector<std::string>& keys = Keys(board);
    const std::vector<std::string>& values = Values(board);
    for (size_t i = 0; i < keys.size(); ++i)
        rows.push_back({keys[i], WholeNumber(values[i]).value_or(0), false});
    // With rankLimit set the player gets no row at all, and on the gold board the lobby then shows
    // the lowest tier.
    if (!(online && online->userInfo.rankLimit)) {
        // Above the first value from the top that the player's equals or passes, so a tie places
        // the player above; below them all only while the board has room.
        const Row self{gm.record().nickname, ownValue, true};
        // Searches from the highest value down. With 10, 20, 30 and an own value of 20, it stops
        // at the 20.
        auto above = std::find_if(rows.rbegin(), rows.rend(),
                                  [&](const Row& r) { return ownValue >= r.value; });
        if (above != rows.rend()) {
            // The base of a reverse iterator is the element after it, so the player goes just
            // above the one found: 10, 20, own 20, 30, which is second place. On a full board this
            // makes 101 rows, and the lowest isn't shown.
            rows.insert(above.base(), self);
        } else if (rows.size() < static_cast<size_t>(maxRankCount)) {
            rows.insert(rows.begin(), self);
        }
    }
    engine::AssetLibrary& assets = engine::Renderer::Of(scene()).assets();
    bool isSelfShown = false;
    for (int32_t i = 0; i < maxRankCount; ++i) {
        RankSlot& slot = *rankSlotList[static_cast<size_t>(i)];
        if (static_cast<size_t>(i) >= rows.size()) {
            slot.node().SetActive(false);
            continue;
        }
        // The rows ascend, so the first slot takes the last entry: of three rows, slot 0 shows
        // index 2.
        const Row& row = rows[rows.size() - 1 - static_cast<size_t>(i)];
        // Slots are reused between boards, so each property is set again for every row, including
        // the colours and pictures a previous board left behind.
        slot.node().SetActive(true);
        slot.rankTxt->text = std::to_string(i + 1);
        // Nicknames are typed by players, so markup in them is escaped and appears as plain
        // characters.
        slot.nicknameTxt->text = engine::EscapeRichText(row.nickname);
        slot.rankTxt->color = slot.nicknameTxt->color = row.isSelf ? kSelfText : kOtherText;
        slot.valueTxt->text = GroupThousands(row.value);
        slot.selfBox->SetActive(row.isSelf);
        slot.valueImg->SetSprite(BoardOf(board).valueSprite);
        slot.rankImg->node().SetActive(isGold);
        if (!isGold) continue;
        const int32_t tier = GetGoldRankTier(i + 1);
        // A tier without a picture falls back to that of the lowest tier.
        slot.rankImg->SetSprite(assets.Exists(TierSprite(tier)) ? TierSprite(tier)
                                                                : TierSprite(kTierCount));
        // The lobby badge follows the live position shown here: a player in 37th place gets tier
        // 5.
        if (row.isSelf) {
            gm.UpdateLobbyGoldRankTierSpr(tier);
            isSelfShown = true;
        }
    }
    // A player with no visible row on the gold board counts as the lowest tier, so an older badge
    // doesn't linger.
    if (isGold && !isSelfShown) gm.UpdateLobbyGoldRankTierSpr(kTierCount);
}

}  // namespace game
