/*
 * Checks how the player's record and the settings go into the key-value store and come back,
 * including damaged, missing and out-of-range values. Each test owns a store file; Reopen drops
 * the scene and builds a new one on the same file, so what is read afterwards came from disk and
 * not from memory. Records are compared through their JSON form, which covers many fields at once.
 * Two rules run through the tests: a usable nickname decides whether there is a record at all, and
 * one bad value falls back to its own default without touching the rest.
 */
#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/scene/Node.h"
#include "engine/scene/Scene.h"
#include "engine/store/Prefs.h"
#include "game/core/GameManager.h"
#include "game/core/records/PlayerDT.h"
#include "game/core/records/PlayerDT_.h"
#include "game/templates/Game.h"
#include "tests/game/core/PlayedRecord.h"

namespace game {
namespace {

// The text a jewel row holds when it has no jewels, and also the default for a row that is missing
// or has the wrong type.
const char* const kZeroJewels = "0_0_0_0_0_0_0_0_0_0_0_0_0_0_0_0_0_0_0_0";

// A scene with a GameManager over a store file of its own; Reopen starts a new scene on the
// same file, as the next run of the game would.
class GameManagerStoreTest : public ::testing::Test {
  protected:
    void SetUp() override {
        const auto* test = ::testing::UnitTest::GetInstance()->current_test_info();
        // The test name and the process id keep tests apart that run at the same time in the same
        // temporary directory.
        path_ = std::filesystem::path(::testing::TempDir()) /
                (std::string("store_") + test->name() + "_" + std::to_string(::getpid()) + ".db");
        // Clears what an earlier, aborted run with the same process id may have left, so that
        // every test starts as a fresh install.
        RemoveFiles();
        Open();
    }

    void TearDown() override {
        // The scene goes first, so that its store is closed before the files are deleted.
        scene_.reset();
        RemoveFiles();
    }

    void Reopen() {
        // The old scene must be gone before the new one opens the same file. Assigning the new
        // scene directly would build it while the old one was still alive.
        scene_.reset();
        Open();
    }

    GameManager& gm() { return *gm_; }
    engine::Prefs& prefs() { return scene_->prefs(); }

    // Sends a record through the file and back. After Reopen gm() is a new manager, so the
    // returned record owes nothing to the one that was saved.
    PlayerDT SaveAndLoad(PlayerDT record) {
        gm().record() = std::move(record);
        gm().SavePrefs();
        Reopen();
        EXPECT_TRUE(gm().LoadPrefs());
        return gm().record();
    }

  private:
    void Open() {
        scene_ = std::make_unique<engine::Scene>(engine::SceneOptions{1, path_.string()});
        gm_ = &CreateGame(*scene_);
    }

    void RemoveFiles() {
        // SQLite in write-ahead mode keeps two side files next to the database. Removing a file
        // that does not exist is no error here.
        for (const char* suffix : {"", "-wal", "-shm"}) {
            std::filesystem::remove(path_.string() + suffix);
        }
    }

    std::filesystem::path path_;
    std::unique_ptr<engine::Scene> scene_;
    // Points into the current scene and is renewed by every Open, so a reference taken from gm()
    // or prefs() must not be kept across Reopen.
    GameManager* gm_ = nullptr;
};

// Two records count as equal when their JSON is equal, which saves a field-by-field comparison. A
// field that the JSON leaves out would not be compared.
bool SameRecord(const PlayerDT& a, const PlayerDT& b) {
    return PlayerDT_(a).ToJson() == PlayerDT_(b).ToJson();
}

TEST_F(GameManagerStoreTest, FreshInstallHasNoRecordAndLoadChangesNothing) {
    // An unusual value, so that a load that finds nothing but still resets the record would be
    // noticed.
    gm().record().gold = 77;
    EXPECT_FALSE(gm().LoadPrefs());
    EXPECT_EQ(gm().record().gold, 77);

    prefs().SetLong("gold", 5);  // settings without a nickname are no record either
    EXPECT_FALSE(gm().LoadPrefs());
    EXPECT_EQ(gm().record().gold, 77);
}

TEST_F(GameManagerStoreTest, PlayedRecordSurvivesARestart) {
    const PlayerDT record = PlayedRecord();
    const PlayerDT loaded = SaveAndLoad(record);
    EXPECT_EQ(PlayerDT_(loaded).ToJson(), PlayerDT_(record).ToJson());
}

TEST_F(GameManagerStoreTest, NewCharacterLoadsAsNew) {
    const PlayerDT loaded = SaveAndLoad(PlayerDT("테스트"));
    EXPECT_EQ(loaded.gold, 10000);
    EXPECT_EQ(loaded.weaponList, std::vector<std::string>{"0000100100100200"});
    EXPECT_EQ(loaded.skillStoreList, (std::vector<int32_t>{0, 1, 2, 3, 4, 5, 6, 7, 8, 9}));
    EXPECT_TRUE(SameRecord(loaded, PlayerDT("테스트")));
}

TEST_F(GameManagerStoreTest, KeysAreWrittenWithTheirNamesAndTypes) {
    gm().record() = PlayedRecord();
    // Close to the 64-bit maximum of about 9.22e18, so a path that narrows gold to 32 bits would
    // fail.
    gm().record().gold = 9'000'000'000'000'000'000;
    gm().SavePrefs();

    EXPECT_EQ(prefs().GetString("nickname"), "창고지기");
    // Fallbacks are mostly picked to differ from the expected value, so a missing key cannot pass.
    // stat0 should be 0 and is read with -1; a flag that should be false is read with true.
    EXPECT_EQ(prefs().GetLong("gold", -1), 9'000'000'000'000'000'000);
    EXPECT_EQ(prefs().GetInt("coin", -1), 1234);
    EXPECT_EQ(prefs().GetInt("stat0", -1), 0);
    EXPECT_EQ(prefs().GetInt("stat28", -1), 28 * 7);
    // Code lists are stored as one text with the codes joined by underscores, whereas the numbered
    // tables below get a key per row.
    EXPECT_EQ(prefs().GetString("weaponList"), "000000000101001200_110034521505123410");
    EXPECT_EQ(prefs().GetString("necklaceList"), "000000000202002301");
    EXPECT_EQ(prefs().GetString("ringList"), "1");
    EXPECT_EQ(prefs().GetString("etcList"), "012003_499000");
    EXPECT_EQ(prefs().GetInt("skillList13", -1), 100);
    EXPECT_EQ(prefs().GetInt("treasureList78", -1), 5);
    EXPECT_EQ(prefs().GetInt("wearSkill3", 0), 3);
    EXPECT_EQ(prefs().GetInt("wearTreasure5", 0), 50);
    EXPECT_EQ(prefs().GetInt("skillStoreList4", 0), -1);
    EXPECT_EQ(prefs().GetInt("skillStoreList9", -1), 9);
    EXPECT_TRUE(prefs().GetBool("cookingList13", false));
    EXPECT_FALSE(prefs().GetBool("cookingList39", true));
    EXPECT_TRUE(prefs().GetBool("dressList0", false));
    EXPECT_FALSE(prefs().GetBool("dressList1", true));
    EXPECT_EQ(prefs().GetInt("wearDressList1", -1), 46);
    EXPECT_EQ(prefs().GetInt("boxKillCount47", -1), 100000);
    EXPECT_EQ(prefs().GetInt("boxKillLevel0", -1), 25);
    EXPECT_EQ(prefs().GetInt("weaponBookLevel33", -1), 3);
    EXPECT_EQ(prefs().GetString("armedCustom2"), "1010012345");
    EXPECT_EQ(prefs().GetString("jewelCount0"), kZeroJewels);

    // One key per table row, none past the tables.
    for (const char* key :
         {"stat29", "skillList14", "treasureList79", "skillStoreList10", "cookingList40",
          "dressList47", "wearDressList2", "boxKillCount48", "boxKillLevel48", "weaponBookLevel34",
          "armedCustom3", "jewelCount14"}) {
        EXPECT_FALSE(prefs().HasKey(key)) << key;
    }
}

TEST_F(GameManagerStoreTest, CorruptValuesLoadAsTheirDefaults) {
    // damage spoils one stored value, and expect makes the matching change to a good record.
    // Everything that expect leaves alone must load unharmed.
    struct Case {
        const char* what;
        std::function<void(engine::Prefs&)> damage;
        std::function<void(PlayerDT&)> expect;  // what the loaded record holds instead
    };
    // Wrong types fall back to the field's default, and empty parts between separators are
    // dropped. Worn items are also checked against their tables: with 14 skills, 14 is the first
    // bad index, and with 47 costumes, 47 is. A first costume stays owned even if its flag is
    // unreadable, so that case expects no change.
    const std::vector<Case> cases = {
        {"text for gold", [](auto& p) { p.SetString("gold", "10000"); },
         [](PlayerDT& r) { r.gold = 0; }},
        {"text for a stat", [](auto& p) { p.SetString("stat3", "x"); },
         [](PlayerDT& r) { r.stat[3] = 0; }},
        {"number for a code list", [](auto& p) { p.SetInt("weaponList", 5); },
         [](PlayerDT& r) { r.weaponList.clear(); }},
        {"stray separators", [](auto& p) { p.SetString("etcList", "_012003__499000_"); },
         [](PlayerDT&) {}},
        {"only separators", [](auto& p) { p.SetString("ringList", "__"); },
         [](PlayerDT& r) { r.ringList.clear(); }},
        {"text for a flag", [](auto& p) { p.SetString("cookingList13", "true"); },
         [](PlayerDT& r) { r.cookingList[13] = false; }},
        {"text for a starting costume", [](auto& p) { p.SetString("dressList0", "x"); },
         [](PlayerDT&) {}},
        {"text for a worn skill", [](auto& p) { p.SetString("wearSkill1", "1"); },
         [](PlayerDT& r) { r.wearSkill1 = -1; }},
        {"worn skill past the table", [](auto& p) { p.SetInt("wearSkill2", 14); },
         [](PlayerDT& r) { r.wearSkill2 = -1; }},
        {"worn costume past the table", [](auto& p) { p.SetInt("wearDressList1", 47); },
         [](PlayerDT& r) { r.wearDressList[1] = 1; }},
        {"number for a preset", [](auto& p) { p.SetInt("armedCustom2", 1); },
         [](PlayerDT& r) { r.armedCustom[2] = "0000000000"; }},
        {"number for jewels", [](auto& p) { p.SetLong("jewelCount13", 3); },
         [](PlayerDT& r) { r.jewelCount[13] = kZeroJewels; }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // The full record is saved again for each case, which overwrites the value the previous
        // case damaged.
        gm().record() = PlayedRecord();
        gm().SavePrefs();
        c.damage(prefs());
        Reopen();
        // The load as a whole must still succeed, since one bad value is no reason to give up the
        // record.
        ASSERT_TRUE(gm().LoadPrefs());
        PlayerDT expected = PlayedRecord();
        c.expect(expected);
        EXPECT_EQ(PlayerDT_(gm().record()).ToJson(), PlayerDT_(expected).ToJson());
    }
}

TEST_F(GameManagerStoreTest, NicknameOfAnotherTypeMeansNoRecord) {
    gm().record() = PlayedRecord();
    gm().SavePrefs();
    // The nickname marks that a record exists, so a number under its key has the same effect as no
    // nickname.
    prefs().SetInt("nickname", 3);
    EXPECT_FALSE(gm().LoadPrefs());
}

TEST_F(GameManagerStoreTest, EmptyWeaponListLoadsEmpty) {
    PlayerDT record("테스트");
    record.weaponList.clear();
    gm().record() = record;
    gm().SavePrefs();
    // The fallback text tells an empty stored list apart from a key that was never written.
    EXPECT_EQ(prefs().GetString("weaponList", "absent"), "");

    Reopen();
    ASSERT_TRUE(gm().LoadPrefs());
    EXPECT_TRUE(gm().record().weaponList.empty());
}

TEST_F(GameManagerStoreTest, RowsAddedSinceTheLastSaveLoadWithDefaults) {
    gm().record() = PlayedRecord();
    gm().SavePrefs();
    // As saved by a build whose tables ended one row earlier, and before any weapon was kept.
    for (const char* key : {"skillList13", "treasureList78", "cookingList13", "dressList46",
                            "weaponBookLevel33", "jewelCount13", "weaponList"}) {
        // Missing rows must load as defaults although the rest of the record is present. A missing
        // weapon list loads empty and does not bring back the starting weapon of a new character.
        prefs().DeleteKey(key);
    }
    // Rows 0 to 3 stay, so the loaded offers must begin with the saved ones and be filled up
    // behind them.
    for (int i = 4; i < 10; ++i) prefs().DeleteKey("skillStoreList" + std::to_string(i));
    Reopen();
    ASSERT_TRUE(gm().LoadPrefs());

    PlayerDT expected = PlayedRecord();
    expected.skillList[13] = 0;
    expected.treasureList[78] = 0;
    expected.cookingList[13] = false;
    expected.dressList[46] = false;
    expected.weaponBookLevel[33] = 0;
    expected.jewelCount[13] = kZeroJewels;
    expected.weaponList.clear();
    // The filled-up offers cannot be predicted. They are therefore checked to lie in the skill
    // table, 0 to 13, and then copied into the expected record so that the final comparison covers
    // everything else.
    const std::vector<int32_t> offers = gm().record().skillStoreList;
    EXPECT_EQ(std::vector<int32_t>(offers.begin(), offers.begin() + 4),
              (std::vector<int32_t>{0, 1, 2, 3}));
    for (int i = 4; i < 10; ++i) {
        EXPECT_GE(offers[i], 0);
        EXPECT_LT(offers[i], 14);
        expected.skillStoreList[i] = offers[i];
    }
    EXPECT_EQ(PlayerDT_(gm().record()).ToJson(), PlayerDT_(expected).ToJson());
}

TEST_F(GameManagerStoreTest, ShortListsStillWriteEveryRow) {
    // Both lists are shorter than their tables. The savers must still write every row, with the
    // empty preset for missing presets and some valid skill for missing offers.
    gm().record().armedCustom = {"1111111111"};
    gm().record().skillStoreList = {7};
    gm().SaveArmedCustom();
    gm().SaveSkillStoreList();

    EXPECT_EQ(prefs().GetString("armedCustom0"), "1111111111");
    EXPECT_EQ(prefs().GetString("armedCustom1"), "0000000000");
    EXPECT_EQ(prefs().GetString("armedCustom2"), "0000000000");
    EXPECT_FALSE(prefs().HasKey("armedCustom3"));
    EXPECT_EQ(prefs().GetInt("skillStoreList0", -1), 7);
    for (int i = 1; i < 10; ++i) {
        const int32_t offer = prefs().GetInt("skillStoreList" + std::to_string(i), -1);
        // The fallback of the read is -1, so a row that was not written fails here.
        EXPECT_GE(offer, 0) << i;
        EXPECT_LT(offer, 14) << i;
    }
    EXPECT_FALSE(prefs().HasKey("skillStoreList10"));
}

TEST_F(GameManagerStoreTest, SingleSaversWriteOnlyTheirKey) {
    struct Case {
        const char* key;
        std::function<void(GameManager&)> save;
    };
    const std::vector<Case> cases = {
        {"gold", [](GameManager& g) { g.SaveGold(); }},
        {"stat9", [](GameManager& g) { g.SaveExp(); }},
        {"stat17", [](GameManager& g) { g.SaveExp2(); }},
        {"stat24", [](GameManager& g) { g.SaveStat24(); }},
        {"treasureList5", [](GameManager& g) { g.SaveTreasureList(5); }},
        {"boxKillCount47", [](GameManager& g) { g.SaveBookKillCount(47); }},
        {"boxKillLevel3", [](GameManager& g) { g.SaveBookKillLevel(3); }},
        {"jewelCount13", [](GameManager& g) { g.SaveJewelCount(13); }},
        {"wearTreasure4", [](GameManager& g) { g.SaveWearTreasure4(); }},
        {"cookingList13", [](GameManager& g) { g.SaveCookingList(13, true); }},
        {"dressList5", [](GameManager& g) { g.SaveDressList(5, true); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.key);
        // Empties the store, so that keys written by the previous case cannot be mistaken for keys
        // of this one.
        prefs().DeleteAll();
        c.save(gm());
        EXPECT_TRUE(prefs().HasKey(c.key));
        // The list holds direct neighbours of the rows being saved, such as treasureList4 and
        // treasureList6 around row 5, so an index that is off by one shows up.
        for (const char* other : {"gold", "stat9", "treasureList4", "treasureList6",
                                  "boxKillCount46", "jewelCount12", "cookingList12"}) {
            // The case's own key may be in the list and is skipped. Wrapping one side in
            // std::string compares the text, where two char pointers would compare addresses.
            if (std::string(other) != c.key) {
                EXPECT_FALSE(prefs().HasKey(other)) << other;
            }
        }
    }
}

TEST_F(GameManagerStoreTest, SwitchingADishOrCostumeChangesRecordAndStore) {
    // These two savers take the new value themselves, so they have to change the record as well as
    // the store.
    gm().SaveCookingList(13, true);
    gm().SaveDressList(1, false);
    EXPECT_TRUE(gm().record().cookingList[13]);
    EXPECT_FALSE(gm().record().dressList[1]);
    EXPECT_TRUE(prefs().GetBool("cookingList13", false));
    EXPECT_FALSE(prefs().GetBool("dressList1", true));

    // Dishes are numbered 0 to 39, so 40 is the first index past the end. It must neither write a
    // key nor reach outside the list, and the same goes for -1 below.
    gm().SaveCookingList(40, true);  // past the table: nothing to switch
    gm().SaveBookKillCount(-1);
    EXPECT_FALSE(prefs().HasKey("cookingList40"));
    EXPECT_FALSE(prefs().HasKey("boxKillCount-1"));
}

TEST_F(GameManagerStoreTest, SettingsReadTheirDefaultsWhenAbsent) {
    // Sound, floating text and effects start switched on, so an absent key has to read as true for
    // them, while the simple number format starts off.
    EXPECT_TRUE(gm().LoadIsBGMSound());
    EXPECT_TRUE(gm().LoadIsEffectSound());
    EXPECT_FALSE(gm().LoadIsSimpleString());
    EXPECT_TRUE(gm().LoadFloatingToggle());
    EXPECT_TRUE(gm().LoadEffectToggle());
    EXPECT_EQ(gm().LoadAutoSell(), 0);
    EXPECT_EQ(gm().LoadTutorial(), 0);
    EXPECT_EQ(gm().LoadJobIndex(), 0);
    EXPECT_EQ(gm().LoadArmedCustomIndex(), 0);
    EXPECT_EQ(gm().LoadSkillResetNum(), 0);
    EXPECT_EQ(gm().LoadMotto(), "");
    EXPECT_EQ(gm().LoadGoldRankKey(), "");
    EXPECT_EQ(gm().LoadHighSandbagRankValue(), "");
}

TEST_F(GameManagerStoreTest, SettingsSurviveARestartUnderTheirKeys) {
    gm().SaveIsBGMSound(false);
    gm().SaveIsEffectSound(false);
    gm().SaveIsSimpleString(true);
    gm().SaveFloatingToggle(false);
    gm().SaveEffectToggle(false);
    gm().SaveAutoSell(3);
    gm().SaveTutorial(11);
    gm().SaveJobIndex(3);
    gm().SaveArmedCustomIndex(2);
    gm().SaveSkillResetNum(4);
    gm().SaveMotto("열심히");
    gm().SaveGoldRankKey("a_b");
    gm().SaveGoldRankTime("2024-3-5-7-4-9");
    gm().SaveGoldRankValue("1_2");
    gm().SaveSandbagRankKey("c");
    gm().SaveSandbagRankTime("2024-3-5-7-4-10");
    gm().SaveSandbagRankValue("3");
    gm().SaveHighSandbagRankKey("d");
    gm().SaveHighSandbagRankTime("2024-3-5-7-4-11");
    gm().SaveHighSandbagRankValue("4");
    Reopen();

    // The keys are read directly, with fallbacks opposite to the saved flags, so a lost key or a
    // changed name fails. The few Load calls at the end check that the loaders use the same keys.
    EXPECT_FALSE(prefs().GetBool("isBGMSound", true));
    EXPECT_FALSE(prefs().GetBool("isEffectSound", true));
    EXPECT_TRUE(prefs().GetBool("isSimpleString", false));
    EXPECT_FALSE(prefs().GetBool("floatingToggle", true));
    EXPECT_FALSE(prefs().GetBool("effectToggle", true));
    EXPECT_EQ(prefs().GetInt("autoSell"), 3);
    EXPECT_EQ(prefs().GetInt("tutorial"), 11);
    EXPECT_EQ(prefs().GetInt("jobIndex"), 3);
    EXPECT_EQ(prefs().GetInt("armedCustomIndex"), 2);
    EXPECT_EQ(prefs().GetInt("skillResetNum"), 4);
    EXPECT_EQ(prefs().GetString("motto"), "열심히");
    EXPECT_EQ(prefs().GetString("goldRankKey"), "a_b");
    EXPECT_EQ(prefs().GetString("goldRankTime"), "2024-3-5-7-4-9");
    EXPECT_EQ(prefs().GetString("goldRankValue"), "1_2");
    EXPECT_EQ(prefs().GetString("sandbagRankKey"), "c");
    EXPECT_EQ(prefs().GetString("sandbagRankTime"), "2024-3-5-7-4-10");
    EXPECT_EQ(prefs().GetString("sandbagRankValue"), "3");
    EXPECT_EQ(prefs().GetString("highSandbagRankKey"), "d");
    EXPECT_EQ(prefs().GetString("highSandbagRankTime"), "2024-3-5-7-4-11");
    EXPECT_EQ(prefs().GetString("highSandbagRankValue"), "4");

    EXPECT_FALSE(gm().LoadIsBGMSound());
    EXPECT_EQ(gm().LoadJobIndex(), 3);
    EXPECT_EQ(gm().LoadArmedCustomIndex(), 2);
    EXPECT_EQ(gm().LoadHighSandbagRankTime(), "2024-3-5-7-4-11");
}

TEST_F(GameManagerStoreTest, IndexSettingsOutsideTheirRangeReadAsNone) {
    struct Case {
        int32_t stored;
        int32_t job;
        int32_t preset;
    };
    // Jobs run from 0 to 3 and presets from 0 to 2. A stored 3 is thus a valid job but no preset,
    // 4 is neither, and 2 is both; whatever lies outside reads as 0.
    for (const Case& c : std::vector<Case>{{-1, 0, 0}, {3, 3, 0}, {4, 0, 0}, {2, 2, 2}}) {
        SCOPED_TRACE(c.stored);
        gm().SaveJobIndex(c.stored);
        gm().SaveArmedCustomIndex(c.stored);
        EXPECT_EQ(gm().LoadJobIndex(), c.job);
        EXPECT_EQ(gm().LoadArmedCustomIndex(), c.preset);
    }
    // Text under the key reads as 0 as well, even though it spells a valid index.
    prefs().SetString("jobIndex", "2");
    EXPECT_EQ(gm().LoadJobIndex(), 0);
}

}  // namespace
}  // namespace game
