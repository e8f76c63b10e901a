#pragma once
// Device services of the platform: the unique device identifier, network reachability, the
// frame-rate and screen-sleep settings, and opening an address outside the game.

#include <functional>
#include <string>

namespace engine {

class Device {
  public:
    explicit Device(std::string deviceUniqueIdentifier) : id_(std::move(deviceUniqueIdentifier)) {}

    const std::string& deviceUniqueIdentifier() const { return id_; }

    // Any network reachability at all; the http layer or a test may replace the probe.
    bool IsNetworkReachable() const { return reachable_ ? reachable_() : true; }
    void SetReachabilityProbe(std::function<bool()> probe) { reachable_ = std::move(probe); }

    int targetFrameRate = 60;
    bool neverSleep = false;

    // Opens an address in the browser or the store; recorded so headless runs can see the request.
    void OpenURL(const std::string& url) {
        lastOpenedUrl_ = url;
        if (opener_) opener_(url);
    }
    void SetUrlOpener(std::function<void(const std::string&)> opener) {
        opener_ = std::move(opener);
    }
    const std::string& lastOpenedUrl() const { return lastOpenedUrl_; }

  private:
    std::string id_;
    std::function<bool()> reachable_;
    std::function<void(const std::string&)> opener_;
    std::string lastOpenedUrl_;
};

}  // namespace engine
