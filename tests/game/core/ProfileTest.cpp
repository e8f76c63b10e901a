/*
 * Puts a device-id file, or none, into a fresh profile folder, asks Profile::DeviceId for the
 * identifier with one kept elsewhere as fallback, and compares the answer. A well-formed file
 * wins, a malformed or absent one gives way to the kept identifier, and when neither is usable a
 * new one of 32 characters is expected. A second call without the fallback must then return the
 * same identifier.
 */
#include "game/core/Profile.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <string>

namespace game {
namespace {

namespace fs = std::filesystem;

const std::string kOnFile(32, 'a');
const std::string kKept(32, 'b');

struct DeviceCase {
    const char* name;
    const char* file;  // nullptr: no device-id file
    std::string kept;
    std::string expected;  // "" = a new identifier
};

class DeviceIdTest : public ::testing::TestWithParam<DeviceCase> {};

TEST_P(DeviceIdTest, RepairsFromTheIdKeptWithTheAccount) {
    const DeviceCase& c = GetParam();
    const fs::path dir = fs::path(::testing::TempDir()) /
                         ("device_" + std::string(c.name) + "_" + std::to_string(::getpid()));
    fs::remove_all(dir);
    const Profile profile = Profile::Open(dir);
    // Written only after Open, since the folder was just removed and a stream cannot create the
    // folder its file lies in.
    if (c.file) std::ofstream(dir / "device-id") << c.file;

    const std::string id = profile.DeviceId(c.kept);
    if (c.expected.empty()) {
        EXPECT_EQ(id.size(), 32u);
        EXPECT_NE(id, kKept);
        EXPECT_NE(id, kOnFile);
    } else {
        EXPECT_EQ(id, c.expected);
    }
    EXPECT_EQ(profile.DeviceId(), id);  // written back: the next start reads the same
    fs::remove_all(dir);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, DeviceIdTest,
    ::testing::Values(DeviceCase{"SoundFileWins", "aaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaa\n", kKept,
                                 kOnFile},
                      DeviceCase{"DamagedFileRepaired", "aaaa\xff\xfe", kKept, kKept},
                      DeviceCase{"EmptyFileRepaired", "", kKept, kKept},
                      DeviceCase{"MissingFileRepaired", nullptr, kKept, kKept},
                      DeviceCase{"NothingKeptMakesANewOne", "zz", "", ""},
                      DeviceCase{"DamagedKeptIgnored", "zz", "not an id", ""}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace game
