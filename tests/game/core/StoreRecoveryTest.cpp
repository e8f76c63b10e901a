/*
 * Damages, empties or removes a game's saved store, runs RecoverStore as at program start, and
 * checks which copy the game then loads and what the dialog says. The fixture gives each test its
 * own folder and runs one scene at a time on the store in it. Save and PlayOn close their scene
 * when done, so the file can be altered before the next start. Further tests cover how backups are
 * numbered and dropped, when play makes a new one, and what happens when there is none.
 */
#include "game/core/StoreRecovery.h"

#include <gtest/gtest.h>
#include <sqlite3.h>
#include <unistd.h>

#include <algorithm>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/scene/Scene.h"
#include "engine/store/Prefs.h"
#include "engine/store/StoreBackups.h"
#include "engine/ui/Text.h"
#include "game/core/GameManager.h"
#include "game/core/Profile.h"
#include "game/templates/Game.h"
#include "game/ui/Message.h"
#include "tests/game/core/PlayedRecord.h"

namespace game {
namespace {

namespace fs = std::filesystem;
using engine::StoreHealth;
using Outcome = StoreRecovery::Outcome;

// The two amounts differ so that the gold read back tells the backup from the store played on
// after it.
constexpr int64_t kBackedUpGold = 111'111;
constexpr int64_t kLaterGold = 222'222;
constexpr int kPageSize = 4096;  // SQLite's default, which the store keeps

// A profile folder of its own, and the game run on its store as the program runs it.
class StoreRecoveryTest : public ::testing::Test {
  protected:
    void SetUp() override {
        const auto* test = ::testing::UnitTest::GetInstance()->current_test_info();
        std::string name = std::string(test->name()) + "_" + std::to_string(::getpid());
        // Parameterised tests have a slash in their name, as in
        // StartsFromTheBackupAndSaysSo/Page3Zeroed, which would otherwise make a nested folder.
        for (char& c : name)
            if (c == '/') c = '_';
        dir_ = fs::path(::testing::TempDir()) / ("recovery_" + name);
        fs::remove_all(dir_);
        profile_ = std::make_unique<Profile>(Profile::Open(dir_));
    }
    void TearDown() override {
        // The scene has the store open, so it goes before the folder is deleted.
        scene_.reset();
        fs::remove_all(dir_);
    }

    const Profile& profile() const { return *profile_; }
    std::string store() const { return profile_->prefsPath(); }

    // A whole save of a played character with `gold` (which backs the store up), and enough other
    // keys to fill many pages.
    void Save(int64_t gold) {
        Start();
        PlayerDT record = PlayedRecord();
        record.gold = gold;
        gm_->record() = record;
        gm_->SavePrefs();
        for (int i = 0; i < 400; ++i)
            scene_->prefs().SetString("Pad" + std::to_string(i), std::string(40, 'a' + i % 26));
        scene_.reset();
    }

    // Play on the saved character: gold changes by its own saver, as the game's operations save.
    void PlayOn(int64_t gold) {
        // The ASSERT macros return from the function they stand in without a value, so helpers
        // that use them must return void.
        ASSERT_TRUE(Start().LoadPrefs());
        gm_->record().gold = gold;
        gm_->SaveGold();
        scene_.reset();
    }

    // The game on the store, as after RecoverStore at start.
    GameManager& Start() {
        scene_.reset();  // one game at a time, as one program runs one
        scene_ = std::make_unique<engine::Scene>(engine::SceneOptions{1, store()});
        gm_ = &CreateGame(*scene_);
        return *gm_;
    }

    // The store backed up with kBackedUpGold, then played on to kLaterGold.
    void BackedUpThenPlayed() {
        Save(kBackedUpGold);
        // A sound store is backed up by this check. PlayOn then saves through SaveGold, which
        // makes no backup, so the newest backup stays at 111111 while the store moves on to
        // 222222.
        ASSERT_EQ(RecoverStore(profile()).outcome, Outcome::Sound);
        PlayOn(kLaterGold);
    }

    // The game starts with the backup's character, and the dialog says what happened.
    void ExpectStartsFromBackup(const StoreRecovery& recovery, const std::string& text) {
        EXPECT_EQ(recovery.outcome, Outcome::Restored);
        // The game has to be running before TellStoreRecovery, since the text is shown in that
        // game's Message.
        GameManager& gm = Start();
        ASSERT_TRUE(gm.LoadPrefs());
        EXPECT_EQ(gm.record().gold, kBackedUpGold);
        TellStoreRecovery(recovery);
        ASSERT_NE(Message::instance, nullptr);
        EXPECT_TRUE(Message::instance->isShown());
        EXPECT_EQ(Message::instance->messageTxt->text, text);
    }

    // The gold kept in backup `generation`, or nothing when there is no such backup.
    std::optional<int64_t> BackupGold(int generation) const {
        const std::string path = engine::StoreBackups(store()).Path(generation);
        if (!fs::exists(path)) return std::nullopt;
        return engine::Prefs(path).GetLong("gold");
    }

    static std::string ReadAll(const std::string& path) {
        std::ifstream file(path, std::ios::binary);
        return {std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>()};
    }

    // SQLite's verdict on the file's pages alone.
    static std::string QuickCheck(const std::string& path) {
        sqlite3* db = nullptr;
        std::string verdict = "cannot open";
        if (sqlite3_open_v2(path.c_str(), &db, SQLITE_OPEN_READONLY, nullptr) == SQLITE_OK)
            sqlite3_exec(
                db, "PRAGMA quick_check",
                [](void* out, int, char** values, char**) {
                    *static_cast<std::string*>(out) = values[0] ? values[0] : "";
                    return 0;
                },
                &verdict, nullptr);
        sqlite3_close(db);
        return verdict;
    }

    static void Overwrite(const std::string& path, int64_t offset, const std::string& bytes) {
        // Opening for reading and writing together keeps the existing contents; with out alone the
        // file would be emptied first. The bytes are replaced in place, so the size stays the same
        // as long as the write ends within the file.
        std::fstream file(path, std::ios::in | std::ios::out | std::ios::binary);
        file.seekp(offset);
        file.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
    }

    fs::path dir_;
    std::unique_ptr<Profile> profile_;
    std::unique_ptr<engine::Scene> scene_;
    // Points into the game on scene_, so it is stale once scene_ is reset.
    GameManager* gm_ = nullptr;
};

constexpr const char* kDamagedText = "저장 데이터가 손상되어\n최근 백업으로 복구했습니다";
// Also expected for a store that is there but holds no keys.
constexpr const char* kMissingText = "저장 데이터가 없어\n최근 백업으로 복구했습니다";

struct PageDamage {
    const char* name;
    int page;    // counted from 1, as SQLite does
    int offset;  // within the page
    int length;  // bytes overwritten
    char fill;
};

class PageDamageTest : public StoreRecoveryTest,
                       public ::testing::WithParamInterface<PageDamage> {};

TEST_P(PageDamageTest, StartsFromTheBackupAndSaysSo) {
    const PageDamage& damage = GetParam();
    BackedUpThenPlayed();
    // The highest page damaged is 8, so the file must hold at least 8 * 4096 = 32768 bytes; a
    // write past its end would not touch stored data.
    ASSERT_GE(fs::file_size(store()), uintmax_t{8} * kPageSize);
    // Pages count from 1 and file offsets from 0: page 3 begins at (3 - 1) * 4096 = 8192.
    Overwrite(store(), int64_t{damage.page - 1} * kPageSize + damage.offset,
              std::string(static_cast<size_t>(damage.length), damage.fill));
    // Makes sure the overwrite really counts as damage before recovery is judged by it.
    ASSERT_EQ(engine::CheckStore(store()), StoreHealth::Damaged);

    const StoreRecovery recovery = RecoverStore(profile());
    EXPECT_EQ(recovery.found, StoreHealth::Damaged);
    EXPECT_TRUE(fs::exists(store() + ".damaged"));  // kept, not deleted
    ExpectStartsFromBackup(recovery, kDamagedText);
}

// Page 1 is hit in two ways: first only the 100-byte SQLite file header, then the other 4096 - 100
// = 3996 bytes with that header left whole. The remaining cases damage later pages, whole or just
// their first 16 bytes.
INSTANTIATE_TEST_SUITE_P(EightPages, PageDamageTest,
                         ::testing::Values(PageDamage{"FileHeaderZeroed", 1, 0, 100, '\0'},
                                           PageDamage{"SchemaPageGarbage", 1, 100, kPageSize - 100,
                                                      '\x5a'},
                                           PageDamage{"Page2Garbage", 2, 0, kPageSize, '\xa5'},
                                           PageDamage{"Page3Zeroed", 3, 0, kPageSize, '\0'},
                                           PageDamage{"Page4HeaderGarbage", 4, 0, 16, '\xff'},
                                           PageDamage{"Page5Garbage", 5, 0, kPageSize, '\x5a'},
                                           PageDamage{"Page6Zeroed", 6, 0, kPageSize, '\0'},
                                           PageDamage{"Page8Garbage", 8, 0, kPageSize, '\xa5'}),
                         [](const auto& info) { return std::string(info.param.name); });

// A bit flipped inside one stored row: every page stays well formed, and only the row's checksum
// tells. `marker` is the row's bytes as the file holds them, found once in the store.
struct RowDamage {
    const char* name;
    std::string marker;
    size_t at;  // the byte flipped, counted from the marker's first
};

class RowDamageTest : public StoreRecoveryTest, public ::testing::WithParamInterface<RowDamage> {};

TEST_P(RowDamageTest, StartsFromTheBackupAndSaysSo) {
    const RowDamage& damage = GetParam();
    BackedUpThenPlayed();
    const std::string file = ReadAll(store());
    const size_t found = file.find(damage.marker);
    ASSERT_NE(found, std::string::npos);
    // Searching again from one byte further on proves the marker occurs once, so the flip cannot
    // land in some other row or in a stale copy of this one.
    ASSERT_EQ(file.find(damage.marker, found + 1), std::string::npos)
        << "the marker is not one row";
    // The XOR turns over the lowest bit only. For GoldNumber the byte 0x64 becomes 0x65, so the
    // stored amount would read 222478 instead of 222222, a perfectly plausible number.
    Overwrite(store(), static_cast<int64_t>(found + damage.at),
              std::string(1, static_cast<char>(file[found + damage.at] ^ 0x01)));
    // Shows that SQLite's own page check does not notice the flip, so the Damaged result below has
    // to come from the row's checksum.
    ASSERT_EQ(QuickCheck(store()), "ok") << "the pages are intact";

    const StoreRecovery recovery = RecoverStore(profile());
    EXPECT_EQ(recovery.found, StoreHealth::Damaged);
    EXPECT_TRUE(fs::exists(store() + ".damaged"));
    ExpectStartsFromBackup(recovery, kDamagedText);
}

// The gold row: its key, its type (2, a long) and kLaterGold in three bytes; its checksum follows.
const std::string kGoldRow = std::string("gold\x02\x03\x64\x0e", 8);
// Ties the bytes written out in the marker to the constant: 3 * 65536 + 100 * 256 + 14 = 222222.
// Changing kLaterGold stops the build here until the marker is changed too.
static_assert(kLaterGold == 0x03640e);

// Offsets count from the marker's first byte: in the gold row 4 is the type, 6 the middle byte of
// the number, and 8 the first byte after the marker, where the checksum begins. In the nickname, 3
// is the first byte of the second syllable, as each takes three bytes in UTF-8.
INSTANTIATE_TEST_SUITE_P(OneRow, RowDamageTest,
                         ::testing::Values(RowDamage{"GoldNumber", kGoldRow, 6},
                                           RowDamage{"GoldType", kGoldRow, 4},
                                           RowDamage{"GoldChecksum", kGoldRow, 8},
                                           RowDamage{"NicknameText", "창고지기", 3},
                                           RowDamage{"WeaponCode", "110034521505123410", 9}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(StoreRecoveryTest, ATruncatedStoreStartsFromTheBackup) {
    BackedUpThenPlayed();
    // Leaves the first 12288 bytes as they were, so the file still begins like a proper store and
    // only its later pages are gone.
    fs::resize_file(store(), 3 * kPageSize);
    ExpectStartsFromBackup(RecoverStore(profile()), kDamagedText);
}

TEST_F(StoreRecoveryTest, AMissingOrEmptiedStoreStartsFromTheBackup) {
    BackedUpThenPlayed();
    fs::remove(store());
    ExpectStartsFromBackup(RecoverStore(profile()), kMissingText);

    Start();
    // The recovery above put a good store back. Deleting its keys leaves the file in place, so
    // this is found as Empty and not as Missing, yet the same backup and the same text are
    // expected.
    scene_->prefs().DeleteAll();
    scene_.reset();
    const StoreRecovery emptied = RecoverStore(profile());
    EXPECT_EQ(emptied.found, StoreHealth::Empty);
    ExpectStartsFromBackup(emptied, kMissingText);
}

TEST_F(StoreRecoveryTest, ADamagedBackupGivesWayToTheNextOlder) {
    Save(kBackedUpGold);
    ASSERT_EQ(RecoverStore(profile()).outcome, Outcome::Sound);  // generation 1 ...
    PlayOn(kLaterGold);
    ASSERT_EQ(RecoverStore(profile()).outcome, Outcome::Sound);  // ... becomes generation 2
    const std::string newest = (dir_ / "backup" / "prefs-1.sqlite").string();
    // The newest backup holds kLaterGold and loses its file header here. Finding kBackedUpGold
    // afterwards therefore proves that recovery passed over it and took generation 2.
    Overwrite(newest, 0, std::string(100, '\0'));
    fs::remove(store());
    ExpectStartsFromBackup(RecoverStore(profile()), kMissingText);
}

TEST_F(StoreRecoveryTest, EachStartKeepsTheLastFewBackups) {
    Save(0);
    // With three backups kept this runs 1 to 4, one more than fit, so the oldest have to be
    // dropped.
    for (int run = 1; run < engine::kStoreBackups + 2; ++run) {
        PlayOn(run);
        EXPECT_EQ(RecoverStore(profile()).outcome, Outcome::Sound);
    }
    std::vector<std::string> kept;
    for (const auto& entry : fs::directory_iterator(dir_ / "backup"))
        kept.push_back(entry.path().filename().string());
    // A directory is listed in no set order. Comparing the whole listing also shows that no other
    // file stays behind in the folder.
    std::sort(kept.begin(), kept.end());
    EXPECT_EQ(kept,
              (std::vector<std::string>{"prefs-1.sqlite", "prefs-2.sqlite", "prefs-3.sqlite"}));
    engine::Prefs oldest((dir_ / "backup" / "prefs-3.sqlite").string());
    // The last run saved gold 4 into generation 1, so generation 3 is two runs older: 3 + 2 - 3 =
    // 2.
    EXPECT_EQ(oldest.GetLong("gold"), engine::kStoreBackups + 2 - 3);
}

// --- Backups while playing.

TEST_F(StoreRecoveryTest, EachWholeSaveMakesANewBackupAndDropsTheOldest) {
    // Gold 1 to 4 is saved in turn; generations 1, 2 and 3 then hold 4, 3 and 2, and the backup
    // with gold 1 is gone.
    for (int64_t gold = 1; gold <= engine::kStoreBackups + 1; ++gold) Save(gold);
    EXPECT_EQ(BackupGold(1), engine::kStoreBackups + 1);
    EXPECT_EQ(BackupGold(2), engine::kStoreBackups);
    EXPECT_EQ(BackupGold(3), engine::kStoreBackups - 1);
    EXPECT_EQ(BackupGold(4), std::nullopt);
}

TEST_F(StoreRecoveryTest, AnHourOfPlayOnTheGamesClockMakesABackup) {
    Save(kBackedUpGold);
    GameManager& gm = Start();
    ASSERT_TRUE(gm.LoadPrefs());
    gm.record().gold = kLaterGold;
    // Changes the store without making a backup, so generation 1 shows the new gold only once the
    // timed backup has run.
    gm.SaveGold();

    // Stops the clock one second short of the interval, where a tick must not back up yet. The
    // single second added below makes it due.
    scene_->RunFor(GameManager::kStoreBackupSeconds - 1, 1.0);
    gm.TickOneSecond();
    EXPECT_EQ(BackupGold(1), kBackedUpGold) << "not yet an hour";

    scene_->RunFor(1, 1.0);
    gm.TickOneSecond();
    EXPECT_EQ(BackupGold(1), kLaterGold);
    EXPECT_EQ(BackupGold(2), kBackedUpGold);

    // The clock has not moved since the backup, so a further tick must not make another.
    gm.TickOneSecond();
    EXPECT_EQ(BackupGold(3), std::nullopt) << "the next hour counts from this backup";
}

TEST_F(StoreRecoveryTest, AStoreDamagedWhilePlayingIsNotBackedUpOverTheGoodOnes) {
    Save(kBackedUpGold);
    GameManager& gm = Start();
    // Overwrites page 5, at offset 16384, while the game still has the store open.
    Overwrite(store(), 4 * kPageSize, std::string(kPageSize, '\x5a'));
    gm.BackUpStore();
    // The refused backup must leave the numbering alone as well: the good one stays generation 1,
    // nothing moves to 2, and no prefs-new.sqlite is left lying about.
    EXPECT_EQ(engine::CheckStore(engine::StoreBackups(store()).Path(1)), StoreHealth::Sound);
    EXPECT_EQ(BackupGold(1), kBackedUpGold);
    EXPECT_EQ(BackupGold(2), std::nullopt);
    EXPECT_FALSE(fs::exists(dir_ / "backup" / "prefs-new.sqlite"));
}

// --- No backup at all.

TEST_F(StoreRecoveryTest, ADamagedStoreWithoutBackupIsKeptAsideAndTold) {
    Save(kLaterGold);
    // Save has already made a backup through SavePrefs, so the folder must go for recovery to have
    // nothing to fall back on.
    fs::remove_all(dir_ / "backup");  // a store of a build that made none
    Overwrite(store(), 0, std::string(100, '\0'));
    const StoreRecovery recovery = RecoverStore(profile());
    EXPECT_EQ(recovery.outcome, Outcome::Lost);
    EXPECT_TRUE(fs::exists(store() + ".damaged"));
    GameManager& gm = Start();
    // With the damaged file moved aside there is no character to load, and the game starts without
    // one.
    EXPECT_FALSE(gm.LoadPrefs());
    TellStoreRecovery(recovery);
    EXPECT_EQ(Message::instance->messageTxt->text,
              "저장 데이터가 손상되었고\n복구할 백업이 없습니다");
}

TEST_F(StoreRecoveryTest, AFirstStartNeedsNoWord) {
    const StoreRecovery recovery = RecoverStore(profile());
    EXPECT_EQ(recovery.outcome, Outcome::Sound);
    // The store is missing here too, but with no backup beside it this is a new player: the
    // outcome is Sound and the text is empty, so there is nothing to tell.
    EXPECT_EQ(recovery.found, StoreHealth::Missing);
    EXPECT_EQ(StoreRecoveryText(recovery), "");
}

}  // namespace
}  // namespace game
