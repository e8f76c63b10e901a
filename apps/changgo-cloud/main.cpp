// changgo-cloud: serve the game's cloud, or run an operator's command against it.

#include <signal.h>
#include <unistd.h>

#include <CLI/CLI.hpp>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <iostream>

#include "cloud/DataDir.h"
#include "cloud/Service.h"
#include "cloud/admin/AdminConsole.h"

namespace {

std::string SettingOf(const std::string& dataDir, const char* env, const char* key) {
    if (const char* value = std::getenv(env); value && *value) return value;
    if (dataDir.empty()) return {};
    auto settings = cloud::DataDir::Settings(dataDir);
    if (!settings || !settings->contains(key) || !(*settings)[key].is_string()) return {};
    return (*settings)[key].get<std::string>();
}

int Serve(cloud::ServiceOptions options) {
    options.adminKey = SettingOf(options.dataDir, "CHANGGO_ADMIN_KEY", "adminKey");
    options.serverKey = SettingOf(options.dataDir, "CHANGGO_SERVER_KEY", "serverKey");
    // Signals are taken by sigwait below, so every thread of the service must block them.
    sigset_t signals;
    sigemptyset(&signals);
    sigaddset(&signals, SIGTERM);
    sigaddset(&signals, SIGINT);
    pthread_sigmask(SIG_BLOCK, &signals, nullptr);

    cloud::Service service(options);
    service.Start();
    std::string base = service.BaseUrl();
    std::string address = options.dataDir + "/address";
    std::ofstream(address) << base << "\n";
    std::printf("listening on %s\n", base.substr(std::string("http://").size()).c_str());
    std::fflush(stdout);
    int received = 0;
    sigwait(&signals, &received);
    std::fprintf(stderr, "{\"event\":\"shutdown\",\"signal\":%d}\n", received);
    service.Stop();
    ::unlink(address.c_str());
    return 0;
}

// The running server's address, kept in its data folder while it serves.
std::string RunningServer(const std::string& dataDir) {
    std::ifstream in(dataDir + "/address");
    std::string base;
    std::getline(in, base);
    return base;
}

std::unique_ptr<cloud::AdminConsole> OpenConsole(const std::string& url, const std::string& dataDir,
                                                 const std::string& rules) {
    std::string key = SettingOf(dataDir, "CHANGGO_ADMIN_KEY", "adminKey");
    if (!url.empty()) return cloud::AdminConsole::Remote(url, key);
    if (dataDir.empty()) throw std::runtime_error("give --url of a running server or --data DIR");
    try {
        return cloud::AdminConsole::Local(dataDir, rules);
    } catch (const std::runtime_error&) {
        std::string running = RunningServer(dataDir);
        if (running.empty()) throw;
        return cloud::AdminConsole::Remote(running, key);
    }
}

}  // namespace

int main(int argc, char** argv) {
    CLI::App app{"changgo-cloud: the game's realtime database, sign-in, clock and chat"};
    app.require_subcommand(1);

    cloud::ServiceOptions options;
    options.logRequests = true;
    bool quiet = false;
    auto* serve = app.add_subcommand("serve", "Serve the cloud until SIGTERM");
    serve->add_option("--listen", options.listen, "HOST:PORT to listen on (port 0 picks one)")
        ->capture_default_str();
    serve->add_option("--data", options.dataDir, "Data folder (database, server key)")->required();
    serve->add_option("--clock-offset", options.clockOffsetSeconds,
                      "Seconds added to the clock (tests)");
    serve->add_option("--rules", options.rulesPath, "Rules file (default: the built-in one)");
    serve->add_option("--threads", options.threads, "Worker threads (0: one per core, at most 8)");
    serve->add_flag("--quiet", quiet, "No request logs");

    std::string url, dataDir, rules;
    auto* admin = app.add_subcommand(
        "admin", "Operators' commands (key: CHANGGO_ADMIN_KEY or the data folder's settings.json)");
    admin->require_subcommand(1);
    admin->add_option("--url", url, "Address of a running server (http://HOST:PORT)");
    admin->add_option("--data", dataDir, "Data folder: the server's, running or stopped");
    admin->add_option("--rules", rules, "Rules file, when working on a stopped server's folder");

    std::string path, value, word, text, code, expiry;
    auto* get = admin->add_subcommand("get", "Print the JSON at PATH");
    get->add_option("PATH", path)->required();
    auto* set = admin->add_subcommand("set", "Replace PATH with JSON");
    set->add_option("PATH", path)->required();
    set->add_option("JSON", value)->required();
    auto* update = admin->add_subcommand("update", "Update children of PATH with a JSON object");
    update->add_option("PATH", path)->required();
    update->add_option("JSON", value)->required();
    auto* rm = admin->add_subcommand("rm", "Remove PATH");
    rm->add_option("PATH", path)->required();
    auto* server =
        admin->add_subcommand("server", "server on|off, server version N, server notice TEXT");
    server->add_option("WHAT", word, "on, off, version or notice")
        ->required()
        ->check(CLI::IsMember({"on", "off", "version", "notice"}));
    server->add_option("VALUE", text, "the version number or the notice text");
    auto* mail = admin->add_subcommand("mail", "mail add CODE TEXT EXPIRY (expiry: Y-M-D-h-m-s)");
    mail->add_option("ACTION", word)->required()->check(CLI::IsMember({"add"}));
    mail->add_option("CODE", code)->required();
    mail->add_option("TEXT", text)->required();
    mail->add_option("EXPIRY", expiry)->required();

    CLI11_PARSE(app, argc, argv);
    try {
        if (serve->parsed()) {
            options.logRequests = !quiet;
            return Serve(options);
        }
        auto console = OpenConsole(url, dataDir, rules);
        nlohmann::json result;
        if (get->parsed()) {
            result = console->Get(path);
        } else if (set->parsed()) {
            result = console->Set(path, nlohmann::json::parse(value));
        } else if (update->parsed()) {
            result = console->Update(path, nlohmann::json::parse(value));
        } else if (rm->parsed()) {
            result = console->Remove(path);
        } else if (server->parsed()) {
            if (word == "on" || word == "off") {
                result = console->SetServerOn(word == "on");
            } else if (word == "version") {
                result = console->SetVersion(std::stoll(text));
            } else {
                result = console->SetNotice(text);
            }
        } else {
            result = console->AddMail(code, text, expiry);
        }
        std::cout << result.dump() << "\n";
        return 0;
    } catch (const std::exception& e) {
        std::cerr << "changgo-cloud: " << e.what() << "\n";
        return 1;
    }
}
