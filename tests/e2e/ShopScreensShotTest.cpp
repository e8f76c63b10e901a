// Pictures of the treasure, cooking, dress-room and market screens and of the character in two
// costumes, checked for what a player would see in them.
#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <map>
#include <string>

#include "engine/render/Picture.h"
#include "tests/e2e/HeadlessRun.h"
#include "tests/e2e/PictureProbe.h"

namespace e2e {
namespace {

namespace fs = std::filesystem;

// The rectangle in a `locate` answer is an array in the order x, y, width, height.
engine::RectF RectOf(const nlohmann::json& located) {
    const auto& r = located["rect"];
    return {r[0].get<float>(), r[1].get<float>(), r[2].get<float>(), r[3].get<float>()};
}

// Both edges are cut down to whole pixels and the far one is left out: y 10.6 with h 20 covers
// rows 10 to 29.
int Count(const engine::Picture& picture, engine::RectF box,
          const std::function<bool(engine::Pixel)>& test) {
    int n = 0;
    for (int y = static_cast<int>(box.y); y < static_cast<int>(box.y + box.h); ++y)
        for (int x = static_cast<int>(box.x); x < static_cast<int>(box.x + box.w); ++x)
            n += test(picture.At(x, y));
    return n;
}

bool Black(engine::Pixel p) {
    return p.r < 20 && p.g < 20 && p.b < 20;
}
bool Red(engine::Pixel p) {
    return p.r > 200 && p.g < 110 && p.b < 110;
}
// Blue and Green compare channels with one another instead of with fixed levels, so dark shades
// count too: (10, 20, 70) is Blue. No pixel can be both, since each needs its own channel to lead
// the other.
bool Blue(engine::Pixel p) {
    return p.b > p.r + 50 && p.b > p.g + 20;
}
bool Green(engine::Pixel p) {
    return p.g > p.r + 50 && p.g > p.b + 50;
}

// Runs `script`, which names its screenshots "shot:NAME" and its widgets "at:PATH", and hands
// back the pictures and rectangles by those names.
struct Shots {
    // Keyed by the NAME of "shot:NAME", which comes back as the file name without its ending.
    std::map<std::string, engine::Picture> pictures;
    // Keyed by the widget's full path as the answer gives it.
    std::map<std::string, engine::RectF> rects;
};

// Rewrites the script line by line, runs it in a fresh profile and sorts the answers into pictures
// and rectangles. An answer that holds an error fails the test, so each press in a script must hit
// a button that can be pressed at that moment.
Shots Take(const std::string& script) {
    const auto profile = FreshProfile();
    std::string expanded;
    std::size_t start = 0;
    while (start < script.size()) {
        // Without a last newline `end` is npos; substr then takes the rest of the script and the
        // step below ends the loop.
        std::size_t end = script.find('\n', start);
        std::string line = script.substr(start, end - start);
        // "shot:treasure" becomes "screenshot PROFILE/treasure.png", and "at:PATH" below becomes
        // "locate PATH". Other lines pass through unchanged.
        if (line.starts_with("shot:"))
            line = "screenshot " + (profile / (line.substr(5) + ".png")).string();
        else if (line.starts_with("at:"))
            line = "locate " + line.substr(3);
        expanded += line + "\n";
        start = end == std::string::npos ? script.size() : end + 1;
    }
    HeadlessRun run = RunHeadless(profile, expanded);
    // EXPECT rather than ASSERT, because ASSERT returns without a value and cannot stand in a
    // function that returns Shots.
    EXPECT_EQ(run.exitCode, 0) << run.errors;
    Shots shots;
    for (const auto& answer : run.answers) {
        EXPECT_FALSE(answer.contains("error")) << answer;
        if (answer.contains("screenshot")) {
            const fs::path file = answer["screenshot"].get<std::string>();
            // A picture that does not load is left out of the map, which the callers notice by the
            // number of pictures.
            if (auto picture = engine::Picture::LoadPng(file.string()))
                shots.pictures.emplace(file.stem().string(), std::move(*picture));
        }
        if (answer.contains("rect")) shots.rects[answer["path"]] = RectOf(answer);
    }
    return shots;
}

// Brings a new character past the check-in window and the first tutorial task's success box, so
// that both tests begin from the same point.
const std::string kStart = std::string("newgame 창고지기\nadvance 3\n") + kClaimCheckIn +
                           "call TaskDone 0\npress Tutorial/SuccessBox/Btn_Success\n";

// One run visits the screens in turn. `widget NAME` opens a screen and the same line again closes
// it, so each screen's "at:" lines stand between the two, while its widgets are on show.
TEST(ShopScreensShotTest, TheFourScreensShowTheirWritingAndTheirStates) {
    Shots s = Take(kStart +
                   "call AddTreasure 0 3\ncall AddTreasure 2 1\nwidget TREASURE\n"
                   "press Treasure/window/scroll/contents/TreasureSlot0/slotBtn\n"
                   "press Treasure/window/infoBox/Btn_WearTreasure\n"
                   "press Treasure/window/pedestalBox/WearTreasureSlot1/slotBtn\n"
                   "shot:treasure\n"
                   "at:Treasure/window/pedestalBox/WearTreasureSlot0\n"
                   "at:Treasure/window/pedestalBox/WearTreasureSlot1\n"
                   "at:Treasure/window/statBox\n"
                   "at:Treasure/window/scroll/contents/TreasureSlot1\n"
                   "widget TREASURE\nwidget COOKING\nshot:cooking\n"
                   "at:Cooking/window/scroll/contents/CookingSlot0/nameTxt\n"
                   "at:Cooking/window/scroll/contents/CookingSlot0/explainTxt\n"
                   "widget COOKING\nwidget DRESSROOM\nshot:dress\n"
                   "at:DressRoom/window/skinStatTxt1\n"
                   "at:DressRoom/window/scroll/contents/DressSlot2/nameTxt\n"
                   "widget DRESSROOM\nwidget MARKET\nshot:market\n"
                   "at:Market/window/storeBox/PurchaseDice1/nameTxt\n"
                   "press Market/window/Btn_ExchangeBox\nshot:exchange\n"
                   "at:Market/window/exchangeBox/Exchange1/exchangeCountTxt\n");
    // Must stop the test here: the lookups by name below throw when a picture is missing.
    ASSERT_EQ(s.pictures.size(), 5u);
    // The path is checked first because s.rects[path] would quietly add an empty rectangle for an
    // unknown one.
    const auto writing = [&](const std::string& shot, const std::string& path) {
        EXPECT_TRUE(s.rects.contains(path)) << path;
        return PictureProbe::WritingIn(s.pictures.at(shot), s.rects[path]);
    };
    const engine::Picture& treasure = s.pictures.at("treasure");
    const auto pedestal = [&](int i) {
        return s.rects["Treasure/window/pedestalBox/WearTreasureSlot" + std::to_string(i)];
    };
    // Both pedestals are measured in the same picture, so the difference comes from what stands on
    // them and not from the screen's overall light.
    EXPECT_GT(PictureProbe::Brightness(treasure, pedestal(1)) -
                  PictureProbe::Brightness(treasure, pedestal(0)),
              5)
        << "the displayed treasure stands on pedestal 1, pedestal 0 is empty";
    // Distinct shapes are counted because a font without the letters would draw one box over and
    // over: many marks, but a single shape.
    EXPECT_GE(writing("treasure", "Treasure/window/statBox").distinct, 4) << "the bonus lines";
    // The script adds treasures 0 and 2 only, so slot 1 is the one still to be found.
    EXPECT_GT(Count(treasure, s.rects["Treasure/window/scroll/contents/TreasureSlot1"], Black), 300)
        << "a treasure not found is a black shape";

    // A short name may have few differing letters, so only its marks are counted; the longer
    // explanation must show at least 6 different shapes.
    EXPECT_GE(writing("cooking", "Cooking/window/scroll/contents/CookingSlot0/nameTxt").marks, 2);
    EXPECT_GE(writing("cooking", "Cooking/window/scroll/contents/CookingSlot0/explainTxt").distinct,
              6);
    EXPECT_GE(writing("dress", "DressRoom/window/skinStatTxt1").distinct, 4);
    EXPECT_GE(writing("dress", "DressRoom/window/scroll/contents/DressSlot2/nameTxt").marks, 2);
    EXPECT_GE(writing("market", "Market/window/storeBox/PurchaseDice1/nameTxt").marks, 2);
    // The script gives the character no material for this exchange, so its amount is expected in
    // the colour of a shortage.
    EXPECT_GT(Count(s.pictures.at("exchange"),
                    s.rects["Market/window/exchangeBox/Exchange1/exchangeCountTxt"], Red),
              20)
        << "an exchange the stock does not cover is written in red";
}

// Takes the same view before and after buying and wearing a coat and a hat, so each colour found
// afterwards can be held against its absence or difference before. The 1000 coins are added first
// because both costumes are bought.
TEST(ShopScreensShotTest, TheCharacterIsDrawnInTheCostumesItWears) {
    Shots s = Take(kStart +
                   "call AddCoin 1000\nshot:plain\nwidget DRESSROOM\n"
                   "press DressRoom/window/scroll/contents/DressSlot6/Btn\n"
                   "press DressRoom/window/purchaseBtnBox/Btn_Purchase\n"
                   "press DressRoom/window/wearBtnBox/Btn_Wear\n"
                   "press Tutorial/SuccessBox/Btn_Success\n"
                   "press DressRoom/window/Btn_Category1\n"
                   "press DressRoom/window/scroll/contents/DressSlot28/Btn\n"
                   "press DressRoom/window/purchaseBtnBox/Btn_Purchase\n"
                   "press DressRoom/window/wearBtnBox/Btn_Wear\n"
                   "press DressRoom/window/Btn_Cancel\nshot:dressed\n");
    // Both names are looked up with at(), which throws for a missing picture.
    ASSERT_EQ(s.pictures.size(), 2u);
    const engine::Picture &plain = s.pictures.at("plain"), &dressed = s.pictures.at("dressed");
    // The character stands at the middle of the screen: its hat above the face, its coat below.
    const engine::RectF hat{250, 436, 40, 22}, coat{250, 480, 40, 22};
    // Each box holds 40 × 22 = 880 pixels, so 200 is a little under a quarter of it: enough for
    // cloth, and more than a few stray pixels of the background.
    EXPECT_GT(Count(plain, coat, Blue), 200) << "the first coat is blue";
    EXPECT_GT(Count(dressed, coat, Green), 200) << "coat 6 is green";
    // A few blue pixels are allowed, as the background shows in the box while no hat covers it;
    // the worn hat must then bring over 100.
    EXPECT_LT(Count(plain, hat, Blue), 20) << "no hat at first";
    EXPECT_GT(Count(dressed, hat, Blue), 100) << "hat 5 is dark blue";
}

}  // namespace
}  // namespace e2e
