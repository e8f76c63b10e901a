// FirebaseManager's questions when the phone's record and the cloud's cannot both be kept: the
// cloud's copy offered to a phone without a usable record, and the phone's character met by a new
// account. Each dialog leads on: its cancel button goes back to the other choice.
#include <string>

#include "game/core/GameManager.h"
#include "game/core/StoreRecovery.h"
#include "game/core/records/PlayerDT.h"
#include "game/online/DateTime.h"
#include "game/online/FirebaseManager.h"

namespace game {

namespace {

// "2027년 1월 2일": the day the account's record was last saved whole, as the account says.
std::string SaveDateText(const std::string& saveTime) {
    const DateTime date = DateTime::FromTimeString(saveTime);
    if (date == DateTime::Min()) return "알 수 없음";
    return std::to_string(date.year) + "년 " + std::to_string(date.month) + "월 " +
           std::to_string(date.day) + "일";
}

const std::string& RecordName() {
    static const std::string none;
    return GameManager::instance ? GameManager::instance->record().nickname : none;
}

}  // namespace

// The offer's first line says why the phone has no record; after a damaged store it takes the
// place of the dialog that said so.
void FirebaseManager::OfferCloudRecord() {
    const std::string why =
        settings_.storeLost ? kStoreLostText : "이 기기에 저장 데이터가 없습니다";
    ShowChoice(
        why + "\n서버에 저장된 캐릭터 " + RecordName() + " 이(가) 있습니다\n(저장일 " +
            SaveDateText(userInfo.saveTime) + ")\n불러오시겠습니까?",
        "불러오기", "새로 시작", [this] { KeepCloudRecord(); }, [this] { AskStartAnew(); });
}

void FirebaseManager::AskStartAnew() {
    ShowChoice(
        "새 캐릭터를 만들면 서버에 저장된\n캐릭터 " + RecordName() + " 을(를) 덮어씁니다",
        "새로 만들기", "취소", [this] { ShowCreateCharacterBox(); },
        [this] { OfferCloudRecord(); });
}

void FirebaseManager::AskOverwritePhoneRecord() {
    ShowChoice(
        "이 기기에 저장된 캐릭터 " + RecordName() +
            " 이(가) 있습니다\n새 캐릭터를 만들면 덮어씁니다",
        "새로 만들기", "취소", [this] { ShowCreateCharacterBox(); },
        [this] { OfferKeepPhoneRecord(); });
}

void FirebaseManager::OfferKeepPhoneRecord() {
    ShowChoice(
        "이 기기의 캐릭터 " + RecordName() + " 을(를)\n새 계정으로 이어서 하시겠습니까?",
        "이어하기", "취소", [this] { ShowNameBox("새 계정에서 쓸 이름은?", true); },
        [this] { AskOverwritePhoneRecord(); });
}

}  // namespace game
