#pragma once
// The chat's two endpoints: the export of its lines and the posting form. A post needs a
// signed-in account writing under its own registered nickname, not banned by operators.

#include <memory>

#include "cloud/ServiceContext.h"
#include "cloud/http/HttpSession.h"
#include "cloud/http/Url.h"

namespace cloud {

class ChatApi {
  public:
    static constexpr int kMaxMessage = 30;  // UTF-16 code units, as the game counts them

    explicit ChatApi(ServiceContext& context) : c_(context) {}
    bool Handle(HttpRequest& request, const Url& url, const std::shared_ptr<HttpSession>& session);

    // Length in UTF-16 code units of valid UTF-8.
    static size_t Utf16Length(const std::string& text);
    // True while the Korean calendar date of nowSeconds is not past the date of a time string
    // ("2024-3-5-7-4-9"); "" or an unreadable string bans nobody.
    static bool IsBanned(const std::string& loginLimitTime, int64_t nowSeconds);

  private:
    void Export(const Url& url, const std::shared_ptr<HttpSession>& session);
    void Post(const HttpRequest& request, const Url& url,
              const std::shared_ptr<HttpSession>& session);

    ServiceContext& c_;
};

}  // namespace cloud
