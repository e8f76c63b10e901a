#include "cloud/chat/ChatApi.h"

#include <ctime>
#include <tuple>

#include "cloud/HttpError.h"
#include "cloud/chat/ChatLog.h"
#include "cloud/http/Reply.h"

namespace cloud {

namespace {

constexpr int64_t kKoreaOffset = 9 * 3600;

int ParseTier(const std::string& text) {
    if (text.empty() || text.size() > 2 ||
        text.find_first_not_of("0123456789") != std::string::npos) {
        throw HttpError::BadRequest("tier must be 0 to 6");
    }
    int tier = std::stoi(text);
    if (tier > 6) throw HttpError::BadRequest("tier must be 0 to 6");
    return tier;
}

void CheckMessage(const std::string& message) {
    if (!IsValidUtf8(message)) throw HttpError::BadRequest("chat must be UTF-8 text");
    for (unsigned char c : message) {
        // Line breaks would split the export into false lines; no control character is text.
        if (c < 0x20 || c == 0x7F) throw HttpError::BadRequest("chat must be one line of text");
    }
    size_t length = ChatApi::Utf16Length(message);
    if (length < 1 || length > ChatApi::kMaxMessage) {
        throw HttpError::BadRequest("chat must be 1 to 30 characters");
    }
}

std::string Field(const Url::Params& form, const char* name) {
    auto value = Url::Find(form, name);
    if (!value) throw HttpError::BadRequest(std::string("missing form field ") + name);
    return *value;
}

}  // namespace

size_t ChatApi::Utf16Length(const std::string& text) {
    size_t units = 0;
    for (unsigned char c : text) {
        if ((c & 0xC0) == 0x80) continue;
        units += c >= 0xF0 ? 2 : 1;
    }
    return units;
}

bool ChatApi::IsBanned(const std::string& loginLimitTime, int64_t nowSeconds) {
    std::vector<int> parts;
    size_t start = 0;
    while (start <= loginLimitTime.size()) {
        size_t dash = loginLimitTime.find('-', start);
        std::string part =
            loginLimitTime.substr(start, dash == std::string::npos ? dash : dash - start);
        if (part.empty() || part.size() > 9 ||
            part.find_first_not_of("0123456789") != std::string::npos) {
            return false;
        }
        parts.push_back(std::stoi(part));
        if (dash == std::string::npos) break;
        start = dash + 1;
    }
    if (parts.size() <= 3) return false;
    std::time_t korea = static_cast<std::time_t>(nowSeconds + kKoreaOffset);
    std::tm tm{};
    gmtime_r(&korea, &tm);
    return std::make_tuple(tm.tm_year + 1900, tm.tm_mon + 1, tm.tm_mday) <=
           std::make_tuple(parts[0], parts[1], parts[2]);
}

bool ChatApi::Handle(HttpRequest& request, const Url& url,
                     const std::shared_ptr<HttpSession>& session) {
    if (url.path() == "/chat/export") {
        if (request.method() != http::verb::get) throw HttpError(405, "Method not allowed");
        Export(url, session);
        return true;
    }
    if (url.path() == "/chat/post") {
        if (request.method() != http::verb::post) throw HttpError(405, "Method not allowed");
        Post(request, url, session);
        return true;
    }
    return false;
}

void ChatApi::Export(const Url& url, const std::shared_ptr<HttpSession>& session) {
    for (const auto& [name, value] : url.params()) {
        if ((name == "format" && value == "tsv") || (name == "range" && value == "B:B")) continue;
        throw HttpError::BadRequest("the export knows only format=tsv and range=B:B");
    }
    std::string text =
        c_.db.Read([](Connection& connection) { return ChatLog(connection.sql()).ExportTsv(); });
    session->Reply(Reply::Text(200, "text/tab-separated-values; charset=utf-8", std::move(text)));
}

void ChatApi::Post(const HttpRequest& request, const Url& url,
                   const std::shared_ptr<HttpSession>& session) {
    AuthInfo auth = c_.ResolveAuth(Url::Find(url.params(), "auth"));
    if (!auth.get()) throw HttpError::Denied();
    Url::Params form = Url::ParseForm(request.body());
    int tier = ParseTier(Field(form, "tier"));
    std::string nickname = Field(form, "nickname");
    std::string message = Field(form, "chat");
    TreePath::CheckKey(nickname);
    CheckMessage(message);
    std::string uid = auth.auth["uid"].get<std::string>();
    int64_t now = c_.clock.NowSeconds();
    c_.db.writer().Submit(
        [=](Connection& connection) {
            TreeStore& tree = connection.tree();
            json owner = tree.Get(TreePath::Parse("list/nickname").Child(nickname));
            if (owner != json(uid)) throw HttpError::Denied();
            json limit = tree.Get(TreePath::Parse("user").Child(uid).Append(
                TreePath::Parse("userInfo/loginLimitTime")));
            if (limit.is_string() && IsBanned(limit.get<std::string>(), now)) {
                throw HttpError(401, "Chat is refused for this account until its limit date");
            }
            ChatLog(connection.sql()).Add(tier, nickname, message, uid, now);
        },
        [session](std::exception_ptr error, Connection&) {
            if (!error) return session->Reply(Reply::Json(200, json{{"result", "success"}}));
            try {
                std::rethrow_exception(error);
            } catch (const HttpError& e) {
                session->Reply(Reply::Error(e.status(), e.what()));
            } catch (const std::exception&) {
                session->Reply(Reply::Error(500, "Internal error; nothing was stored"));
            }
        });
}

}  // namespace cloud
