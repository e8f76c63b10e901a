/*
 * Runs the training room's rail on simulated time: tickets buy running time, boxes appear at the
 * start point, creep up and leave at the end or when broken. A typical test enters the room, sets
 * the ticket count, starts the rail from its panel and closes the panel, because timer and boxes
 * stand still while it is open. Run then moves time on, and the tests read the ticket and torch
 * counts, the rail's timer and box list, and the player's target list. Many runs stop just short
 * of a limit and then just past it, to pin the moment of change.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <string>

#include "engine/ui/Button.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "game/combat/LootingGold.h"
#include "game/side/AutoRail.h"
#include "game/ui/CanvasManager.h"
#include "tests/game/side/SideFixture.h"

namespace game {
namespace {

// The rail's first step after its panel closes: 0.1 s, counted from the next frame.
constexpr float kFirstStep = 0.12f;

class AutoRailTest : public SideFixture {
  protected:
    AutoRail& rail() { return *AutoRail::instance; }
    // The same call closes the panel when it is already open.
    void OpenPanel() { CanvasManager::instance->EnableWidget(EnumWidget::AUTORAIL); }
    int32_t Tickets() { return gm().GetEtcCount(AutoRail::kTicket); }
    int32_t Torches() { return gm().GetEtcCount("Etc0"); }
    engine::Vec3 Point(int32_t index) { return gm().pointArr.at(index)->WorldPosition(); }
    // In the training room with `tickets`, the rail started and its panel closed.
    void StartRail(int32_t tickets) {
        // Starting spends a ticket, so one fewer than `tickets` is left. Closing the panel comes
        // last, since it is what sets the rail moving.
        gm().MoveTrainingRoom();
        Hold(AutoRail::kTicket, tickets);
        OpenPanel();
        rail().Btn_StartRail();
        rail().Btn_Cancel();
    }
};

TEST_F(AutoRailTest, ThePanelShowsTheTimeTheTicketsPayFor) {
    struct Case {
        float seconds;
        const char* text;
    };
    // A unit that is zero is dropped, and fractions of a second are cut off: 3690.5 is 3600 + 60 +
    // 30.5, shown as 1 hour, 1 minute and 30 seconds. Hours and minutes keep a trailing space even
    // when nothing follows.
    for (const Case& c :
         {Case{0, ""}, Case{2400, "40분 "}, Case{3600, "1시간 "}, Case{3690.5f, "1시간 1분 30초"},
          Case{59, "59초"}, Case{7260, "2시간 1분 "}}) {
        EXPECT_EQ(AutoRail::RunTimeText(c.seconds), c.text) << c.seconds;
    }
    gm().MoveTrainingRoom();
    Hold(AutoRail::kTicket, 3);
    // Time left on the timer is added to what the tickets pay for: 3 × 1200 + 90.5 = 3690.5
    // seconds.
    rail().timer = 90.5f;
    OpenPanel();
    EXPECT_EQ(rail().maxRunTimeTxt->text, "1시간 1분 30초");
    EXPECT_EQ(rail().curTicketTxt->text, "3");
    EXPECT_TRUE(rail().runRailBtn->interactable);
    EXPECT_FALSE(rail().runImgBox->activeSelf());
}

TEST_F(AutoRailTest, StartingTakesATicketAndTheRailWaitsForThePanelToClose) {
    gm().MoveTrainingRoom();
    Hold(AutoRail::kTicket, 0);
    OpenPanel();
    EXPECT_FALSE(rail().runRailBtn->interactable);
    // Called directly although the button is disabled: the handler has to check the tickets
    // itself.
    rail().Btn_StartRail();
    EXPECT_EQ(Dialog(), "티켓이 부족합니다");
    EXPECT_FALSE(rail().isRunRail);

    Hold(AutoRail::kTicket, 2);
    // The count of played sounds runs on, so the test compares against its value before the start.
    const int64_t startSounds = Played(AutoRail::kStartSound);
    rail().Btn_StartRail();
    EXPECT_EQ(Tickets(), 1);
    EXPECT_EQ(Played(AutoRail::kStartSound), startSounds + 1);
    EXPECT_TRUE(rail().isRunRail);
    EXPECT_FLOAT_EQ(rail().timer, 1200);
    EXPECT_TRUE(rail().runImgBox->activeSelf());
    EXPECT_FALSE(rail().runRailBtn->interactable);
    rail().Btn_StartRail();
    EXPECT_EQ(Tickets(), 1) << "a running rail takes no second ticket";
    Run(10);
    EXPECT_TRUE(rail().boxList.empty()) << "nothing moves while the panel is open";
    EXPECT_FLOAT_EQ(rail().timer, 1200);

    rail().Btn_Cancel();
    Run(kFirstStep);
    ASSERT_EQ(rail().boxList.size(), 1u) << "the first box comes at the first step";
    Box& box = *rail().boxList.front();
    // The box must also be among the player's targets, or the character could not strike it.
    EXPECT_NE(std::find(player().targetList.begin(), player().targetList.end(), &box),
              player().targetList.end());
    EXPECT_GE(box.level, 1);
    EXPECT_LE(box.level, 4) << "a box of stage 1";
}

TEST_F(AutoRailTest, BoxesCreepAlongTheRailAndTheOpenPanelFreezesThem) {
    StartRail(1);
    Run(kFirstStep);
    ASSERT_EQ(rail().boxList.size(), 1u);
    Box& box = *rail().boxList.front();
    const engine::Vec3 start = Point(SceneLayout::kRailStartPoint);
    // The box appears and makes its first move in the same step: 0.1 s at 0.3 a second is 0.03.
    // Ten more steps in the next second bring it to 0.33.
    EXPECT_NEAR(box.node().transform.position.y - start.y, 0.03f, 1e-4f);
    Run(1);
    EXPECT_NEAR(box.node().transform.position.y - start.y, 0.33f, 1e-3f) << "0.3 a second";
    EXPECT_EQ(box.node().transform.position.x, start.x);
    OpenPanel();
    const float frozen = box.node().transform.position.y;
    const float timer = rail().timer;
    Run(30);
    EXPECT_EQ(box.node().transform.position.y, frozen);
    EXPECT_EQ(rail().timer, timer);
    EXPECT_EQ(rail().boxList.size(), 1u);
    OpenPanel();  // the switch closes it as the close button does
    // The rail has now run for 5.12 s with the panel closed. The second box came 4 s after the
    // first, and the third is not yet due.
    Run(4);
    EXPECT_GT(box.node().transform.position.y, frozen);
    EXPECT_EQ(rail().boxList.size(), 2u) << "a box every 4 s";
}

TEST_F(AutoRailTest, ABoxLeavesAtTheEndOfTheRailOrWhenItBreaks) {
    StartRail(1);
    const float length =
        Point(SceneLayout::kRailEndPoint).y - Point(SceneLayout::kRailStartPoint).y;
    Run(kFirstStep);
    Box* first = rail().boxList.front();
    first->AnyDamage(1'000'000'000, false, false, false);  // far more than a stage-1 box holds
    EXPECT_FALSE(first->node().activeSelf());
    EXPECT_TRUE(rail().boxList.empty()) << "a broken box leaves the rail at once";

    // Long enough for the next box, due 4 s after the first, but too short for another one.
    Run(4.2f);
    ASSERT_EQ(rail().boxList.size(), 1u);
    Box* second = rail().boxList.front();
    // The time for the whole length; the box already has a small lead, so it is past the end by
    // then. Newer boxes have followed it, so the checks look for this one and not for an empty
    // list.
    Run(length / 0.3f);
    EXPECT_FALSE(second->node().activeSelf()) << "hidden at the end";
    EXPECT_EQ(std::find(rail().boxList.begin(), rail().boxList.end(), second),
              rail().boxList.end());
    EXPECT_EQ(std::find(player().targetList.begin(), player().targetList.end(), second),
              player().targetList.end());
}

TEST_F(AutoRailTest, TwoTicketsRunFortyMinutesWithTorchesOnlyForTheSecond) {
    record().cookingList.at(AutoRail::kTorchDish) = true;
    Hold("Etc0", 0);
    StartRail(2);
    EXPECT_EQ(Torches(), 0) << "the start's ticket brings no torches";
    // The character stands beside the rail, where the boxes pass within its reach.
    PlaceCharacter(engine::Vec3{Point(SceneLayout::kRailStartPoint).x - 1, 59, 0});
    player().damage = 1'000'000;  // enough for a stage-1 box in one blow
    player().StartAttack();
    const int64_t gold = record().gold;
    // One second short of the 1200 the first ticket pays for. The next two seconds cross that
    // limit and take the second ticket with its torches; 1200 more bring the total to 2401, past
    // the 2400 both tickets cover, and the rail stops.
    Run(1199);
    EXPECT_EQ(Tickets(), 1);
    Run(2);
    EXPECT_EQ(Tickets(), 0);
    EXPECT_EQ(Torches(), AutoRail::kDishTorches);
    EXPECT_TRUE(rail().isRunRail);
    Run(1200);
    EXPECT_FALSE(rail().isRunRail);
    EXPECT_EQ(Dialog(), "티켓이 부족하여 레일이 멈춥니다");
    EXPECT_EQ(Torches(), AutoRail::kDishTorches);
    EXPECT_GT(record().gold, gold) << "the boxes broke on the way and paid";
    // The character is still attacking and could break a box standing within reach, which would
    // change the count compared below.
    PlaceCharacter(engine::Vec3{-104, 58, 0});  // out of the boxes' way
    const size_t left = rail().boxList.size();
    // The list may be empty here, and front() on an empty list is undefined.
    const float y = left ? rail().boxList.front()->node().transform.position.y : 0;
    Run(60);
    EXPECT_EQ(rail().boxList.size(), left) << "a stopped rail keeps its boxes where they are";
    if (left) {
        EXPECT_EQ(rail().boxList.front()->node().transform.position.y, y);
    }
}

TEST_F(AutoRailTest, AStageOutOfReachIsRedAndLoweredWhenThePanelCloses) {
    gm().MoveTrainingRoom();
    Hold(AutoRail::kTicket, 1);
    OpenPanel();
    const int32_t reach = rail().limitMaxStage;
    // Without a stage beyond the reach there would be nothing to lower.
    ASSERT_LT(reach, gm().maxStage);
    rail().stageSlider->SetValue(static_cast<float>(gm().maxStage));
    EXPECT_EQ(rail().curStage, gm().maxStage);
    EXPECT_EQ(rail().curStageNameTxt->text, gm().GetStageBoxKorName(gm().maxStage));
    EXPECT_EQ(rail().curStageNameTxt->color, (engine::Color{1, 0, 0, 1}));
    rail().stageSlider->SetValue(static_cast<float>(reach));
    EXPECT_EQ(rail().curStageNameTxt->color, engine::colors::kWhite);
    // The slider goes back out of reach before the start, so the rail runs with a stage that
    // closing the panel has to correct. The rail's stage, the slider and the game's current stage
    // must come down together.
    rail().stageSlider->SetValue(static_cast<float>(gm().maxStage));
    rail().Btn_StartRail();
    rail().Btn_Cancel();
    EXPECT_EQ(rail().curStage, reach);
    EXPECT_EQ(rail().stageSlider->value(), static_cast<float>(reach));
    EXPECT_EQ(gm().curStage, reach);
}

TEST_F(AutoRailTest, GoingHomeFromTheRoomStopsTheRailAndComingBackTakesANewTicket) {
    StartRail(3);
    Run(10);
    CanvasManager::instance->EnableWidget(EnumWidget::MOVELOBBY);
    // The request to leave opens a question first; its button confirms the move to the lobby.
    Message::instance->btn();
    EXPECT_FALSE(rail().isRunRail);
    EXPECT_TRUE(rail().boxList.empty()) << "the lobby's clearing";
    // Twenty seconds would bring several boxes at one every 4 s.
    Run(20);
    EXPECT_TRUE(rail().boxList.empty()) << "a stopped rail spawns nothing";
    EXPECT_EQ(Tickets(), 2);

    gm().MoveTrainingRoom();
    // The time left from the first ticket is lost on coming back, so the start below takes another
    // and 2 become 1.
    EXPECT_EQ(rail().timer, 0);
    OpenPanel();
    rail().Btn_StartRail();
    rail().Btn_Cancel();
    EXPECT_EQ(Tickets(), 1);
    // Entering zeroes the timer of a running rail too, so its next step takes a ticket at once.
    gm().MoveTrainingRoom();
    Run(kFirstStep);
    EXPECT_EQ(Tickets(), 0);
    EXPECT_TRUE(rail().isRunRail);
}

TEST_F(AutoRailTest, LeavingTheRoomAnyOtherWayStopsTheRailWithoutSpendingTickets) {
    StartRail(3);
    Run(10);
    gm().MoveLobby();  // as a reload of the record does, without the dialog
    // Longer than the 1200 s a ticket lasts: a rail still running unseen would have taken a second
    // one by now.
    Run(1300);
    EXPECT_FALSE(rail().isRunRail);
    EXPECT_EQ(Tickets(), 2) << "only the start's ticket";
    EXPECT_TRUE(rail().boxList.empty());
}

TEST_F(AutoRailTest, TicketsAtTheCapShowTheirTimeAndPayTorchesUpToTheCap) {
    record().cookingList.at(AutoRail::kTorchDish) = true;
    gm().MoveTrainingRoom();
    Hold(AutoRail::kTicket, gm().maxEtcCount);
    // Leaves room for four torches, so the dish's torches fill the count to its cap.
    Hold("Etc0", gm().maxEtcCount - 4);
    OpenPanel();
    // 499 tickets: 166 hours and 20 minutes.
    EXPECT_EQ(rail().maxRunTimeTxt->text, AutoRail::RunTimeText(gm().maxEtcCount * 1200.0f));
    EXPECT_EQ(rail().maxRunTimeTxt->text, "166시간 20분 ");
    rail().Btn_StartRail();
    rail().Btn_Cancel();
    EXPECT_EQ(Tickets(), gm().maxEtcCount - 1);
    // The start took one ticket from the cap. The timer is still just short of its end here, so
    // the count holds until the two seconds below.
    Run(1199);
    EXPECT_EQ(Tickets(), gm().maxEtcCount - 1);
    Run(2);
    EXPECT_EQ(Tickets(), gm().maxEtcCount - 2) << "one ticket a run-out";
    EXPECT_EQ(Torches(), gm().maxEtcCount) << "the torches stop at the cap";
    EXPECT_TRUE(rail().isRunRail);
}

}  // namespace
}  // namespace game
