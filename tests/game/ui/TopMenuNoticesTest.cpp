/*
 * Checks the notice lines that the top menu shows for items gained and for plain messages. The
 * lines come from a fixed pool: a notice takes a hidden line, puts it at the end of the visible
 * list, and gives it back once its time has run out. Scene time is advanced by hand with RunFor,
 * so colours and lifetimes can be read at exact moments. The helpers read the visible lines from
 * the scene tree rather than from the pool, which makes their order the order on screen.
 */
#include <gtest/gtest.h>

#include <array>
#include <string>
#include <vector>

#include "engine/scene/Node.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/ui/GettingSlot.h"
#include "game/ui/TopMenu.h"
#include "tests/game/core/GameFixture.h"

namespace game {
namespace {

class TopMenuNoticesTest : public GameFixture {
  protected:
    TopMenu& menu() { return *TopMenu::instance; }
    std::vector<GettingSlot*> Shown() {
        std::vector<GettingSlot*> out;
        // Walks the container's children in tree order and skips inactive ones, so the result runs
        // from the oldest visible line to the newest.
        for (engine::Node* line : menu().GettingSlotContents->children())
            if (line->activeSelf()) out.push_back(line->GetComponent<GettingSlot>());
        return out;
    }
    std::vector<std::string> Lines() {
        std::vector<std::string> out;
        for (GettingSlot* slot : Shown()) out.push_back(slot->nameTxt->text);
        return out;
    }
    // Packs the four floats of the game's grade colour into an engine colour, so it can be
    // compared directly with the colour of a text or image.
    engine::Color Grade(int32_t grade, float opa) {
        const std::array<float, 4> c = gm_->GetGradeColor(grade, opa);
        return {c[0], c[1], c[2], c[3]};
    }
};

TEST_F(TopMenuNoticesTest, TheLinesNameTheKindTheItemAndACountAboveOne) {
    // The count is printed only above 1: three stones end in +3, while a single sword has no
    // suffix.
    menu().AddGettingSlot(4, EnumItem::ETC, "붉은 강화석", 3);
    menu().AddGettingSlot(2, EnumItem::WEAPON, "나무검", 1);
    menu().AddGettingSlot(5, EnumItem::NECKLACE, "목걸이3", 1);
    menu().AddGettingSlot(1, EnumItem::TREASURE, "황금컵", 2);
    // A plain message has no kind prefix and no backing image, and with false as its flag it stays
    // white.
    menu().AddGettingMessage("가방이 가득찼습니다", false);
    EXPECT_EQ(Lines(), (std::vector<std::string>{"[재료] 붉은 강화석 +3", "[무기] 나무검",
                                                 "[목걸이] 목걸이3", "[보물] 황금컵 +2",
                                                 "가방이 가득찼습니다"}));
    const std::vector<GettingSlot*> shown = Shown();
    EXPECT_EQ(shown[0]->nameTxt->color, Grade(4, 1));
    EXPECT_TRUE(shown[0]->etcImg->node().activeSelf()) << "materials have a backing";
    EXPECT_EQ(shown[0]->etcImg->color, Grade(4, 0.3f));
    EXPECT_EQ(shown[1]->nameTxt->color, Grade(2, 1));
    EXPECT_FALSE(shown[1]->etcImg->node().activeSelf());
    EXPECT_FALSE(shown[1]->isTreasure);
    EXPECT_TRUE(shown[3]->isTreasure);
    EXPECT_EQ(shown[4]->nameTxt->color, engine::colors::kWhite);
    EXPECT_FALSE(shown[4]->etcImg->node().activeSelf());
}

TEST_F(TopMenuNoticesTest, FifteenLinesAtMostTheSixteenthIsDropped) {
    for (int32_t i = 0; i < 16; ++i) {
        // Sixteen notices 0.3 s apart take 4.5 s from first to last, less than a line's 6.2 s. No
        // line has been given back when the last one arrives, so it finds the pool full.
        menu().AddGettingMessage("알림 " + std::to_string(i), i % 2 == 0);
        scene_.RunFor(0.3f);
    }
    ASSERT_EQ(Shown().size(), 15u);
    EXPECT_EQ(Lines().front(), "알림 0");
    EXPECT_EQ(Lines().back(), "알림 14");
}

TEST_F(TopMenuNoticesTest, ALineShowsForSixPointTwoSecondsThenParksAndIsReused) {
    menu().AddGettingMessage("첫째", true);
    scene_.RunFor(1.0f);
    menu().AddGettingMessage("둘째", false);
    // The first line is now 6.1 s old and the second 5.1 s, so both are still inside their 6.2 s.
    scene_.RunFor(5.1f);
    EXPECT_EQ(Lines(), (std::vector<std::string>{"첫째", "둘째"}));
    scene_.RunFor(0.2f);  // 6.3 s after the first
    EXPECT_EQ(Lines(), std::vector<std::string>{"둘째"});
    // An expired line is moved under the parking node as well as hidden, so the visible container
    // holds no stale children.
    engine::Node* first = menu().gettingSlotList[0]->node().parent();
    EXPECT_EQ(first, menu().EmptyGettingSlotBox);
    menu().AddGettingMessage("셋째", false);
    EXPECT_EQ(Lines(), (std::vector<std::string>{"둘째", "셋째"})) << "new lines go last";
    EXPECT_EQ(Shown().back(), menu().gettingSlotList[0]) << "the first hidden line in list order";
}

TEST_F(TopMenuNoticesTest, PlainLinesKeepTheirColourForFourSecondsThenFadeOut) {
    menu().AddGettingMessage("노란 알림", true);
    GettingSlot* slot = Shown().front();
    // A copy, since the slot's own colour changes as the fade goes on.
    const engine::Color yellow = slot->nameTxt->color;
    scene_.RunFor(3.9f);
    EXPECT_EQ(slot->nameTxt->color, yellow);
    scene_.RunFor(1.0f);  // half of the fade: toward white, grade 1, at opacity 0
    EXPECT_GT(slot->nameTxt->color.a, 0.4f);
    EXPECT_LT(slot->nameTxt->color.a, 0.6f);
    // Yellow has little blue, so a rising blue channel shows the blend toward white and not just a
    // drop in opacity.
    EXPECT_GT(slot->nameTxt->color.b, yellow.b);
    scene_.RunFor(1.1f);  // 6.0 s
    EXPECT_FLOAT_EQ(slot->nameTxt->color.a, 0);
    // At 6.0 s the text is fully transparent but the line is still active; it is parked only after
    // 6.2 s.
    EXPECT_TRUE(slot->node().activeSelf());
}

TEST_F(TopMenuNoticesTest, TreasureLinesBlinkCyanYellowAndGreen) {
    menu().AddGettingSlot(3, EnumItem::TREASURE, "황금컵", 1);
    GettingSlot* slot = Shown().front();
    struct Sample {
        float at;  // seconds since the notice
        engine::Color color;
    };
    const engine::Color cyan{0, 1, 1, 1}, yellow{1, 1, 0, 1}, green{0, 1, 0, 1};
    float now = 0;
    // The samples sit 0.05 s before a half-second mark, so each reads a colour that has settled
    // and not one at the moment of change.
    for (const Sample& s : {Sample{0.45f, cyan}, Sample{0.95f, yellow}, Sample{1.45f, cyan},
                            Sample{1.95f, yellow}, Sample{2.95f, green}, Sample{3.95f, yellow}}) {
        // The sample times count from the notice while RunFor takes a step, so the difference is
        // passed: 0.45 s first, then 0.5 s, and 1.0 s for the last two.
        scene_.RunFor(s.at - now);
        now = s.at;
        EXPECT_EQ(slot->nameTxt->color, s.color) << "at " << s.at;
    }
}

}  // namespace
}  // namespace game
