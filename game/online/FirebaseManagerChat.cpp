// FirebaseManager's chat: the export of the lines and the posting form, beside the database.
#include "engine/http/Http.h"
#include "engine/http/UrlEncoding.h"
#include "engine/scene/Scene.h"
#include "game/online/FirebaseManager.h"

namespace game {

namespace {

// The lines are the sheet's column B, as tab-separated text.
constexpr const char* kExportQuery = "/export?format=tsv&range=B:B";

std::string ChatBase(const OnlineSettings& settings) {
    return settings.chatUrl.empty() ? settings.databaseUrl + "/chat" : settings.chatUrl;
}

}  // namespace

// With no http service onDone runs before this returns, otherwise when the answer arrives. An
// error status delivers an empty body, so an error page is not taken for chat lines. These loads
// are not counted by IsWaitingOnNetwork.
void FirebaseManager::LoadChat(OnChat onDone) {
    engine::Http* http = scene().service<engine::Http>();
    if (!http) return onDone(false, {});
    http->Send(engine::HttpRequest::Get(ChatBase(settings_) + kExportQuery),
               [alive = alive_, onDone = std::move(onDone)](const engine::HttpResponse& r) {
                   if (*alive) onDone(r.ok(), r.ok() ? r.body : std::string());
               });
}

void FirebaseManager::SendChat(const std::string& tier, const std::string& nickname,
                               const std::string& chat, OnPosted onAnswer) {
    engine::Http* http = scene().service<engine::Http>();
    // Nothing is posted without a service to send through or an account to post as, and onAnswer
    // is not called then.
    if (!http || !auth_) return;
    // Raised here and lowered on the answer, even one with status 0, so IsWaitingOnNetwork covers
    // the line in flight. The callback checks the flag before it touches the counter.
    ++chatPosts_;
    http->Send(
        engine::HttpRequest::PostForm(
            ChatBase(settings_) + "/post?auth=" + engine::UrlEncode(auth_->idToken()),
            {{"tier", tier}, {"nickname", nickname}, {"chat", chat}}),
        [this, alive = alive_, onAnswer = std::move(onAnswer)](const engine::HttpResponse& r) {
            if (!*alive) return;
            --chatPosts_;
            if (onAnswer) onAnswer(r.status);
        });
}

}  // namespace game
