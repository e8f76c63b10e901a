/*
 * Shows the leaderboard, mailbox and chat as JSON and lets a script wait for them. The state
 * functions read what the screens currently hold, answer null for a screen that does not exist and
 * change nothing. The two waiting commands do run the game: one hands ScreensIdle to SettleOnline
 * as an extra condition, the other ticks the scene itself in step with the wall clock until a text
 * appears or the time is up.
 */
#include "game/console/CommunityConsole.h"

#include <chrono>
#include <stdexcept>
#include <thread>

#include "engine/scene/Node.h"
#include "engine/scene/Scene.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/console/Console.h"
#include "game/console/WaitSeconds.h"
#include "game/core/GameManager.h"
#include "game/menus/Chat.h"
#include "game/menus/ChatSlot.h"
#include "game/menus/Post.h"
#include "game/menus/PostSlot.h"
#include "game/menus/Rank.h"
#include "game/menus/RankSlot.h"
#include "game/online/OnlineBoot.h"

namespace game {

namespace {

// One frame of game time in seconds, about 0.0167; also the lead that real time must have before
// the chat wait runs a full frame.
constexpr double kFrame = 1 / 60.0;

// GOLD leaves the switch for the final return, which also gives a name to a value outside the
// enum. Having no default label lets compiler warnings point out a board added later.
const char* BoardName(Rank::EnumBoard board) {
    switch (board) {
        case Rank::EnumBoard::SANDBAG:
            return "sandbag";
        case Rank::EnumBoard::HIGH_SANDBAG:
            return "highSandbag";
        case Rank::EnumBoard::GOLD:
            break;
    }
    return "gold";
}

nlohmann::json RankState() {
    const GameManager* gm = GameManager::instance;
    const Rank* rank = Rank::instance;
    if (!gm || !rank) return nullptr;
    // The badge comes from the manager and is known even with the leaderboard closed; board,
    // loading and rows are added only while it is open, so readers must expect those keys to be
    // absent.
    nlohmann::json state = {{"badge", gm->lobbyGoldRankTier}, {"open", rank->node().activeSelf()}};
    if (!rank->node().activeSelf()) return state;
    nlohmann::json rows = nlohmann::json::array();
    for (const RankSlot* slot : rank->rankSlotList) {
        // Slots are reused, and the ones in use are expected at the front: with slots on, on, off,
        // the answer has two rows and the rest of the list is not looked at.
        if (!slot->node().activeSelf()) break;
        rows.push_back({{"rank", slot->rankTxt->text},
                        {"nickname", slot->nicknameTxt->text},
                        {"value", slot->valueTxt->text},
                        {"self", slot->selfBox->activeSelf()},
                        {"tierImage", slot->rankImg->node().activeSelf()
                                          ? nlohmann::json(slot->rankImg->sprite())
                                          : nlohmann::json()}});
    }
    state["board"] = BoardName(rank->curBoard);
    state["loading"] = rank->IsLoading();
    state["rows"] = std::move(rows);
    return state;
}

nlohmann::json PostState() {
    const Post* post = Post::instance;
    if (!post) return nullptr;
    nlohmann::json mails = nlohmann::json::array();
    // The two reward lists run in parallel, entry i of each describing the same mail, so whoever
    // adds or removes a code must do the same with its explanation.
    for (size_t i = 0; i < post->rewardStrList.size(); ++i)
        mails.push_back({{"code", post->rewardStrList[i]},
                         {"explain", post->rewardExplainList[i]},
                         {"name", Post::GetPostName(post->rewardStrList[i])}});
    return {{"shown", post->node().activeSelf()}, {"filling", post->IsFilling()}, {"mails", mails}};
}

nlohmann::json ChatLines(const Chat& chat) {
    nlohmann::json lines = nlohmann::json::array();
    for (const ChatSlot* slot : chat.chatSlotList) {
        if (!slot->node().activeSelf()) break;
        // A line whose badge box is hidden gets a null badge, so that a sprite left over in the
        // slot is not reported.
        lines.push_back(
            {{"badge", slot->imgBox->activeSelf() ? nlohmann::json(slot->tierImg->sprite())
                                                  : nlohmann::json()},
             {"text", slot->chatTxt->text}});
    }
    return lines;
}

nlohmann::json ChatState() {
    const Chat* chat = Chat::instance;
    if (!chat) return nullptr;
    return {{"open", chat->isOpen()},
            {"sizeIndex", chat->sizeIndex},
            {"banned", chat->isChatLimit},
            {"lines", chat->isOpen() ? ChatLines(*chat) : nlohmann::json::array()}};
}

// A screen that does not exist counts as idle; otherwise a wait could only end by timeout where
// one of them is missing.
bool ScreensIdle() {
    return !(Rank::instance && Rank::instance->IsLoading()) &&
           !(Post::instance && Post::instance->IsFilling());
}

bool ChatShows(const std::string& text) {
    const Chat* chat = Chat::instance;
    if (!chat || !chat->isOpen()) return false;
    for (const ChatSlot* slot : chat->chatSlotList) {
        if (!slot->node().activeSelf()) break;
        // Matches a part of the line, with upper and lower case distinct: "luck" is found in "good
        // luck". An empty text matches the first visible line.
        if (slot->chatTxt->text.find(text) != std::string::npos) return true;
    }
    return false;
}

// Runs the game as fast as the wall clock, so that the chat's reading every 0.1 s is real.
nlohmann::json WaitForChatLine(engine::Scene& scene, const std::string& text, double seconds) {
    // A steady clock keeps changes of the system time from shortening or stretching the wait. Both
    // starting points are kept because elapsed times are compared, not absolute ones.
    const auto start = std::chrono::steady_clock::now();
    const double gameStart = scene.time();
    while (true) {
        const double real =
            std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
        // Looked up before the limit is tested, so a line already on show is found even when no
        // time is left.
        if (ChatShows(text)) return {{"found", true}, {"seconds", real}};
        if (real > seconds || scene.quitRequested()) return {{"found", false}, {"seconds", real}};
        // With 0.50 s of game time run, the next frame waits until about 0.517 real seconds have
        // passed. After a slow stretch several frames run back to back, without sleeping, until
        // the game has caught up.
        if (scene.time() - gameStart + kFrame <= real) {
            scene.Tick(static_cast<float>(kFrame));
        } else {
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
            // A tick of zero length still gives the scene a turn while game time waits for the
            // clock.
            scene.Tick(0);
        }
    }
}

}  // namespace

void RegisterCommunityConsole(Console& console) {
    // The commands keep this reference, so the scene must outlive them.
    engine::Scene& scene = console.scene();
    console.AddStateSection("rank", [] { return RankState(); });
    console.AddStateSection("post", [] { return PostState(); });
    console.AddStateSection("chat", [] { return ChatState(); });
    console.AddCommand(
        "wait-screens",
        "wait-screens [SECONDS]: wait-online, and also until no leaderboard or mailbox is still "
        "loading; at most SECONDS real seconds, 10 by default",
        [&scene](const ConsoleLine& line) {
            const double seconds = WaitSeconds(line, 0, "usage: wait-screens [SECONDS]");
            return nlohmann::json{{"settled", SettleOnline(scene, seconds, ScreensIdle)}};
        });
    console.AddCommand(
        "chat-wait",
        "chat-wait TEXT [SECONDS]: runs the game at the wall clock's pace until the open chat "
        "shows a line holding TEXT; at most SECONDS real seconds (10); answers found and seconds",
        [&scene](const ConsoleLine& line) {
            if (line.args.empty()) throw std::runtime_error("usage: chat-wait TEXT [SECONDS]");
            // The seconds follow TEXT, hence index 1 where `wait-screens` passes 0. Only the first
            // word is searched for, so a text with spaces needs quotes: chat-wait "good luck" 5.
            const double seconds = WaitSeconds(line, 1, "usage: chat-wait TEXT [SECONDS]");
            return WaitForChatLine(scene, line.args[0], seconds);
        });
}

}  // namespace game
