/*
 * Drives the options screen through its toggles and button handlers, without a cloud, and checks
 * where each change ends up: in the stored preferences, in the live systems such as audio,
 * PoolManager and the gold display, and in the dialogs. Motto and rename share one input box, and
 * the category set by the button that opened it tells which of the two Btn_Change carries out.
 * Quitting goes through the shared Message dialog, whose btn() has to be called to confirm, and
 * then through a timed wait that passes only while the scene is run. The test of stored settings
 * builds its own scenes, since it needs two runs over one database.
 */
#include "game/core/records/PlayerDT.h"
#include "game/ui/Option.h"

#include <gtest/gtest.h>

#include <unistd.h>

#include <filesystem>
#include <string>
#include <vector>

#include "engine/audio/Audio.h"
#include "engine/render/TextSprite.h"
#include "engine/scene/Node.h"
#include "engine/store/Prefs.h"
#include "engine/text/TextRenderer.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/InputField.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"
#include "game/combat/PoolManager.h"
#include "game/ui/CanvasManager.h"
#include "game/ui/Loading.h"
#include "game/ui/Message.h"
#include "game/ui/TopState.h"
#include "game/ui/Tutorial.h"
#include "tests/game/ui/UiFixture.h"

namespace game {
namespace {

class OptionTest : public UiFixture {
  protected:
    Option& option() { return *Option::instance; }
    Message& message() { return *Message::instance; }
    engine::Prefs& prefs() { return scene_.prefs(); }
    // Reads the text the lobby really draws, which SaveMotto's stored value alone would not prove.
    std::string LobbyMotto() { return gm_->mottoTxt->GetComponent<engine::TextSprite>()->text; }

    // Goes through the same three steps as a player: open the box, type, confirm. SetText has to
    // come after Btn_Motto, which fills the field with the current motto.
    void TypeMotto(const std::string& text) {
        option().Btn_Motto();
        option().inputField->SetText(text);
        option().Btn_Change();
    }
};

TEST_F(OptionTest, CreationAppliesTheStoredSettingsAndHides) {
    EXPECT_FALSE(option().node().activeSelf());
    EXPECT_FALSE(option().isInputBoxShown());
    EXPECT_TRUE(option().bgmSoundToggle->isOn());
    EXPECT_TRUE(option().effectSoundToggle->isOn());
    EXPECT_FALSE(option().simpleStringToggle->isOn());
    EXPECT_TRUE(option().floatingToggle->isOn());
    EXPECT_TRUE(option().effectToggle->isOn());
    EXPECT_EQ(engine::Audio::Of(scene_).music(), 0) << "music on starts the lobby music";
    // Both flags are still set after creation: applying the stored values at start-up has not used
    // up the first change of either effect toggle.
    EXPECT_TRUE(option().isFirst1);
    EXPECT_TRUE(option().isFirst2);
}

TEST_F(OptionTest, EveryButtonLabelFitsOnOneLine) {
    engine::TextRenderer renderer;
    if (!renderer.available()) GTEST_SKIP() << "no font to lay the labels out with";
    const engine::Node* window = option().node().Find("window");
    ASSERT_NE(window, nullptr);
    size_t labels = 0;
    for (const engine::Node* child : window->children()) {
        const engine::Node* label = child->Find("Text");
        const auto* box = child->GetComponent<engine::ui::RectTransform>();
        // Children without a button, a label or a rectangle of their own are passed over, as they
        // have no button label to measure.
        if (!child->GetComponent<engine::ui::Button>() || !label || !box) continue;
        const auto* text = label->GetComponent<engine::ui::Text>();
        // The label's rectangle is resolved against a parent of the button's size placed at the
        // origin; only the resulting width matters here.
        const engine::RectF rect = label->GetComponent<engine::ui::RectTransform>()->Resolve(
            {0, 0, box->size().x, box->size().y});
        engine::TextStyle style;
        style.fontSize = text->fontSize;
        style.bold = text->bold;
        // The first rendering has no width limit and so gives the height of a single line. The
        // second is limited to the label's width, and any wrapping makes it taller than the first.
        const auto line = renderer.Render(text->text, style);
        style.maxWidth = static_cast<int>(rect.w);
        const auto laidOut = renderer.Render(text->text, style);
        ASSERT_TRUE(line && laidOut) << text->text;
        EXPECT_EQ(laidOut->height(), line->height()) << text->text << " wraps";
        ++labels;
    }
    // Without this lower bound the test would also pass if the loop had skipped every child.
    EXPECT_GE(labels, 7u) << "the seven buttons under the toggles";
}

TEST_F(OptionTest, TheSoundTogglesSwitchTheAudioAndPersist) {
    option().bgmSoundToggle->SetIsOn(false);
    option().effectSoundToggle->SetIsOn(false);
    // The default passed is the opposite of the expected value, so a key that was never written
    // fails the check too.
    EXPECT_FALSE(prefs().GetBool("isBGMSound", true));
    EXPECT_FALSE(prefs().GetBool("isEffectSound", true));
    EXPECT_FALSE(engine::Audio::Of(scene_).musicOn());
    EXPECT_FALSE(engine::Audio::Of(scene_).effectsOn());
    option().bgmSoundToggle->SetIsOn(true);
    EXPECT_TRUE(prefs().GetBool("isBGMSound", false));
    // Switching the music back on has to start track 0 again by itself, with no change of area.
    EXPECT_EQ(engine::Audio::Of(scene_).music(), 0);
}

TEST_F(OptionTest, CompactNumbersPersistAndRewriteTheGold) {
    gm_->record() = PlayerDT("창고지기");
    gm_->record().gold = 2'500'000;
    option().simpleStringToggle->SetIsOn(true);
    EXPECT_TRUE(prefs().GetBool("isSimpleString", false));
    EXPECT_TRUE(gm_->isSimpleString);
    // The compact form cuts off rather than rounds: 2,500,000 becomes "2M", not "3M". The text has
    // to change at once with the toggle, as nothing else here refreshes the gold.
    EXPECT_EQ(TopState::instance->goldTxt->text, "2M");
    option().simpleStringToggle->SetIsOn(false);
    EXPECT_FALSE(gm_->isSimpleString);
    EXPECT_EQ(TopState::instance->goldTxt->text, "2,500,000");
}

TEST_F(OptionTest, TheFirstChangeOfTheEffectTogglesStoresNothing) {
    // The first change event is the one of start-up, setting the stored value.
    EXPECT_FALSE(prefs().HasKey("floatingToggle"));
    // Neither key exists after start-up, so setting the toggles from their defaults has written
    // nothing; the changes below are the first to be stored.
    EXPECT_FALSE(prefs().HasKey("effectToggle"));
    option().floatingToggle->SetIsOn(false);
    option().effectToggle->SetIsOn(false);
    EXPECT_FALSE(prefs().GetBool("floatingToggle", true));
    EXPECT_FALSE(prefs().GetBool("effectToggle", true));
    EXPECT_FALSE(option().isFloatingToggle);
    EXPECT_FALSE(option().isEffectToggle);
    // PoolManager keeps its own copies of the two switches, which have to follow the option's.
    EXPECT_FALSE(PoolManager::instance->isFloatingT);
    EXPECT_FALSE(PoolManager::instance->isEffectT);
}

// Uses no fixture, because one scene has to be destroyed before another opens the same database
// file.
TEST(OptionStoreTest, TheSettingsComeBackOnTheNextRun) {
    const auto* test = ::testing::UnitTest::GetInstance()->current_test_info();
    // The process id and the test's name keep test processes running side by side from sharing a
    // database.
    std::filesystem::path path =
        std::filesystem::path(::testing::TempDir()) /
        ("option_" + std::to_string(::getpid()) + "_" + test->name() + ".db");
    // A file left behind by an earlier run with the same process id would bring its settings
    // along.
    std::filesystem::remove(path);
    {
        // The block's end destroys the scene, so the second block can rely only on what was
        // written to the file.
        engine::Scene scene(engine::SceneOptions{1, path.string()});
        CreateGame(scene);
        Option& option = *Option::instance;
        option.effectSoundToggle->SetIsOn(false);
        option.floatingToggle->SetIsOn(false);
        option.simpleStringToggle->SetIsOn(true);
    }
    {
        engine::Scene scene(engine::SceneOptions{1, path.string()});
        GameManager& gm = CreateGame(scene);
        Option& option = *Option::instance;
        // The music and effect toggles were not touched in the first run, so they come back with
        // their default, on.
        EXPECT_TRUE(option.bgmSoundToggle->isOn());
        EXPECT_FALSE(option.effectSoundToggle->isOn());
        EXPECT_FALSE(engine::Audio::Of(scene).effectsOn());
        EXPECT_FALSE(option.floatingToggle->isOn());
        EXPECT_FALSE(option.isFloatingToggle);
        EXPECT_FALSE(PoolManager::instance->isFloatingT);
        EXPECT_TRUE(option.effectToggle->isOn());
        EXPECT_TRUE(option.simpleStringToggle->isOn());
        EXPECT_TRUE(gm.isSimpleString);
    }
    // The store can leave SQLite's write-ahead log and shared-memory files next to the database;
    // remove ignores those that do not exist.
    for (const char* suffix : {"", "-wal", "-shm"}) std::filesystem::remove(path.string() + suffix);
}

TEST_F(OptionTest, AMottoOf1To15CharactersIsAccepted) {
    struct Case {
        std::string motto;
        const char* refusal;  // nullptr: accepted
    };
    // Length is counted in characters, not bytes: the accepted Hangul motto has 14 syllables,
    // which take 42 bytes in UTF-8, while 16 digits in 16 bytes are refused. The digit strings of
    // 15 and 16 mark the exact limit.
    for (const Case& c :
         {Case{"", "좌우명이 너무 짧습니다"}, Case{"가", nullptr},
          Case{"열다섯글자까지는괜찮습니다요", nullptr}, Case{"123456789012345", nullptr},
          Case{"1234567890123456", "좌우명이 너무 깁니다"},
          Case{"열여섯글자가되면너무길어서안됩니다", "좌우명이 너무 깁니다"}}) {
        SCOPED_TRACE(c.motto);
        // Each case starts from the same stored motto, so a refusal can be seen to leave it alone.
        gm_->SaveMotto("이전");
        MarkSounds();
        TypeMotto(c.motto);
        if (c.refusal) {
            ASSERT_TRUE(message().isShown());
            EXPECT_EQ(message().messageTxt->text, c.refusal);
            EXPECT_EQ(gm_->LoadMotto(), "이전");
            EXPECT_TRUE(option().isInputBoxShown());
            // Closes the dialog, otherwise the next accepted case would still find it shown.
            message().btn();
        } else {
            EXPECT_FALSE(message().isShown());
            EXPECT_EQ(gm_->LoadMotto(), c.motto);
            EXPECT_EQ(LobbyMotto(), c.motto);
            EXPECT_FALSE(option().isInputBoxShown());
            // Exact contents and order: the effects played from MarkSounds on, through opening the
            // box and accepting the motto.
            EXPECT_EQ(Effects(), (std::vector<int32_t>{0, 37}));
        }
    }
}

TEST_F(OptionTest, TheMottoBoxOpensWithTheCurrentMotto) {
    gm_->SaveMotto("성실");
    option().Btn_Motto();
    EXPECT_EQ(option().categortIndex, Option::MOTTO);
    EXPECT_EQ(option().inputTitleTxt->text, "나의 좌우명은..");
    EXPECT_EQ(option().inputField->text(), "성실");
    EXPECT_FALSE(option().renameNoticeBox->activeSelf());
    option().Btn_Cancel();
    EXPECT_FALSE(option().isInputBoxShown());
    option().Btn_Rename();
    EXPECT_EQ(option().categortIndex, Option::RENAME);
    EXPECT_EQ(option().inputTitleTxt->text, "나의 새로운 이름은..");
    // The field is shared, so the motto shown a moment ago has to be cleared; a rename starts from
    // an empty field.
    EXPECT_EQ(option().inputField->text(), "");
    EXPECT_TRUE(option().renameNoticeBox->activeSelf());
}

TEST_F(OptionTest, WithoutNetworkTheChangeShowsTheQuitDialog) {
    // The connection is checked before the motto is stored, so the text, though of valid length,
    // is not saved.
    online_ = false;
    TypeMotto("좋은 하루");
    ASSERT_TRUE(message().isShown());
    EXPECT_EQ(message().messageTxt->text, "failed : internet");
    EXPECT_EQ(gm_->LoadMotto(), "");
}

TEST_F(OptionTest, SaveAndQuitWaitsFiveSecondsUnderTheOverlay) {
    option().Btn_Quit();
    EXPECT_EQ(message().messageTxt->text, "저장 후 게임을 종료하시겠습니까?");
    EXPECT_EQ(message().buttonTxt->text, "종료");
    EXPECT_TRUE(message().isCancelShown());
    // Closing the screen between question and answer shows that neither the confirmation nor the
    // countdown depends on the option node staying active.
    option().EnableWidget(false);  // the screen may be closed meanwhile
    message().btn();
    EXPECT_EQ(message().messageTxt->text, "잠시만 기다려 주세요");
    EXPECT_TRUE(Loading::instance->isLoadingShown());
    EXPECT_FLOAT_EQ(Loading::instance->loading->color.a, 0.31f);
    // 4.9 seconds are just short of the wait and 0.2 more make 5.1, so the two runs bracket the
    // five seconds.
    scene_.RunFor(4.9f);
    EXPECT_FALSE(scene_.quitRequested());
    scene_.RunFor(0.2f);
    EXPECT_TRUE(scene_.quitRequested());
    EXPECT_FALSE(Loading::instance->isLoadingShown());
}

TEST_F(OptionTest, CancellingTheQuitDialogKeepsPlaying) {
    option().Btn_Quit();
    message().Btn_CancelBtn();
    // Longer than the five seconds of a confirmed quit, so a countdown started by mistake would
    // have ended by now.
    scene_.RunFor(6);
    EXPECT_FALSE(scene_.quitRequested());
}

TEST_F(OptionTest, TheSkipFinishesTheTutorialForGood) {
    gm_->SaveTutorial(3);
    Tutorial::instance->Setting(3);
    option().Btn_TutoSkip();
    // The skip stores 11 directly, whatever step was showing.
    EXPECT_EQ(gm_->LoadTutorial(), 11);
    EXPECT_FALSE(Tutorial::instance->node().activeSelf());
    // Finishing the step that was showing when the tutorial was skipped must not move the stored
    // progress back or on.
    Tutorial::TaskDone(3);
    EXPECT_EQ(gm_->LoadTutorial(), 11);
}

TEST_F(OptionTest, TheForumButtonOpensTheForumPage) {
    option().Btn_OpenURL();
    EXPECT_EQ(scene_.service<engine::Device>()->lastOpenedUrl(), Option::kForumUrl);
}

TEST_F(OptionTest, TheScreenOpensWithItsSoundAndThroughTheSwitch) {
    option().EnableWidget(true);
    EXPECT_TRUE(option().node().activeSelf());
    option().EnableWidget(false);
    // Opening plays effect 1 and closing plays effect 0.
    EXPECT_EQ(Effects(), (std::vector<int32_t>{1, 0}));
    CanvasManager::instance->EnableWidget(EnumWidget::OPTION);
    EXPECT_TRUE(option().node().activeSelf());
}

}  // namespace
}  // namespace game
