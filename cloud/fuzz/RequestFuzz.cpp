// libFuzzer target: what a hostile client controls, through the code that reads it before the
// tree is touched. An input whose first line is a request target ("/a/b.json?x=1") is parsed
// with its body as the service does; a first line of "@write", "@rule", "@token", "@chat" or
// "@http" picks another part (the seeds in cloud/fuzz/seeds show each):
//   @write  "METHOD path" on the second line, then a body: the writes it makes within a
//           player's limits, judged by the game's rules as a signed-in player and anonymously;
//   @rule   a rules expression, parsed and evaluated, or a whole rules file;
//   @token  a token, checked as an id token and a platform token;
//   @chat   a chat form and a ban date;
//   @http   raw bytes sent to a running HTTP server on loopback.
// Any exception but HttpError (or RulesError from a rules text) is a fault.

#include <boost/asio.hpp>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

#include "cloud/HttpError.h"
#include "cloud/WriteBody.h"
#include "cloud/auth/TokenSigner.h"
#include "cloud/chat/BanDate.h"
#include "cloud/chat/ChatForm.h"
#include "cloud/http/HttpServer.h"
#include "cloud/http/Reply.h"
#include "cloud/http/Url.h"
#include "cloud/rules/PendingView.h"
#include "cloud/rules/Rules.h"
#include "cloud/store/DbRequest.h"
#include "cloud/store/JsonTree.h"
#include "cloud/store/TreePath.h"

namespace {

using cloud::json;
using cloud::TreePath;

constexpr int64_t kNowSeconds = 1767225600;  // 2026-01-01

// A tree held in memory, as the rules see it.
class JsonView : public cloud::TreeView {
  public:
    explicit JsonView(json stored) : stored_(std::move(stored)) {}
    json Get(const TreePath& path) override { return cloud::JsonTree::Extract(stored_, path); }
    bool Exists(const TreePath& path) override { return !Get(path).is_null(); }

  private:
    json stored_;
};

const json& Tree() {
    static const json tree = json::parse(R"({
        "user": {"u1": {"playerDT": {"gold": 5, "nickname": "NAME"},
                        "userInfo": {"loginLimitTime": "", "rankLimit": false}}},
        "list": {"nickname": {"NAME": "u1", "OTHER": "u2"},
                 "rank": {"gold": {"NAME": 5, "OTHER": 9}}},
        "server": {"onoff": true}})");
    return tree;
}

const cloud::Rules& GameRules() {
    static const cloud::Rules rules = cloud::Rules::Builtin();
    return rules;
}

const json kAuth = {{"uid", "u1"}, {"provider", "google.com"}, {"token", json::object()}};

void Request(std::string_view target, std::string_view body) {
    cloud::Url url = cloud::Url::Parse(target);
    cloud::DbRequest::Parse(url.params(), true);
    TreePath path = TreePath::Parse(url.path());
    json stored = cloud::JsonTree::Normalize(cloud::JsonTree::Parse(body), path.depth());
    cloud::Reply::Dump(cloud::JsonTree::ReadForm(stored));
}

void Write(std::string_view head, std::string_view body) {
    size_t space = head.find(' ');
    if (space == std::string_view::npos) return;
    std::string name(head.substr(0, space));
    auto method = boost::beast::http::string_to_verb(name);
    if (method == boost::beast::http::verb::unknown) return;
    TreePath path = TreePath::Parse(head.substr(space + 1));
    static cloud::PushId ids;
    static const cloud::Limits limits;
    std::string echo;
    std::string pushId;
    auto writes = cloud::WriteBody::WritesOf(method, path, std::string(body), &echo, &pushId, ids,
                                             kNowSeconds * 1000, &limits);
    JsonView before(Tree());
    cloud::PendingView after(before, writes);
    std::vector<TreePath> paths;
    for (const auto& write : writes) paths.push_back(write.first);
    for (const json* auth : {&kAuth, static_cast<const json*>(nullptr)}) {
        GameRules().CanWriteAll(paths, auth, before, after, kNowSeconds * 1000);
        GameRules().CanRead(path, auth, after, kNowSeconds * 1000);
    }
    for (const auto& write : paths) after.Get(write.Parent());
}

void Rule(std::string_view text) {
    try {
        auto expr = cloud::RuleExpr::Parse(std::string(text), {"$uid"});
        std::map<std::string, std::string> vars = {{"$uid", "u1"}};
        JsonView before(Tree());
        std::vector<cloud::PendingView::Write> writes = {
            {TreePath::Parse("user/u1/playerDT/gold"), 6}};
        cloud::PendingView after(before, writes);
        cloud::RuleContext context{&kAuth,
                                   &vars,
                                   &before,
                                   &after,
                                   TreePath::Parse("user/u1/playerDT"),
                                   kNowSeconds * 1000};
        expr.Allows(context);
    } catch (const cloud::RulesError&) {
    }
    try {
        cloud::Rules::Parse(std::string(text)).Indexes();
    } catch (const cloud::RulesError&) {
    }
}

void Token(std::string_view text) {
    static const cloud::TokenSigner signer("fuzz-server-key-0123456789");
    json claims;
    for (const char* type : {"id", "idp"})
        signer.Verify(std::string(text), type, kNowSeconds, &claims);
    // A spelling that decodes spells the same bytes back, or is refused as a signature.
    if (auto bytes = cloud::TokenSigner::FromBase64Url(std::string(text))) {
        if (cloud::TokenSigner::FromBase64Url(cloud::TokenSigner::Base64Url(*bytes)) != bytes)
            __builtin_trap();
    }
}

void Chat(std::string_view text) {
    cloud::BanDate::IsBanned(std::string(text), kNowSeconds);
    cloud::ChatForm::Parse(std::string(text));
}

// A server on loopback answering every request with the size of its body.
class LoopbackServer {
  public:
    LoopbackServer()
        : server_(
              [](cloud::HttpRequest&& request, const std::shared_ptr<cloud::HttpSession>& session) {
                  session->Reply(cloud::Reply::Json(200, json{{"bytes", request.body().size()}}));
              },
              cloud::SessionHooks{}, 1, 64) {
        port_ = server_.Listen("127.0.0.1:0");
    }
    void Send(std::string_view bytes) {
        namespace asio = boost::asio;
        asio::io_context io;
        asio::ip::tcp::socket socket(io);
        boost::system::error_code ec;
        socket.connect({asio::ip::make_address("127.0.0.1"), port_}, ec);
        if (ec) return;
        timeval wait{2, 0};
        ::setsockopt(socket.native_handle(), SOL_SOCKET, SO_RCVTIMEO, &wait, sizeof wait);
        asio::write(socket, asio::buffer(bytes.data(), bytes.size()), ec);
        socket.shutdown(asio::ip::tcp::socket::shutdown_send, ec);
        char answer[4096];
        while (!ec) socket.read_some(asio::buffer(answer), ec);
    }

  private:
    cloud::HttpServer server_;
    uint16_t port_ = 0;
};

void Http(std::string_view bytes) {
    static LoopbackServer server;
    server.Send(bytes);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    std::string_view input(reinterpret_cast<const char*>(data), size);
    size_t newline = input.find('\n');
    std::string_view first = input.substr(0, newline);
    std::string_view rest =
        newline == std::string_view::npos ? std::string_view() : input.substr(newline + 1);
    try {
        if (first == "@write") {
            size_t next = rest.find('\n');
            std::string_view body =
                next == std::string_view::npos ? std::string_view() : rest.substr(next + 1);
            Write(rest.substr(0, next), body);
        } else if (first == "@rule") {
            Rule(rest);
        } else if (first == "@token") {
            Token(rest);
        } else if (first == "@chat") {
            Chat(rest);
        } else if (first == "@http") {
            Http(rest);
        } else {
            Request(first, rest);
        }
    } catch (const cloud::HttpError& e) {
        cloud::Reply::Error(e.status(), e.what());
    }
    return 0;
}
