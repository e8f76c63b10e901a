/*
 * Builds a JSON snapshot of the open book menu by reading its widgets, so many values are the
 * displayed text rather than numbers. BookState is the entry point: it returns null unless the
 * book is active, asks Tab which page is showing and adds that page's section. Nothing here
 * changes the menu.
 */
#include "game/console/BookConsole.h"

#include <nlohmann/json.hpp>

#include "engine/scene/Node.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "game/console/Console.h"
#include "game/menus/Book.h"
#include "game/menus/BookSlot.h"
#include "game/menus/ItemSlot.h"
#include "game/menus/JewelCountTxt.h"
#include "game/menus/JewelSlot.h"
#include "game/menus/WeaponBookSlot.h"

namespace game {

namespace {

const char* Tab(const Book& book) {
    if (book.box2->activeSelf()) return "jewel";
    for (const WeaponBookSlot* slot : book.weaponBookSlotList)
        if (slot->node().activeSelf()) return "weapon";
    // The fallback, reported when neither other page shows; the box page itself is not checked.
    return "box";
}

nlohmann::json BoxEntries(const Book& book) {
    nlohmann::json entries = nlohmann::json::array();
    for (const BookSlot* slot : book.bookSlotList)
        entries.push_back({{"level", slot->levelTxt->text},
                           {"count", slot->countTxt->text},
                           {"claimable", slot->rewardBtn->interactable}});
    return entries;
}

nlohmann::json WeaponEntries(const Book& book) {
    nlohmann::json registered = nlohmann::json::array();
    // A weapon kind counts as registered when its slot's effectBox is active.
    for (const WeaponBookSlot* slot : book.weaponBookSlotList)
        if (slot->effectBox->activeSelf()) registered.push_back(slot->weaponIndex);
    nlohmann::json offered = nlohmann::json::array();
    // Slots are gathered only while the picker is open; otherwise the result's "selecting" is
    // null.
    if (book.selectItemSlotBox->activeSelf())
        for (const ItemSlot* slot : book.selectItemSlotList)
            if (slot->node().activeSelf()) offered.push_back(slot->index);
    return {{"registered", registered},
            {"selecting", book.selectItemSlotBox->activeSelf()
                              ? nlohmann::json{{"kind", book.curWeaponIndex},
                                               {"bonus", book.selectAddStatStr->text},
                                               {"weapons", offered},
                                               {"registrable", book.SelectRegistBtn->interactable}}
                              : nlohmann::json(nullptr)}};
}

nlohmann::json JewelEntries(const Book& book) {
    nlohmann::json levels = nlohmann::json::array();
    for (const JewelSlot* slot : book.jewelSlotList) levels.push_back(slot->jewelLevel->text);
    // Stays null unless the info box is open.
    nlohmann::json info = nullptr;
    if (book.jewelInfoBox->activeSelf()) {
        nlohmann::json rows = nlohmann::json::array();
        for (const JewelCountTxt* row : book.jewelInfo_slotList) {
            // Rows are taken as filled from the front, so the first inactive one ends the list; an
            // active row after a gap would be left out.
            if (!row->node().activeSelf()) break;
            rows.push_back({{"level", row->level->text},
                            {"stat", row->statName->text},
                            {"count", row->count->text},
                            {"selected", row->selectBox->activeSelf()}});
        }
        info = {{"kind", book.curJewelIndex}, {"stat", book.jewelInfo_stat->text}, {"rows", rows}};
    }
    return {{"levels", levels}, {"info", info}};
}

nlohmann::json BookState() {
    const Book* book = Book::instance;
    if (!book || !book->node().activeSelf()) return nullptr;
    // A std::string, because comparing a const char* with == below would compare addresses, not
    // text.
    const std::string tab = Tab(*book);
    nlohmann::json state = {{"tab", tab}, {"bonus", book->addGoldTxt->text}};
    if (tab == "box") state["entries"] = BoxEntries(*book);
    if (tab == "weapon") state["weapons"] = WeaponEntries(*book);
    if (tab == "jewel") state["jewels"] = JewelEntries(*book);
    return state;
}

}  // namespace

void RegisterBookConsole(Console& console) {
    // BookState looks up Book::instance on each run, so registering does not need the book to
    // exist.
    console.AddStateSection("book", [] { return BookState(); });
}

}  // namespace game
