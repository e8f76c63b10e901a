/*
 * Runs the game's program without a window for the end-to-end tests and brings back what it
 * answered. RunHeadless writes the script into the profile folder and passes it to RunScriptFile,
 * which goes on to RunLaunched; that one builds a shell command, reads each output line as JSON
 * and collects the exit code and the error text. The profile folders come from FreshProfile, which
 * reports them to a test listener that clears them away after a passed test.
 */
#include "tests/e2e/HeadlessRun.h"

#include <gtest/gtest.h>
#include <sys/wait.h>

#include <algorithm>
#include <cstdio>
#include <fstream>
#include <sstream>
#include <stdexcept>
#include <system_error>
#include <vector>

#include <stdlib.h>

namespace e2e {

// Makes one shell word of any text. Inside single quotes only the quote itself is special, so it
// closes the word, adds an escaped quote and opens it again: it's becomes 'it'\''s'.
std::string Quote(const std::string& text) {
    std::string out = "'";
    for (char c : text) out += c == '\'' ? std::string("'\\''") : std::string(1, c);
    return out + "'";
}

// A file that cannot be opened reads as an empty text.
std::string ReadFile(const std::filesystem::path& path) {
    std::ifstream in(path);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

namespace {

// The profiles a test made are removed when it passes (each holds a store and an embedded cloud,
// and thousands of runs fill a disk); a failed test's stay for a look.
class ProfileSweeper : public ::testing::EmptyTestEventListener {
  public:
    static ProfileSweeper& Get() {
        // Held by pointer and never deleted here: gtest deletes its listeners at the end, and a
        // static object would be destroyed a second time.
        static ProfileSweeper* sweeper = [] {
            auto* made = new ProfileSweeper;
            ::testing::UnitTest::GetInstance()->listeners().Append(made);  // gtest owns it
            return made;
        }();
        return *sweeper;
    }
    void Made(std::filesystem::path profile) { made_.push_back(std::move(profile)); }

    void OnTestEnd(const ::testing::TestInfo& test) override {
        if (test.result()->Passed()) {
            // With an error code remove_all reports trouble instead of throwing, so a folder that
            // will not go away does not upset a passed test.
            std::error_code ignored;
            for (const auto& profile : made_) std::filesystem::remove_all(profile, ignored);
        }
        // Cleared after a failure too, or the next passing test would remove the folders meant to
        // stay.
        made_.clear();
    }

  private:
    std::vector<std::filesystem::path> made_;
};

// Registered before the tests start, so the first test's profiles are swept too.
const bool kSweeperRegistered = (ProfileSweeper::Get(), true);

}  // namespace

std::filesystem::path FreshProfile() {
    // This is null outside a running test, so a profile can only be made from within one.
    const auto* test = ::testing::UnitTest::GetInstance()->current_test_info();
    // Unique per run: several checkouts may run the same tests on one machine at once.
    const std::filesystem::path parent =
        std::filesystem::path(::testing::TempDir()) / "changgo-e2e";
    std::filesystem::create_directories(parent);
    // Parameterised tests have a "/" in their names.
    std::string name = std::string(test->test_suite_name()) + "." + test->name();
    std::replace(name.begin(), name.end(), '/', '-');
    std::string pattern = (parent / (name + ".XXXXXX")).string();
    // mkdtemp writes the unique ending over the six X in place, so `pattern` holds the real path
    // from here on.
    if (!::mkdtemp(pattern.data()))
        throw std::runtime_error("cannot make a profile folder under " + parent.string());
    ProfileSweeper::Get().Made(pattern);
    return pattern;
}

void ForgetPhoneStore(const std::filesystem::path& profile) {
    // SQLite keeps recent writes in the -wal file and its index in -shm, so all three go together.
    // One that does not exist is no error.
    for (const char* suffix : {"", "-wal", "-shm"})
        std::filesystem::remove(profile / (std::string("prefs.sqlite") + suffix));
    // A reinstall takes the store's backups with it; the account is signed in to again.
    std::filesystem::remove_all(profile / "backup");
}

HeadlessRun RunHeadless(const std::filesystem::path& profile, const std::string& script,
                        std::optional<uint32_t> seed, const std::vector<std::string>& extraArgs) {
    const std::filesystem::path scriptFile = profile / "script.txt";
    // The unnamed stream closes at the end of this statement, so the script is complete on disk
    // before the program starts.
    std::ofstream(scriptFile) << script;
    return RunScriptFile(profile, scriptFile, seed, extraArgs);
}

HeadlessRun RunScriptFile(const std::filesystem::path& profile,
                          const std::filesystem::path& scriptFile, std::optional<uint32_t> seed,
                          const std::vector<std::string>& extraArgs) {
    return RunLaunched(Launch{}, profile, scriptFile, seed, extraArgs);
}

HeadlessRun RunLaunched(const Launch& launch, const std::filesystem::path& profile,
                        const std::filesystem::path& scriptFile, std::optional<uint32_t> seed,
                        const std::vector<std::string>& extraArgs) {
    const std::filesystem::path errFile = profile / "stderr.txt";
    std::string command;
    // After the cd, relative paths in the command, the error file's included, are taken from the
    // working folder.
    if (!launch.workingFolder.empty())
        command = "cd " + Quote(launch.workingFolder.string()) + " && ";
    // An empty setting removes the variable, so one inherited from the test's own environment
    // cannot slip in.
    command += launch.assetsSetting.empty()
                   ? std::string("env -u CHANGGO_ASSETS ")
                   : "env CHANGGO_ASSETS=" + Quote(launch.assetsSetting) + " ";
    command += Quote(launch.program.string()) + " --headless --profile " + Quote(profile.string()) +
               " --script " + Quote(scriptFile.string());
    if (seed) command += " --seed " + std::to_string(*seed);
    for (const std::string& arg : extraArgs) command += " " + Quote(arg);
    // Errors go to a file of their own, which leaves only answers in the pipe.
    command += " 2>" + Quote(errFile.string());

    HeadlessRun run;
    FILE* pipe = ::popen(command.c_str(), "r");
    if (!pipe) return run;
    std::string line;
    for (int c; (c = std::fgetc(pipe)) != EOF;) {
        if (c != '\n') {
            line += static_cast<char>(c);
            continue;
        }
        // A line that is not JSON becomes a discarded value instead of an exception and still
        // takes its place, so the answers after it keep their index.
        run.answers.push_back(nlohmann::json::parse(line, nullptr, false));
        line.clear();
    }
    // The pipe has been read to its end by now, and pclose waits for the program to finish; only
    // then is the error file complete.
    const int status = ::pclose(pipe);
    // A shell ended by a signal has no exit code and gives -1.
    run.exitCode = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    run.errors = ReadFile(errFile);
    return run;
}

}  // namespace e2e
