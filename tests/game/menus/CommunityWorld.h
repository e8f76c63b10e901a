#pragma once
// Phones with the leaderboard, the mailbox and the chat against a real cloud: waiting for those
// screens, reading what they show, and running in real time for the chat's readings.

#include <chrono>
#include <functional>
#include <string>
#include <thread>
#include <vector>

#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/menus/Chat.h"
#include "game/menus/ChatSlot.h"
#include "game/menus/Post.h"
#include "game/menus/Rank.h"
#include "game/menus/RankSlot.h"
#include "game/ui/CanvasManager.h"
#include "game/ui/Message.h"
#include "game/ui/Tutorial.h"
#include "tests/game/online/OnlineWorld.h"

namespace test {

struct RankRow {
    std::string rank, nickname, value;
    bool self = false;
    std::string tierImage;  // "" on the sandbag boards
    bool operator==(const RankRow&) const = default;
};

inline std::ostream& operator<<(std::ostream& out, const RankRow& r) {
    return out << r.rank << " " << r.nickname << " " << r.value << (r.self ? " (self) " : " ")
               << r.tierImage;
}

class CommunityTest : public OnlineTest {
  protected:
    // Lets the cloud answer and the leaderboard and the mailbox finish what they wait for.
    static bool SettleScreens(Phone& phone) {
        return game::SettleOnline(phone.scene(), kAnswerSeconds, [] {
            return !(game::Rank::instance && game::Rank::instance->IsLoading()) &&
                   !(game::Post::instance && game::Post::instance->IsFilling());
        });
    }
    // Runs the phone as fast as the wall clock until `done`, at most `seconds`.
    static bool RunRealTime(Phone& phone, const std::function<bool()>& done, double seconds) {
        const auto start = std::chrono::steady_clock::now();
        const double gameStart = phone.scene().time();
        while (!done()) {
            const double real =
                std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
            if (real > seconds) return false;
            if (phone.scene().time() - gameStart < real) {
                phone.scene().Tick(1 / 60.f);
            } else {
                std::this_thread::sleep_for(std::chrono::milliseconds(1));
                phone.scene().Tick(0);
            }
        }
        return true;
    }

    // A new character, started, past the tutorial, with the mailbox's first filling done.
    Phone& Player(const std::string& nickname) {
        Phone& phone = NewPhone("device-" + nickname);
        CreateAccount(phone, nickname);
        phone.gm().SaveTutorial(game::Tutorial::FINISHED);
        SettleScreens(phone);
        return phone;
    }

    static game::Rank& rank() { return *game::Rank::instance; }
    void OpenRank(Phone& phone) {
        game::CanvasManager::instance->EnableWidget(game::EnumWidget::RANK);
        SettleScreens(phone);
    }
    void Tab(Phone& phone, void (game::Rank::*press)()) {
        (rank().*press)();
        SettleScreens(phone);
    }
    static std::vector<RankRow> Rows() {
        std::vector<RankRow> rows;
        for (const game::RankSlot* slot : rank().rankSlotList) {
            if (!slot->node().activeSelf()) continue;
            rows.push_back({slot->rankTxt->text, slot->nicknameTxt->text, slot->valueTxt->text,
                            slot->selfBox->activeSelf(),
                            slot->rankImg->node().activeSelf() ? slot->rankImg->sprite() : ""});
        }
        return rows;
    }
    // The shown dialog's text, "" when none is up.
    static std::string Dialog() {
        const game::Message* m = game::Message::instance;
        return m && m->isShown() ? m->messageTxt->text : "";
    }
};

}  // namespace test
