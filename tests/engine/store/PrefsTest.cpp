/*
 * Exercises the typed key-value store from single reads and writes up to nested batches,
 * reopening, damaged rows and paths that cannot be opened. Tests that need a file get their own
 * folder from a fixture; they close one store by ending its scope, then open the same file again
 * or write to it through SQLite directly. Many reads pass a default that differs from the stored
 * value, so falling back to the default cannot be mistaken for a real read, or the reverse.
 */
#include "engine/store/Prefs.h"

#include <gtest/gtest.h>
#include <sqlite3.h>

#include <climits>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

namespace engine {
namespace {

namespace fs = std::filesystem;

// A fresh folder per test for file-backed stores.
class PrefsFileTest : public ::testing::Test {
  protected:
    void SetUp() override {
        // The folder is named after the running test, so tests of this fixture do not share files.
        // It is emptied before the test, not after, so rows of an earlier run cannot leak in and
        // the last run's files stay on disk.
        dir_ = fs::path(CHANGGO_BINARY_DIR) / "test-prefs" /
               ::testing::UnitTest::GetInstance()->current_test_info()->name();
        fs::remove_all(dir_);
        fs::create_directories(dir_);
    }
    std::string File(const char* name = "prefs.db") const { return (dir_ / name).string(); }

    // Writes a row behind the store's back, as a damaged or foreign file would hold it.
    void RawInsert(const std::string& file, const std::string& sql) {
        sqlite3* db = nullptr;
        ASSERT_EQ(sqlite3_open(file.c_str(), &db), SQLITE_OK);
        ASSERT_EQ(sqlite3_exec(db, sql.c_str(), nullptr, nullptr, nullptr), SQLITE_OK);
        sqlite3_close(db);
    }

    fs::path dir_;
};

TEST(PrefsTest, MissingKeysReadAsDefaults) {
    Prefs p("");
    EXPECT_EQ(p.GetInt("gold"), 0);
    EXPECT_EQ(p.GetInt("gold", 7), 7);
    EXPECT_EQ(p.GetLong("gold", -3), -3);
    EXPECT_TRUE(p.GetBool("isSimpleString", true));
    EXPECT_EQ(p.GetString("nickname", "none"), "none");
    EXPECT_FALSE(p.HasKey("gold"));
}

TEST(PrefsTest, EachTypeRoundTripsIncludingLimits) {
    Prefs p("");
    EXPECT_TRUE(p.SetInt("i", INT32_MIN));
    EXPECT_TRUE(p.SetLong("l", INT64_MAX));
    EXPECT_TRUE(p.SetBool("b", true));
    std::string hangul = "아지트_창고\n<color=#FF0000>";
    // The NUL is pushed on separately because a std::string made from a plain literal ends at the
    // first NUL. The text after it shows that the full length is stored.
    hangul.push_back('\0');
    hangul += "after nul";
    EXPECT_TRUE(p.SetString("s", hangul));
    EXPECT_TRUE(p.SetString("empty", ""));
    EXPECT_EQ(p.GetInt("i"), INT32_MIN);
    EXPECT_EQ(p.GetLong("l"), INT64_MAX);
    EXPECT_TRUE(p.GetBool("b"));
    EXPECT_EQ(p.GetString("s"), hangul);
    EXPECT_EQ(p.GetString("empty", "x"), "");
    EXPECT_TRUE(p.HasKey("empty"));
    p.SetInt("i", 5);  // overwrite
    EXPECT_EQ(p.GetInt("i"), 5);
}

TEST(PrefsTest, ValueOfAnotherTypeReadsAsDefault) {
    Prefs p("");
    p.SetInt("int", 3);
    p.SetLong("long", 4);
    p.SetBool("bool", true);
    p.SetString("str", "12");
    // Numbers are not converted even where they would fit: the Int 3 read as a Long gives the
    // default -1, not 3.
    EXPECT_EQ(p.GetLong("int", -1), -1);
    EXPECT_EQ(p.GetString("int", "d"), "d");
    EXPECT_EQ(p.GetInt("long", -1), -1);
    EXPECT_EQ(p.GetInt("bool", -1), -1);
    EXPECT_FALSE(p.GetBool("int", false));
    EXPECT_EQ(p.GetInt("str", -1), -1);  // no parsing of strings as numbers
    p.SetString("int", "now a string");  // a key changes type with its last write
    EXPECT_EQ(p.GetString("int"), "now a string");
    EXPECT_EQ(p.GetInt("int", 9), 9);
}

TEST(PrefsTest, DeleteKeyAndDeleteAll) {
    Prefs p("");
    p.SetInt("a", 1);
    p.SetInt("b", 2);
    EXPECT_TRUE(p.DeleteKey("a"));
    EXPECT_FALSE(p.HasKey("a"));
    EXPECT_TRUE(p.DeleteKey("a"));  // deleting nothing is not a failure
    EXPECT_TRUE(p.HasKey("b"));
    EXPECT_TRUE(p.DeleteAll());
    EXPECT_FALSE(p.HasKey("b"));
}

TEST(PrefsTest, BatchCommitsTogetherOrRollsBack) {
    Prefs p("");
    p.SetInt("kept", 1);
    {
        // Leaving the scope without Commit undoes both writes: "kept" goes from 2 back to 1 and
        // "new" is gone.
        Prefs::Batch batch(p);
        p.SetInt("kept", 2);
        p.SetString("new", "x");
        EXPECT_EQ(p.GetInt("kept"), 2);  // visible inside the batch
    }                                    // not committed
    EXPECT_EQ(p.GetInt("kept"), 1);
    EXPECT_FALSE(p.HasKey("new"));
    {
        Prefs::Batch batch(p);
        p.SetInt("kept", 3);
        {
            // The inner batch undoes only its own write. The 3 already written to "kept" by the
            // outer batch stays, and "after" still joins the outer commit.
            Prefs::Batch inner(p);
            p.SetInt("inner", 1);
        }  // inner rolled back, outer goes on
        p.SetInt("after", 1);
        EXPECT_TRUE(batch.Commit());
        EXPECT_FALSE(batch.Commit());  // once only
    }
    EXPECT_EQ(p.GetInt("kept"), 3);
    EXPECT_FALSE(p.HasKey("inner"));
    EXPECT_TRUE(p.HasKey("after"));
}

TEST_F(PrefsFileTest, ValuesSurviveReopen) {
    {
        Prefs p(File());
        p.SetLong("gold", 123456789012LL);
        // Declared after the store, so it is destroyed before the store it works on. "gold" was
        // written before the batch began and does not depend on its commit.
        Prefs::Batch b(p);
        for (int i = 0; i < 50; ++i) p.SetBool("cookingList" + std::to_string(i), i % 2 == 0);
        b.Commit();
    }
    Prefs p(File());
    EXPECT_EQ(p.GetLong("gold"), 123456789012LL);
    EXPECT_TRUE(p.GetBool("cookingList0"));
    EXPECT_FALSE(p.GetBool("cookingList1", true));
    EXPECT_TRUE(p.GetBool("cookingList48"));
}

TEST_F(PrefsFileTest, CorruptRowsReadAsDefaults) {
    { Prefs p(File()); }
    // The store opened and closed just above has already created the prefs table these inserts
    // need. Apart from the last row, each type number is a known one with a value that does not
    // fit it: 9999999999 is above INT32_MAX, 1.5 is no whole number, and 7 is neither 0 nor 1.
    RawInsert(File(),
              "INSERT INTO prefs(key, type, value) VALUES('textInInt', 1, 'abc');"
              "INSERT INTO prefs(key, type, value) VALUES('hugeInt', 1, 9999999999);"
              "INSERT INTO prefs(key, type, value) VALUES('realLong', 2, 1.5);"
              "INSERT INTO prefs(key, type, value) VALUES('boolSeven', 3, 7);"
              "INSERT INTO prefs(key, type, value) VALUES('blobString', 4, x'00ff');"
              "INSERT INTO prefs(key, type, value) VALUES('nullString', 4, NULL);"
              "INSERT INTO prefs(key, type, value) VALUES('unknownType', 99, 5);");
    Prefs p(File());
    EXPECT_EQ(p.GetInt("textInInt", -1), -1);
    EXPECT_EQ(p.GetInt("hugeInt", -1), -1);
    EXPECT_EQ(p.GetLong("realLong", -1), -1);
    // Both defaults are tried because one alone proves little: a 7 taken as true would also pass
    // the first check.
    EXPECT_TRUE(p.GetBool("boolSeven", true));
    EXPECT_FALSE(p.GetBool("boolSeven", false));
    EXPECT_EQ(p.GetString("blobString", "d"), "d");
    EXPECT_EQ(p.GetString("nullString", "d"), "d");
    EXPECT_EQ(p.GetInt("unknownType", -1), -1);
    p.SetInt("textInInt", 4);  // a corrupt key can be written over
    EXPECT_EQ(p.GetInt("textInInt"), 4);
}

TEST_F(PrefsFileTest, UnopenableFileThrowsClearError) {
    {
        // The inner scope closes the stream, so the junk is on disk before a store tries to open
        // it.
        std::ofstream junk(File("junk.db"), std::ios::binary);
        junk << std::string(8192, 'x');
    }
    struct Case {
        std::string path;
        const char* why;
    } cases[] = {
        {File("junk.db"), "not a database"},
        {(dir_ / "missing-folder" / "p.db").string(), "folder does not exist"},
        {dir_.string(), "a folder"},
    };
    for (const auto& c : cases) {
        try {
            Prefs p(c.path);
            ADD_FAILURE() << "opened " << c.why;
        } catch (const PrefsError& e) {
            // The message must name the path that failed. An exception of another type is not
            // caught here and fails the test.
            EXPECT_NE(std::string(e.what()).find(c.path), std::string::npos) << e.what();
        }
    }
}

}  // namespace
}  // namespace engine
