// The changgo-cloud program: serving until SIGTERM, durability across SIGKILL in the middle of
// a write load, and the operators' commands.

#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>

#include <atomic>
#include <filesystem>
#include <thread>

#include "CloudProcess.h"
#include "tests/support/TestCloud.h"

namespace {

using cloudtest::CloudProcess;
using cloudtest::json;
using cloudtest::TempDir;

// A port of 0 means the server did not come up, so its first line is printed as the reason. The
// data folder starts out absent, so the "true" read back from server/onoff is a value the program
// itself puts in place.
TEST(Program, ServesOnTheGivenPortAndStopsCleanlyOnSigterm) {
    TempDir folder;
    CloudProcess server(folder.path() + "/data");
    ASSERT_NE(server.port(), 0) << server.firstLine();
    EXPECT_EQ(server.firstLine(), "listening on 127.0.0.1:" + std::to_string(server.port()));
    cloud::HttpClient client(server.base());
    EXPECT_EQ(client.Get("/server/onoff.json").body, "true");
    // The address file exists just as long as the server runs: it is seen here before the signal
    // and must be gone after the exit below.
    EXPECT_TRUE(std::filesystem::exists(folder.path() + "/data/address"));
    server.Signal(SIGTERM);
    // Wait has to come before the look for the address file, which the process removes on its way
    // out. The value is a raw wait status: a process killed by an unhandled SIGTERM would fail
    // WIFEXITED, so the check tells a handled stop from a plain death.
    int status = server.Wait();
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << status;
    EXPECT_FALSE(std::filesystem::exists(folder.path() + "/data/address"));

    std::string out;
    EXPECT_EQ(CloudProcess::Run({"serve", "--help"}, &out), 0);
    EXPECT_NE(out.find("--clock-offset"), std::string::npos);
    EXPECT_NE(
        CloudProcess::Run({"serve", "--listen", "nonsense", "--data", folder.path() + "/x"}, &out),
        0);
}

// Writers note each write answered with 200, the server is killed without warning, and a second
// process on the same folder must hold each noted write. Writes that were sent but not answered
// may go either way and are not checked.
TEST(Program, EveryAcknowledgedWriteSurvivesAKillInTheMiddleOfTheLoad) {
    TempDir folder;
    std::string data = folder.path() + "/data", rules = cloudtest::WriteOpenRules(folder.path());
    constexpr int kWriters = 8, kMaxWrites = 3000;
    // One list per writer, so the threads share no vector and need no lock. The main thread reads
    // the lists after joining them all.
    std::vector<std::vector<int>> acknowledged(kWriters);
    {
        CloudProcess server(data, {"--rules", rules});
        ASSERT_NE(server.port(), 0) << server.firstLine();
        std::atomic<int> total{0};
        std::vector<std::thread> writers;
        for (int w = 0; w < kWriters; ++w) {
            // The writer's number is captured by value because the loop changes w while the
            // threads run. The rest is taken by reference and outlives them, since they are joined
            // in the same block.
            writers.emplace_back([&, w] {
                try {
                    cloud::HttpClient client(server.base(), std::chrono::seconds(5));
                    for (int i = 0; i < kMaxWrites; ++i) {
                        std::string target =
                            "/load/w" + std::to_string(w) + "/" + std::to_string(i) + ".json";
                        auto answer = client.Send(
                            "PUT", target, json{{"i", i}, {"pad", std::string(100, 'p')}}.dump());
                        // Any other status ends this writer. A broken connection throws instead
                        // and is caught below, because an exception leaving a thread's function
                        // would end the whole test program.
                        if (answer.status != 200) return;
                        // Noted after the 200 has arrived, never before, or the test would demand
                        // writes that the server did not promise. Each count in total has its
                        // entry here.
                        acknowledged[w].push_back(i);
                        ++total;
                    }
                } catch (const std::exception&) {
                    // The server is gone.
                }
            });
        }
        while (total < 400) std::this_thread::sleep_for(std::chrono::milliseconds(5));
        // SIGKILL cannot be handled, so no shutdown code runs. It is sent once 400 writes are in,
        // far from the 8 * 3000 = 24000 the writers could make, which leaves them busy when it
        // strikes.
        server.Signal(SIGKILL);
        for (auto& writer : writers) writer.join();
        EXPECT_TRUE(WIFSIGNALED(server.Wait()));
    }
    // A new process with the same folder and rules: all it knows of the load comes from disk.
    CloudProcess again(data, {"--rules", rules});
    ASSERT_NE(again.port(), 0) << again.firstLine();
    cloud::HttpClient client(again.base());
    json load = json::parse(client.Get("/load.json").body);
    size_t checked = 0;
    for (int w = 0; w < kWriters; ++w) {
        for (int i : acknowledged[w]) {
            // Index keys read back as a list, with null in any hole.
            const json& list = load["w" + std::to_string(w)];
            // Key i of a writer is position i of its list, so write 7 of writer 2 is load["w2"][7]
            // and must hold "i": 7. The bound is tested first because indexing a const array past
            // its end is undefined. A short or absent list gives null, which fails the check below
            // with its message.
            json entry = list.is_array() && static_cast<size_t>(i) < list.size() ? list[i] : json();
            EXPECT_TRUE(entry.is_object() && entry["i"] == i)
                << "write " << w << "/" << i << " was acknowledged and lost";
            ++checked;
        }
    }
    // Keeps the loops above from passing by having nothing to check: the kill waited for 400
    // acknowledged writes, so at least as many must have been looked up.
    EXPECT_GE(checked, 400u);
}

TEST(Program, TheAdminCommandsWorkOnAStoppedFolderAndAgainstARunningServer) {
    TempDir folder;
    std::string data = folder.path() + "/data", out;
    // No server has run here yet, so the folder is made by hand for the first commands, which work
    // on it directly.
    std::filesystem::create_directories(data);
    ASSERT_EQ(CloudProcess::Run({"admin", "--data", data, "server", "off"}, &out), 0);
    ASSERT_EQ(
        CloudProcess::Run(
            {"admin", "--data", data, "mail", "add", "coin50", "선물", "2099-1-1-0-0-0"}, &out),
        0);
    // The first mail added to a fresh folder gets number 2, and the command reports the place as
    // JSON.
    EXPECT_EQ(json::parse(out)["target"], "/list/postMail/postInfo/name/2");
    ASSERT_EQ(CloudProcess::Run({"admin", "--data", data, "get", "server/onoff"}, &out), 0);
    // Each Run is a process of its own, so this "false" was stored by the first command and read
    // back from the folder. The value is printed as JSON with a newline.
    EXPECT_EQ(out, "false\n");
    // Two refusals: a key with a dot in its path, and a value that does not parse as JSON.
    EXPECT_NE(CloudProcess::Run({"admin", "--data", data, "set", "a.b", "1"}, &out), 0);
    EXPECT_NE(CloudProcess::Run({"admin", "--data", data, "set", "x", "{not json"}, &out), 0);

    CloudProcess server(data);
    ASSERT_NE(server.port(), 0);
    // Given to the admin command alone. The server above was started without a key, so the refusal
    // below is not for want of one on the command's side.
    const std::vector<std::string> keyed = {"CHANGGO_ADMIN_KEY=0123456789abcdef-key"};
    // A running server without an admin key has its admin endpoints off.
    EXPECT_NE(CloudProcess::Run({"admin", "--url", server.base(), "server", "on"}, &out, keyed), 0);
    // The first server must be gone before the next one opens the same folder.
    server.Signal(SIGTERM);
    server.Wait();

    ::setenv("CHANGGO_ADMIN_KEY", "0123456789abcdef-key", 1);
    // The child inherits the variable, which is set just for this start and then removed. The
    // commands below therefore have a key only where one is passed to them.
    CloudProcess keyedServer(data);
    ::unsetenv("CHANGGO_ADMIN_KEY");
    ASSERT_NE(keyedServer.port(), 0);
    // With --data of a running server the command goes to it.
    EXPECT_EQ(CloudProcess::Run({"admin", "--data", data, "server", "on"}, &out, keyed), 0) << out;
    EXPECT_EQ(CloudProcess::Run({"admin", "--url", keyedServer.base(), "server", "version", "44"},
                                &out, keyed),
              0);
    EXPECT_EQ(CloudProcess::Run({"admin", "--url", keyedServer.base(), "update", "user/u1/userInfo",
                                 R"({"rankLimit": true})"},
                                &out, keyed),
              0);
    EXPECT_NE(CloudProcess::Run({"admin", "--url", keyedServer.base(), "get", "server"}, &out,
                                {"CHANGGO_ADMIN_KEY=wrong-key-of-some-length"}),
              0);
    cloud::HttpClient client(keyedServer.base());
    // Shows that the commands reached the running server: onoff had been stored as false by the
    // first command, and version came through --url. The notice was touched by none of them and
    // keeps its initial value.
    EXPECT_EQ(json::parse(client.Get("/server.json").body),
              json::parse(R"({"onoff": true, "version": 44, "notice": [""]})"));
}

}  // namespace
