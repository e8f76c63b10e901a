/*
 * Exercises the switch that opens and closes the game's screens. EnableWidget() looks up the entry
 * registered for a widget, first passes the connection, server and tutorial gates, and then runs
 * it; a refusal leaves the screen shut and raises the shared message dialog instead. Most cases
 * register a plain node as the screen, so that toggling, filling and sounds can be watched without
 * a real window, while others go through the bank, the stage screen and the training room. The
 * darkness mask is checked both by its numbers and by rendered pixels. Sounds pile up within a
 * test, so MarkSounds() is called before a step whose sounds are to be judged alone.
 */
#include "game/core/records/PlayerDT.h"
#include "game/ui/CanvasManager.h"

#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "engine/render/Graphics.h"
#include "engine/render/Picture.h"
#include "engine/render/Renderer.h"
#include "engine/scene/Node.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/ui/Bank.h"
#include "game/ui/Message.h"
#include "game/ui/Stage.h"
#include "tests/game/ui/UiFixture.h"

namespace game {
namespace {

class CanvasManagerTest : public UiFixture {
  protected:
    CanvasManager& canvas() { return *CanvasManager::instance; }
    Message& message() { return *Message::instance; }

    // A stand-in screen toggled by `widget`, counting its filling steps.
    engine::Node& AddScreen(EnumWidget widget, const std::string& name) {
        // Made under the canvas and hidden at once, so the first visit is an opening.
        engine::Node& screen = scene_.CreateNode(name, &canvas().node());
        screen.SetActive(false);
        // The canvas keeps this callback beyond the call, so the name is captured by value;
        // registering a widget again puts the newest screen in charge.
        canvas().SetWidgetToggle(widget, screen, [this, name] { filled_.push_back(name); });
        return screen;
    }

    std::vector<std::string> filled_;
};

TEST_F(CanvasManagerTest, CreationSetsTheDefaultsAndEveryShellScreenRegistersItself) {
    CanvasManager& c = canvas();
    EXPECT_FLOAT_EQ(c.fieldOfViewScale.x, 1.5f);
    EXPECT_FLOAT_EQ(c.fieldOfViewScale.z, 1.5f);
    EXPECT_FLOAT_EQ(c.menuColorOn.a, 0.392f);
    EXPECT_FLOAT_EQ(c.menuColorOff.a, 0.852f);
    EXPECT_NE(c.loading, nullptr);
    EXPECT_NE(c.message, nullptr);
    EXPECT_NE(c.topState, nullptr);
    EXPECT_NE(c.bottomState, nullptr);
    EXPECT_NE(c.bank, nullptr);
    EXPECT_NE(c.tutorial, nullptr);
    EXPECT_NE(c.screenProtection, nullptr);
    EXPECT_NE(c.stage, nullptr);
    // Asserted rather than expected, because the next line dereferences the pointer and a null
    // would crash the run.
    ASSERT_NE(c.fieldOfView, nullptr);
    EXPECT_FALSE(c.fieldOfView->activeSelf());
    ASSERT_NE(c.hitScreenImg, nullptr);
    EXPECT_FALSE(c.hitScreenImg->node().activeSelf());
    // The windows hide themselves when made.
    EXPECT_FALSE(message().isShown());
    EXPECT_FALSE(c.bank->node().activeSelf());
    EXPECT_NE(gm_->mottoTxt, nullptr);
    ASSERT_NE(gm_->lobbyGoldRankTierSpr, nullptr);
    EXPECT_FALSE(gm_->lobbyGoldRankTierSpr->activeSelf());
}

TEST_F(CanvasManagerTest, ASecondCanvasManagerRemovesItself) {
    CanvasManager* first = &canvas();
    engine::Node& other = scene_.CreateNode("CanvasManager");
    other.AddComponent<CanvasManager>();
    // One frame of zero length gives the surplus manager the chance to go without moving any timer
    // on.
    scene_.Tick(0);
    EXPECT_EQ(CanvasManager::instance, first);
    // The shell's own links must survive as well: the first manager still points at the live
    // message window.
    EXPECT_EQ(first->message, Message::instance);
}

TEST_F(CanvasManagerTest, AVisitOpensAndFillsTheScreenAndASecondOneClosesIt) {
    engine::Node& screen = AddScreen(EnumWidget::INVENTORY, "Inventory");
    canvas().EnableWidget(EnumWidget::INVENTORY);
    EXPECT_TRUE(screen.activeSelf());
    EXPECT_EQ(filled_, (std::vector<std::string>{"Inventory"}));
    // Sound 1 goes with an opening and sound 0 with a closing.
    EXPECT_EQ(Effects(), (std::vector<int32_t>{1}));
    EXPECT_EQ(canvas().OpenWidgets(), (std::vector<EnumWidget>{EnumWidget::INVENTORY}));

    MarkSounds();
    canvas().EnableWidget(EnumWidget::INVENTORY);
    EXPECT_FALSE(screen.activeSelf());
    EXPECT_EQ(filled_.size(), 1u) << "closing fills nothing";
    EXPECT_EQ(Effects(), (std::vector<int32_t>{0}));
    EXPECT_TRUE(canvas().OpenWidgets().empty());
}

TEST_F(CanvasManagerTest, ScreensToggleIndependently) {
    engine::Node& a = AddScreen(EnumWidget::MARKET, "Market");
    engine::Node& b = AddScreen(EnumWidget::COOKING, "Cooking");
    canvas().EnableWidget(EnumWidget::MARKET);
    canvas().EnableWidget(EnumWidget::COOKING);
    EXPECT_TRUE(a.activeSelf());
    EXPECT_TRUE(b.activeSelf());
    // Only the market is visited twice, so it closes while the other screen stays as it was.
    canvas().EnableWidget(EnumWidget::MARKET);
    EXPECT_FALSE(a.activeSelf());
    EXPECT_TRUE(b.activeSelf());
}

TEST_F(CanvasManagerTest, TheGatesRefuseBeforeAnyScreenOpens) {
    struct Case {
        bool online;
        bool serverOn;
        const char* text;
    };
    // The third case fails both gates and still shows the internet text, which fixes the order:
    // the connection is tested before the server state.
    for (const Case& c : {Case{false, true, "failed : internet"},
                          Case{true, false, "점검 중입니다\n게임을 종료합니다"},
                          Case{false, false, "failed : internet"}}) {
        SCOPED_TRACE(c.text);
        // Each case gets a fresh screen under the same widget, so the check below looks at the
        // node that this visit would have opened.
        engine::Node& screen = AddScreen(EnumWidget::TREASURE, std::string("Treasure") + c.text);
        online_ = c.online;
        gm_->server.onoff = c.serverOn;
        MarkSounds();
        canvas().EnableWidget(EnumWidget::TREASURE);
        EXPECT_FALSE(screen.activeSelf());
        EXPECT_TRUE(filled_.empty());
        ASSERT_TRUE(message().isShown());
        EXPECT_EQ(message().messageTxt->text, c.text);
        EXPECT_EQ(Effects(), (std::vector<int32_t>{5})) << "the dialog's sound only";
        // Confirming either refusal ends the game, and it also hides the dialog before the next
        // case.
        message().btn();
        EXPECT_TRUE(scene_.quitRequested());
    }
}

TEST_F(CanvasManagerTest, TheTutorialKeepsTheSkillBookAndTheDressRoomShut) {
    struct Case {
        EnumWidget widget;
        int32_t step;
        bool opens;
    };
    // The skill book opens from step 10 and the dress room from step 1. The steps on both sides of
    // each limit are tried, along with a negative one that has to count as not yet reached.
    for (const Case& c :
         {Case{EnumWidget::SKILL, 0, false}, Case{EnumWidget::SKILL, 9, false},
          Case{EnumWidget::SKILL, 10, true}, Case{EnumWidget::SKILL, 11, true},
          Case{EnumWidget::DRESSROOM, 0, false}, Case{EnumWidget::DRESSROOM, -3, false},
          Case{EnumWidget::DRESSROOM, 1, true}}) {
        SCOPED_TRACE(std::string(CanvasManager::WidgetName(c.widget)) + " at step " +
                     std::to_string(c.step));
        engine::Node& screen = AddScreen(c.widget, "Screen" + std::to_string(c.step));
        gm_->SaveTutorial(c.step);
        MarkSounds();
        canvas().EnableWidget(c.widget);
        EXPECT_EQ(screen.activeSelf(), c.opens);
        if (c.opens) {
            EXPECT_FALSE(message().isShown());
            EXPECT_EQ(Effects(), (std::vector<int32_t>{1}));
        } else {
            ASSERT_TRUE(message().isShown());
            EXPECT_EQ(message().messageTxt->text, "듀토리얼이 완료되면 이용 가능합니다");
            EXPECT_EQ(message().buttonTxt->text, "확인");
            EXPECT_EQ(Effects(), (std::vector<int32_t>{5})) << "no switch sound after a refusal";
            // Closes the dialog, since the cases that open a screen expect none to be showing.
            message().btn();
        }
        // Hides this case's screen so that it does not stay open into the next one.
        screen.SetActive(false);
    }
}

TEST_F(CanvasManagerTest, AnEntryThatOpensNoScreenPlaysTheClick) {
    int32_t runs = 0;
    canvas().SetWidgetAction(EnumWidget::DUMMY, [&] {
        ++runs;
        // Returning false tells the switch that no screen was opened, and it then plays sound 0
        // instead of the opening sound.
        return false;
    });
    canvas().EnableWidget(EnumWidget::DUMMY);
    EXPECT_EQ(runs, 1);
    EXPECT_EQ(Effects(), (std::vector<int32_t>{0}));
}

TEST_F(CanvasManagerTest, AValueWithoutAnEntryDoesNothing) {
    canvas().SetWidgetAction(EnumWidget::RANK, nullptr);  // as when that screen is not in the build
    // An emptied entry, a number past the entries and a negative one must all be turned away
    // before anything is looked up or called.
    for (auto widget :
         {EnumWidget::RANK, static_cast<EnumWidget>(20), static_cast<EnumWidget>(-1)}) {
        canvas().EnableWidget(widget);
        EXPECT_FALSE(canvas().HasWidgetAction(widget));
    }
    EXPECT_TRUE(Effects().empty());
    EXPECT_FALSE(message().isShown());
}

TEST_F(CanvasManagerTest, TheBankOpensThroughTheSwitchAndItsCancelHidesIt) {
    Bank& bank = *canvas().bank;
    canvas().EnableWidget(EnumWidget::BANK);
    EXPECT_TRUE(bank.node().activeSelf());
    MarkSounds();
    bank.Btn_Cancel();
    EXPECT_FALSE(bank.node().activeSelf());
    EXPECT_EQ(Effects(), (std::vector<int32_t>{0}));
}

TEST_F(CanvasManagerTest, TheTrainingRoomOpensAtOnceAndTheWayBackAsksFirst) {
    // Starting the game needs a named record, so one is put in place before StartGame().
    gm_->record() = PlayerDT("창고지기");
    gm_->StartGame();
    canvas().EnableWidget(EnumWidget::DUMMY);
    EXPECT_EQ(gm_->curArea, EnumArea::TRAININGROOM);
    EXPECT_FALSE(message().isShown());

    canvas().EnableWidget(EnumWidget::MOVELOBBY);
    ASSERT_TRUE(message().isShown());
    EXPECT_EQ(message().messageTxt->text, "아지트로 돌아가시겠습니까?");
    EXPECT_EQ(message().buttonTxt->text, "나가기");
    EXPECT_TRUE(message().isCancelShown());
    EXPECT_EQ(gm_->curArea, EnumArea::TRAININGROOM) << "nothing moves before the answer";
    // Cancelling leaves the character where it is. The question then has to be asked afresh below,
    // because the dialog is gone.
    message().Btn_CancelBtn();
    EXPECT_EQ(gm_->curArea, EnumArea::TRAININGROOM);

    canvas().EnableWidget(EnumWidget::MOVELOBBY);
    message().btn();
    EXPECT_EQ(gm_->curArea, EnumArea::LOBBY);
}

TEST_F(CanvasManagerTest, TheStageScreenOpensInNormalMode) {
    Stage& stage = *Stage::instance;
    ASSERT_EQ(canvas().stage, &stage);
    // Set to the opposite of what is expected, so the check proves that opening resets the mode.
    stage.isUnderground = true;
    canvas().EnableWidget(EnumWidget::STAGE);
    EXPECT_TRUE(stage.node().activeSelf());
    EXPECT_FALSE(stage.isUnderground);
    canvas().EnableWidget(EnumWidget::STAGE);
    EXPECT_FALSE(stage.node().activeSelf());
}

TEST_F(CanvasManagerTest, TheDarknessMaskIsSizedOnlyWhileShown) {
    CanvasManager& c = canvas();
    c.SetFieldOfViewScale(4);
    // A hidden mask drops the call, so the default of 1.5 is still there and not 4 * 0.78.
    EXPECT_FLOAT_EQ(c.fieldOfViewScale.x, 1.5f) << "hidden: unchanged";
    c.fieldOfView->SetActive(true);
    c.SetFieldOfViewScale(4);
    // The two axes have their own factors: 4 becomes 3.12 across and 2.8 down, and z keeps its
    // default. The node's own scale has to follow the stored one.
    EXPECT_FLOAT_EQ(c.fieldOfViewScale.x, 4 * 0.78f);
    EXPECT_FLOAT_EQ(c.fieldOfViewScale.y, 4 * 0.7f);
    EXPECT_FLOAT_EQ(c.fieldOfViewScale.z, 1.5f);
    EXPECT_FLOAT_EQ(c.fieldOfView->transform.scale.y, 4 * 0.7f);
}

TEST_F(CanvasManagerTest, TheDarknessLeavesAClearingInTheMiddle) {
    gm_->record() = PlayerDT("창고지기");
    // Without a started game the start screen would cover the field and both pictures would show
    // it instead.
    gm_->StartGame();
    scene_.RunFor(2);  // past the travel screen
    engine::Renderer& renderer = engine::Renderer::Of(scene_);
    renderer.UseSoftwareSurface();
    auto brightness = [](engine::Pixel p) { return p.r + p.g + p.b; };
    renderer.Render();
    engine::Picture open = renderer.graphics()->ReadPixels();
    // The mask is shown before it is sized, since a hidden one ignores the size. No frame passes
    // between the two renders, so the mask is all that differs.
    canvas().fieldOfView->SetActive(true);
    canvas().SetFieldOfViewScale(1.5f);
    renderer.Render();
    engine::Picture dark = renderer.graphics()->ReadPixels();
    EXPECT_EQ(dark.At(270, 420), open.At(270, 420)) << "beside the character";
    // Two points at the side edges and one well below the middle, all outside the clearing.
    for (auto [x, y] : {std::pair{4, 480}, std::pair{535, 480}, std::pair{270, 800}}) {
        SCOPED_TRACE(std::to_string(x) + "," + std::to_string(y));
        // The masked pixel may keep about a quarter of its brightness: an open sum of 400 allows
        // at most 100. The extra 4 lets a pixel pass that is black in both pictures, where 0 < 0
        // would fail.
        EXPECT_LT(brightness(dark.At(x, y)) * 4, brightness(open.At(x, y)) + 4);
    }
}

}  // namespace
}  // namespace game
