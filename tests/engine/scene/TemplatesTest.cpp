/*
 * Registers six paths with callbacks that do nothing and checks that a prefix query gives back
 * just the matching ones, sorted.
 */
#include "engine/scene/Templates.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace engine {
namespace {

TEST(TemplatesTest, PathsStartingWithAPrefixComeInOrderAndNoOthers) {
    Templates t;
    for (const char* path : {"Prefabs/Effect/Hit", "Prefabs/Box", "Prefabs/Effect/AddHealth",
                             "Prefabs/EffectPanel", "Prefabs/Effect/Trap", "Prefabs/F"})
        t.Register(path, [](Node&) {});
    // The slash ending the prefix keeps out Prefabs/EffectPanel, and AddHealth comes first
    // although Hit was registered before it.
    EXPECT_EQ(t.PathsStartingWith("Prefabs/Effect/"),
              (std::vector<std::string>{"Prefabs/Effect/AddHealth", "Prefabs/Effect/Hit",
                                        "Prefabs/Effect/Trap"}));
    EXPECT_TRUE(t.PathsStartingWith("Prefabs/Skill/").empty());
    EXPECT_EQ(t.PathsStartingWith("").size(), 6u);
}

}  // namespace
}  // namespace engine
