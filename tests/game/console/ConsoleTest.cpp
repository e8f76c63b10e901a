/*
 * Checks that successive advances add up exactly, 2 then 2.25 then 3602.25 seconds, with no
 * rounding drift even after an hour's step.
 */
#include "game/console/Console.h"

#include <gtest/gtest.h>

#include "engine/scene/Scene.h"

namespace game {
namespace {

TEST(ConsoleTest, AdvancePrintsExactlyTheTimeAsked) {
    engine::Scene scene;
    Console console(scene);
    EXPECT_EQ(console.Execute("advance 2")["time"].get<double>(), 2.0);
    EXPECT_EQ(console.Execute("advance 0.25")["time"].get<double>(), 2.25);
    EXPECT_EQ(console.Execute("advance 3600")["time"].get<double>(), 3602.25);
}

}  // namespace
}  // namespace game
