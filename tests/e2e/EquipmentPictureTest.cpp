// Screenshots of the bag's three tabs, the workshop's four boxes and a material's use, looked at
// by content: grade frames in their colours, item pictures that differ by kind, Korean writing
// where the texts stand.
#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <string>
#include <vector>

#include "engine/render/Picture.h"
#include "tests/e2e/HeadlessRun.h"
#include "tests/e2e/PictureProbe.h"
#include "tests/e2e/ReadTree.h"

namespace e2e {
namespace {

namespace fs = std::filesystem;

// Weapons of grades 1 … 6 and kinds 0, 7, 14, 21, 28, 33 (the first worn, the last fused),
// two necklaces and five materials.
constexpr const char* kRecord =
    "prefs set tutorial 11\n"
    "prefs set weaponList \"000000100150000001_000002303250000710_000033312350001400_"
    "000333300462002100_001333599550002800_014444440675003300\"\n"
    "prefs set necklaceList \"000000100150000001_000033312350000400\"\n"
    "prefs set etcList \"005001_003002_010010_002016_001013\"\n"
    "prefs set gold 100000000000\n"
    "advance 2\n";

// Red, green and blue from 0 to 255, indexed by the grade itself; row 0 is a filler, since grades
// start at 1. Between any two grades at least one channel differs by 76 or more, so the tolerance
// of 30 in FramePixels cannot take one grade for another.
const int kGradeColors[7][3] = {{0, 0, 0},      {255, 255, 255}, {77, 179, 255}, {161, 77, 255},
                                {255, 153, 77}, {255, 77, 84},   {153, 255, 84}};

// One step of a single console session. A setup goes on from the screen the step before left open,
// so the order of the steps matters and a new one must start by closing what is open.
struct Shot {
    // Also the name of the PNG file, and the key by which the test picks the extra checks of item
    // cells.
    std::string name;
    std::string setup;                 // console lines before the screenshot
    std::vector<std::string> writing;  // widgets that must show real writing
};

engine::RectF RectOf(const nlohmann::json& located) {
    const auto& r = located["rect"];
    return {r[0].get<float>(), r[1].get<float>(), r[2].get<float>(), r[3].get<float>()};
}

// Pixels of the top edge of a cell's frame that have the grade's colour.
int FramePixels(const engine::Picture& p, engine::RectF cell, int grade) {
    // Reads one row, 2 pixels below the cell's top, and leaves out 8 pixels at each end. A cell
    // 100 wide gives 84 pixels to look at, so the callers' limit of 40 asks for about half of
    // them.
    int n = 0;
    for (int x = static_cast<int>(cell.x) + 8; x < static_cast<int>(cell.x + cell.w) - 8; ++x) {
        const engine::Pixel px = p.At(x, static_cast<int>(cell.y) + 2);
        const int* c = kGradeColors[grade];
        n += std::abs(px.r - c[0]) < 30 && std::abs(px.g - c[1]) < 30 && std::abs(px.b - c[2]) < 30;
    }
    return n;
}

// Mean difference of two cells' pictures, pixel by pixel.
double Difference(const engine::Picture& p, engine::RectF a, engine::RectF b) {
    // The three channels are added up, so the result runs from 0 to 765, and the callers' limit of
    // 20 is about 7 a channel. The margins keep the coloured top edge out, or two grades would
    // differ by their frames alone. The size is taken from the first cell, so both should be
    // equally large. A cell too small to compare gives 0, which fails the check instead of
    // dividing by zero.
    double sum = 0;
    int n = 0;
    for (int y = 10; y < static_cast<int>(a.h) - 24; ++y)
        for (int x = 10; x < static_cast<int>(a.w) - 10; ++x) {
            const engine::Pixel pa = p.At(static_cast<int>(a.x) + x, static_cast<int>(a.y) + y);
            const engine::Pixel pb = p.At(static_cast<int>(b.x) + x, static_cast<int>(b.y) + y);
            sum += std::abs(pa.r - pb.r) + std::abs(pa.g - pb.g) + std::abs(pa.b - pb.b);
            ++n;
        }
    return n ? sum / n : 0;
}

// The whole session runs first, writing a screenshot and the places of the widgets at each step;
// the pictures are then loaded and examined at those places. Both loops must go through the shots
// in the same way, because the places are matched by order alone.
TEST(EquipmentPictureTest, TheBagsTabsTheWorkshopsBoxesAndAMaterialsUseShowWhatTheyHold) {
    const auto profile = FreshProfile();
    const std::vector<Shot> shots = {
        {"weapons",
         "widget INVENTORY\n",
         {"Inventory/wearItemInfoBox/nameTxt", "Inventory/wearItemInfoBox/qualityTxt",
          "Inventory/wearItemInfoBox/attackSpeedRangeTxt"}},
        {"necklaces",
         "press Inventory/Btn_NecklaceCategory\n",
         {"Inventory/wearItemInfoBox/nameTxt", "Inventory/wearItemInfoBox/defaultStatTxt"}},
        {"materials",
         "press Inventory/Btn_EtcCategory\npress Inventory/itemSlotList[2]/Btn\n",
         {"Inventory/curItemInfoBox/statTxt[0]", "Inventory/curItemInfoBox/nameTxt"}},
        {"use", "press Inventory/Btn_UseEtc\n", {"Message/messageTxt"}},
        {"enhancing",
         "press Message/btn\nwidget INVENTORY\nwidget REINFORCE\n"
         "press Reinforce/itemSlotList[3]/Btn\npress Reinforce/Btn_ReinforceBox\n",
         {"Reinforce/randTxt", "Reinforce/preStatTxt", "Reinforce/nexStatTxt"}},
        {"transfer",
         "press Reinforce/Btn_Cancel\npress Reinforce/Btn_TransferBox\n",
         {"Reinforce/transferPriceTxt", "Reinforce/Btn_Transfer/Text"}},
        {"fusion",
         "press Reinforce/window/transferBox/Btn_Cancel\npress Reinforce/itemSlotList[4]/Btn\n"
         "press Reinforce/Btn_UnionBox\npress Reinforce/unionItemSlotList[5]/Btn\n",
         {"Reinforce/union_successTxt", "Reinforce/union_statBox1/stat[0]",
          "Reinforce/union_statBox2/stat[0]"}},
        {"extraction",
         "press Reinforce/window/unionBox/Btn_Cancel\npress Reinforce/itemSlotList[3]/Btn\n"
         "press Reinforce/Btn_ExtractBox\n",
         {"Reinforce/extract_jewelLevelTxt", "Reinforce/extract_statList[0]",
          "Reinforce/extract_jewelStatTxt"}},
    };
    std::string script = std::string("newgame 창고지기\nadvance 3\n") + kClaimCheckIn + kRecord;
    for (const Shot& shot : shots) {
        script += shot.setup + "screenshot " + (profile / (shot.name + ".png")).string() + "\n";
        for (const std::string& path : shot.writing) script += "locate " + path + "\n";
        // Six cells are located on the necklace tab too, though the record has two necklaces. The
        // reading loop takes six for either tab.
        if (shot.name == "weapons" || shot.name == "necklaces")
            for (int i = 0; i < 6; ++i)
                script += "locate Inventory/itemSlotList[" + std::to_string(i) + "]/Btn\n";
    }
    HeadlessRun run = RunHeadless(profile, script);
    ASSERT_EQ(run.exitCode, 0) << run.errors;
    ASSERT_TRUE(NoErrorAnswers(run));
    const std::vector<nlohmann::json> located = AnswersWith(run, "rect");

    // Runs through the answers to `locate` across all shots and is not reset between them: first a
    // shot's writing, then its six cells if it has them. A `locate` line added above without a
    // matching read here would shift the rest.
    size_t next = 0;
    for (const Shot& shot : shots) {
        SCOPED_TRACE(shot.name);
        auto picture = engine::Picture::LoadPng((profile / (shot.name + ".png")).string());
        ASSERT_TRUE(picture);
        for (const std::string& path : shot.writing) {
            ASSERT_LT(next, located.size());
            const auto& at = located[next++];
            EXPECT_TRUE(at["shown"].get<bool>()) << path;
            const auto writing = PictureProbe::WritingIn(*picture, RectOf(at));
            // At least two marks, not all alike, are asked for, so an empty box or one repeated
            // shape does not pass as writing.
            EXPECT_GE(writing.marks, 2) << path;
            EXPECT_GE(writing.distinct, 2) << path;
        }
        if (shot.name == "weapons") {
            std::vector<engine::RectF> cells;
            for (int i = 0; i < 6; ++i) cells.push_back(RectOf(located[next++]));
            // The seeded weapons stand in the order of their grades, so grade 1 is in cell 0 and
            // grade 6 in cell 5.
            for (int grade = 1; grade <= 6; ++grade)
                EXPECT_GT(FramePixels(*picture, cells[static_cast<size_t>(grade - 1)], grade), 40)
                    << "the frame of the grade-" << grade << " weapon";
            EXPECT_GT(Difference(*picture, cells[0], cells[3]), 20) << "a sword and a spear";
            EXPECT_GT(Difference(*picture, cells[3], cells[4]), 20) << "a spear and a hammer";
        } else if (shot.name == "necklaces") {
            std::vector<engine::RectF> cells;
            for (int i = 0; i < 6; ++i) cells.push_back(RectOf(located[next++]));
            EXPECT_GT(FramePixels(*picture, cells[0], 1), 40);
            // The second necklace's code has 3 as its grade digit.
            EXPECT_GT(FramePixels(*picture, cells[1], 3), 40);
        }
    }
}

// Builds a record list with one entry for each number from 0 to count - 1, padded with zeros: two
// entries with head "001", no tail and width 3 give "001000_001001". A number must not have more
// digits than the width, or the unsigned subtraction wraps and the string cannot be built.
std::string Codes(int count, const std::string& head, const std::string& tail, int width) {
    std::string list;
    for (int i = 0; i < count; ++i) {
        std::string row = std::to_string(i);
        list += (i ? "_" : "") + head + std::string(width - row.size(), '0') + row + tail;
    }
    return list;
}

// Every weapon kind, necklace kind and material, each chosen so that the detail box draws it,
// and the workshop's cost lines and jewel: none of them is the asset library's placeholder once
// the pictures of the manifest are made (scripts/setup makes them; scripts/test runs it).
TEST(EquipmentPictureTest, EveryItemAndMaterialHasAPictureOfItsOwn) {
    if (!fs::exists(fs::path(CHANGGO_SOURCE_DIR) / "assets/generated/.stamp"))
        GTEST_SKIP() << "no assets/generated: run scripts/assets/make-assets (scripts/setup does)";
    constexpr int kWeapons = 35, kNecklaces = 8, kMaterials = 22;
    const auto profile = FreshProfile();
    // Each screenshot overwrites the same file, because its content is not examined. It is taken
    // to have the screen drawn, so that the pictures on it are really asked for.
    const std::string shot = "screenshot " + (profile / "shot.png").string() + "\n";
    std::string script = "newgame 창고지기\nadvance 3\nprefs set tutorial 11\n";
    // After the weapons: one at +10 for the red-stone line and a relic with three equal options.
    script += "prefs set weaponList \"" + Codes(kWeapons, "000000000150", "00", 3) +
              "_000000010350000300_000003330450000400\"\n";
    script += "prefs set necklaceList \"" + Codes(kNecklaces, "000000000150", "00", 3) + "\"\n";
    script += "prefs set etcList \"" + Codes(kMaterials, "001", "", 3) + "\"\n";
    script += "widget INVENTORY\n";
    const std::pair<const char*, int> tabs[] = {{"Btn_WeaponCategory", kWeapons},
                                                {"Btn_NecklaceCategory", kNecklaces},
                                                {"Btn_EtcCategory", kMaterials}};
    for (const auto& [tab, count] : tabs) {
        script += std::string("press Inventory/") + tab + "\n" + shot;
        for (int i = 0; i < count; ++i)
            script += "press Inventory/itemSlotList[" + std::to_string(i) + "]/Btn\n" + shot;
    }
    script += "widget INVENTORY\nwidget REINFORCE\n";
    // The two extra weapons follow the 35 kinds, so they have the indices 35 and 36: first the one
    // at +10 for the cost lines, then the relic for the jewel.
    script += "press Reinforce/itemSlotList[" + std::to_string(kWeapons) + "]/Btn\n";
    script += "press Reinforce/Btn_ReinforceBox\npress Reinforce/randUpToggle\n";
    script += "press Reinforce/guardToggle\n" + shot;
    script += "press Reinforce/window/reinforceBox/Btn_Cancel\n";
    script += "press Reinforce/itemSlotList[" + std::to_string(kWeapons + 1) + "]/Btn\n";
    script += "press Reinforce/Btn_ExtractBox\n" + shot + "state\n";
    HeadlessRun run = RunHeadless(profile, script);
    ASSERT_EQ(run.exitCode, 0) << run.errors;
    ASSERT_TRUE(NoErrorAnswers(run));
    // The single `state` stands at the very end, so its list of placeholders covers what was drawn
    // during the whole run.
    const auto states = AnswersWith(run, "assets");
    ASSERT_EQ(states.size(), 1u);
    EXPECT_EQ(states[0]["assets"]["placeholders"], nlohmann::json::array());
}

}  // namespace
}  // namespace e2e
