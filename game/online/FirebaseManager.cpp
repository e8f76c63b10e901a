// FirebaseManager's set-up, the server clock, the reads and the watch of the server switch.
#include "game/online/FirebaseManager.h"

#include <algorithm>
#include <utility>

#include "engine/http/Http.h"
#include "engine/scene/Scene.h"
#include "game/core/GameManager.h"
#include "game/core/records/PlayerDT.h"
#include "game/core/records/PlayerDT_.h"
#include "game/core/records/UserInfo_.h"

namespace game {

namespace {

constexpr int32_t kRankLength = 100;

}  // namespace

void FirebaseManager::Awake() {
    if (!RegisterSingleton()) return;
    userInfo = NewUserInfo();
    stringB1.clear();
    stringB2.clear();
}

UserInfo FirebaseManager::NewUserInfo() const {
    const GameManager* gm = GameManager::instance;
    return gm ? UserInfo(gm->deviceID, gm->GetRecordSizes()) : UserInfo();
}

// Callbacks that hold their own copy of this flag check it before they touch the object; being
// shared, it outlives the component.
void FirebaseManager::OnDestroy() {
    *alive_ = false;
}

// Builds the two services that the rest of the class works through. Without http both pointers
// stay null, and the reads and sign-in steps then answer as failed instead of waiting.
void FirebaseManager::Configure(OnlineSettings settings) {
    settings_ = std::move(settings);
    engine::Http* http = scene().service<engine::Http>();
    if (!http) {
        scene().ReportError("FirebaseManager: the scene has no http service");
        return;
    }
    const std::string& authUrl =
        settings_.authUrl.empty() ? settings_.databaseUrl : settings_.authUrl;
    // A databaseUrl ending in "/db", with no timeUrl, gives an address ending in "/db/time".
    serverURL = settings_.timeUrl.empty() ? settings_.databaseUrl + "/time" : settings_.timeUrl;
    auth_ = std::make_unique<CloudAuth>(*http, authUrl, settings_.apiKey, settings_.accountFile);
    auth_->KeepDeviceId(settings_.deviceId);
    db_ = std::make_unique<CloudDatabase>(*http, settings_.databaseUrl);
    // Reconnects wait in the component's own game time.
    db_->SetScheduler(
        [this](float seconds, std::function<void()> fn) { Invoke(std::move(fn), seconds); });
    db_->SetOnRefused([this](int32_t) { OnWriteRefused(); });
}

// Returns a reference, so the empty answer given before Configure needs a string that outlives the
// call.
const std::string& FirebaseManager::uid() const {
    static const std::string kNone;
    return auth_ ? auth_->uid() : kNone;
}

// --- The server clock.

void FirebaseManager::RequestServerTime(std::function<void(bool ok)> onDone) {
    engine::Http* http = scene().service<engine::Http>();
    if (!http) {
        onDone(false);
        return;
    }
    // A count and not a flag, because fetches may overlap; IsWaitingOnNetwork stays true until the
    // last has answered. On failure `time` keeps its earlier value.
    ++timeRequests_;
    // Any answer carries the time, an error status included; only no answer at all fails.
    http->Send(engine::HttpRequest::Get(serverURL),
               [this, alive = alive_, onDone = std::move(onDone)](const engine::HttpResponse& r) {
                   if (!*alive) return;
                   --timeRequests_;
                   const auto now =
                       r.answered() ? DateTime::KoreaFromHttpDate(r.Header("date")) : std::nullopt;
                   if (now) time = *now;
                   onDone(now.has_value());
               });
}

engine::Routine FirebaseManager::LoadServerTimeCor() {
    // Set before the request: with no http service the callback runs inside the call, and setting
    // the flag afterwards would leave the wait below without an end.
    isWaiting = true;
    RequestServerTime([this](bool ok) {
        isSuccess = ok;
        isWaiting = false;
    });
    co_await Answered();
    if (isSuccess) {
        Login_();
        co_return;
    }
    ShowDialog("failed : internet", "확인", false, [] {
        if (GameManager::instance) GameManager::instance->QuitGame();
    });
}

// The flags are shared by the reads and both sign-in steps, so a routine must await one answer
// before it starts the next request; otherwise the first answer to arrive would release the wait
// for the other.
engine::WaitUntilAwaiter FirebaseManager::Answered() {
    return engine::WaitUntil([this] { return !isWaiting; });
}

// --- Reads.

void FirebaseManager::Request(const std::function<void(CloudDatabase::OnResult)>& start,
                              std::function<bool(const Json&)> store) {
    // Raised before `start` for the same reason as in LoadServerTimeCor. With no database the read
    // fails at once and the caller's Answered() passes straight through.
    isWaiting = true;
    if (!db_) {
        isSuccess = false;
        isWaiting = false;
        return;
    }
    start([this, store = std::move(store)](const CloudDatabase::Result& r) {
        // `store` runs only on a good answer and may still turn it into a failure, as LoadPlayerDT
        // does for an empty record. isWaiting goes last because clearing it lets the waiting
        // routine read the other results.
        isSuccess = r.ok && store(r.value);
        isWaiting = false;
    });
}

void FirebaseManager::Read(const CloudDatabase::Path& path,
                           std::function<bool(const Json&)> store) {
    // Capturing `path` by reference is enough, since Request calls this lambda before it returns.
    Request([&](CloudDatabase::OnResult onResult) { db_->Get(path, std::move(onResult)); },
            std::move(store));
}

// With {"coin"} this gives user / uid / playerDT / coin; with no children, the whole record.
CloudDatabase::Path FirebaseManager::PlayerPath(std::vector<std::string> children) const {
    CloudDatabase::Path path{"user", uid(), "playerDT"};
    path.insert(path.end(), children.begin(), children.end());
    return path;
}

CloudDatabase::Path FirebaseManager::UserInfoPath(std::vector<std::string> children) const {
    CloudDatabase::Path path{"user", uid(), "userInfo"};
    path.insert(path.end(), children.begin(), children.end());
    return path;
}

void FirebaseManager::LoadServerDT() {
    Read({"server"}, [](const Json& value) {
        if (GameManager::instance) GameManager::instance->server = Server::FromJson(value);
        return true;
    });
}

// An empty path is a successful read: isNull tells LoginCor that the account is new, while
// isSuccess tells it whether the cloud answered. userInfo is left as it was when nothing is
// stored.
void FirebaseManager::LoadUserInfo() {
    Read(UserInfoPath(), [this](const Json& value) {
        isNull = value.is_null();
        if (!isNull) userInfo = UserInfo_::FromJson(value, UserInfo_(NewUserInfo())).ToRecord();
        return true;
    });
}

void FirebaseManager::LoadPlayerDT() {
    Read(PlayerPath(), [this](const Json& value) {
        // An account without its record would come back as a nameless new character and be
        // stored over the phone's copy; it counts as a failed read instead.
        if (value.is_null() || !GameManager::instance) return false;
        GameManager::instance->record() = PlayerDT_::FromJson(value).ToRecord();
        return true;
    });
}

// The value stored under a name is compared with the uid to see who holds it. A failed read leaves
// both flags from the check before, so isSuccess has to be looked at first.
void FirebaseManager::CheckNickname(const std::string& nickname) {
    Read({"list", "nickname", nickname}, [this](const Json& value) {
        isSame = !value.is_null();
        isOwnNickname_ = value.is_string() && value.get<std::string>() == uid();
        return true;
    });
}

// Fills the two strings in step, so the n-th key belongs to the n-th value. Scores {"b": 5, "a":
// 5, "c": 2} become "c_a_b" and "2_5_5", the best entry last. Entries whose value is not an
// integer are skipped, and a board with nothing stored leaves both strings empty.
void FirebaseManager::ReadRank(const std::string& board) {
    auto start = [&](CloudDatabase::OnResult onResult) {
        db_->GetLastByValue({"list", "rank", board}, kRankLength, std::move(onResult));
    };
    Request(start, [this](const Json& value) {
        std::vector<std::pair<int64_t, std::string>> entries;
        if (value.is_object()) {
            for (const auto& [key, score] : value.items()) {
                if (score.is_number_integer()) entries.emplace_back(score.get<int64_t>(), key);
            }
        }
        // The answer's key order means nothing: ascending by value, ties by nickname.
        std::sort(entries.begin(), entries.end());
        stringB1.clear();
        stringB2.clear();
        for (size_t i = 0; i < entries.size(); ++i) {
            if (i > 0) {
                stringB1 += '_';
                stringB2 += '_';
            }
            stringB1 += entries[i].second;
            stringB2 += std::to_string(entries[i].first);
        }
        return true;
    });
}

void FirebaseManager::LoadGoldRank() {
    ReadRank("gold");
}
void FirebaseManager::LoadSandbagRank() {
    ReadRank("sandbag");
}
void FirebaseManager::LoadHighSandbagRank() {
    ReadRank("highSandbag");
}

void FirebaseManager::LoadPost() {
    Read({"list", "postMail", "postInfo"}, [this](const Json& value) {
        postInfo = PostInfo::FromJson(value);
        return true;
    });
}

// --- The watch.

void FirebaseManager::AddChanged_Onoff() {
    // The watch lasts for the run, so a repeated sign-in must not open a second one. Without a
    // database the flag stays false and a later call can still start it.
    if (!db_ || isWatchingOnoff_) return;
    isWatchingOnoff_ = true;
    db_->Watch({"server", "onoff"}, [this](const Json& value) { HandleValueChanged(value); });
}

void FirebaseManager::HandleValueChanged(const Json& value) {
    // Anything but a boolean (the key removed, a typo) reads as the record's default: off.
    if (GameManager::instance)
        GameManager::instance->server.onoff = value.is_boolean() && value.get<bool>();
}

}  // namespace game
