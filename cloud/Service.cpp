/*
 * Builds the whole service from its options, routes each request to the part that serves it, and
 * shuts it down in order. Start makes an Impl, which opens the data folder, the shared context,
 * the APIs and the server, and then listens. Requests arrive at Route, which offers them to the
 * console, admin, auth and chat in turn, then to the database for paths ending in ".json", and
 * turns exceptions into error answers. The hooks stamp each answer and feed the figures that the
 * console charts.
 */
#include "cloud/Service.h"

#include <filesystem>
#include <thread>

#include "cloud/DataDir.h"
#include "cloud/DatabaseApi.h"
#include "cloud/HttpError.h"
#include "cloud/ServiceContext.h"
#include "cloud/admin/ActionCalls.h"
#include "cloud/admin/AdminApi.h"
#include "cloud/auth/AuthApi.h"
#include "cloud/chat/ChatApi.h"
#include "cloud/console/ConsoleApi.h"
#include "cloud/console/LiveFigures.h"
#include "cloud/http/HttpServer.h"
#include "cloud/http/Reply.h"

namespace cloud {

struct Service::Impl {
    Impl(const ServiceOptions& options, const std::string& serverKey, Rules rules)
        : dataDir(options.dataDir),
          context(Clock(options.clockOffsetSeconds, options.fixedTimeSeconds), std::move(rules),
                  dataDir.DatabaseFile(), serverKey.empty() ? dataDir.ServerKey() : serverKey,
                  options.adminKey, options.logRequests, options.limits),
          database(context),
          auth(context),
          chat(context),
          admin(context, database),
          console(
              context,
              ConsoleFiles(options.webDir, options.reportsDir.empty() ? options.dataDir + "/reports"
                                                                      : options.reportsDir),
              [this](const std::string& actor, const std::string& name, const json& args) {
                  // The console runs its actions through the admin API's own, so admin has to be
                  // built before it.
                  return ActionCalls::Run(admin.actions(), actor, name, args);
              },
              [this] { return Figures(); }),
          server([this](HttpRequest&& request,
                        const std::shared_ptr<HttpSession>& session) { Route(request, session); },
                 Hooks(), Threads(options.threads), options.limits.connectionsPerAddress) {
        // Set before Start begins to listen, so no stream sees the earlier value. At least one
        // second is kept.
        context.keepAliveSeconds = std::max(1, options.keepAliveSeconds);
    }

    static int Threads(int wanted) {
        if (wanted > 0) return wanted;
        // hardware_concurrency may return 0 when the number is unknown; the clamp makes that 1,
        // and 16 becomes 8.
        return static_cast<int>(std::clamp(std::thread::hardware_concurrency(), 1u, 8u));
    }

    SessionHooks Hooks() {
        SessionHooks hooks;
        hooks.decorate = [this](HttpResponse& response) {
            response.set(http::field::date, context.clock.HttpDateNow());
            response.set(http::field::server, "changgo-cloud");
        };
        // Every answer counts in the live figures; the log gets a line when it is on.
        hooks.log = [this](const std::string& method, const std::string& path, int status,
                           size_t bytes, int64_t micros) {
            // Redirected or refused writes are recorded as answers but not as writes.
            const bool write = method != "GET" && method != "HEAD" && status < 300;
            figures.Record(write, micros, LiveFigures::Now());
            if (!context.log.enabled()) return;
            context.log.Write({{"method", method},
                               {"path", path},
                               {"status", status},
                               {"bytes", bytes},
                               {"us", micros}});
        };
        return hooks;
    }

    void Route(HttpRequest& request, const std::shared_ptr<HttpSession>& session) {
        try {
            Url url =
                Url::Parse(std::string_view(request.target().data(), request.target().size()));
            const std::string& path = url.path();
            // Answers without a body: the time itself is in the Date header, which the decorate
            // hook sets from the service's clock.
            if (path == "/time") {
                if (request.method() != http::verb::get && request.method() != http::verb::head) {
                    throw HttpError(405, "Method not allowed");
                }
                return session->Reply(Reply::Empty(204));
            }
            // The first handler to return true has taken the request, and the ones after it are
            // not asked.
            if (console.Handle(request, url, session) || admin.Handle(request, url, session) ||
                auth.Handle(request, url, session) || chat.Handle(request, url, session)) {
                return;
            }
            static const std::string kJson = ".json";
            // The shortest match is "/.json", whose tree path is empty and means the root.
            // "/user/a.json" has 12 characters, so substr(1, 12 - 1 - 5) gives "user/a".
            if (path.size() >= kJson.size() + 1 && path[0] == '/' &&
                path.compare(path.size() - kJson.size(), kJson.size(), kJson) == 0) {
                std::string treePath = path.substr(1, path.size() - 1 - kJson.size());
                return database.Handle(request, url, treePath, session, false);
            }
            throw HttpError(404, "Not found");
        } catch (const HttpError& e) {
            session->Reply(Reply::Error(e.status(), e.what()));
        } catch (const std::exception&) {
            session->Reply(Reply::Error(500, "Internal error; nothing was written"));
        }
    }

    // What the operator console charts: the answers of the last seconds, and what is open now.
    json Figures() {
        const LiveFigures::Snapshot now = figures.Take(LiveFigures::Now());
        std::error_code ec;
        int64_t storeBytes = 0;
        for (const char* suffix : {"", "-wal"}) {
            // The error_code form does not throw, so a file that is absent, such as the log,
            // simply adds nothing.
            const auto size = std::filesystem::file_size(dataDir.DatabaseFile() + suffix, ec);
            if (!ec) storeBytes += static_cast<int64_t>(size);
        }
        return {{"connections", server.connections()},
                {"streams", context.hub.size()},
                {"requestsPerSecond", now.requestsPerSecond},
                {"writesPerSecond", now.writesPerSecond},
                {"p99Ms", now.p99Ms},
                {"storeBytes", storeBytes},
                {"at", context.clock.NowSeconds()}};
    }

    // Members are built in this order and destroyed in reverse. The context needs the database
    // file and key from dataDir, the APIs refer to the context, and the server comes last so that
    // it is gone before anything its callbacks use.
    LiveFigures figures;
    DataDir dataDir;
    ServiceContext context;
    DatabaseApi database;
    AuthApi auth;
    ChatApi chat;
    AdminApi admin;
    ConsoleApi console;
    HttpServer server;
};

Service::Service(ServiceOptions options) : options_(std::move(options)) {}

Service::~Service() {
    Stop();
}

// Calling it again while running only returns the port. impl_ is set after Listen has succeeded,
// so when Listen throws, the local Impl is destroyed and the service still counts as stopped.
uint16_t Service::Start() {
    if (impl_) return port_;
    Rules rules =
        options_.rulesPath.empty() ? Rules::Builtin() : Rules::FromFile(options_.rulesPath);
    auto impl = std::make_unique<Impl>(options_, options_.serverKey, std::move(rules));
    port_ = impl->server.Listen(options_.listen);
    impl_ = std::move(impl);
    return port_;
}

void Service::Stop() {
    // Makes a second Stop harmless, which the destructor relies on after an explicit one.
    if (!impl_) return;
    impl_->server.Stop();
    // The last writes answer their sessions while the server's loops still exist.
    impl_->context.db.writer().Finish();
    impl_.reset();
}

std::string Service::BaseUrl() const {
    if (!impl_) return {};
    std::string host = impl_->server.host();
    // A colon marks an IPv6 address, which a URL needs in brackets: "::1" becomes "[::1]".
    if (host.find(':') != std::string::npos) host = "[" + host + "]";
    return "http://" + host + ":" + std::to_string(port_);
}

}  // namespace cloud
