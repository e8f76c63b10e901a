#pragma once
// Runs the game program headless on a script and collects its answers, one JSON object a line.

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

namespace e2e {

struct HeadlessRun {
    int exitCode = -1;
    std::vector<nlohmann::json> answers;  // one per command line that answered
    std::string errors;                   // what the program wrote to its error stream
};

// A new character's first start is the first of its day: the check-in window opens over the
// hideout. Its two claims (the gold bars, then the gold share) close it.
inline constexpr const char* kClaimCheckIn =
    "press CheckIn/window/getCoinBox/Btn_GetGoin\nadvance 0.5\n"
    "press CheckIn/window/getGoldBox/Btn_GetGold\n";

// The lobby's arrival point is (-100, -8) and the stage screen's beacon (-92, 6): up between the
// rows of beacons, right, and up onto it.
inline constexpr const char* kWalkToTheStageBeacon =
    "joystick 0 1\nadvance 4.2\njoystick 1 0\nadvance 2.9\njoystick 0 1\nadvance 1.2\n"
    "joystick release\nadvance 0.5\n";

// A phone without its own store (a reinstall) is offered the cloud's copy; this takes it.
inline constexpr const char* kLoadCloudCopy = "press Message/btn\n";

// `text` as one word for the shell.
std::string Quote(const std::string& text);
// The whole file; "" when it cannot be read.
std::string ReadFile(const std::filesystem::path& path);

// A fresh profile folder of its own under the test temporary folder, named after the running test.
std::filesystem::path FreshProfile();
// Removes the phone's own store and its backups from `profile`, keeping the account file and the
// embedded cloud's data: the next run starts as a phone that had the game reinstalled.
void ForgetPhoneStore(const std::filesystem::path& profile);

// How the program is started: which copy, from which folder, with which asset setting.
struct Launch {
    std::filesystem::path program = CHANGGO_BINARY_DIR "/apps/changgo/changgo";
    std::filesystem::path workingFolder;  // empty: the test's own
    std::string assetsSetting;            // CHANGGO_ASSETS; empty: unset
};

// `changgo --headless --profile PROFILE --seed SEED --script FILE EXTRA…` (no --seed when `seed`
// is empty).
HeadlessRun RunLaunched(const Launch& launch, const std::filesystem::path& profile,
                        const std::filesystem::path& scriptFile, std::optional<uint32_t> seed = 1,
                        const std::vector<std::string>& extraArgs = {});
// The same, as the build made it, from the test's folder.
HeadlessRun RunScriptFile(const std::filesystem::path& profile,
                          const std::filesystem::path& scriptFile, std::optional<uint32_t> seed = 1,
                          const std::vector<std::string>& extraArgs = {});
// The same with `script` written to a file in the profile folder.
HeadlessRun RunHeadless(const std::filesystem::path& profile, const std::string& script,
                        std::optional<uint32_t> seed = 1,
                        const std::vector<std::string>& extraArgs = {});

}  // namespace e2e
