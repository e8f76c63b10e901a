/*
 * Checks how text becomes a typed call: Console::Parse splits a typed line into command, arguments
 * and raw rest, and CallRegistry converts string arguments to the parameter types of the bound
 * function. Results come back as JSON values, and a call that cannot be made throws CallError.
 */
#include "game/console/CallRegistry.h"

#include <gtest/gtest.h>

#include "game/console/Console.h"

namespace game {
namespace {

CallRegistry MakeRegistry() {
    CallRegistry r;
    r.Bind("Add", [](int32_t a, int64_t b) { return a + b; });
    r.Bind("Half", [](float x) { return x / 2; });
    r.Bind("Not", [](bool b) { return !b; });
    r.Bind("Echo", [](const std::string& s) { return s; });
    r.Bind("Nothing", [] {});
    return r;
}

TEST(CallRegistry, ParsesArgumentsByParameterType) {
    CallRegistry r = MakeRegistry();
    // The sum needs 64 bits and exact integers: near 9 x 10^18 neighbouring doubles lie 1024
    // apart, so a detour through double would lose the 2.
    EXPECT_EQ(r.Call("Add", {"2", "9000000000000000000"}), 9000000000000000002LL);
    EXPECT_FLOAT_EQ(r.Call("Half", {"0.5"}).get<float>(), 0.25f);
    EXPECT_EQ(r.Call("Not", {"false"}), true);
    EXPECT_EQ(r.Call("Echo", {"테스트"}), "테스트");
    // A function returning void still yields a value, JSON null.
    EXPECT_TRUE(r.Call("Nothing", {}).is_null());
}

TEST(CallRegistry, RefusesCallsThatCannotBeMade) {
    CallRegistry r = MakeRegistry();
    struct Case {
        const char* name;
        std::vector<std::string> args;
    };
    const Case cases[] = {
        {"Missing", {}},               // unknown operation
        {"Add", {"1"}},                // too few
        {"Add", {"1", "2", "3"}},      // too many
        {"Add", {"x", "2"}},           // not a number
        {"Add", {"2147483648", "0"}},  // beyond int32
        {"Add", {"1.5", "0"}},         // not an integer
        {"Add", {"", "0"}},            // empty
        {"Half", {"nan"}},             // not finite
        {"Not", {"1"}},                // booleans are words
    };
    for (const Case& c : cases) {
        EXPECT_THROW(r.Call(c.name, c.args), CallError) << c.name;
    }
}

TEST(ConsoleParse, SplitsWordsKeepsQuotedTextAndTheRawRest) {
    ConsoleLine l = Console::Parse("  call  GetBoxHealth 2 \"a b\"  ");
    EXPECT_EQ(l.command, "call");
    EXPECT_EQ(l.args, (std::vector<std::string>{"GetBoxHealth", "2", "a b"}));
    // The rest keeps the quotes that the arguments lose, but not the spaces around the line.
    EXPECT_EQ(l.rest, "GetBoxHealth 2 \"a b\"");
    EXPECT_TRUE(Console::Parse("   ").command.empty());
    EXPECT_EQ(Console::Parse("type 안녕 하세요").rest, "안녕 하세요");
}

}  // namespace
}  // namespace game
