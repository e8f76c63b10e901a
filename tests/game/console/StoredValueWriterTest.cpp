/*
 * Writes values given as text into a Prefs store, with the key deciding which type the text must
 * have. One test reads each value back through the getter of its type; the other checks that a bad
 * key or value throws a CallError with an exact message and leaves the store without the key.
 */
#include "game/console/StoredValueWriter.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/store/Prefs.h"
#include "game/console/CallRegistry.h"
#include "game/core/records/RecordSizes.h"

namespace game {
namespace {

TEST(StoredValueWriterTest, EachKeyIsWrittenInItsOwnType) {
    engine::Prefs prefs("");
    RecordSizes sizes;
    // Too large for 32 bits, so a value cut to an int on the way would show here. Write also
    // returns the value it stored.
    EXPECT_EQ(StoredValueWriter::Write(prefs, "gold", "123456789012", sizes), 123456789012);
    EXPECT_EQ(prefs.GetLong("gold"), 123456789012);
    StoredValueWriter::Write(prefs, "tutorial", "7", sizes);
    EXPECT_EQ(prefs.GetInt("tutorial"), 7);
    StoredValueWriter::Write(prefs, "cookingList39", "true", sizes);
    EXPECT_TRUE(prefs.GetBool("cookingList39"));
    // The double quotes mark the value as a string and are not stored. They also keep the leading
    // zeros, which a number would lose.
    StoredValueWriter::Write(prefs, "weaponList", "\"000000000000000000_000010010010020\"", sizes);
    EXPECT_EQ(prefs.GetString("weaponList"), "000000000000000000_000010010010020");
    StoredValueWriter::Write(prefs, "jewelCount13", "\"0_1\"", sizes);
    EXPECT_EQ(prefs.GetString("jewelCount13"), "0_1");
}

TEST(StoredValueWriterTest, UnknownKeysAndWrongTypesAreRefusedAndNothingIsWritten) {
    struct Case {
        std::string key, value, error;
    };
    // Numbered keys must match exactly: the slots of stat run from 0 to 28, and stat01 is refused
    // although stat1 is a slot. For coin, 2147483648 is one more than a signed 32-bit integer can
    // hold.
    const std::vector<Case> cases = {
        {"golden", "1", "unknown stored key: golden"},
        {"stat29", "1", "unknown stored key: stat29"},  // one past the 29 slots
        {"stat01", "1", "unknown stored key: stat01"},
        {"skillList-1", "1", "unknown stored key: skillList-1"},
        {"coin", "\"5\"", "coin holds a 32-bit integer; \"5\" is not one"},
        {"coin", "2147483648", "coin holds a 32-bit integer; 2147483648 is not one"},
        {"coin", "1.5", "coin holds a 32-bit integer; 1.5 is not one"},
        {"gold", "abc", "gold holds a 64-bit integer; abc is not one"},
        {"cookingList0", "1", "cookingList0 holds a boolean (true or false); 1 is not one"},
        {"weaponList", "000010010010020",
         "weaponList holds a string (in double quotes); 000010010010020 is not one"},
    };
    RecordSizes sizes;
    for (const Case& c : cases) {
        // A new store for each case, so that a key left by one case can't affect the HasKey check
        // of the next.
        engine::Prefs prefs("");
        try {
            StoredValueWriter::Write(prefs, c.key, c.value, sizes);
            // Reached only when Write returns without throwing; it records the failure and lets
            // the remaining cases run.
            ADD_FAILURE() << c.key << " " << c.value << " was written";
        } catch (const CallError& e) {
            EXPECT_EQ(std::string(e.what()), c.error);
        }
        EXPECT_FALSE(prefs.HasKey(c.key)) << c.key;
    }
}

}  // namespace
}  // namespace game
