// The store's check sees damage inside a value as well as damage to the file's pages: each row
// keeps a checksum, which a store of an earlier build gets when it is first opened.
#include "engine/store/StoreBackup.h"

#include <gtest/gtest.h>
#include <sqlite3.h>

#include <filesystem>
#include <string>

#include "engine/store/Prefs.h"

namespace engine {
namespace {

namespace fs = std::filesystem;

class StoreCheckTest : public ::testing::Test {
  protected:
    void SetUp() override {
        dir_ = fs::path(CHANGGO_BINARY_DIR) / "test-store-check" /
               ::testing::UnitTest::GetInstance()->current_test_info()->name();
        fs::remove_all(dir_);
        fs::create_directories(dir_);
    }
    void TearDown() override {
        if (!HasFailure()) fs::remove_all(dir_);
    }
    std::string File() const { return (dir_ / "prefs.sqlite").string(); }

    // Runs `sql` on the file behind the store's back; the first column of the last row it gave.
    std::string Raw(const std::string& sql) {
        sqlite3* db = nullptr;
        EXPECT_EQ(sqlite3_open(File().c_str(), &db), SQLITE_OK);
        std::string last;
        char* error = nullptr;
        const int rc = sqlite3_exec(
            db, sql.c_str(),
            [](void* out, int, char** values, char**) {
                *static_cast<std::string*>(out) = values[0] ? values[0] : "NULL";
                return 0;
            },
            &last, &error);
        EXPECT_EQ(rc, SQLITE_OK) << sql << ": " << (error ? error : "");
        sqlite3_free(error);
        sqlite3_close(db);
        return last;
    }

    fs::path dir_;
};

TEST_F(StoreCheckTest, AStoreOfAnEarlierBuildIsSoundAndGetsItsChecksumsWhenOpened) {
    Raw("CREATE TABLE prefs(key TEXT PRIMARY KEY NOT NULL, type INTEGER NOT NULL, value);"
        "INSERT INTO prefs VALUES('gold', 2, 123456789012), ('nickname', 4, '창고지기');");
    EXPECT_EQ(CheckStore(File()), StoreHealth::Sound);
    {
        Prefs prefs(File());
        EXPECT_EQ(prefs.GetLong("gold"), 123456789012);
        EXPECT_EQ(prefs.GetString("nickname"), "창고지기");
    }
    EXPECT_EQ(Raw("SELECT count(*) FROM prefs WHERE sum IS NULL"), "0");
    EXPECT_EQ(CheckStore(File()), StoreHealth::Sound);
    // From now on a changed value shows.
    Raw("UPDATE prefs SET value = 1 WHERE key = 'gold'");
    EXPECT_EQ(CheckStore(File()), StoreHealth::Damaged);
}

struct Tampering {
    const char* name;
    const char* sql;  // changes one row behind the store's back, the file well formed
};

class ValueDamageTest : public StoreCheckTest, public ::testing::WithParamInterface<Tampering> {};

TEST_P(ValueDamageTest, IsDamage) {
    {
        Prefs prefs(File());
        prefs.SetLong("gold", 123456789012);
        prefs.SetString("weaponList", "0000100100100200_110034521505123410");
        prefs.SetBool("isBGMSound", true);
    }
    ASSERT_EQ(CheckStore(File()), StoreHealth::Sound);
    Raw(GetParam().sql);
    ASSERT_EQ(Raw("PRAGMA quick_check"), "ok");
    EXPECT_EQ(CheckStore(File()), StoreHealth::Damaged);
}

INSTANTIATE_TEST_SUITE_P(
    OneRow, ValueDamageTest,
    ::testing::Values(
        Tampering{"NumberChanged", "UPDATE prefs SET value = 123456789013 WHERE key = 'gold'"},
        Tampering{"TextChanged",
                  "UPDATE prefs SET value = '0000100100100200_110034521505123411'"
                  " WHERE key = 'weaponList'"},
        Tampering{"TextBecameBlob",
                  "UPDATE prefs SET value = CAST(value AS BLOB)"
                  " WHERE key = 'weaponList'"},
        Tampering{"TypeChanged", "UPDATE prefs SET type = 1 WHERE key = 'isBGMSound'"},
        Tampering{"KeyChanged", "UPDATE prefs SET key = 'gole' WHERE key = 'gold'"},
        Tampering{"ChecksumChanged", "UPDATE prefs SET sum = sum + 1 WHERE key = 'gold'"},
        Tampering{"ChecksumLost", "UPDATE prefs SET sum = NULL WHERE key = 'gold'"}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace engine
