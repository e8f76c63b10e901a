// changgo-cloud: serve the game's cloud, or run an operator's command against it.

#include <pwd.h>
#include <signal.h>
#include <unistd.h>

#include <CLI/CLI.hpp>
#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <functional>
#include <iostream>

#include "cloud/DataDir.h"
#include "cloud/Service.h"
#include "cloud/admin/AdminConsole.h"

namespace {

// A non-empty environment variable wins over the data folder's settings, and one set to nothing
// counts as unset. A missing folder name, missing settings, a missing key or a value that isn't a
// string all give an empty result instead of an error.
std::string SettingOf(const std::string& dataDir, const char* env, const char* key) {
    if (const char* value = std::getenv(env); value && *value) return value;
    if (dataDir.empty()) return {};
    auto settings = cloud::DataDir::Settings(dataDir);
    if (!settings || !settings->contains(key) || !(*settings)[key].is_string()) return {};
    return (*settings)[key].get<std::string>();
}

// Runs the service on its own threads while this thread waits for SIGTERM or SIGINT. The address
// file exists from just after Start until just after Stop, which is how OpenConsole finds a server
// that holds the data folder.
int Serve(cloud::ServiceOptions options) {
    options.adminKey = SettingOf(options.dataDir, "CHANGGO_ADMIN_KEY", "adminKey");
    options.serverKey = SettingOf(options.dataDir, "CHANGGO_SERVER_KEY", "serverKey");
    // Signals are taken by sigwait below, so every thread of the service must block them.
    sigset_t signals;
    sigemptyset(&signals);
    sigaddset(&signals, SIGTERM);
    sigaddset(&signals, SIGINT);
    // A new thread inherits the signal mask of the thread that creates it, so this has to come
    // before the service is built. A thread with the signals unblocked could take SIGTERM by its
    // default action and end the process without Stop.
    pthread_sigmask(SIG_BLOCK, &signals, nullptr);

    cloud::Service service(options);
    service.Start();
    // Asked for after Start, because with port 0 the real port is known once the server is
    // listening.
    std::string base = service.BaseUrl();
    std::string address = options.dataDir + "/address";
    std::ofstream(address) << base << "\n";
    std::printf("listening on %s\n", base.substr(std::string("http://").size()).c_str());
    // Standard output is buffered in blocks when it goes to a pipe, and this thread is about to
    // sleep in sigwait, so a program waiting for the address would otherwise not see it.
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
    // With no address file the stream fails and the line stays empty, which OpenConsole takes to
    // mean that no server is running.
    std::ifstream in(dataDir + "/address");
    std::string base;
    std::getline(in, base);
    return base;
}

// Picks the way to reach the data: a given URL first, then the folder opened directly, then the
// server whose address is written in that folder. The caller gets a console that is used the same
// way in each case.
std::unique_ptr<cloud::AdminConsole> OpenConsole(const std::string& url, const std::string& dataDir,
                                                 const std::string& rules,
                                                 const std::string& actor) {
    // Looked up before the URL is tried, since both remote paths need it. With --url and no --data
    // it can come from the environment alone.
    std::string key = SettingOf(dataDir, "CHANGGO_ADMIN_KEY", "adminKey");
    if (!url.empty()) return cloud::AdminConsole::Remote(url, key, actor);
    if (dataDir.empty()) throw std::runtime_error("give --url of a running server or --data DIR");
    try {
        // A runtime_error here may mean that a running server has the folder, so it isn't final
        // until the address file has been looked at.
        return cloud::AdminConsole::Local(dataDir, rules, actor);
    } catch (const std::runtime_error&) {
        std::string running = RunningServer(dataDir);
        // The bare throw passes on the error from Local, which says why the folder could not be
        // opened; a new exception would lose that reason.
        if (running.empty()) throw;
        return cloud::AdminConsole::Remote(running, key, actor);
    }
}

// Who the changes are made by: --as, else $CHANGGO_OPERATOR, else the login name.
std::string Operator(const std::string& given) {
    if (!given.empty()) return given;
    // Variables that are set but empty are passed over, so an empty CHANGGO_OPERATOR still falls
    // through to USER.
    for (const char* name : {"CHANGGO_OPERATOR", "USER", "LOGNAME"}) {
        if (const char* value = std::getenv(name); value && *value) return value;
    }
    // Covers processes started without a login environment, such as scheduled jobs, by asking the
    // system's user database for the name.
    if (const passwd* account = ::getpwuid(::getuid()); account && account->pw_name) {
        return account->pw_name;
    }
    throw std::runtime_error("say who you are: --as NAME");
}

// An operator's command: the action it runs, with its arguments once the line is parsed.
struct Command {
    // Owned by its parent CLI::App, so it is valid as long as the app in main lives.
    CLI::App* app;
    std::string action;
    // A function and not a ready value, because commands are registered before the line is parsed,
    // when the variables behind the options are still unfilled.
    std::function<nlohmann::json()> args;
};

// A list answer one row a line; anything else on one line.
void Print(const nlohmann::json& result) {
    // An empty list prints nothing at all, so a script that counts lines gets 0.
    if (!result.is_array()) {
        std::cout << result.dump() << "\n";
        return;
    }
    for (const auto& row : result) std::cout << row.dump() << "\n";
}

// What one client may cost, each with the default of cloud::Limits.
void AddLimits(CLI::App& serve, cloud::Limits& limits) {
    const char* group = "Limits of one client";
    // Binds the option straight to the field in limits, so that object must outlive the parse. The
    // default shown in the help is read from the field at this moment, which keeps the help in
    // step with cloud::Limits; auto& lets the fields differ in type.
    auto limit = [&](const char* name, auto& value, const char* what) {
        serve.add_option(name, value, what)->capture_default_str()->group(group);
    };
    limit("--patch-keys", limits.patchKeys, "Keys of one PATCH (413 past it)");
    limit("--write-values", limits.writeLeaves, "Values of one write (413 past it)");
    limit("--account-bytes", limits.accountBytes, "Bytes one account keeps (413 past it)");
    limit("--accounts-per-minute", limits.accountsPerMinute,
          "New accounts from one address a minute (429 past it)");
    limit("--sign-in-slow-after", limits.signInSlowAfter,
          "Wrong secrets before each try must wait longer");
    limit("--sign-in-lock-after", limits.signInLockAfter, "Wrong secrets that lock an account");
    limit("--sign-in-lock-seconds", limits.signInLockSeconds, "How long the lock lasts");
    limit("--chat-lines-per-minute", limits.chatLinesPerMinute,
          "Chat lines of one account a minute (429 past it)");
    limit("--connections-per-address", limits.connectionsPerAddress,
          "Open connections from one address (429 past it)");
    limit("--refresh-token-seconds", limits.refreshTokenSeconds,
          "How long an unused refresh token lives");
}

}  // namespace

int main(int argc, char** argv) {
    CLI::App app{"changgo-cloud: the game's realtime database, sign-in, clock and chat"};
    // Exactly one subcommand is needed, so serve and admin can't be combined in one call.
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
    AddLimits(*serve, options.limits);
    serve->add_option("--web", options.webDir,
                      "Folder of the operator console's pages (default: web/ of the source tree)");
    serve->add_option("--reports", options.reportsDir,
                      "Folder of the balance reports the console shows (default: DATA/reports)");

    std::string url, dataDir, rules;
    auto* admin = app.add_subcommand(
        "admin", "Operators' commands (key: CHANGGO_ADMIN_KEY or the data folder's settings.json)");
    admin->require_subcommand(1);
    admin->add_option("--url", url, "Address of a running server (http://HOST:PORT)");
    admin->add_option("--data", dataDir, "Data folder: the server's, running or stopped");
    admin->add_option("--rules", rules, "Rules file, when working on a stopped server's folder");

    std::string actor;
    admin->add_option("--as", actor, "Who makes the changes (default: $CHANGGO_OPERATOR, $USER)");

    // Shared by all admin commands, which works because one line runs a single command. For
    // instance, number is the build for server version and the index for mail rm, and expiry is a
    // mail's date or the last day of a ban.
    std::string path, value, word, text, code, expiry, nickname, board;
    int64_t number = 0, limit = 100, before = 0;
    std::vector<Command> commands;
    // Adds the subcommand and records what it runs, then returns it so that the caller can attach
    // its options. A command added without this helper would parse but never be found by the
    // lookup at the end of main.
    auto command = [&](CLI::App* parent, const char* name, const char* help, std::string action,
                       std::function<nlohmann::json()> args) {
        CLI::App* sub = parent->add_subcommand(name, help);
        commands.push_back({sub, std::move(action), std::move(args)});
        return sub;
    };
    // A group does nothing by itself: it demands one subcommand and isn't put in commands, so the
    // lookup finds the command inside it.
    auto group = [&](const char* name, const char* help) {
        CLI::App* sub = admin->add_subcommand(name, help);
        sub->require_subcommand(1);
        return sub;
    };
    // Builds the arguments for set, update and rm. method is captured by value because the
    // parameter is gone when the inner function finally runs; path and value are main's variables,
    // taken by reference so that the parsed text is seen.
    auto write = [&](const char* method) {
        return [&, method] {
            return nlohmann::json{{"method", method}, {"path", path}, {"body", value}};
        };
    };

    command(admin, "get", "Print the JSON at PATH", "tree.get",
            [&] {
                return nlohmann::json{{"path", path}};
            })
        ->add_option("PATH", path)
        ->required();
    // set, update and rm share the action tree.write and differ in the method sent: PUT, PATCH or
    // DELETE. The JSON travels as the text that was typed and isn't parsed here.
    auto* set = command(admin, "set", "Replace PATH with JSON", "tree.write", write("PUT"));
    set->add_option("PATH", path)->required();
    set->add_option("JSON", value)->required();
    auto* update = command(admin, "update", "Update children of PATH with a JSON object",
                           "tree.write", write("PATCH"));
    update->add_option("PATH", path)->required();
    update->add_option("JSON", value)->required();
    command(admin, "rm", "Remove PATH", "tree.write", write("DELETE"))
        ->add_option("PATH", path)
        ->required();

    auto* server = group("server", "The server switch, the version and the notice");
    // The switch commands take no option, so their arguments are fixed and nothing is captured. On
    // and off are one action with a different flag.
    command(server, "on", "Open the game", "server.onoff", [] {
        return nlohmann::json{{"on", true}};
    });
    command(server, "off", "Close the game (running games end)", "server.onoff", [] {
        return nlohmann::json{{"on", false}};
    });
    command(server, "version", "The lowest build that may play", "server.version",
            [&] {
                return nlohmann::json{{"version", number}};
            })
        ->add_option("N", number)
        ->required();
    command(server, "notice", "The notice shown at start", "server.notice",
            [&] {
                return nlohmann::json{{"text", text}};
            })
        ->add_option("TEXT", text)
        ->required();

    auto* mail = group("mail", "The mailbox: every player is offered a new mail once");
    auto* add = command(
        mail, "add", "Add a mail: CODE (coin100, Etc010 …) TEXT EXPIRY (Y-M-D)", "mail.add", [&] {
            return nlohmann::json{{"code", code}, {"text", text}, {"expiry", expiry}};
        });
    add->add_option("CODE", code)->required();
    add->add_option("TEXT", text)->required();
    add->add_option("EXPIRY", expiry, "offered up to the day before this date")->required();
    command(mail, "list", "List the mails", "mail.list", [] { return nlohmann::json::object(); });
    command(mail, "rm", "Remove mail INDEX (its place stays empty)", "mail.remove",
            [&] {
                return nlohmann::json{{"index", number}};
            })
        ->add_option("INDEX", number)
        ->required();
    command(mail, "on", "Open the mailbox", "mail.onoff", [] {
        return nlohmann::json{{"on", true}};
    });
    command(mail, "off", "Close the mailbox", "mail.onoff", [] {
        return nlohmann::json{{"on", false}};
    });

    auto* player = group("player", "A player, by nickname");
    command(player, "show", "The account and player records", "player.show",
            [&] {
                return nlohmann::json{{"nickname", nickname}};
            })
        ->add_option("NICKNAME", nickname)
        ->required();
    auto* ban =
        command(player, "ban", "No chat up to and with the day UNTIL (Y-M-D)", "player.ban", [&] {
            return nlohmann::json{{"nickname", nickname}, {"until", expiry}};
        });
    ban->add_option("NICKNAME", nickname)->required();
    ban->add_option("UNTIL", expiry)->required();
    // Goes through the same action as ban, with a fixed until in place of a typed date.
    command(player, "unban", "Lift a chat ban", "player.ban",
            [&] {
                return nlohmann::json{{"nickname", nickname}, {"until", ""}};
            })
        ->add_option("NICKNAME", nickname)
        ->required();
    auto* rankLimit =
        command(player, "rank-limit", "on: keep the player off the boards and out of the chat",
                "player.rankLimit", [&] {
                    return nlohmann::json{{"nickname", nickname}, {"on", word == "on"}};
                });
    rankLimit->add_option("NICKNAME", nickname)->required();
    // The check turns away other words while parsing. Without it a typo such as "On" would compare
    // unequal to "on" above and be sent as off.
    rankLimit->add_option("SWITCH", word)->required()->check(CLI::IsMember({"on", "off"}));
    command(player, "reset-reload", "Clear the count of restores from the cloud",
            "player.resetReload",
            [&] {
                return nlohmann::json{{"nickname", nickname}};
            })
        ->add_option("NICKNAME", nickname)
        ->required();

    auto* boards = group("board", "The leaderboards gold, sandbag and highSandbag");
    auto* show = command(boards, "show", "The best rows, best first", "board.read", [&] {
        return nlohmann::json{{"board", board}, {"limit", limit}};
    });
    show->add_option("BOARD", board)->required();
    // This variable also serves audit, so both commands start from the same default of 100 rows.
    show->add_option("--limit", limit, "How many rows (1 to 1000)")->capture_default_str();
    auto* unlist = command(boards, "rm", "Take NICKNAME off BOARD", "board.remove", [&] {
        return nlohmann::json{{"board", board}, {"nickname", nickname}};
    });
    unlist->add_option("BOARD", board)->required();
    unlist->add_option("NICKNAME", nickname)->required();

    auto* audit =
        command(admin, "audit", "The operators' changes, newest first", "audit.list", [&] {
            return nlohmann::json{{"limit", limit}, {"before", before}};
        });
    audit->add_option("--limit", limit, "How many entries (1 to 1000)")->capture_default_str();
    // Left out, it is still sent, as 0.
    audit->add_option("--before", before, "Only entries older than this id");

    // On a bad line, or for --help, this macro prints the message and returns from main, so
    // nothing below runs with half-filled options.
    CLI11_PARSE(app, argc, argv);
    try {
        // serve isn't in commands, so it has to be handled before the lookup.
        if (serve->parsed()) {
            options.logRequests = !quiet;
            return Serve(options);
        }
        // For "admin mail add" both mail and add count as parsed, but just the leaf add was
        // recorded, so the match is unambiguous.
        auto parsed = std::find_if(commands.begin(), commands.end(),
                                   [](const Command& c) { return c.app->parsed(); });
        if (parsed == commands.end()) throw std::runtime_error("no command given");
        // The operator's name is settled for reading commands too, so even get fails when no name
        // can be found.
        auto console = OpenConsole(url, dataDir, rules, Operator(actor));
        // The arguments are built here, after parsing, when the variables captured by reference
        // hold what was typed.
        Print(console->Call(parsed->action, parsed->args()));
        return 0;
    } catch (const std::exception& e) {
        std::cerr << "changgo-cloud: " << e.what() << "\n";
        return 1;
    }
}
