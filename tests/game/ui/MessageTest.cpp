/*
 * Covers the one message dialog that the game shares. Setting() or SettingChoice() shows it and
 * drops the handlers of the dialog before, so callers add their own to the static lists onBtn and
 * onCancel afterwards; added earlier, they would be lost. Pressing a button runs its list and
 * hides the dialog, unless a handler has opened the next one. The handlers here write into a log,
 * which shows which of them ran and in what order.
 */
#include "game/ui/Message.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/scene/Node.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiSystem.h"
#include "tests/game/ui/UiFixture.h"

namespace game {
namespace {

class MessageTest : public UiFixture {
  protected:
    Message& message() { return *Message::instance; }
    void Confirm(const std::string& text, const std::string& button, bool cancel) {
        message().Setting(text, button, cancel);
    }
    std::vector<std::string> log_;
};

TEST_F(MessageTest, SettingShowsTheTextsAndTheCancelButtonOnlyWhenAsked) {
    Confirm("판매하시겠습니까?", "판매", true);
    EXPECT_TRUE(message().isShown());
    EXPECT_EQ(message().messageTxt->text, "판매하시겠습니까?");
    EXPECT_EQ(message().buttonTxt->text, "판매");
    EXPECT_TRUE(message().isCancelShown());
    Confirm("금괴가 부족합니다", "확인", false);
    EXPECT_FALSE(message().isCancelShown());
    // Sound 5 is played for each dialog shown, also when it replaces one that is still open.
    EXPECT_EQ(Effects(), (std::vector<int32_t>{5, 5}));
}

TEST_F(MessageTest, TheButtonRunsEveryHandlerInOrderThenHides) {
    Confirm("사용하시겠습니까?", "사용", true);
    Message::onBtn.push_back([&] { log_.push_back("first"); });
    Message::onBtn.push_back([&] { log_.push_back("second"); });
    MarkSounds();
    message().btn();
    EXPECT_EQ(log_, (std::vector<std::string>{"first", "second"}));
    EXPECT_FALSE(message().isShown());
    EXPECT_EQ(Effects(), (std::vector<int32_t>{0}));
    // A second press on the hidden dialog must find no handlers left.
    message().btn();
    EXPECT_EQ(log_.size(), 2u) << "the handlers ran once";
}

TEST_F(MessageTest, AHandlerThatOpensTheNextDialogKeepsItAndItsHandlers) {
    Confirm("입장하시겠습니까?", "입장", true);
    // The next dialog is set up while btn() is still busy with the first one's handlers. Neither
    // the hiding nor the clearing that belongs to the first may then touch the second.
    Message::onBtn.push_back([&] {
        Confirm("횃불이 부족합니다", "확인", false);
        Message::onBtn.push_back([&] { log_.push_back("second dialog"); });
    });
    message().btn();
    ASSERT_TRUE(message().isShown());
    EXPECT_EQ(message().messageTxt->text, "횃불이 부족합니다");
    message().btn();
    EXPECT_EQ(log_, (std::vector<std::string>{"second dialog"}));
}

TEST_F(MessageTest, ADialogOnTopReplacesTheFirstAndItsHandlersNeverRun) {
    Confirm("첫번째", "판매", true);
    Message::onBtn.push_back([&] { log_.push_back("first"); });
    // Replaces the open dialog without an answer, so its handler is dropped and not queued behind
    // the new one.
    Confirm("두번째", "확인", false);
    Message::onBtn.push_back([&] { log_.push_back("second"); });
    EXPECT_EQ(message().messageTxt->text, "두번째");
    EXPECT_FALSE(message().isCancelShown());
    message().btn();
    EXPECT_EQ(log_, (std::vector<std::string>{"second"}));
}

TEST_F(MessageTest, CancelCallsNothingAndTheNextSettingDiscardsTheHandlers) {
    Confirm("등록하시겠습니까?", "등록", true);
    Message::onBtn.push_back([&] { log_.push_back("registered"); });
    MarkSounds();
    message().Btn_CancelBtn();
    EXPECT_FALSE(message().isShown());
    EXPECT_EQ(Effects(), (std::vector<int32_t>{0}));
    Confirm("다음", "확인", false);
    // The cancelled handler would run here if it had survived the new Setting().
    message().btn();
    EXPECT_TRUE(log_.empty());
}

// A dialog of two choices: each button runs its own handlers only, and the next plain dialog has
// the usual cancel button again, with none of the choice's handlers.
TEST_F(MessageTest, AChoiceRunsTheHandlersOfTheButtonPressed) {
    struct Case {
        const char* pressed;
        // A pointer to the member function lets the same steps press either button.
        void (Message::*press)();
    };
    for (const Case& c :
         {Case{"confirm", &Message::btn}, Case{"cancel", &Message::Btn_CancelBtn}}) {
        SCOPED_TRACE(c.pressed);
        // Emptied for each case, so the log holds just the handler of the button pressed in it.
        log_.clear();
        message().SettingChoice("불러오시겠습니까?", "불러오기", "새로 시작");
        EXPECT_TRUE(message().isCancelShown());
        EXPECT_EQ(message().cancelTxt->text, "새로 시작");
        Message::onBtn.push_back([&] { log_.push_back("confirm"); });
        Message::onCancel.push_back([&] { log_.push_back("cancel"); });
        (message().*c.press)();
        EXPECT_FALSE(message().isShown());
        EXPECT_EQ(log_, (std::vector<std::string>{c.pressed}));
    }
    message().SettingChoice("판매하시겠습니까?", "판매", "안 함");
    Message::onCancel.push_back([&] { log_.push_back("stale"); });
    // A plain dialog over the choice has to bring back the usual cancel label and forget the
    // choice's handler.
    Confirm("판매하시겠습니까?", "판매", true);
    EXPECT_EQ(message().cancelTxt->text, "취소");
    message().Btn_CancelBtn();
    // The single entry is left from the loop's last case. A surviving handler would have added
    // "stale" after it.
    EXPECT_EQ(log_, (std::vector<std::string>{"cancel"}));
}

TEST_F(MessageTest, TheButtonsArePressedByTheirNodePaths) {
    auto& ui = engine::ui::UiSystem::Of(scene_);
    Confirm("확인하시겠습니까?", "확인", true);
    Message::onBtn.push_back([&] { log_.push_back("confirmed"); });
    auto* cancel = ui.FindNode("Message/cancelBtnBox")->GetComponent<engine::ui::Button>();
    auto* confirm = ui.FindNode("Message/btn")->GetComponent<engine::ui::Button>();
    ASSERT_NE(cancel, nullptr);
    ASSERT_NE(confirm, nullptr);
    EXPECT_TRUE(cancel->Press());
    // The cancel press above has already hidden the dialog, so this press is refused and its
    // handler does not run.
    EXPECT_FALSE(confirm->Press()) << "a hidden dialog takes no press";
    Confirm("한번 더", "확인", false);
    // Added again, because the new dialog discarded the first handler. Had that one survived, the
    // log would hold two entries.
    Message::onBtn.push_back([&] { log_.push_back("confirmed"); });
    // The dialog is open but was asked for without a cancel button, so that button refuses the
    // press too.
    EXPECT_FALSE(cancel->Press());
    EXPECT_TRUE(confirm->Press());
    EXPECT_EQ(log_, (std::vector<std::string>{"confirmed"}));
}

}  // namespace
}  // namespace game
