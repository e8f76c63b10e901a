#pragma once
// The chat's two endpoints: the export of its lines and the posting form. A post needs a
// signed-in account writing under its own registered nickname, neither banned nor kept off
// the boards by operators; the line's badge is the writer's place on the gold board.

#include <memory>

#include "cloud/ServiceContext.h"
#include "cloud/http/HttpSession.h"
#include "cloud/http/Url.h"

namespace cloud {

class ChatApi {
  public:
    explicit ChatApi(ServiceContext& context) : c_(context) {}
    bool Handle(HttpRequest& request, const Url& url, const std::shared_ptr<HttpSession>& session);

  private:
    void Export(const Url& url, const std::shared_ptr<HttpSession>& session);
    void Post(const HttpRequest& request, const Url& url,
              const std::shared_ptr<HttpSession>& session);

    ServiceContext& c_;
};

}  // namespace cloud
