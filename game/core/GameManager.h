#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "engine/scene/Component.h"
#include "engine/scene/Singleton.h"
#include "engine/time/Routine.h"
#include "game/core/EnumArea.h"
#include "game/core/SideHooks.h"
#include "game/core/records/Server.h"

namespace engine {
class Node;
}

namespace game {

struct Etc;
struct Necklace;
class Player;
class PlayerDT;
struct RecordSizes;
struct Weapon;
class Wall;
class Tunnel;
class Target;
class Teleport;

// The game-state object of a scene, reached through `instance`: start-up and the timed loops, the
// player's record and its local store, item codes, balance formulas and area moves. Each group of
// operations lives in its own GameManager*.cpp. Scene objects the engine has no component type
// for yet are held as their nodes.
class GameManager : public engine::Component, public engine::Singleton<GameManager> {
  public:
    void Awake() override;

    // --- Start-up, the timed loops and the gates (GameManager.cpp).
    void DefaultSetting();
    // Called once, by the sign-in chain, when the record is in place.
    void StartGame();
    // Reads the record and the settings from the store again and rebuilds what a restart builds
    // from them: the character in the lobby, the status bars, the tutorial. False, changing
    // nothing, when the store holds no record.
    bool ReloadRecord();
    // True when the platform reports a network; otherwise the quit dialog, false.
    bool CheckInternet();
    // True when the server is switched on; otherwise the quit dialog, false.
    bool CheckServerOnoff();
    void QuitGame();
    void SendDelay();
    void SendDelay_();
    // The training room's periodic save; returns when the server is switched off.
    engine::Routine AutoSave(float time);
    // The one-second tick of the loop, apart from its wait (so tests can step it).
    void TickOneSecond();

    // The record the store reads and writes: the character carries it.
    PlayerDT& record();
    // The lengths of the record's lists in this game: the tables' rows and the limits below.
    RecordSizes GetRecordSizes() const;

    // --- Local store of the record (GameManagerStore.cpp). Each saver writes the current value of
    // its field at once; table-sized lists write one key per table row.
    bool LoadPrefs();  // false, changing nothing, when the store holds no record
    void SavePrefs();  // every record key, in one transaction, then a backup of the store
    // A new generation of the store's backups (none for a store kept in memory); the one-second
    // tick makes one every kStoreBackupSeconds of play, timed from the last.
    void BackUpStore();
    static constexpr double kStoreBackupSeconds = 3600;
    double storeBackupTime = 0;  // the game's clock at the last backup

    void SaveNickname();
    void SaveGold();
    void SaveCoin();
    void SaveStat(int32_t index);
    void SaveStat0() { SaveStat(0); }
    void SaveStat1() { SaveStat(1); }
    void SaveStat2() { SaveStat(2); }
    void SaveStat3() { SaveStat(3); }
    void SaveStat4() { SaveStat(4); }
    void SaveStat5() { SaveStat(5); }
    void SaveStat6() { SaveStat(6); }
    void SaveStat7() { SaveStat(7); }
    void SaveStat8() { SaveStat(8); }
    void SaveStat9() { SaveStat(9); }
    void SaveStat10() { SaveStat(10); }
    void SaveStat11() { SaveStat(11); }
    void SaveStat12() { SaveStat(12); }
    void SaveStat13() { SaveStat(13); }
    void SaveStat14() { SaveStat(14); }
    void SaveStat15() { SaveStat(15); }
    void SaveStat16() { SaveStat(16); }
    void SaveStat17() { SaveStat(17); }
    void SaveStat18() { SaveStat(18); }
    void SaveStat19() { SaveStat(19); }
    void SaveStat20() { SaveStat(20); }
    void SaveStat21() { SaveStat(21); }
    void SaveStat22() { SaveStat(22); }
    void SaveStat23() { SaveStat(23); }
    void SaveStat24() { SaveStat(24); }
    void SaveStat25() { SaveStat(25); }
    void SaveStat26() { SaveStat(26); }
    void SaveStat27() { SaveStat(27); }
    void SaveStat28() { SaveStat(28); }
    void SaveExp() { SaveStat(9); }
    void SaveExp2() { SaveStat(17); }
    void SaveWeaponList();
    void SaveNecklaceList();
    void SaveRingList();
    void SaveEtcList();
    void SaveSkillList();
    void SaveTreasureList();
    void SaveTreasureList(int32_t index);
    void SaveWearSkill1();
    void SaveWearSkill2();
    void SaveWearSkill3();
    void SaveWearTreasure1();
    void SaveWearTreasure2();
    void SaveWearTreasure3();
    void SaveWearTreasure4();
    void SaveWearTreasure5();
    void SaveSkillStoreList();
    void SaveCookingList();
    void SaveCookingList(int32_t index, bool isEnable);  // sets the dish in the record too
    void SaveDressList();
    void SaveDressList(int32_t index, bool isEnable);  // sets the costume in the record too
    void SaveWearDressList();
    void SaveBookKillCount();
    void SaveBookKillCount(int32_t bookIndex);
    void SaveBookKillLevel();
    void SaveBookKillLevel(int32_t bookIndex);
    void SaveWeaponBookLevel();
    void SaveArmedCustom();
    void SaveJewelCount();
    void SaveJewelCount(int32_t jewelIndex);

    // --- Stored settings beside the record: the user's options and a few caches.
    bool LoadIsBGMSound();
    void SaveIsBGMSound(bool value);
    bool LoadIsEffectSound();
    void SaveIsEffectSound(bool value);
    bool LoadIsSimpleString();
    void SaveIsSimpleString(bool value);
    bool LoadFloatingToggle();
    void SaveFloatingToggle(bool value);
    bool LoadEffectToggle();
    void SaveEffectToggle(bool value);
    int32_t LoadAutoSell();
    void SaveAutoSell(int32_t grade);
    int32_t LoadTutorial();
    void SaveTutorial(int32_t step);
    int32_t LoadJobIndex();  // 0 (no job) … number of jobs
    void SaveJobIndex(int32_t jobIndex);
    int32_t LoadArmedCustomIndex();  // an index of the record's armedCustom
    void SaveArmedCustomIndex(int32_t customIndex);
    int32_t LoadSkillResetNum();
    void SaveSkillResetNum(int32_t count);
    std::string LoadMotto();
    void SaveMotto(const std::string& motto);
    std::string LoadGoldRankKey();
    void SaveGoldRankKey(const std::string& value);
    std::string LoadGoldRankTime();
    void SaveGoldRankTime(const std::string& value);
    std::string LoadGoldRankValue();
    void SaveGoldRankValue(const std::string& value);
    std::string LoadSandbagRankKey();
    void SaveSandbagRankKey(const std::string& value);
    std::string LoadSandbagRankTime();
    void SaveSandbagRankTime(const std::string& value);
    std::string LoadSandbagRankValue();
    void SaveSandbagRankValue(const std::string& value);
    std::string LoadHighSandbagRankKey();
    void SaveHighSandbagRankKey(const std::string& value);
    std::string LoadHighSandbagRankTime();
    void SaveHighSandbagRankTime(const std::string& value);
    std::string LoadHighSandbagRankValue();
    void SaveHighSandbagRankValue(const std::string& value);

    // === Numbers: item codes, balance formulas and stat texts (GameManagerItemCodes.cpp,
    // GameManagerFormulas*.cpp, GameManagerStatText.cpp). Every roll goes through the scene's
    // random source; float formulas keep their written order in single precision.

    // --- Item codes. Weapon and necklace codes are 18 digits (shorter ones read as left-padded
    // with "0"), material codes 6, a jewel kind twenty counts joined by "_".
    Weapon ConvertWeapon(const std::string& code);
    std::string ConvertWeapon(const Weapon& weapon);
    Necklace ConvertNecklace(const std::string& code);
    std::string ConvertNecklace(const Necklace& necklace);
    std::string ConvertWeaponStatName(int32_t index);  // digit to key; empty for other digits
    std::string ConvertNecklaceStatName(int32_t index);
    std::string ConvertWeaponStatName(const std::string& statName);  // key to digit; "0" if none
    std::string ConvertNecklaceStatName(const std::string& statName);
    Etc ConvertEtc(const std::string& code);
    std::string ConvertEtc(const Etc& etc);
    std::vector<int32_t> ConvertJewelCode(const std::string& code);
    std::string ConvertJewelCode(const std::vector<int32_t>& countList);

    // Single fields read straight from a stored code, counted from its end.
    bool GetWeaponIsWear(const std::string& code);
    bool GetNecklaceIsWear(const std::string& code);
    int32_t GetWeaponGrade(const std::string& code);
    int32_t GetWeaponLevel(const std::string& code);
    int32_t GetEtcIndex(const std::string& code);
    // Decode, change one field, encode: the caller stores the new code and saves the list.
    std::string SetWeaponIsWear(const std::string& code, bool isWear);
    std::string SetNecklaceIsWear(const std::string& code, bool isWear);
    std::string SetWeaponIsLock(const std::string& code, bool isLock);

    // The first worn item of the list, or none; the index is 0 when nothing is worn.
    std::optional<Weapon> GetWearWeapon();
    std::optional<Necklace> GetWearNecklace();
    int32_t GetWearWeaponIndex();
    int32_t GetWearNecklaceIndex();

    // What one stat of an item adds when worn.
    float GetWeaponStatValue(const std::string& statName, int32_t grade, int32_t level);
    float GetNecklaceStatValue(const std::string& statName, int32_t grade, int32_t level);

    // --- Equipment generation. The Add... operations append the code (the caller saves) and
    // give none when the list already holds maxInven codes.
    int32_t GetRandomGrade();  // 1 ... 5; 6 is never drawn
    std::string GetWeaponRandomStat();
    std::string GetNecklaceRandomStat();
    int32_t GetFieldWeaponLevel(int32_t boxLevel);
    int32_t GetNecklaceLevel(int32_t grade);
    std::optional<Weapon> AddRandomWeapon(int32_t level, int32_t grade);
    std::optional<Necklace> AddRandomNecklace(int32_t level, int32_t grade);

    // --- Materials, treasures and jewels (the caller saves the changed list).
    int32_t GetEtcCount(const std::string& engName);
    // Adds count (negative spends); false, changing nothing, for an unknown name or too few held.
    bool SetEtc(const std::string& engName, int32_t count);
    bool AddTreasure(int32_t treasureIndex, int32_t count);  // false when already at its maximum
    int32_t GetTreasureIndex(int32_t curStage);
    int32_t GetSandbagTreasureIndex();
    void AddJewel(int32_t jewelIndex, int32_t jewelLevel, int32_t count);
    int32_t GetJewelIndex(const std::string& statName);
    int32_t GetJewelLastLevel(const std::string& code);  // highest level held, 0 when none

    // --- Currencies and experience, with their caps (the caller saves).
    void AddGold(int64_t value);
    bool SubGold(int64_t value);
    void AddCoin(int32_t value);
    bool SubCoin(int32_t value);
    void AddExp(int32_t value);
    bool SubExp(int32_t value);
    void AddExp2(int32_t value);
    bool SubExp2(int32_t value);

    // --- Prices.
    int64_t GetStat1Price(int32_t level, int32_t scale);
    int64_t GetStat2Price(int32_t level);
    int64_t GetSkillPrice(int32_t level);
    int64_t GetEquipReinforcePrice(int32_t reinforce, bool isUnion);
    int64_t GetResetSkillPrice();
    void IncreaseResetSkillNum();
    int64_t GetJobStatUpPrice(int32_t level);
    int64_t GetWeaponSellPrice(int32_t grade, int32_t level);
    float GetEquipReinforceRand(int32_t reinforce, bool isRandUp, bool isUnion);

    // --- Boxes and floors. Box levels are absolute: 1 ... 4 on floor 1, 45 ... 48 on floor 12.
    int32_t GetBoxLevel(int32_t curStage, int32_t level_1to4);
    int64_t GetBoxHealth(int32_t curStage, int32_t level);
    int64_t GetHealthStack(int32_t curStage, int32_t level);  // in stacks of 10^12
    int64_t GetUndergroundScale(int64_t stack);
    int64_t GetStageLimitStackDamage(int32_t curStage);
    int64_t GetStageLimitDamage(int32_t curStage);
    int32_t GetMaxStageFromLimitDamage();
    int64_t GetDropGold(int32_t level);
    float GetExpRand(int32_t curStage);
    float GetWeaponDropRand();
    std::string GetStageBoxKorName(int32_t stage);

    // --- Boss dungeon and sandbag rewards.
    int64_t GetDungeonBBossMaxHealth(int32_t grade);
    int64_t GetDungeonBBossMaxHealthStack(int32_t grade);
    int64_t GetDungeonBDropGold(int32_t grade);
    int32_t GetSandbagReward1(int32_t rank);  // gold bars
    int32_t GetSandbagReward2(int32_t rank);  // treasure chests
    int32_t GetSandbagReward3(int32_t rank);  // jewel chests

    // --- Equipment multipliers and training scales.
    float GetWeaponPerDamage(const Weapon& weapon);
    float GetWeaponPerUnionDamage(const Weapon& weapon);
    float GetUnionScale(int32_t reinforce);
    float GetNecklacePerDamage(const Necklace& necklace);
    float GetNecklacePerUnionDamage(const Necklace& necklace);
    float GetWeaponAttackSpeed(int32_t step);
    float GetWeaponAttackRange(int32_t step);
    float GetStatScale(int32_t index);

    // --- Random helpers.
    bool GetChance(float rand);  // true with probability rand
    // Weights in percent, the first belonging to the highest result; -1 for no weights.
    int32_t GetChanceArr(const std::vector<double>& p);
    int32_t GetRandomLevel1to4(int32_t room);

    // --- Display.
    std::string ToSimpleString(int64_t value);
    std::string GetGradeName(int32_t grade);
    std::array<float, 4> GetGradeColor(int32_t grade, float opa);  // r, g, b, a
    std::string GetStatName(const std::string& name);
    std::string GetStatValueStr(const std::string& name, float value);
    std::string GetStatStepName(int32_t step);
    std::string GetSkillCategoryKorName(int32_t categoryIndex);

    // --- Armed-stat presets as the stat model reads them: a preset is ten digits, the lock
    // flags of slots 0 ... 4 and then their stat kinds.
    int32_t GetArmedCustomStatIndex(const std::string& code, int32_t index);
    bool GetArmedCustomStatLock(const std::string& code, int32_t index);  // true unless "0"
    // The record's preset `customIndex` changed in place (the caller saves); a damaged preset is
    // first read as its nearest ten digits.
    void SetArmedCustomStatIndex(int32_t customIndex, int32_t index, int32_t value);
    void SetArmedCustomStatLock(int32_t customIndex, int32_t index);  // flips the flag
    // Every unlocked slot of the preset, open or not, draws a kind from 1 ... 9.
    void ChangeArmedCustom(int32_t customIndex);
    std::string GetArmedStatName(int32_t index);
    float GetArmedStatValue(int32_t index);

    // --- Counters of the record.
    void AddBoxKillCount(int32_t level);
    void ApplyBoxKillCount();
    void UpdateMaxInven();
    void CheckOverUnion();
    // === End of the numbers block.
    // --- The online hand-over (GameManagerOnline.cpp).
    // First frame: the online services fetch the time and sign in, ending in StartGame.
    void Start() override;

    // === Combat: area moves, floor generation and the boss routines (GameManagerAreas.cpp,
    // GameManagerBossRoutines.cpp). Every move clears the field, fills the new area from the
    // pool, places the character and rebuilds its stats.
    void MoveLobby();
    void MoveStage();  // the next room of curStage
    void MoveSandbag();
    void MoveDungeonA();
    void MoveDungeonB(int32_t grade);
    void MoveTrainingRoom();
    // Hides every pooled object of the field and empties the character's lists.
    void DisableAllObject();
    // Hides every active bomb, trap, turret and cannon.
    void DisableEnemyBox();
    void SpawnStageBox();
    void SpawnUndergroundStageBox();
    void SpawnStagePortal();  // rooms 1 to 7; the last room has none
    void DropManyGold();      // 15 to 19 gold pieces at the character's feet
    void SpawnTunnelBox();
    void SpawnDungeonABox();
    void SpawnDungeonBBox(int32_t grade);
    void SpawnSandbagBox();
    // The two dummies of the training room.
    void SpawnTrainingDummies();
    void StopDungeonRoutine();
    void UpdateLobbyTreasureImg();
    void UpdateLobbyGoldRankTierSpr(int32_t tier);
    std::string GetGoldRankTierSpr(int32_t tier) const;
    // The eating sound, 0.8 s after a dish is bought.
    void EatSoundDelay();
    void EatSoundDelay_();
    // === End of the combat block.

    // --- Fields, in the game's order. `instance` comes from engine::Singleton.
    std::string deviceID;
    int32_t version = 43;  // data version of this build, checked against Server::version
    std::string stringB;   // scratch text shared by the operations that compose text
    Server server;
    Player* player = nullptr;
    engine::Node* stageFloorSpr = nullptr;
    std::vector<engine::Node*> limitBoxArr;
    std::vector<engine::Node*> pointArr;  // scene anchors; 2 is the stage field's centre
    engine::Node* nextStagePortalBox = nullptr;
    engine::Node* nextStagePortal = nullptr;
    std::vector<engine::Node*> nextStagePortalPointArr;
    std::vector<Wall*> wallList;
    int32_t curStage = 0;
    int32_t curRoom = 0;
    int32_t maxInven = 42;
    int32_t maxEtcCount = 499;
    int32_t maxSkillStore = 10;
    int32_t maxStage = 12;
    int32_t maxBookLevel = 25;
    int32_t maxJewelLevel = 20;
    int32_t maxCode = 18;
    std::vector<engine::Node*> treasureBox;
    std::vector<engine::Node*> treasureImg;
    engine::Node* mottoTxt = nullptr;
    std::array<float, 4> goldColor{1.0f, 0.85f, 0.0f, 1.0f};  // r, g, b, a
    EnumArea curArea = EnumArea::LOBBY;
    bool isSendDelay = false;
    engine::Node* bottomRoadBlock = nullptr;
    Tunnel* curTunnel = nullptr;
    std::vector<Target*> tunnelTargetList;
    Teleport* tunnelLeaveTeleport = nullptr;
    bool isSimpleString = false;
    engine::Node* lobbyGoldRankTierSpr = nullptr;
    int32_t lobbyGoldRankTier = 0;
    // Shows the mailbox window and fills it, at every start (StartGame). The mailbox sets it from
    // its Awake, since the hub includes no menu.
    std::function<void()> showPost;
    engine::RoutineHandle iEnumAutoSave;
    engine::RoutineHandle iEnumDungeonRoutine;
    std::array<int32_t, 4> boxKill{};  // per box level since the last book update
    int32_t undergroundTimer = 0;
    bool isAutoSave = false;
    int32_t autoSaveTimer = 0;
    std::vector<engine::Node*> fieldEffect;
    engine::Node* dungeonB_re = nullptr;
    int32_t dungeonB_grade = 0;
    SideHooks sideHooks;

  private:
    // What StartGame and ReloadRecord build from the record: the lobby, the tutorial, limits.
    void EnterWithRecord();
    // The first start of a new day: the day's counters and one-day dishes are reset.
    void DailyReset();

    // Combat: the steps the moves share, and the boss arena's routines by grade.
    void EnterArea(EnumArea area, int32_t areaTimer = 0);
    void PlacePlayer(int32_t point);
    void ShowStageFloor();
    // The init setting, the worn skills when asked, and the bottom bar.
    void SetUpPlayer(bool withSkills);
    void ShowOneLimitBox();
    // Every cell of the stage field that lies on no collider and passes the box chance, top row
    // first, with a box level drawn for it.
    void FillStageField(float boxChance, const std::function<void(engine::Vec3, int32_t)>& fill);
    engine::Routine DungeonBRoutine1();
    engine::Routine DungeonBRoutine2();
    engine::Routine DungeonBRoutine3();
    engine::Routine DungeonBRoutine4();
    engine::Routine DungeonBRoutine5();

    engine::Routine LoopOneSecondCor();
    void MakeManagers();
    void BuildWallRing();
    engine::Vec3 StageCentre() const;
    static void CollectSubtree(engine::Node& root, std::vector<engine::Node*>& out);
    void ShowQuitDialog(const std::string& text, const std::string& button);

    bool isStarted = false;
    engine::RoutineHandle loopOneSecond;

    // A skill index for an offer of the skill store that was never stored.
    int32_t RandomSkillIndex();
};

}  // namespace game
