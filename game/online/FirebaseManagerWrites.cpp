// FirebaseManager's writes: sent at once and never awaited, and what the player is told when
// the cloud refuses one.
#include <utility>

#include "engine/ui/Text.h"
#include "game/core/GameManager.h"
#include "game/core/records/PlayerDT.h"
#include "game/core/records/PlayerDT_.h"
#include "game/core/records/UserInfo_.h"
#include "game/online/FirebaseManager.h"
#include "game/ui/Message.h"

namespace game {

namespace {

// The record to write, or none when the game has no GameManager.
PlayerDT* Record() {
    // The pointer is borrowed from the GameManager, so it is fetched afresh in each setter and not
    // kept between calls.
    return GameManager::instance ? &GameManager::instance->record() : nullptr;
}

}  // namespace

// Turns a list into an object keyed by decimal position: {5, 7} becomes {"0": 5, "1": 7}, and an
// empty list becomes an empty object rather than null. The body lives in this source file, so the
// list setters that use it have to stay here too.
template <class T>
FirebaseManager::Json FirebaseManager::IndexMap(const std::vector<T>& list) {
    Json map = Json::object();
    for (size_t i = 0; i < list.size(); ++i) map[std::to_string(i)] = list[i];
    return map;
}

// Replaces one field under the player's path and leaves its neighbours alone. Without a database
// the write is dropped silently, and callers get no result either way.
void FirebaseManager::SetPlayerKey(const std::string& key, const Json& value) {
    if (db_) db_->Set(PlayerPath({key}), value);
}

// Reaches only the cloud: the copy in `userInfo` is not touched, so a setter whose value is read
// back from there has to store it itself, as SetSandbagCount does.
void FirebaseManager::SetUserInfoKey(const std::string& key, const Json& value) {
    if (db_) db_->Set(UserInfoPath({key}), value);
}

// --- Refusals.

void FirebaseManager::OnWriteRefused() {
    // The phone's store holds every value; the whole upload brings the cloud's copy up to date
    // once the cloud takes writes again.
    if (GameManager::instance) GameManager::instance->isAutoSave = true;
    // Comes after the flag, so the later upload is asked for even when there is no dialog to show.
    ShowWriteRefused();
}

// Acts on what the dialog is doing now: hidden, it opens the notice; already showing the notice,
// it does nothing; showing something else, it queues this same method, which then judges the state
// again from the start.
void FirebaseManager::ShowWriteRefused() {
    Message* message = Message::instance;
    if (!message) return;
    if (!message->isShown()) return message->Setting(Message::kConnectionFailedText, "확인", false);
    // The text is what tells this notice from other dialogs, so both places must use the same
    // constant.
    if (message->messageTxt->text == Message::kConnectionFailedText)
        return;  // a burst is told once
    // Another dialog is up: this one follows it, so that the other keeps its own handlers.
    Message::onBtn.push_back([this, alive = alive_] {
        // The queued handler can outlive this object. It holds its own copy of `alive_` and must
        // test it before anything reached through `this`.
        if (*alive) ShowWriteRefused();
    });
}

// --- The player record.

void FirebaseManager::SavePlayerDT() {
    // Replaces everything at the player's path in one write, going through PlayerDT_ for the JSON
    // form; the setters below send single fields instead.
    if (const PlayerDT* r = Record(); r && db_) db_->Set(PlayerPath(), PlayerDT_(*r).ToJson());
}

// Like the other record setters, it takes no value and sends what the record holds at the moment
// of the call, so the record has to be changed first.
void FirebaseManager::SetGold() {
    if (const PlayerDT* r = Record()) SetPlayerKey("gold", r->gold);
}

void FirebaseManager::SetCoin() {
    if (const PlayerDT* r = Record()) SetPlayerKey("coin", r->coin);
}

// The whole list goes up on each call, even when one entry changed, because the write replaces the
// field.
void FirebaseManager::SetWeaponList() {
    if (const PlayerDT* r = Record()) SetPlayerKey("weaponList", IndexMap(r->weaponList));
}

void FirebaseManager::SetNecklaceList() {
    if (const PlayerDT* r = Record()) SetPlayerKey("necklaceList", IndexMap(r->necklaceList));
}

void FirebaseManager::SetEtcList() {
    if (const PlayerDT* r = Record()) SetPlayerKey("etcList", IndexMap(r->etcList));
}

void FirebaseManager::SetTreasureList() {
    if (const PlayerDT* r = Record()) SetPlayerKey("treasureList", IndexMap(r->treasureList));
}

void FirebaseManager::SetBoxKillCount() {
    if (const PlayerDT* r = Record()) SetPlayerKey("boxKillCount", IndexMap(r->boxKillCount));
}

void FirebaseManager::SetBoxKillLevel() {
    if (const PlayerDT* r = Record()) SetPlayerKey("boxKillLevel", IndexMap(r->boxKillLevel));
}

void FirebaseManager::SetPlayerNickname() {
    if (const PlayerDT* r = Record()) SetPlayerKey("nickname", r->nickname);
}

// Sends a single entry, using the same decimal keys as IndexMap. With three entries, indexes 0 to
// 2 are written, while -1 and 3 are dropped without a message.
void FirebaseManager::SetArmedCustom(int32_t customIndex) {
    const PlayerDT* r = Record();
    if (!r || !db_ || customIndex < 0 || static_cast<size_t>(customIndex) >= r->armedCustom.size())
        return;
    db_->Set(PlayerPath({"armedCustom", std::to_string(customIndex)}), r->armedCustom[customIndex]);
}

// Guards its index as SetArmedCustom does, then writes one count.
void FirebaseManager::SetJewelCount(int32_t jewelIndex) {
    const PlayerDT* r = Record();
    if (!r || !db_ || jewelIndex < 0 || static_cast<size_t>(jewelIndex) >= r->jewelCount.size())
        return;
    db_->Set(PlayerPath({"jewelCount", std::to_string(jewelIndex)}), r->jewelCount[jewelIndex]);
}

// --- The account record.

void FirebaseManager::SaveCreateUserInfo() {
    // Converted once, so that the daily time and the save time of a new account are the same text.
    const std::string now = ConvertTime(time);
    UserInfo_ created(NewUserInfo());
    created.dailyTime = now;
    created.saveTime = now;
    isDaily = true;
    if (db_) db_->Set(UserInfoPath(), created.ToJson());
    // Made from the same object that was sent, so the local copy and the cloud's start out equal.
    // It is set even without a database.
    userInfo = created.ToRecord();
}

void FirebaseManager::SetDeviceID() {
    if (GameManager::instance) SetUserInfoKey("deviceID", GameManager::instance->deviceID);
}

// Stores this device's own ID under the second key; ResetPreDevice blanks that key again.
void FirebaseManager::SetPreDeviceID() {
    if (GameManager::instance) SetUserInfoKey("preDeviceID", GameManager::instance->deviceID);
}

void FirebaseManager::ResetPreDevice() {
    SetUserInfoKey("preDeviceID", "");
}
void FirebaseManager::SetIsChangingDevice(bool isEnable) {
    SetUserInfoKey("isChangingDevice", isEnable);
}
// Takes a DateTime and converts it here, whereas SetSaveTime and SetReloadTime expect text that is
// already in the stored form.
void FirebaseManager::SetDailyTime(const DateTime& dateTime) {
    SetUserInfoKey("dailyTime", ConvertTime(dateTime));
}
void FirebaseManager::SetSaveTime(const std::string& timeString) {
    SetUserInfoKey("saveTime", timeString);
}
void FirebaseManager::SetReloadCount(int32_t count) {
    SetUserInfoKey("reloadCount", count);
}
void FirebaseManager::SetReloadTime(const std::string& timeString) {
    SetUserInfoKey("reloadTime", timeString);
}
void FirebaseManager::SetPostIndex(int32_t index) {
    SetUserInfoKey("postIndex", index);
}

// Here and in the next two setters the local copy changes along with the cloud's, without waiting
// for the answer.
void FirebaseManager::SetSandbagCount(int32_t count) {
    userInfo.sandbagCount = count;
    SetUserInfoKey("sandbagCount", count);
}

void FirebaseManager::SetRandomBuff(int32_t index) {
    userInfo.randomBuff = index;
    SetUserInfoKey("randomBuff", index);
}

// SetSandbagRank() without an argument reads this local value, so call this first when a new best
// is to be ranked.
void FirebaseManager::SetSandbagMaxDamage(int64_t damage) {
    userInfo.sandbagMaxDamage = damage;
    SetUserInfoKey("sandbagMaxDamage", damage);
}

void FirebaseManager::SetReProduct1(int32_t value) {
    SetUserInfoKey("reProduct1", value);
}
void FirebaseManager::SetReProduct2(int32_t value) {
    SetUserInfoKey("reProduct2", value);
}
void FirebaseManager::SetReProduct3(int32_t value) {
    SetUserInfoKey("reProduct3", value);
}
void FirebaseManager::SetReProduct4(int32_t value) {
    SetUserInfoKey("reProduct4", value);
}
void FirebaseManager::SetReProduct5(int32_t value) {
    SetUserInfoKey("reProduct5", value);
}
void FirebaseManager::SetIsHighSandbag(bool isEnable) {
    SetUserInfoKey("isHighSandbag", isEnable);
}

// Flags are stored one by one under "product", keyed by decimal index; a negative index writes
// nothing.
void FirebaseManager::SetProduct(int32_t index, bool isEnable) {
    if (index < 0 || !db_) return;
    db_->Set(UserInfoPath({"product", std::to_string(index)}), isEnable);
}

// --- The shared lists.

void FirebaseManager::SetNickname(const std::string& nickname) {
    // The name is the key and the account's uid the value, so a lookup by name finds its owner. As
    // a key, the name must be one that NicknameRule accepts.
    if (db_) db_->Set({"list", "nickname", nickname}, uid());
}

void FirebaseManager::RemoveNickname(const std::string& nickname) {
    if (db_) db_->Remove({"list", "nickname", nickname});
}

// Entries are keyed by nickname, so a name has one entry per board and a new value replaces the
// old. After a rename the old name's entry stays until it is removed.
void FirebaseManager::SetRankEntry(const std::string& board, const std::string& nickname,
                                   int64_t value) {
    if (db_) db_->Set({"list", "rank", board, nickname}, value);
}

// An account with `rankLimit` set sends nothing; the value it already has on the board is left as
// it was.
void FirebaseManager::SetGoldRank() {
    const PlayerDT* r = Record();
    if (userInfo.rankLimit || !r) return;
    SetRankEntry("gold", r->nickname, r->gold);
}

void FirebaseManager::RemoveRankNickname(const std::string& nickname) {
    if (db_) db_->Remove({"list", "rank", "gold", nickname});
}

void FirebaseManager::SetSandbagRank() {
    const PlayerDT* r = Record();
    if (userInfo.rankLimit || !r) return;
    SetRankEntry("sandbag", r->nickname, userInfo.sandbagMaxDamage);
}

// This overload ranks the damage it is given instead of the one kept in `userInfo`.
void FirebaseManager::SetSandbagRank(int64_t damage) {
    if (const PlayerDT* r = Record()) SetRankEntry("sandbag", r->nickname, damage);
}

void FirebaseManager::RemoveSandbagRankNickname(const std::string& nickname) {
    if (db_) db_->Remove({"list", "rank", "sandbag", nickname});
}

void FirebaseManager::GiveUpNickname(const std::string& nickname) {
    // The entries go before the name: the rules allow removing them while it is ours.
    RemoveRankNickname(nickname);
    RemoveSandbagRankNickname(nickname);
    // None of the three removals is awaited, so the order of these calls is the only thing that
    // puts the name last.
    RemoveNickname(nickname);
}

void FirebaseManager::SetHighSandbagRank(int64_t damage) {
    if (const PlayerDT* r = Record()) SetRankEntry("highSandbag", r->nickname, damage);
}

}  // namespace game
