#pragma once
// The leaderboards: the cloud's gold, sandbag and reinforced-sandbag boards, the best 100 of one
// at a time with the player's own live value placed among them. Each board is kept in the stored
// settings for 10 minutes of server time, so visits within that time read the cloud once; the
// gold board also gives the player's rank tier, which the lobby's badge shows and the chat sends.

#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "engine/scene/Component.h"
#include "engine/scene/Singleton.h"
#include "engine/time/Routine.h"

namespace engine {
class Node;
namespace ui {
class Image;
}  // namespace ui
}  // namespace engine

namespace game {

class RankSlot;

class Rank : public engine::Component, public engine::Singleton<Rank> {
  public:
    enum class EnumBoard : int32_t { GOLD = 0, SANDBAG = 1, HIGH_SANDBAG = 2 };
    static constexpr int32_t kBoardCount = 3;
    static constexpr int32_t maxRankCount = 100;
    static constexpr int64_t kCacheSeconds = 10 * 60;

    // The tier of a position on the gold board: 1 to 4 for the first four, 5 down to 49th, 6
    // from 50th on.
    static int32_t GetGoldRankTier(int32_t position);

    void Awake() override;
    // A board still loading when the screen closes takes its overlay with it.
    void OnDisable() override;

    // The opening: the server time, then the gold tab.
    void UpdateBox();
    void Btn_GoldRank();
    void Btn_SandbagRank();
    void Btn_HighSandbagRank();
    void Btn_Cancel();
    // Whether an opening or a tab is still waiting for the server.
    bool IsLoading() const { return openCor_.IsRunning(); }

    // The board whose tab was opened last.
    EnumBoard curBoard = EnumBoard::GOLD;
    std::array<engine::ui::Image*, kBoardCount> menuBtnImg{};
    engine::Node* rankContents = nullptr;
    std::vector<RankSlot*> rankSlotList;
    // Each board's other players, nicknames and values in ascending order of value.
    std::vector<std::string> goldRankKey, goldRankValue;
    std::vector<std::string> sandbagRankKey, sandbagRankValue;
    std::vector<std::string> highSandbagRankKey, highSandbagRankValue;
    // The server-time fetch of the opening.
    bool isWaiting = false;
    bool isSuccess = false;

  private:
    struct Board;
    static const Board& BoardOf(EnumBoard board);

    void BuildLayout();  // RankLayout.cpp
    void MakeSlots();
    engine::Routine UpdateBoxCor();
    void OpenTab(EnumBoard board);
    engine::Routine OpenTabCor(EnumBoard board);
    // The stored board split into the lists, the player's own nickname left out.
    void ReadStoredBoard(EnumBoard board);
    // Fill the slots from the board's lists, with the player's own row placed among them.
    void UpdateRankBox(EnumBoard board);
    std::vector<std::string>& Keys(EnumBoard board);
    std::vector<std::string>& Values(EnumBoard board);

    engine::RoutineHandle openCor_;
};

}  // namespace game
