#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/scene/Component.h"
#include "engine/scene/Singleton.h"
#include "engine/time/Routine.h"
#include "game/core/records/PostInfo.h"
#include "game/core/records/UserInfo.h"
#include "game/online/CloudAuth.h"
#include "game/online/CloudDatabase.h"
#include "game/online/DateTime.h"

namespace game {

// Where the online services live.
struct OnlineSettings {
    std::string databaseUrl;  // the realtime database
    std::string authUrl;      // the account service; "" = the database's address
    std::string timeUrl;  // any address whose answer carries a Date header; "" = <database>/time
    std::string apiKey;   // the account service's key (the embedded cloud checks none)
    std::string chatUrl;  // the chat's export ("/export") and form ("/post"); "" = <database>/chat
    std::string accountFile;  // the platform account kept on this machine
    std::string deviceId;     // kept with the account; "" = whatever it holds
    bool storeLost = false;   // the store was found damaged at start and no backup was sound
    std::string storeUrl = "market://details?id=com.changgo.game";  // opened by the update dialog
};

// The one object through which the game talks to its cloud: the sign-in, the server clock, every
// read and write of the database and the watch of the server switch.
//
// Reads follow one pattern: the read sets `isWaiting`, and its completion stores the result,
// sets `isSuccess` and clears `isWaiting` last; the routine that started it waits frame by frame
// until `isWaiting` is false. Completions run on the main thread (the http layer queues them).
// Writes are sent and never awaited; one the cloud refuses (too big, too often) is told with the
// connection-failure dialog, and the record goes up whole at the next return to the hideout.
// Each group of operations lives in its own
// FirebaseManager*.cpp.
class FirebaseManager : public engine::Component, public engine::Singleton<FirebaseManager> {
  public:
    using Json = CloudDatabase::Json;

    void Awake() override;
    void OnDestroy() override;
    // Needs the scene's http service.
    void Configure(OnlineSettings settings);

    // --- The server clock (FirebaseManager.cpp).
    // Fetches the time of `serverURL` into `time`; onDone(false) only when no answer came or it
    // carried no date.
    void RequestServerTime(std::function<void(bool ok)> onDone);
    static std::string ConvertTime(const DateTime& dateTime) { return dateTime.ToTimeString(); }
    static DateTime ConvertTime(const std::string& text) { return DateTime::FromTimeString(text); }
    bool GetIsDaily() const { return isDaily; }

    // --- Sign-in, account creation, renaming and device transfer (FirebaseManagerLogin.cpp).
    // The start of a run: the server time, then the sign-in chain.
    void Login();
    void Login_();
    void GoogleLogin();
    void FirebaseLogin();
    void LoginFailed(const std::string& explain);
    void LoginFailed_moveUpdate();
    void LoginFailed_moveUpdate_();
    void ShowCreateCharacterBox();
    void CreateNickname(const std::string& nickname);
    void Login_PreDevice();

    // The outcome of a rename, for the options screen's input box.
    enum class EnumRename { CLOSE, TAKEN, DONE };
    using OnRename = std::function<void(EnumRename)>;
    static constexpr int32_t kRenamePrice = 200;  // gold bars
    // The rename box's confirm: the internet check, the price and the name rule, then ReNickname.
    // Returns false when one of them refused (its dialog is up; nothing was asked of the server).
    bool TryRename(const std::string& nickname, OnRename onDone);
    void ReNickname(const std::string& nickname, OnRename onDone);
    // The device move confirmed on this phone: upload, mark the move, then the quit dialog.
    void MoveDevice();

    // Whether a request or one of the sequences above is still running.
    bool IsBusy() const;
    // Whether an answer from the network is awaited (as opposed to a wait in game time).
    bool IsWaitingOnNetwork() const {
        return isWaiting || timeRequests_ > 0 || chatPosts_ > 0 || HasPendingWrites();
    }
    bool HasPendingWrites() const { return db_ && db_->HasPendingWrites(); }

    // --- Reads (FirebaseManager.cpp).
    void LoadServerDT();
    void LoadUserInfo();
    void LoadPlayerDT();
    void CheckNickname(const std::string& nickname);
    void LoadGoldRank();
    void LoadSandbagRank();
    void LoadHighSandbagRank();
    void LoadPost();

    // --- The chat (FirebaseManagerChat.cpp): plain HTTP beside the database, its export of the
    // lines and its posting form.
    using OnChat = std::function<void(bool ok, const std::string& body)>;
    // The export's text; ok is false when no answer or an error status came.
    void LoadChat(OnChat onDone);
    // Posts one line as the signed-in account; onAnswer gets the answer's status (0: none came).
    using OnPosted = std::function<void(int32_t status)>;
    void SendChat(const std::string& tier, const std::string& nickname, const std::string& chat,
                  OnPosted onAnswer = nullptr);
    // The watch of "server"/"onoff", kept for the rest of the run.
    void AddChanged_Onoff();
    void HandleValueChanged(const Json& value);

    // --- Writes of the player record (FirebaseManagerWrites.cpp).
    void SavePlayerDT();
    void SetGold();
    void SetCoin();
    void SetWeaponList();
    void SetNecklaceList();
    void SetEtcList();
    void SetTreasureList();
    void SetBoxKillCount();
    void SetBoxKillLevel();
    void SetArmedCustom(int32_t customIndex);
    void SetJewelCount(int32_t jewelIndex);
    void SetPlayerNickname();

    // --- Writes of the account record. Only SetSandbagCount, SetRandomBuff and
    // SetSandbagMaxDamage also change `userInfo`.
    void SaveCreateUserInfo();
    // A fresh account record owned by this device.
    UserInfo NewUserInfo() const;
    void SetDeviceID();
    void SetPreDeviceID();
    void ResetPreDevice();
    void SetIsChangingDevice(bool isEnable);
    void SetDailyTime(const DateTime& dateTime);
    void SetSaveTime(const std::string& timeString);
    void SetReloadCount(int32_t count);
    void SetReloadTime(const std::string& timeString);
    void SetPostIndex(int32_t index);
    void SetSandbagCount(int32_t count);
    void SetRandomBuff(int32_t index);
    void SetSandbagMaxDamage(int64_t damage);
    void SetReProduct1(int32_t value);
    void SetReProduct2(int32_t value);
    void SetReProduct3(int32_t value);
    void SetReProduct4(int32_t value);
    void SetReProduct5(int32_t value);
    void SetIsHighSandbag(bool isEnable);
    void SetProduct(int32_t index, bool isEnable);

    // --- Writes of the shared lists, keyed by the record's nickname unless one is given.
    void SetNickname(const std::string& nickname);
    void RemoveNickname(const std::string& nickname);
    void SetGoldRank();  // not while userInfo.rankLimit
    void RemoveRankNickname(const std::string& nickname);
    void SetSandbagRank();  // userInfo.sandbagMaxDamage; not while userInfo.rankLimit
    void SetSandbagRank(int64_t damage);
    void RemoveSandbagRankNickname(const std::string& nickname);
    // A name given up (a rename, a new character): its board entries, then the name itself.
    void GiveUpNickname(const std::string& nickname);
    void SetHighSandbagRank(int64_t damage);
    // The stored leaderboard caches after a rename.
    void ChangeGoldRankNickname(const std::string& preNickname, const std::string& changeNickname);
    void ChangeSandbagRankNickname(const std::string& preNickname,
                                   const std::string& changeNickname);

    // --- Fields, in the game's order. `instance` comes from engine::Singleton.
    std::string serverURL;
    engine::RoutineHandle EnumLoginCor;
    std::string stringB1;  // leaderboard keys joined by "_"
    std::string stringB2;  // their values, in the same order
    bool isWaiting = false;
    bool isSuccess = false;
    bool isNull = false;
    bool isSame = false;
    UserInfo userInfo;
    DateTime time;
    bool isDaily = false;
    PostInfo postInfo;

    // The signed-in account's uid ("" before the sign-in).
    const std::string& uid() const;
    CloudDatabase& reference() { return *db_; }

  private:
    engine::Routine LoadServerTimeCor();
    engine::Routine LoginCor();
    // The record is taken from the server and this phone owns the account: the transfer's
    // completion on a new phone, or the restore on the old one.
    engine::Routine TakeOverCor(std::string failText, int32_t reloadLimit, bool isOldDevice);
    engine::Routine CreateNicknameCor(std::string nickname);
    engine::Routine ReNicknameCor(std::string nickname, OnRename onDone);
    engine::Routine MoveDeviceCor();
    engine::Routine RefreshTokenCor();
    // Waits until the read in flight has answered.
    engine::WaitUntilAwaiter Answered();

    // Counts a restore of the record from the server; over `limit` in a day marks reloadTime.
    void CountReload(int32_t limit);
    // A write the cloud would not take: the dialog, and the whole record at the next chance.
    void OnWriteRefused();
    void ShowWriteRefused();
    void ShowDialog(const std::string& text, const std::string& button, bool isCancelBtn,
                    std::function<void()> onBtn);
    // A dialog of two choices, each button with its own handler.
    void ShowChoice(const std::string& text, const std::string& button, const std::string& cancel,
                    std::function<void()> onBtn, std::function<void()> onCancel);
    // The name box; `keepPhoneRecord` names the phone's character for a new account instead of
    // making a new one.
    void ShowNameBox(const std::string& prompt, bool keepPhoneRecord);

    // --- The phone's record and the cloud's, when only one can be kept
    // (FirebaseManagerRecordChoice.cpp). Nothing is written over either without the player's word,
    // and every dialog has a way on. The phone has no record: the cloud's, just read, is offered
    // with its save date, or the player starts anew after a second question.
    void OfferCloudRecord();
    void AskStartAnew();
    void KeepCloudRecord();
    // A new account on a phone that holds a character: a new character writes over it after the
    // question, or the character goes on under the new account.
    void AskOverwritePhoneRecord();
    void OfferKeepPhoneRecord();
    void OnCoverSubmit(const std::string& nickname);
    // The "_"-joined keys with the first key equal to `from` replaced by `to`.
    static std::string ReplaceFirstKey(const std::string& keys, const std::string& from,
                                       const std::string& to);

    // The read pattern: the path's value goes to `store` when the read succeeds; `store` says
    // whether the value was usable.
    void Request(const std::function<void(CloudDatabase::OnResult)>& start,
                 std::function<bool(const Json&)> store);
    void Read(const CloudDatabase::Path& path, std::function<bool(const Json&)> store);
    void ReadRank(const std::string& board);
    CloudDatabase::Path PlayerPath(std::vector<std::string> children = {}) const;
    CloudDatabase::Path UserInfoPath(std::vector<std::string> children = {}) const;
    void SetUserInfoKey(const std::string& key, const Json& value);
    void SetPlayerKey(const std::string& key, const Json& value);
    void SetRankEntry(const std::string& board, const std::string& nickname, int64_t value);
    // A list written on its own: a map from the decimal index to each element.
    template <class T>
    static Json IndexMap(const std::vector<T>& list);

    OnlineSettings settings_;
    std::unique_ptr<CloudAuth> auth_;
    std::unique_ptr<CloudDatabase> db_;
    bool isWatchingOnoff_ = false;
    bool isOwnNickname_ = false;     // the last CheckNickname found the name registered to us
    engine::RoutineHandle nameCor_;  // account creation, rename, restore or device move
    bool keepPhoneRecord_ = false;   // the name box names the phone's character
    engine::RoutineHandle refreshCor_;
    int32_t timeRequests_ = 0;                                    // server-time fetches in flight
    int32_t chatPosts_ = 0;                                       // chat lines in flight
    std::shared_ptr<bool> alive_ = std::make_shared<bool>(true);  // false once destroyed
};

}  // namespace game
