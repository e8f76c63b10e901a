// FirebaseManager's sign-in chain, account creation, renaming and the device transfer.
#include <utility>

#include "engine/platform/Device.h"
#include "engine/scene/Scene.h"
#include "game/core/GameManager.h"
#include "game/core/records/PlayerDT.h"
#include "game/online/FirebaseManager.h"
#include "game/online/NicknameRule.h"
#include "game/ui/Cover.h"
#include "game/ui/Loading.h"
#include "game/ui/Message.h"
#include "game/ui/UiLinks.h"

namespace game {

namespace {

constexpr int32_t kTutorialFinished = 11;
// The limit itself is still allowed: with 7, the eighth restore of a day is the one that marks
// reloadTime.
constexpr int32_t kReloadLimitTransfer = 7;  // after a transfer or a reinstall on the same phone
constexpr int32_t kReloadLimitRestore = 4;   // after the restore on the old phone
constexpr float kMoveDeviceSeconds = 5.0f;
constexpr float kLoadingOverlay = 0.31f;  // dims the screen while the cloud is asked
constexpr int32_t kBoxOpenSound = 1;
constexpr int32_t kPurchaseSound = 4;

constexpr const char* kMaintenance = "점검 중입니다";
constexpr const char* kThirdDevice = "기기이동은 본계정의 인게임에서\n기기이동 체크가 필요합니다";
constexpr const char* kRestorePrompt =
    "기기이동 실패 시 <복구>를 누르시면 현재기기로 다시 복구가 가능합니다.\n아니라면 데이터가 "
    "손실될 수 있으니\n다른 "
    "기기에서 <기기이동>을 눌러주시기 바랍니다";
constexpr const char* kMoveDone = "기기이동이 완료되었습니다";
constexpr const char* kNoCoin = "금괴가 부족합니다";
constexpr const char* kNameTaken = "이미 존재하는 이름입니다";

void QuitGame() {
    if (GameManager::instance) GameManager::instance->QuitGame();
}

// Does nothing where the scene has no loading overlay, so callers need no check of their own.
void ShowLoading(bool shown) {
    Loading* loading = Loading::instance;
    if (!loading) return;
    if (shown)
        loading->LoadingSetting(kLoadingOverlay);
    else
        loading->DisableLoading();
}

}  // namespace

void FirebaseManager::ShowDialog(const std::string& text, const std::string& button,
                                 bool isCancelBtn, std::function<void()> onBtn) {
    // Without a dialog the handler is dropped, not run, so the missing dialog is reported with the
    // text the player should have seen.
    if (!Message::instance) {
        scene().ReportError("FirebaseManager: no dialog for \"" + text + "\"");
        return;
    }
    Message::instance->Setting(text, button, isCancelBtn);
    if (onBtn) Message::onBtn.push_back(std::move(onBtn));
}

void FirebaseManager::ShowChoice(const std::string& text, const std::string& button,
                                 const std::string& cancel, std::function<void()> onBtn,
                                 std::function<void()> onCancel) {
    if (!Message::instance) {
        scene().ReportError("FirebaseManager: no dialog for \"" + text + "\"");
        return;
    }
    Message::instance->SettingChoice(text, button, cancel);
    // Both handlers are added unconditionally, unlike ShowDialog's, so a caller has to pass two
    // that can be called.
    Message::onBtn.push_back(std::move(onBtn));
    Message::onCancel.push_back(std::move(onCancel));
}

// refreshCor_ is left out on purpose: it loops for as long as the component lives and would make
// this true for good after the first sign-in.
bool FirebaseManager::IsBusy() const {
    return IsWaitingOnNetwork() || EnumLoginCor.IsRunning() || nameCor_.IsRunning();
}

// --- The sign-in chain.

void FirebaseManager::Login() {
    // Raised here as well as in the routine, so IsBusy holds from this call on.
    isWaiting = true;
    StartRoutine(LoadServerTimeCor());
}

void FirebaseManager::Login_() {
    // A chain still under way is stopped first, as two of them would answer each other's waits
    // through the shared flags.
    EnumLoginCor.Stop();
    EnumLoginCor = StartRoutine(LoginCor());
}

// The first of the two sign-in steps. It reports through the same flags as the reads, a missing
// service included, so LoginCor can await it with Answered().
void FirebaseManager::GoogleLogin() {
    isWaiting = true;
    if (!auth_) {
        isSuccess = false;
        isWaiting = false;
        return;
    }
    auth_->PlatformSignIn([this](bool ok) {
        isSuccess = ok;
        isWaiting = false;
    });
}

void FirebaseManager::FirebaseLogin() {
    isWaiting = true;
    if (!auth_ || !db_) {
        isSuccess = false;
        isWaiting = false;
        return;
    }
    auth_->CloudSignIn([this](bool ok) {
        // The token has to be in place before isWaiting is cleared, because LoginCor's next step
        // is a database read that is sent with it.
        if (ok) db_->SetToken(auth_->idToken());
        isSuccess = ok;
        isWaiting = false;
    });
}

// Ends the chain and leaves a dialog whose only button quits. TakeOverCor uses it too, also when
// it runs outside the chain under nameCor_.
void FirebaseManager::LoginFailed(const std::string& explain) {
    EnumLoginCor.Stop();
    EnumLoginCor = {};
    ShowDialog(explain, "종료", false, [] { QuitGame(); });
}

void FirebaseManager::LoginFailed_moveUpdate() {
    // Ends the chain like LoginFailed, but the button opens the store page instead of quitting.
    EnumLoginCor.Stop();
    EnumLoginCor = {};
    ShowDialog("새로운 업데이트가 나왔습니다", "업데이트", false,
               [this] { LoginFailed_moveUpdate_(); });
}

void FirebaseManager::LoginFailed_moveUpdate_() {
    if (auto* device = scene().service<engine::Device>()) device->OpenURL(settings_.storeUrl);
}

// Signs in to the platform, then to the cloud, then reads the server record and the account
// record, each step awaited because the next depends on it. The account record then decides the
// way on: no record leads to character creation, a marked device move to the takeover, this
// phone's own account to the game or the offer of the cloud's copy, the previous phone to the
// restore question, and any other phone is turned away.
engine::Routine FirebaseManager::LoginCor() {
    GameManager* gm = GameManager::instance;
    if (!gm) co_return;

    GoogleLogin();
    co_await Answered();
    if (!isSuccess) co_return LoginFailed("failed : login 1");
    co_await engine::Wait(0.2f);
    co_await engine::Wait(0.2f);

    FirebaseLogin();
    co_await Answered();
    if (!isSuccess) co_return LoginFailed("failed : login 2");
    // A repeated sign-in finds the earlier loop still running and keeps it.
    if (!refreshCor_.IsRunning()) refreshCor_ = StartRoutine(RefreshTokenCor());

    LoadServerDT();
    co_await Answered();
    if (!isSuccess) co_return LoginFailed("failed : load 1");
    // Both checks run; the update dialog, shown second, is the one left up.
    const bool isOff = !gm->server.onoff;
    const bool isOld = gm->version < gm->server.version;
    if (isOff) LoginFailed(kMaintenance);
    if (isOld) LoginFailed_moveUpdate();
    if (isOff || isOld) co_return;

    // Started only once the switch and the version have let the player through.
    AddChanged_Onoff();

    LoadUserInfo();
    co_await Answered();
    if (!isSuccess) co_return LoginFailed("failed : load 2");
    if (isNull) {
        // A new account on a phone whose store holds a character (its account file and the copy
        // both lost): that character is written over only when the player says so.
        if (gm->LoadPrefs()) co_return AskOverwritePhoneRecord();
        co_return ShowCreateCharacterBox();
    }

    // Only the calendar date counts: a dailyTime of 2024-12-1 at 23:00 against a server time of
    // 2024-12-2 at 00:05 is a new day after 65 minutes. An empty dailyTime reads as Min() and so
    // counts as a new day too.
    isDaily = ConvertTime(userInfo.dailyTime).IsEarlierDateThan(time);
    if (isDaily) {
        SetDailyTime(time);
        // SetReloadCount changes only the cloud's value, and CountReload adds to this copy later
        // in the same chain, so it is reset by hand.
        userInfo.reloadCount = 0;
        SetReloadCount(0);
    }

    // Tested before the device IDs, so whichever phone signs in first while the move is marked
    // takes the account, the old one included.
    if (userInfo.isChangingDevice) {
        co_await TakeOverCor("failed : load 3", kReloadLimitTransfer, false);
        co_return;
    }

    // isSame is borrowed here for the device comparison; the next CheckNickname overwrites it.
    isSame = userInfo.deviceID == gm->deviceID;
    if (isSame && gm->LoadPrefs()) {
        // The phone's copy is the newer one here, so it goes up at the first sign-in of a calendar
        // day; a second sign-in on the same date sends nothing.
        if (time.IsLaterDateThan(ConvertTime(userInfo.saveTime))) {
            SetSaveTime(ConvertTime(time));
            SavePlayerDT();
        }
        gm->StartGame();
    } else if (isSame) {
        // No usable record on the phone (a reinstall, or a store lost with its backups): the
        // cloud's is loaded only when the player chooses it.
        LoadPlayerDT();
        co_await Answered();
        if (!isSuccess) co_return LoginFailed("failed : load 4");
        OfferCloudRecord();
    } else if (userInfo.preDeviceID == gm->deviceID) {
        // This phone gave the account away in a device move. It may take it back, but only after
        // the player confirms.
        ShowDialog(kRestorePrompt, "복구", true, [this] { Login_PreDevice(); });
    } else {
        LoginFailed(kThirdDevice);
    }
}

// Expects the cloud's record to be in the game manager already, put there by LoadPlayerDT. It is
// saved on the phone before the game starts, and counts towards the daily restores.
void FirebaseManager::KeepCloudRecord() {
    GameManager* gm = GameManager::instance;
    if (!gm) return;
    gm->SavePrefs();
    CountReload(kReloadLimitTransfer);
    gm->StartGame();
}

// The copy in userInfo is changed next to each write, since these setters only send. With a limit
// of 4, counts 1 to 4 pass and the fifth sets reloadTime to the current server time. LoginCor
// starts the count again each new day.
void FirebaseManager::CountReload(int32_t limit) {
    userInfo.reloadCount += 1;
    SetReloadCount(userInfo.reloadCount);
    if (userInfo.reloadCount > limit) {
        userInfo.reloadTime = ConvertTime(time);
        SetReloadTime(userInfo.reloadTime);
    }
    if (GameManager::instance) GameManager::instance->SaveTutorial(kTutorialFinished);
}

// --- The device transfer.

engine::Routine FirebaseManager::TakeOverCor(std::string failText, int32_t reloadLimit,
                                             bool isOldDevice) {
    GameManager* gm = GameManager::instance;
    if (!gm) co_return;
    // Nothing is written until the record has arrived. If the read fails, the account still
    // belongs to the phone it belonged to and the move stays marked, so the player can try again.
    LoadPlayerDT();
    co_await Answered();
    if (!isSuccess) co_return LoginFailed(failText);
    SetDeviceID();
    // Only a restore clears the previous phone. After a transfer to a new one the entry stays,
    // which is what lets the old phone reach the restore question in LoginCor.
    if (isOldDevice) ResetPreDevice();
    SetIsChangingDevice(false);
    // The setters above only send, so the copy in memory is brought into line here.
    userInfo.deviceID = gm->deviceID;
    if (isOldDevice) userInfo.preDeviceID.clear();
    userInfo.isChangingDevice = false;
    CountReload(reloadLimit);
    gm->SavePrefs();
    gm->StartGame();
    ShowDialog(kMoveDone, "확인", false, nullptr);
}

void FirebaseManager::Login_PreDevice() {
    // The login chain has ended by the time its dialog is answered, so the takeover runs under
    // nameCor_, and a second press while it runs is ignored.
    if (nameCor_.IsRunning()) return;
    nameCor_ = StartRoutine(TakeOverCor("failed : load 5", kReloadLimitRestore, true));
}

void FirebaseManager::MoveDevice() {
    if (nameCor_.IsRunning()) return;
    nameCor_ = StartRoutine(MoveDeviceCor());
}

engine::Routine FirebaseManager::MoveDeviceCor() {
    // The order matters: writes reach the server as they were made, so a phone that sees the move
    // marked also finds the record uploaded before it. The mark therefore has to stay last.
    SavePlayerDT();
    SetPreDeviceID();
    ShowLoading(true);
    SetIsChangingDevice(true);
    // A fixed pause that leaves the writes time to go out before the player is told to quit; it
    // does not look at their answers.
    co_await engine::Wait(kMoveDeviceSeconds);
    ShowLoading(false);
    ShowDialog("게임을 종료하겠습니다\n이동할 기기로 접속해 주세요", "종료", false,
               [] { QuitGame(); });
}

// --- Account creation.

void FirebaseManager::ShowCreateCharacterBox() {
    ShowNameBox("당신의 이름은?", false);
}

void FirebaseManager::ShowNameBox(const std::string& prompt, bool keepPhoneRecord) {
    Cover* cover = Cover::instance;
    if (!cover) {
        scene().ReportError("FirebaseManager: no start screen to ask for a name");
        return;
    }
    // The name comes back much later through onSubmit, so the choice is kept in a member until
    // CreateNicknameCor reads it.
    keepPhoneRecord_ = keepPhoneRecord;
    UiLinks::PlayEffect(scene(), kBoxOpenSound);
    cover->ShowCreateCharacterBox(prompt);
    cover->onSubmit = [this](const std::string& nickname) { OnCoverSubmit(nickname); };
}

void FirebaseManager::OnCoverSubmit(const std::string& nickname) {
    if (nameCor_.IsRunning()) return;  // the name sent first is still being checked
    // The rule is checked on the phone first, so a malformed name costs no request and the box
    // stays open for another try.
    const auto result = NicknameRule::Check(nickname);
    if (result != NicknameRule::EnumResult::OK) {
        ShowDialog(NicknameRule::Message(result), "확인", false, nullptr);
        return;
    }
    CreateNickname(nickname);
}

void FirebaseManager::CreateNickname(const std::string& nickname) {
    // Replaces the running handle without a check; OnCoverSubmit has already made sure that no
    // other name sequence is under way.
    nameCor_ = StartRoutine(CreateNicknameCor(nickname));
}

// Takes the name by value, because the routine goes on after the caller's string is gone. A failed
// check or a taken name changes nothing, so the player can submit again.
engine::Routine FirebaseManager::CreateNicknameCor(std::string nickname) {
    GameManager* gm = GameManager::instance;
    if (!gm) co_return;
    ShowLoading(true);
    CheckNickname(nickname);
    co_await Answered();
    ShowLoading(false);
    if (!isSuccess) {
        ShowDialog("failed : server", "확인", false, nullptr);
    } else if (isSame && !isOwnNickname_) {
        // Taken by another account. One registered to this account was left by an account
        // creation whose records did not reach the cloud: it is the player's to take again.
        if (Cover::instance) Cover::instance->SetPrompt(kNameTaken);
    } else {
        // Starting anew on an account that had a character (the player chose to, over its cloud
        // copy): its name and board places go first, as a rename's do, unless it is taken again.
        const std::string replaced = isNull ? "" : gm->record().nickname;
        // isNull still holds LoadUserInfo's answer, as CheckNickname does not touch it. For a new
        // account nothing is given up: the phone's name was not registered by this account.
        if (!replaced.empty() && replaced != nickname) GiveUpNickname(replaced);
        if (keepPhoneRecord_)
            gm->record().nickname = nickname;
        else
            gm->record() = PlayerDT(nickname, gm->GetRecordSizes());
        gm->SavePrefs();
        // The account record goes last. If the sequence breaks off before it is stored, the next
        // sign-in finds no account record and asks for a name again, and the name already
        // registered is accepted as the player's own.
        SetNickname(nickname);
        SavePlayerDT();
        SaveCreateUserInfo();
        gm->StartGame();
    }
}

// --- Renaming.

bool FirebaseManager::TryRename(const std::string& nickname, OnRename onDone) {
    // Runs the checks that need no request, so a refusal here has cost nothing. Exactly 200 gold
    // bars are enough, 199 are not. The price is taken only in ReNicknameCor, after the server has
    // found the name free.
    GameManager* gm = GameManager::instance;
    if (!gm || !gm->CheckInternet()) return false;
    if (gm->record().coin < kRenamePrice) {
        ShowDialog(kNoCoin, "확인", false, nullptr);
        return false;
    }
    const auto result = NicknameRule::Check(nickname);
    if (result != NicknameRule::EnumResult::OK) {
        ShowDialog(NicknameRule::Message(result), "확인", false, nullptr);
        return false;
    }
    ReNickname(nickname, std::move(onDone));
    return true;
}

void FirebaseManager::ReNickname(const std::string& nickname, OnRename onDone) {
    if (nameCor_.IsRunning()) return;
    nameCor_ = StartRoutine(ReNicknameCor(nickname, std::move(onDone)));
}

engine::Routine FirebaseManager::ReNicknameCor(std::string nickname, OnRename onDone) {
    GameManager* gm = GameManager::instance;
    if (!gm) co_return;
    // Captures by reference, which holds because onDone belongs to the routine and lives as long
    // as it does.
    auto report = [&](EnumRename outcome) {
        if (onDone) onDone(outcome);
    };
    ShowLoading(true);
    CheckNickname(nickname);
    co_await Answered();
    ShowLoading(false);
    if (!isSuccess) {
        ShowDialog("failed : server", "확인", false, nullptr);
        co_return report(EnumRename::CLOSE);
    }
    // Unlike account creation, a name registered to this account counts as taken too, so
    // confirming the current name costs nothing.
    if (isSame) co_return report(EnumRename::TAKEN);
    // The gold bars may have been spent while the name was checked.
    if (!gm->SubCoin(kRenamePrice)) {
        ShowDialog(kNoCoin, "확인", false, nullptr);
        co_return report(EnumRename::CLOSE);
    }
    UiLinks::PlayEffect(scene(), kPurchaseSound);
    PlayerDT& record = gm->record();
    gm->SaveCoin();
    // The phone's copy is saved first, then the new balance is sent, before any of the name
    // changes.
    SetCoin();
    const std::string old = record.nickname;
    GiveUpNickname(old);
    ChangeGoldRankNickname(old, nickname);
    ChangeSandbagRankNickname(old, nickname);
    // Has to come after the old name's entries are removed and before the board writes below,
    // which are keyed by the record's nickname.
    record.nickname = nickname;
    gm->SaveNickname();
    // Registered before the board entries, because the database rules judge an entry by the
    // nickname registered just before it.
    SetNickname(nickname);
    SetGoldRank();
    SetSandbagRank();
    SetPlayerNickname();
    report(EnumRename::DONE);
    ShowDialog("이름이 변경되었습니다", "확인", false, nullptr);
}

void FirebaseManager::ChangeGoldRankNickname(const std::string& preNickname,
                                             const std::string& changeNickname) {
    // Only the list stored on the phone is rewritten, so the new name shows there without reading
    // the board again.
    GameManager* gm = GameManager::instance;
    if (gm)
        gm->SaveGoldRankKey(ReplaceFirstKey(gm->LoadGoldRankKey(), preNickname, changeNickname));
}

void FirebaseManager::ChangeSandbagRankNickname(const std::string& preNickname,
                                                const std::string& changeNickname) {
    GameManager* gm = GameManager::instance;
    if (gm)
        gm->SaveSandbagRankKey(
            ReplaceFirstKey(gm->LoadSandbagRankKey(), preNickname, changeNickname));
}

// Walks the list key by key and compares whole keys, so a name that is merely part of another is
// left alone. Replacing "a" by "c" turns "ab_a_a" into "ab_c_a". An empty list is one empty key
// and comes back empty unless `from` is empty too.
std::string FirebaseManager::ReplaceFirstKey(const std::string& keys, const std::string& from,
                                             const std::string& to) {
    std::string out;
    bool replaced = false;
    size_t start = 0;
    while (true) {
        const size_t end = keys.find('_', start);
        std::string key =
            keys.substr(start, end == std::string::npos ? std::string::npos : end - start);
        if (!replaced && key == from) {
            key = to;
            replaced = true;
        }
        out += key;
        // The last key has no separator after it, so the loop ends before one is added.
        if (end == std::string::npos) break;
        out += '_';
        start = end + 1;
    }
    return out;
}

// --- The database token lasts an hour; it is renewed before it runs out.

engine::Routine FirebaseManager::RefreshTokenCor() {
    // Asks once a minute for as long as the component lives. A refresh is not awaited and leaves
    // isWaiting and isSuccess alone, so it can overlap a read without disturbing it.
    while (true) {
        co_await engine::Wait(60.0f);
        if (!auth_ || !auth_->NeedsRefresh()) continue;
        auth_->Refresh([this](bool ok) {
            // After a failed refresh the old token stays in use, and the next round asks again if
            // a renewal is still due.
            if (ok && db_) db_->SetToken(auth_->idToken());
        });
    }
}

}  // namespace game
