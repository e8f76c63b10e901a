// The local store of the record and of the user's settings: one key per field, a list of item
// codes as one text with its codes joined by "_", a table-sized list as one key per row
// (the list's name followed by the row number).
#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include "engine/core/Random.h"
#include "engine/scene/Scene.h"
#include "engine/store/Prefs.h"
#include "engine/store/StoreBackups.h"
#include "game/core/GameManager.h"
#include "game/core/records/PlayerDT.h"
#include "game/core/records/RecordSizes.h"

namespace game {

namespace {

using engine::Prefs;

// Record keys; an indexed key is the name followed by the decimal index ("skillList3").
constexpr const char* kNickname = "nickname";
// Gold goes through GetLong and SetLong while coin uses the int calls, so a change to the width of
// either has to be made in both LoadPrefs and its saver.
constexpr const char* kGold = "gold";
constexpr const char* kCoin = "coin";
constexpr const char* kStat = "stat";
constexpr const char* kWeaponList = "weaponList";
constexpr const char* kNecklaceList = "necklaceList";
constexpr const char* kRingList = "ringList";
constexpr const char* kEtcList = "etcList";
constexpr const char* kSkillList = "skillList";
constexpr const char* kTreasureList = "treasureList";
// The digit belongs to the key itself. These are separate fields numbered from 1, not rows built
// by Key, whose numbers start at 0.
constexpr const char* kWearSkill1 = "wearSkill1";
constexpr const char* kWearSkill2 = "wearSkill2";
constexpr const char* kWearSkill3 = "wearSkill3";
constexpr const char* kWearTreasure1 = "wearTreasure1";
constexpr const char* kWearTreasure2 = "wearTreasure2";
constexpr const char* kWearTreasure3 = "wearTreasure3";
constexpr const char* kWearTreasure4 = "wearTreasure4";
constexpr const char* kWearTreasure5 = "wearTreasure5";
constexpr const char* kSkillStoreList = "skillStoreList";
constexpr const char* kCookingList = "cookingList";
constexpr const char* kDressList = "dressList";
constexpr const char* kWearDressList = "wearDressList";
// SaveBookKillCount writes under this name: the key says box where the method says book. Changing
// the text would make LoadPrefs miss the stored counts and fall back to the defaults.
constexpr const char* kBoxKillCount = "boxKillCount";
constexpr const char* kBoxKillLevel = "boxKillLevel";
constexpr const char* kWeaponBookLevel = "weaponBookLevel";
// Rows become "armedCustom0", "armedCustom1" and so on, which cannot meet the single key
// "armedCustomIndex" because only digits are added here.
constexpr const char* kArmedCustom = "armedCustom";
constexpr const char* kJewelCount = "jewelCount";

// Settings beside the record.
constexpr const char* kIsBGMSound = "isBGMSound";
constexpr const char* kIsEffectSound = "isEffectSound";
constexpr const char* kIsSimpleString = "isSimpleString";
constexpr const char* kFloatingToggle = "floatingToggle";
constexpr const char* kEffectToggle = "effectToggle";
constexpr const char* kAutoSell = "autoSell";
constexpr const char* kTutorial = "tutorial";
// Kept beside the record, so SavePrefs does not write it. It reaches the store through
// SaveJobIndex alone.
constexpr const char* kJobIndex = "jobIndex";
constexpr const char* kArmedCustomIndex = "armedCustomIndex";
constexpr const char* kSkillResetNum = "skillResetNum";
constexpr const char* kMotto = "motto";
constexpr const char* kGoldRankKey = "goldRankKey";
constexpr const char* kGoldRankTime = "goldRankTime";
constexpr const char* kGoldRankValue = "goldRankValue";
constexpr const char* kSandbagRankKey = "sandbagRankKey";
constexpr const char* kSandbagRankTime = "sandbagRankTime";
constexpr const char* kSandbagRankValue = "sandbagRankValue";
constexpr const char* kHighSandbagRankKey = "highSandbagRankKey";
constexpr const char* kHighSandbagRankTime = "highSandbagRankTime";
constexpr const char* kHighSandbagRankValue = "highSandbagRankValue";

// No stored skill-store offer reads as this; offers are -1 (bought) or a skill index.
constexpr int32_t kNoOffer = INT32_MIN;

// Joins without a separator: Key("stat", 0) gives "stat0". A new list name must therefore not
// become an existing key once digits follow it; a list called "wearSkill" would collide with
// "wearSkill1".
std::string Key(const char* name, size_t index) {
    return name + std::to_string(index);
}

// The three Set overloads let SaveRows and SaveRow choose the store call from the element type, so
// one template serves number, flag and text lists.
void Set(Prefs& prefs, const std::string& key, int32_t value) {
    prefs.SetInt(key, value);
}
void Set(Prefs& prefs, const std::string& key, bool value) {
    prefs.SetBool(key, value);
}
// The value must already be a std::string. A bare literal would pick the bool overload, since
// pointer to bool is a built-in conversion and wins over constructing a string.
void Set(Prefs& prefs, const std::string& key, const std::string& value) {
    prefs.SetString(key, value);
}

// The type of the fallback selects the overload, and its value is the answer when the store has
// none for the key.
int32_t Get(Prefs& prefs, const std::string& key, int32_t fallback) {
    return prefs.GetInt(key, fallback);
}
bool Get(Prefs& prefs, const std::string& key, bool fallback) {
    return prefs.GetBool(key, fallback);
}
std::string Get(Prefs& prefs, const std::string& key, const std::string& fallback) {
    return prefs.GetString(key, fallback);
}

// One key per row of the table the list follows, which is the length of the fresh record's list.
// Rows past the list's own end (a list cut short by hand) get the key's default.
template <class T>
void SaveRows(Prefs& prefs, const char* name, const std::vector<T>& list,
              const std::vector<T>& defaults) {
    // The fresh list sets the number of rows in both directions. With 5 defaults and a list of 3,
    // rows 0 to 2 come from the list and rows 3 and 4 from the defaults; with a list of 7, rows 5
    // and 6 are not written.
    for (size_t i = 0; i < defaults.size(); ++i) {
        Set(prefs, Key(name, i), i < list.size() ? T(list[i]) : T(defaults[i]));
    }
}

// The one key of a row, when the row is in the table.
template <class T>
void SaveRow(Prefs& prefs, const char* name, const std::vector<T>& list,
             const std::vector<T>& defaults, int32_t index) {
    // The limit is the table's length, not the list's. With 8 defaults and a list of 5, index 6
    // stores default 6, while index 8 or -1 stores nothing.
    if (index < 0 || static_cast<size_t>(index) >= defaults.size()) return;
    const size_t row = static_cast<size_t>(index);
    Set(prefs, Key(name, row), row < list.size() ? T(list[row]) : T(defaults[row]));
}

// The list comes from a fresh record, so each element already holds its key's default.
template <class T>
void LoadRows(Prefs& prefs, const char* name, std::vector<T>& list) {
    // The list keeps its length, so stored rows beyond the current table are not read and rows the
    // store lacks keep their default. T(...) turns the proxy that vector<bool> hands out into a
    // plain bool before the overload is chosen.
    for (size_t i = 0; i < list.size(); ++i) list[i] = Get(prefs, Key(name, i), T(list[i]));
}

// The caller lends the text buffer, which is overwritten and afterwards holds the joined codes.
// Codes are written as they are, with no escaping, so a "_" inside one would split it in two on
// the next load.
void SaveCodes(Prefs& prefs, std::string& text, const char* key,
               const std::vector<std::string>& codes) {
    // The buffer still holds the list saved before this one; without the clear, those codes would
    // be stored in front of the new ones.
    text.clear();
    for (size_t i = 0; i < codes.size(); ++i) {
        // The separator goes before each code but the first, so a1, b2, c3 become "a1_b2_c3". An
        // empty list stores an empty text, which LoadCodes turns back into an empty list.
        if (i > 0) text += '_';
        text += codes[i];
    }
    prefs.SetString(key, text);
}

// Empty pieces are dropped: codes never contain "_" and are never empty, so an empty piece can
// only come from a damaged value, and kept it would read as a made-up item of all zeros.
std::vector<std::string> LoadCodes(Prefs& prefs, const char* key) {
    const std::string text = prefs.GetString(key, "");
    std::vector<std::string> codes;
    size_t start = 0;
    // For "a1__b" the first piece ends at 2 and gives "a1", the next starts and ends at 3 and is
    // dropped, and the last runs from 4 to the end and gives "b". Start is then 6, past the size
    // of 5, and the loop stops. An empty text makes one pass and adds nothing.
    while (start <= text.size()) {
        size_t end = text.find('_', start);
        if (end == std::string::npos) end = text.size();
        if (end > start) codes.push_back(text.substr(start, end - start));
        start = end + 1;
    }
    return codes;
}

}  // namespace

// Builds a complete record aside and swaps it in at the end. It returns false, with the current
// record untouched, when no nickname is stored: the nickname is what marks a saved character.
bool GameManager::LoadPrefs() {
    Prefs& prefs = scene().prefs();
    std::string nickname = prefs.GetString(kNickname, "");
    if (nickname.empty()) return false;

    // A fresh record supplies both the list lengths and the defaults that LoadRows relies on, so
    // it has to exist before the first row is read.
    PlayerDT loaded("");
    loaded.nickname = std::move(nickname);
    loaded.gold = prefs.GetLong(kGold, 0);
    loaded.coin = prefs.GetInt(kCoin, 0);
    LoadRows(prefs, kStat, loaded.stat);
    loaded.weaponList = LoadCodes(prefs, kWeaponList);
    loaded.necklaceList = LoadCodes(prefs, kNecklaceList);
    loaded.ringList = LoadCodes(prefs, kRingList);
    loaded.etcList = LoadCodes(prefs, kEtcList);
    LoadRows(prefs, kSkillList, loaded.skillList);
    LoadRows(prefs, kTreasureList, loaded.treasureList);
    // A slot missing from the store reads as kEmptySlot rather than 0, because 0 could be taken
    // for a real index.
    loaded.wearSkill1 = prefs.GetInt(kWearSkill1, PlayerDT::kEmptySlot);
    loaded.wearSkill2 = prefs.GetInt(kWearSkill2, PlayerDT::kEmptySlot);
    loaded.wearSkill3 = prefs.GetInt(kWearSkill3, PlayerDT::kEmptySlot);
    loaded.wearTreasure1 = prefs.GetInt(kWearTreasure1, PlayerDT::kEmptySlot);
    loaded.wearTreasure2 = prefs.GetInt(kWearTreasure2, PlayerDT::kEmptySlot);
    loaded.wearTreasure3 = prefs.GetInt(kWearTreasure3, PlayerDT::kEmptySlot);
    loaded.wearTreasure4 = prefs.GetInt(kWearTreasure4, PlayerDT::kEmptySlot);
    loaded.wearTreasure5 = prefs.GetInt(kWearTreasure5, PlayerDT::kEmptySlot);
    for (size_t i = 0; i < loaded.skillStoreList.size(); ++i) {
        // The fallback has to differ from -1, which is a genuine stored value for a bought offer.
        // With -1 as the fallback, a missing offer would look sold out.
        const int32_t offer = prefs.GetInt(Key(kSkillStoreList, i), kNoOffer);
        // A missing offer is rolled here but not written, so loading again before
        // SaveSkillStoreList runs can give a different skill. A bought offer, -1, is kept as it
        // is.
        loaded.skillStoreList[i] = offer == kNoOffer ? RandomSkillIndex() : offer;
    }
    LoadRows(prefs, kCookingList, loaded.cookingList);
    LoadRows(prefs, kDressList, loaded.dressList);
    LoadRows(prefs, kWearDressList, loaded.wearDressList);
    LoadRows(prefs, kBoxKillCount, loaded.boxKillCount);
    LoadRows(prefs, kBoxKillLevel, loaded.boxKillLevel);
    LoadRows(prefs, kWeaponBookLevel, loaded.weaponBookLevel);
    LoadRows(prefs, kArmedCustom, loaded.armedCustom);
    LoadRows(prefs, kJewelCount, loaded.jewelCount);
    // Has to follow the last field read and come before the move, so that record() receives the
    // data after the repair.
    loaded.RepairIndices(GetRecordSizes());

    // The lists are replaced as a whole, so iterators and element references taken from the old
    // record's lists must not be used after a load.
    record() = std::move(loaded);
    return true;
}

// Writes the whole record by running the single-field savers inside one batch. The settings beside
// the record, such as the sound toggles, job and motto, are not part of it. A field added to the
// record needs its saver called here as well as a read in LoadPrefs.
void GameManager::SavePrefs() {
    // Opened before the first saver so that their writes, which go to the same prefs, fall within
    // the batch.
    Prefs::Batch batch(scene().prefs());
    SaveNickname();
    SaveGold();
    SaveCoin();
    // Stats have a saver per row and none for the whole list, hence the loop. A number outside the
    // fresh record's stat list is skipped by SaveRow.
    for (int32_t i = 0; i < GetRecordSizes().stats; ++i) SaveStat(i);
    SaveWeaponList();
    SaveNecklaceList();
    SaveRingList();
    SaveEtcList();
    SaveSkillList();
    SaveTreasureList();
    SaveWearSkill1();
    SaveWearSkill2();
    SaveWearSkill3();
    SaveWearTreasure1();
    SaveWearTreasure2();
    SaveWearTreasure3();
    SaveWearTreasure4();
    SaveWearTreasure5();
    SaveSkillStoreList();
    SaveCookingList();
    SaveDressList();
    SaveWearDressList();
    SaveBookKillCount();
    SaveBookKillLevel();
    SaveWeaponBookLevel();
    SaveArmedCustom();
    SaveJewelCount();
    // Backups roll only when the commit reports success, so a failed save does not push an older
    // good copy out of the set.
    if (batch.Commit()) BackUpStore();
}

// The time is noted first, even when no copy follows, so it tells when a backup was last due
// rather than when one was made.
void GameManager::BackUpStore() {
    storeBackupTime = scene().time();
    const std::string& store = scene().prefs().path();
    // With an empty path there is no file to copy, and the roll is skipped.
    if (!store.empty()) engine::StoreBackups(store).Roll();
}

// Storing an empty nickname makes the next LoadPrefs return false, whatever else is stored for the
// character.
void GameManager::SaveNickname() {
    scene().prefs().SetString(kNickname, record().nickname);
}

void GameManager::SaveGold() {
    scene().prefs().SetLong(kGold, record().gold);
}

void GameManager::SaveCoin() {
    scene().prefs().SetInt(kCoin, record().coin);
}

// Stores one stat from the record, so the caller changes the record first. The temporary PlayerDT
// provides the defaults and lives until the call has returned, which keeps the reference to its
// list valid.
void GameManager::SaveStat(int32_t index) {
    SaveRow(scene().prefs(), kStat, record().stat, PlayerDT("").stat, index);
}

// stringB is a scratch buffer shared by the four item list savers. Its content does not outlast
// the next of these calls.
void GameManager::SaveWeaponList() {
    SaveCodes(scene().prefs(), stringB, kWeaponList, record().weaponList);
}

void GameManager::SaveNecklaceList() {
    SaveCodes(scene().prefs(), stringB, kNecklaceList, record().necklaceList);
}

void GameManager::SaveRingList() {
    SaveCodes(scene().prefs(), stringB, kRingList, record().ringList);
}

void GameManager::SaveEtcList() {
    SaveCodes(scene().prefs(), stringB, kEtcList, record().etcList);
}

void GameManager::SaveSkillList() {
    SaveRows(scene().prefs(), kSkillList, record().skillList, PlayerDT("").skillList);
}

void GameManager::SaveTreasureList() {
    SaveRows(scene().prefs(), kTreasureList, record().treasureList, PlayerDT("").treasureList);
}

// The one-row form spares rewriting the whole table after a single change. An index outside the
// table writes nothing.
void GameManager::SaveTreasureList(int32_t index) {
    SaveRow(scene().prefs(), kTreasureList, record().treasureList, PlayerDT("").treasureList,
            index);
}

void GameManager::SaveWearSkill1() {
    scene().prefs().SetInt(kWearSkill1, record().wearSkill1);
}

void GameManager::SaveWearSkill2() {
    scene().prefs().SetInt(kWearSkill2, record().wearSkill2);
}

void GameManager::SaveWearSkill3() {
    scene().prefs().SetInt(kWearSkill3, record().wearSkill3);
}

void GameManager::SaveWearTreasure1() {
    scene().prefs().SetInt(kWearTreasure1, record().wearTreasure1);
}

void GameManager::SaveWearTreasure2() {
    scene().prefs().SetInt(kWearTreasure2, record().wearTreasure2);
}

void GameManager::SaveWearTreasure3() {
    scene().prefs().SetInt(kWearTreasure3, record().wearTreasure3);
}

void GameManager::SaveWearTreasure4() {
    scene().prefs().SetInt(kWearTreasure4, record().wearTreasure4);
}

void GameManager::SaveWearTreasure5() {
    scene().prefs().SetInt(kWearTreasure5, record().wearTreasure5);
}

// Offers past the list's end get a fresh random skill, not the new-character offer.
void GameManager::SaveSkillStoreList() {
    Prefs& prefs = scene().prefs();
    const std::vector<int32_t>& offers = record().skillStoreList;
    // The number of offers comes from the record sizes, not from a fresh record's list as in
    // SaveRows, since the fill-in value here is a random roll instead of a default.
    const size_t slots = static_cast<size_t>(GetRecordSizes().skillStore);
    for (size_t i = 0; i < slots; ++i) {
        // A rolled fill-in goes to the store alone. The record's list stays as short as it was,
        // and the new offer shows up in the game after the next load.
        prefs.SetInt(Key(kSkillStoreList, i), i < offers.size() ? offers[i] : RandomSkillIndex());
    }
}

void GameManager::SaveCookingList() {
    SaveRows(scene().prefs(), kCookingList, record().cookingList, PlayerDT("").cookingList);
}

// Changes the record and the store together, unlike the indexed treasure saver, which stores what
// the record already holds. DailyReset uses it to switch dish 13 off at the end of the day.
void GameManager::SaveCookingList(int32_t index, bool isEnable) {
    std::vector<bool>& dishes = record().cookingList;
    // The limit here is the record's own list, because the line below writes into it. A bad index
    // leaves both the record and the store as they were.
    if (index < 0 || static_cast<size_t>(index) >= dishes.size()) return;
    dishes[index] = isEnable;
    scene().prefs().SetBool(Key(kCookingList, index), isEnable);
}

void GameManager::SaveDressList() {
    SaveRows(scene().prefs(), kDressList, record().dressList, PlayerDT("").dressList);
}

// Works like the indexed cooking saver: the flag is set in the record and stored in one step, and
// an index outside the list does nothing.
void GameManager::SaveDressList(int32_t index, bool isEnable) {
    std::vector<bool>& costumes = record().dressList;
    if (index < 0 || static_cast<size_t>(index) >= costumes.size()) return;
    costumes[index] = isEnable;
    scene().prefs().SetBool(Key(kDressList, index), isEnable);
}

void GameManager::SaveWearDressList() {
    SaveRows(scene().prefs(), kWearDressList, record().wearDressList, PlayerDT("").wearDressList);
}

void GameManager::SaveBookKillCount() {
    SaveRows(scene().prefs(), kBoxKillCount, record().boxKillCount, PlayerDT("").boxKillCount);
}

// For use after one book's count has changed in the record; the form without an index writes the
// complete table.
void GameManager::SaveBookKillCount(int32_t bookIndex) {
    SaveRow(scene().prefs(), kBoxKillCount, record().boxKillCount, PlayerDT("").boxKillCount,
            bookIndex);
}

void GameManager::SaveBookKillLevel() {
    SaveRows(scene().prefs(), kBoxKillLevel, record().boxKillLevel, PlayerDT("").boxKillLevel);
}

void GameManager::SaveBookKillLevel(int32_t bookIndex) {
    SaveRow(scene().prefs(), kBoxKillLevel, record().boxKillLevel, PlayerDT("").boxKillLevel,
            bookIndex);
}

void GameManager::SaveWeaponBookLevel() {
    SaveRows(scene().prefs(), kWeaponBookLevel, record().weaponBookLevel,
             PlayerDT("").weaponBookLevel);
}

void GameManager::SaveArmedCustom() {
    SaveRows(scene().prefs(), kArmedCustom, record().armedCustom, PlayerDT("").armedCustom);
}

void GameManager::SaveJewelCount() {
    SaveRows(scene().prefs(), kJewelCount, record().jewelCount, PlayerDT("").jewelCount);
}

// Stores the count the record holds now, so the record has to be updated before the call.
void GameManager::SaveJewelCount(int32_t jewelIndex) {
    SaveRow(scene().prefs(), kJewelCount, record().jewelCount, PlayerDT("").jewelCount, jewelIndex);
}

// Sound is on until a choice is stored, so a new installation starts with music.
bool GameManager::LoadIsBGMSound() {
    return scene().prefs().GetBool(kIsBGMSound, true);
}

void GameManager::SaveIsBGMSound(bool value) {
    scene().prefs().SetBool(kIsBGMSound, value);
}

bool GameManager::LoadIsEffectSound() {
    return scene().prefs().GetBool(kIsEffectSound, true);
}

void GameManager::SaveIsEffectSound(bool value) {
    scene().prefs().SetBool(kIsEffectSound, value);
}

// The default is false here, unlike the sound, floating and effect switches, which start as true.
bool GameManager::LoadIsSimpleString() {
    return scene().prefs().GetBool(kIsSimpleString, false);
}

void GameManager::SaveIsSimpleString(bool value) {
    scene().prefs().SetBool(kIsSimpleString, value);
}

bool GameManager::LoadFloatingToggle() {
    return scene().prefs().GetBool(kFloatingToggle, true);
}

void GameManager::SaveFloatingToggle(bool value) {
    scene().prefs().SetBool(kFloatingToggle, value);
}

bool GameManager::LoadEffectToggle() {
    return scene().prefs().GetBool(kEffectToggle, true);
}

void GameManager::SaveEffectToggle(bool value) {
    scene().prefs().SetBool(kEffectToggle, value);
}

int32_t GameManager::LoadAutoSell() {
    return scene().prefs().GetInt(kAutoSell, 0);
}

void GameManager::SaveAutoSell(int32_t grade) {
    scene().prefs().SetInt(kAutoSell, grade);
}

int32_t GameManager::LoadTutorial() {
    return scene().prefs().GetInt(kTutorial, 0);
}

void GameManager::SaveTutorial(int32_t step) {
    scene().prefs().SetInt(kTutorial, step);
}

// The job and the armed preset pick a table row and a list entry; a damaged value reads as
// the default instead of an index past the end.
int32_t GameManager::LoadJobIndex() {
    const int32_t jobIndex = scene().prefs().GetInt(kJobIndex, 0);
    // Both ends are accepted: with 5 jobs, a stored 5 is kept, while 6 or -1 reads as 0.
    return jobIndex >= 0 && jobIndex <= GetRecordSizes().jobs ? jobIndex : 0;
}

// Stores the number unchecked. The range is tested on loading, so a bad value is kept in the store
// and reads back as 0.
void GameManager::SaveJobIndex(int32_t jobIndex) {
    scene().prefs().SetInt(kJobIndex, jobIndex);
}

int32_t GameManager::LoadArmedCustomIndex() {
    const int32_t customIndex = scene().prefs().GetInt(kArmedCustomIndex, 0);
    // Presets count from 0, so with 4 of them 3 is the last accepted value and 4 reads as 0.
    return customIndex >= 0 && customIndex < GetRecordSizes().armedPresets ? customIndex : 0;
}

void GameManager::SaveArmedCustomIndex(int32_t customIndex) {
    scene().prefs().SetInt(kArmedCustomIndex, customIndex);
}

// A missing count reads as 0, the same value DailyReset stores, so a new player and a new day
// start alike.
int32_t GameManager::LoadSkillResetNum() {
    return scene().prefs().GetInt(kSkillResetNum, 0);
}

void GameManager::SaveSkillResetNum(int32_t count) {
    scene().prefs().SetInt(kSkillResetNum, count);
}

// A motto never set and one saved as empty both read as an empty text; callers cannot tell them
// apart.
std::string GameManager::LoadMotto() {
    return scene().prefs().GetString(kMotto, "");
}

void GameManager::SaveMotto(const std::string& motto) {
    scene().prefs().SetString(kMotto, motto);
}

// The key, time and value of a rank are three separate texts, each with its own saver. Nothing
// here ties them together, so a caller that changes one has to store the others too if they should
// match.
std::string GameManager::LoadGoldRankKey() {
    return scene().prefs().GetString(kGoldRankKey, "");
}

void GameManager::SaveGoldRankKey(const std::string& value) {
    scene().prefs().SetString(kGoldRankKey, value);
}

std::string GameManager::LoadGoldRankTime() {
    return scene().prefs().GetString(kGoldRankTime, "");
}

void GameManager::SaveGoldRankTime(const std::string& value) {
    scene().prefs().SetString(kGoldRankTime, value);
}

// The value is kept as text, so a caller that needs a number has to parse it and allow for the
// empty text of a missing key.
std::string GameManager::LoadGoldRankValue() {
    return scene().prefs().GetString(kGoldRankValue, "");
}

void GameManager::SaveGoldRankValue(const std::string& value) {
    scene().prefs().SetString(kGoldRankValue, value);
}

std::string GameManager::LoadSandbagRankKey() {
    return scene().prefs().GetString(kSandbagRankKey, "");
}

void GameManager::SaveSandbagRankKey(const std::string& value) {
    scene().prefs().SetString(kSandbagRankKey, value);
}

std::string GameManager::LoadSandbagRankTime() {
    return scene().prefs().GetString(kSandbagRankTime, "");
}

void GameManager::SaveSandbagRankTime(const std::string& value) {
    scene().prefs().SetString(kSandbagRankTime, value);
}

std::string GameManager::LoadSandbagRankValue() {
    return scene().prefs().GetString(kSandbagRankValue, "");
}

void GameManager::SaveSandbagRankValue(const std::string& value) {
    scene().prefs().SetString(kSandbagRankValue, value);
}

// Uses its own three keys, so saving a high sandbag rank leaves the plain sandbag rank as it was.
std::string GameManager::LoadHighSandbagRankKey() {
    return scene().prefs().GetString(kHighSandbagRankKey, "");
}

void GameManager::SaveHighSandbagRankKey(const std::string& value) {
    scene().prefs().SetString(kHighSandbagRankKey, value);
}

std::string GameManager::LoadHighSandbagRankTime() {
    return scene().prefs().GetString(kHighSandbagRankTime, "");
}

void GameManager::SaveHighSandbagRankTime(const std::string& value) {
    scene().prefs().SetString(kHighSandbagRankTime, value);
}

std::string GameManager::LoadHighSandbagRankValue() {
    return scene().prefs().GetString(kHighSandbagRankValue, "");
}

void GameManager::SaveHighSandbagRankValue(const std::string& value) {
    scene().prefs().SetString(kHighSandbagRankValue, value);
}

// Supplies offers to DailyReset, LoadPrefs and SaveSkillStoreList. Each call is an independent
// draw with no look at the other offers, so the same skill can appear twice in the store. Each
// draw also advances the scene's random source.
int32_t GameManager::RandomSkillIndex() {
    return scene().random().Range(0, GetRecordSizes().skills);
}

}  // namespace game
