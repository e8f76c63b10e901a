// Screenshots of the skill menu, the training panel's box C and armed box, and the three book
// tabs, looked at the way a player would: real writing where the texts are, and a picture of its
// own for each skill, weapon kind and jewel.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <map>
#include <string>
#include <vector>

#include "engine/render/Picture.h"
#include "tests/e2e/HeadlessRun.h"
#include "tests/e2e/PictureProbe.h"

namespace e2e {
namespace {

// Each test calls Play once with its whole script, and only then loads pictures with Shot and
// looks at the parts that Rect finds in them. A widget has to be located while its screen is up,
// so the `where` lines follow the `shot` they serve and come before the press that leaves the
// screen.
class GrowthPictureTest : public ::testing::Test {
  protected:
    // Runs `script`, in which `shot NAME` takes a screenshot and `where PATH` locates a widget.
    // The stored values set first are read back as a restart would, behind the travel screen,
    // so the run waits that out before the first other line.
    void Play(const std::string& script) {
        std::string expanded = "newgame 창고지기\nadvance 3\n";
        expanded += kClaimCheckIn;  // the day's check-in covers the screens until claimed
        expanded += "prefs set tutorial 11\n";
        bool isSeeding = true;
        size_t at = 0;
        while (at < script.size()) {
            // The last line may lack its newline. `end` is then npos, the substr takes all that is
            // left, and the next step jumps to the end of the script; adding 1 to npos would wrap
            // to 0 and start over.
            const size_t end = script.find('\n', at);
            std::string line = script.substr(at, end - at);
            at = end == std::string::npos ? script.size() : end + 1;
            // Only the unbroken run of `prefs set` lines at the top counts as seeding. The wait
            // goes in once, before the first other line, so a `prefs set` further down gets no
            // wait of its own.
            if (isSeeding && !line.starts_with("prefs set ")) {
                isSeeding = false;
                expanded += "advance 2\n";
            }
            if (line.starts_with("shot ")) {
                const std::string name = line.substr(5);
                // The picture lands in the profile folder and is therefore removed or kept
                // together with it. A name may be used once per script, since a second shot would
                // take the place of the first.
                shots_[name] = profile_ / (name + ".png");
                expanded += "screenshot " + shots_[name].string() + "\n";
            } else if (line.starts_with("where ")) {
                expanded += "locate " + line.substr(6) + "\n";
            } else {
                expanded += line + "\n";
            }
        }
        run_ = RunHeadless(profile_, expanded);
        // ASSERT_EQ returns from the function it stands in, which is why Play returns void and
        // hands over its results through the fields.
        ASSERT_EQ(run_.exitCode, 0) << run_.errors;
        // Only the answers to `locate` have both a path and a rectangle, and they are kept in
        // script order.
        for (const auto& answer : run_.answers)
            if (answer.contains("rect") && answer.contains("path"))
                rects_.push_back({answer["path"].get<std::string>(),
                                  engine::RectF{answer["rect"][0], answer["rect"][1],
                                                answer["rect"][2], answer["rect"][3]}});
    }
    engine::Picture Shot(const std::string& name) {
        // An unknown name throws from `at`. A picture that cannot be loaded is recorded as a
        // failure and replaced by a single pixel, because a function that returns a value cannot
        // use ASSERT.
        auto picture = engine::Picture::LoadPng(shots_.at(name).string());
        EXPECT_TRUE(picture) << name;
        return picture ? *picture : engine::Picture(1, 1);
    }
    // The rectangle of the located widget whose path ends with `tail`.
    engine::RectF Rect(const std::string& tail) {
        // The first match in script order wins, so a tail must be long enough to fit a single
        // located widget: "skillImg" alone would find whichever slot was located first.
        for (const auto& [path, rect] : rects_)
            if (path.ends_with(tail)) return rect;
        ADD_FAILURE() << "not located: " << tail;
        return {};
    }
    // The mean difference of two same-sized parts of pictures, 0 … 255.
    static double Difference(const engine::Picture& a, engine::RectF ra, const engine::Picture& b,
                             engine::RectF rb) {
        double sum = 0;
        int n = 0;
        // The size comes from `ra` alone, so `rb` has to be at least as large. Positions and sizes
        // are cut to whole pixels.
        for (int y = 0; y < static_cast<int>(ra.h); ++y)
            for (int x = 0; x < static_cast<int>(ra.w); ++x) {
                const engine::Pixel p =
                    a.At(static_cast<int>(ra.x) + x, static_cast<int>(ra.y) + y);
                const engine::Pixel q =
                    b.At(static_cast<int>(rb.x) + x, static_cast<int>(rb.y) + y);
                sum += std::abs(p.r - q.r) + std::abs(p.g - q.g) + std::abs(p.b - q.b);
                ++n;
            }
        // Three channels were added per pixel, so the sum is divided by 3n. With two pixels of
        // which one differs by 12 in each channel, that is 36 / 6 = 6. An empty part gives 0,
        // which fails any check that asks for a difference.
        return n ? sum / (3.0 * n) : 0;
    }
    // Each pair of the named pictures differs: every one tells itself apart.
    void ExpectApart(const engine::Picture& picture, const std::vector<std::string>& tails) {
        // Each pair is compared once: four tails make six comparisons. All the parts must come
        // from the same picture and be of one size.
        for (size_t i = 0; i < tails.size(); ++i)
            for (size_t j = i + 1; j < tails.size(); ++j)
                EXPECT_GT(Difference(picture, Rect(tails[i]), picture, Rect(tails[j])), 4.0)
                    << tails[i] << " looks like " << tails[j];
    }
    void ExpectWriting(const engine::Picture& picture, const std::string& tail, int marks) {
        const PictureProbe::Writing w = PictureProbe::WritingIn(picture, Rect(tail));
        EXPECT_GE(w.marks, marks) << tail;
        // Enough marks alone do not pass: at least two of them have to be distinct, so one shape
        // repeated along the line is no writing.
        EXPECT_GE(w.distinct, 2) << tail;
    }

    // gtest builds a new fixture for each test, with that test already current, so every test gets
    // a folder under its own name.
    std::filesystem::path profile_ = FreshProfile();
    HeadlessRun run_;
    std::map<std::string, std::filesystem::path> shots_;
    // A list and not a map, since Rect searches by the end of the path and relies on the order.
    std::vector<std::pair<std::string, engine::RectF>> rects_;
};

// Slot 0 is seeded with skill level 3 and worn, so the book has a name, a level and an empty wear
// slot to show in a single picture.
TEST_F(GrowthPictureTest, TheSkillBookAndTheStore) {
    Play(
        "prefs set skillList0 3\nprefs set wearSkill1 0\n"
        "widget SKILL\n"
        "shot book\n"
        "where Skill/skillSlot[0]/skillImg\nwhere Skill/skillSlot[1]/skillImg\n"
        "where Skill/skillSlot[2]/skillImg\nwhere Skill/skillSlot[5]/skillImg\n"
        "where Skill/wearSkillImgBox[0]/wearSkillName\nwhere "
        "Skill/wearSkillImgBox[1]/wearSkillLevel\n"
        "where Skill/skillSlot[0]/levelTxt\n"
        "press Skill/skillStoreBtn\n"
        "shot store\n"
        "where Skill/skillStoreSlot[0]/nameTxt\nwhere "
        "Skill/skillStoreSlot[0]/purchaseBtn/priceBox/priceTxt\n"
        "where Skill/resetPriceBox/resetTitleTxt\n");
    const engine::Picture book = Shot("book");
    ExpectApart(book, {"skillSlot[0]/skillImg", "skillSlot[1]/skillImg", "skillSlot[2]/skillImg",
                       "skillSlot[5]/skillImg"});
    // The counts asked for lie a little below the characters in the text: three of the four here,
    // and four of the five in "2,000" further down.
    ExpectWriting(book, "wearSkillImgBox[0]/wearSkillName", 3);   // 마찰전기
    ExpectWriting(book, "wearSkillImgBox[1]/wearSkillLevel", 3);  // 비어있음, under its cover
    ExpectWriting(book, "skillSlot[0]/levelTxt", 3);              // Lv. 3
    const engine::Picture store = Shot("store");
    ExpectWriting(store, "skillStoreSlot[0]/nameTxt", 2);
    ExpectWriting(store, "priceBox/priceTxt", 4);  // 2,000
    ExpectWriting(store, "resetTitleTxt", 4);
    // The slot's rectangle was located once, while the book was up. The same place is then
    // compared in both pictures.
    EXPECT_GT(Difference(book, Rect("skillSlot[0]/skillImg"), store, Rect("skillSlot[0]/skillImg")),
              4.0)
        << "the store replaced the book";
}

// The training to 10,000,000 comes before the panel is opened, since that strength unlocks box C
// and opens all five armed slots, the last of which is looked at below.
TEST_F(GrowthPictureTest, BoxCAndTheArmedBox) {
    Play(
        "prefs set jobIndex 2\n"
        "train 0 10000000\n"
        "press TopMenu/Btn_StatUpBox\npress TopMenu/Btn_StatUpBoxC\n"
        "shot boxC\n"
        "where TopMenu/Btn_JobMenu[1]\nwhere TopMenu/Btn_JobMenu[3]\nwhere TopMenu/jobNameTxt1\n"
        "where TopMenu/jobExplainTxt\nwhere TopMenu/jobStatValueTxt\nwhere TopMenu/jobBackImg\n"
        "press TopMenu/Btn_JobMenu[3]\n"
        "shot job3\n"
        "press TopMenu/Btn_ArmedBox\n"
        "shot armed\n"
        "where TopMenu/armedStatSlot[0]/levelTxt\nwhere TopMenu/armedStatSlot[4]/levelTxt\n"
        "where TopMenu/armedWindow/titleTxt\n");
    const engine::Picture boxC = Shot("boxC");
    ExpectWriting(boxC, "Btn_JobMenu[1]", 2);
    ExpectWriting(boxC, "Btn_JobMenu[3]", 2);
    ExpectWriting(boxC, "jobNameTxt1", 3);
    ExpectWriting(boxC, "jobExplainTxt", 8);
    ExpectWriting(boxC, "jobStatValueTxt", 3);  // +0.0%
    const engine::Picture job3 = Shot("job3");
    // jobBackImg is located for the first picture only and used for both, so the check holds as
    // long as the picture stays in its place when another job is chosen.
    EXPECT_GT(Difference(boxC, Rect("jobBackImg"), job3, Rect("jobBackImg")), 4.0)
        << "each job has its own picture";
    const engine::Picture armed = Shot("armed");
    ExpectWriting(armed, "armedStatSlot[0]/levelTxt", 3);  // Lv. 0
    ExpectWriting(armed, "armedStatSlot[4]/levelTxt", 3);
    ExpectWriting(armed, "armedWindow/titleTxt", 4);
}

// The seeds give each tab a contrast: box 0 is halfway to its goal, weapon kinds 0 and 3 are
// registered while 4 is not, and jewel 1 is held at level 2 while 0 and 2 are at level 1.
TEST_F(GrowthPictureTest, TheThreeBookTabs) {
    Play(
        "prefs set boxKillCount0 50\nprefs set weaponBookLevel0 1\nprefs set weaponBookLevel3 1\n"
        "prefs set jewelCount0 \"1_0_0_0_0_0_0_0_0_0_0_0_0_0_0_0_0_0_0_0\"\n"
        "prefs set jewelCount1 \"0_1_0_0_0_0_0_0_0_0_0_0_0_0_0_0_0_0_0_0\"\n"
        "prefs set jewelCount2 \"1_0_0_0_0_0_0_0_0_0_0_0_0_0_0_0_0_0_0_0\"\n"
        "widget BOOK\n"
        "shot box\n"
        "where Book/bookSlot[0]/countTxt\nwhere Book/bookSlot[0]/boxImg\nwhere "
        "Book/bookSlot[1]/boxImg\n"
        "where Book/box1/addGoldTxt\n"
        "press Book/weaponBookBtn\n"
        "shot weapon\n"
        "where Book/weaponBookSlot[0]/weaponImg\nwhere Book/weaponBookSlot[3]/weaponImg\n"
        "where Book/weaponBookSlot[4]/weaponImg\n"
        "press Book/jewelBookBtn\n"
        "shot jewel\n"
        "where Book/jewelSlot[0]/jewelImg\nwhere Book/jewelSlot[1]/jewelImg\n"
        "where Book/jewelSlot[2]/jewelImg\nwhere Book/jewelSlot[1]/jewelLevel\n");
    const engine::Picture box = Shot("box");
    ExpectWriting(box, "bookSlot[0]/countTxt", 4);  // 50/100
    ExpectWriting(box, "box1/addGoldTxt", 4);
    ExpectApart(box, {"bookSlot[0]/boxImg", "bookSlot[1]/boxImg"});
    const engine::Picture weapon = Shot("weapon");
    ExpectApart(weapon, {"weaponBookSlot[0]/weaponImg", "weaponBookSlot[3]/weaponImg",
                         "weaponBookSlot[4]/weaponImg"});
    // Kind 4 has no book level and is drawn darker, so the registered kind 3 has to come out
    // brighter than its neighbour.
    EXPECT_GT(PictureProbe::Brightness(weapon, Rect("weaponBookSlot[3]/weaponImg")),
              PictureProbe::Brightness(weapon, Rect("weaponBookSlot[4]/weaponImg")))
        << "a registered kind is shown untinted";
    const engine::Picture jewel = Shot("jewel");
    ExpectApart(jewel, {"jewelSlot[0]/jewelImg", "jewelSlot[1]/jewelImg", "jewelSlot[2]/jewelImg"});
    ExpectWriting(jewel, "jewelSlot[1]/jewelLevel", 3);  // Lv. 2
}

}  // namespace
}  // namespace e2e
