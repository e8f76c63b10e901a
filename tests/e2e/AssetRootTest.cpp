// The program finds its pictures wherever it is started from, and draws none as a placeholder.
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "tests/e2e/HeadlessRun.h"

namespace e2e {
namespace {

namespace fs = std::filesystem;

const fs::path kSource = CHANGGO_SOURCE_DIR;
const fs::path kBuild = CHANGGO_BINARY_DIR;

// An installed copy, PREFIX/bin/changgo beside PREFIX/share/changgo/assets, removed with it. The
// prefix lies in the build folder, where the program is linked rather than copied (a copy of
// the program is about 180 MB).
struct Installed {
    fs::path prefix = kBuild / ("asset-root-install-" + std::to_string(::getpid()));
    // Built from prefix, so it must stay declared after it: members are initialised in declaration
    // order.
    fs::path program = prefix / "bin/changgo";

    Installed() {
        // Clears what an earlier process with the same id may have left, since the link and
        // symlink below fail on an existing name.
        fs::remove_all(prefix);
        fs::create_directories(prefix / "bin");
        fs::create_directories(prefix / "share/changgo");
        // With an error code the failed link doesn't throw, as across file systems, and the copy
        // takes its place.
        std::error_code linked;
        fs::create_hard_link(kBuild / "apps/changgo/changgo", program, linked);
        if (linked) fs::copy_file(kBuild / "apps/changgo/changgo", program);
        // Removing the prefix later deletes this link and not the source pictures it points to.
        fs::create_directory_symlink(kSource / "assets", prefix / "share/changgo/assets");
    }
    ~Installed() {
        // A destructor that throws ends the whole test process, so a failed removal is dropped.
        std::error_code ignored;
        fs::remove_all(prefix, ignored);
    }
};

// Returns the answer to `state`, the script's last command, or a null value when the run answered
// nothing.
nlohmann::json LobbyState(const Launch& launch, const fs::path& profile) {
    const fs::path script = profile / "script.txt";
    // The temporary stream closes at the end of this statement, so the script is fully written
    // before the run reads it.
    std::ofstream(script) << "newgame 창고왕\nadvance 3\nscreenshot "
                          << (profile / "lobby.png").string() << "\nstate\n";
    HeadlessRun run = RunLaunched(launch, profile, script);
    EXPECT_EQ(run.exitCode, 0) << run.errors;
    return run.answers.empty() ? nlohmann::json() : run.answers.back();
}

TEST(AssetRoot, FoundFromTheSourceRootTheBuildFolderAnInstallAndTheSetting) {
    const fs::path profiles = FreshProfile();
    const Installed installed;
    const fs::path other = profiles / "other-assets";
    // A real copy, as a symlink would count as equivalent to the source assets and hide which root
    // was used.
    fs::copy(kSource / "assets", other, fs::copy_options::recursive);

    struct Case {
        const char* where;
        Launch launch;
        fs::path root;
    };
    const Launch fromBuild;  // the program as the build made it
    auto from = [](fs::path program, fs::path folder, std::string setting = "") {
        Launch launch;
        launch.program = std::move(program);
        launch.workingFolder = std::move(folder);
        launch.assetsSetting = std::move(setting);
        return launch;
    };
    // The setting case starts in the source root, where the first case finds assets without it, so
    // it passes only if the setting wins.
    const Case cases[] = {
        {"source root", from(fromBuild.program, kSource), kSource / "assets"},
        {"build folder", from(fromBuild.program, kBuild), kSource / "assets"},
        {"program folder", from(fromBuild.program, kBuild / "apps/changgo"), kSource / "assets"},
        {"installed", from(installed.program, fs::temp_directory_path()),
         installed.prefix / "share/changgo/assets"},
        {"setting", from(fromBuild.program, kSource, other.string()), other},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.where);
        // A profile per case, so `newgame` never meets the character of the case before.
        const fs::path profile = profiles / c.where;
        fs::create_directories(profile);
        const nlohmann::json state = LobbyState(c.launch, profile);
        // Stops here if the key is missing, because indexing a const object by an absent key is
        // undefined.
        ASSERT_TRUE(state.contains("assets")) << state.dump();
        EXPECT_TRUE(fs::equivalent(state["assets"]["root"].get<std::string>(), c.root))
            << state["assets"]["root"];
        EXPECT_EQ(state["assets"]["placeholders"], nlohmann::json::array());
    }
}

}  // namespace
}  // namespace e2e
