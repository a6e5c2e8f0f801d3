/*
 * Builds a panel of test commands over the play scene, opened and closed by one toggle.
 * showDebugBox creates a page, gathers the items that addItem makes in itemArray_ and turns them
 * into a menu; removeDebugBox drops the page with all it holds. The item handlers change the
 * shared player, the running scene, the fish or the missions directly. addFishMenu swaps the main
 * menu for a smaller one on the same page, and back swaps it in again.
 */
#include "Classes/Hud/CDebugBox.h"

#include "Classes/Fish/FishGroup.h"
#include "Classes/Fish/SpecialFishManage.h"
#include "SharedClasses/DailyReward/DRFreeWeaponController.h"
#include "SharedClasses/Data/StoreKeys.h"
#include "SharedClasses/Hud/HudParts.h"
#include "SharedClasses/MisssionSystem/MSController.h"
#include "SharedClasses/MisssionSystem/MSDataManager.h"
#include "SharedClasses/MisssionSystem/MSMissionExtractingManager.h"
#include "SharedClasses/MisssionSystem/MSMissionLayer.h"
#include "SharedClasses/Play/GameSceneBase.h"
#include "SharedClasses/Player/PlayerActorBase.h"
#include "SharedClasses/Weapons/WeaponManagerBase.h"
#include "bridge/AlertView.h"
#include "bridge/Device.h"
#include "bridge/Dialogs.h"
#include "bridge/Store.h"
#include "engine/Engine.h"
#include "extern/Anchors.h"

using namespace engine;
using hud::text;

namespace {

constexpr char kFont[] = "Arial";
constexpr auto kFontSize = menus::perSet<float>(15, 30, 30);

// Expects the shared player to exist; there is no null check.
PlayerActorBase& player() {
    return *PlayerActorBase::sharedActor();
}

/// A handler that applies a usual amount at once, since not every platform has the text field, and then asks for more.
std::function<void()> applyThenAsk(int amount, const char* promptKey, std::function<void(int)> apply) {
    // Captures by value because the handler runs long after this call returns. Each apply decides
    // whether the entered number replaces or adds: entering 500 for coins leaves 500, while
    // entering 500 for experience after the usual 100000 adds 100500 in all.
    return [=] {
        apply(amount);
        parseObjc::addTextField(text(promptKey), [apply](const std::string& entered) { apply(toInt(entered)); });
    };
}

/// A handler that does nothing outside the one-player game.
std::function<void()> inPlay(void (GameSceneBase::*operation)()) {
    // The scene is looked up at each press, so the item holds no pointer to a scene that may have
    // ended.
    return [operation] {
        if (GameSceneBase* scene = hud::soloScene()) (scene->*operation)();
    };
}

void startTrack(const std::string& entered) {
    constexpr int kBinaryTrack = 55001;
    const int track = toInt(entered);
    // The second argument is true for track 55001 alone.
    if (GameSceneBase* scene = hud::soloScene()) scene->startFishTrack(track, track == kBinaryTrack);
}

void askForTrack() {
    wrapper::InputDialog::sharedDialog()->show(text("PleaseInputTrackIdx"), "(55001, 55101)", startTrack);
}

void switchPaths() {
    // The flag is flipped first, so the message names the path now in use.
    const bool useNew = !player().getUseNewPath();
    player().setUseNewPath(useNew);
    const std::string message = format("Switch %s fish session duration path", useNew ? "new" : "old");
    wrapper::CCAlertView::viewWithTitle("Prompt", message, nullptr, text("OK"))->show();
}

void addPlayTime() {
    // The 1000 is added at once, but a number entered afterwards replaces the whole total.
    player().setTotalPlayTime(player().getTotalPlayTime() + 1000);
    parseObjc::addTextField(text("SettingTotalPlayTime"),
                            [](const std::string& entered) { player().setTotalPlayTime(toFloat(entered)); });
}

}  // namespace

CDebugBox::CDebugBox() {
    const Size screen = visibleRect().size;
    // itemArray_ is still null here, so addItem does not collect the toggle. It gets a menu of its
    // own and stays when the page goes.
    toggle_ = addItem(text("OpenTestBox"), [this] { switchDebugBox(toggle_); });
    toggle_->setColor({75, 150, 250});
    toggle_->setPosition({screen.width * 0.5f, screen.height * 0.85f});
    menus::addMenu(this, {toggle_});
}

// Places the item below nextItem_ and moves nextItem_ there, so a column needs startColumn first.
// With items 18 high and a gap of 2, a column that starts at 270 has items at 250 and 230.
MenuItemLabel* CDebugBox::addItem(const std::string& caption, std::function<void()> handler) {
    Label* label = Label::create(caption, kFont, kFontSize.get());
    // Adds the text's colour to what lies behind it instead of covering it.
    label->setBlend({Blend::kOne, Blend::kOne});
    MenuItemLabel* item = MenuItemLabel::create(label, [handler = std::move(handler)](Node*) { handler(); });
    item->setColor({255, 10, 50});

    nextItem_.y -= item->getContentSize().height + (CCFileUtils_wrapper::isPad() ? 5 : 2);
    item->setPosition(nextItem_);
    if (itemArray_) itemArray_->items.push_back(item);
    return item;
}

void CDebugBox::startColumn(float x) {
    // Starts level with the toggle, so the first item lands one row below it.
    nextItem_ = {x, toggle_->getPositionY()};
}

void CDebugBox::switchDebugBox(Node*) {
    if (isOpen()) return removeDebugBox();
    showDebugBox();
}

void CDebugBox::showDebugBox() {
    // Ensures that a second call replaces the open page instead of stacking another on it.
    removeDebugBox();
    toggle_->setString(text("CloseTestBox"));
    page_ = hud::place(this, Layer::create(), {});
    addAnnouncement();
    // Must exist before addFunctions, or addItem would collect nothing and the menu would be
    // empty.
    itemArray_ = makeRef<ItemArray>();
    addFunctions();
    if (menu_) engine::log("_menu retainCount is %d", menu_->getReferenceCount());
    // The exchange empties the list, so addFishMenu can gather its own items in the same array.
    // menu_ holds a reference because that method takes the menu off the page.
    menu_ = menus::addMenu(page_, std::exchange(itemArray_->items, {}));
}

void CDebugBox::removeDebugBox() {
    toggle_->setString(text("OpenTestBox"));
    if (!isOpen()) return;
    removeChild(std::exchange(page_, nullptr));
    // The fish menu belonged to the page just removed, so this pointer must not outlive it.
    fishMenu_ = nullptr;
    engine::log("the retainCount of m_itemArray is %d", itemArray_->getReferenceCount());
    itemArray_ = nullptr;
}

// Shows the stage, version and device in the lower left corner. Outside the one-player game the
// page simply has no such plate.
void CDebugBox::sceneInformation() {
    constexpr std::size_t kLongestText = 127;
    constexpr int kAnnouncementZ = 212;

    GameSceneBase* scene = hud::soloScene();
    if (!scene) return;
    const std::string information = format("\uF8FFAnnouncement\uF8FF\n  <Scene%d> <%s-%d> <%s> <%s>",
                                           scene->getCurStage(), wrapper::getVersionName().c_str(),
                                           wrapper::getVersionCode(), "RELEASE", wrapper::getDeviceModel().c_str());
    Label* label =
        Label::create(information.substr(0, kLongestText), kFont, kFontSize.get(), {visibleRect().size.width / 3, 0});
    label->setColor({255, 0, 255});

    // The plate takes its size from the label, so the label has to be made first.
    LayerColor* plate = hud::place(page_, LayerColor::create({0, 0, 0, 200}, label->getContentSize()),
                                   visibleRect().leftBottom(), kAnnouncementZ);
    menus::placeAnchored(plate, label, kAnchorBottomLeft, {}, kAnnouncementZ);
}

void CDebugBox::addFunctions() {
    startColumn(visibleRect().size.width / 3);
    addStockColumn();
    startColumn(visibleRect().size.width * 2 / 3);
    addSessionColumn();
}

void CDebugBox::addStockColumn() {
    addItem(text("ShowDideDebug"), [this] {
        // Switches the toggle between unseen and opaque. It stays in its menu either way, and the
        // same item brings it back.
        toggle_->setOpacity(toggle_->getOpacity() == 0 ? 255 : 0);
        removeDebugBox();
    });
    // The entered number becomes the player's coins, while the items below add theirs to what is
    // there.
    addItem(text("SettingMoney"), applyThenAsk(10000, "SettingMoney", [](int coins) { player().setCoins(coins); }));
    addItem(text("InputExp"), applyThenAsk(100000, "PleaseInputAddExpNum",
                                           [](int gain) { player().setTotalGain(player().getTotalGain() + gain); }));
    addItem(text("InputCannon"),
            applyThenAsk(10, "PleaseInputFreeWeaponNum", [](int shots) { addCannon(std::to_string(shots)); }));
    addItem(text("InputToxicFog"),
            applyThenAsk(10, "PleaseInputAddToxicFogNum", [](int shells) { player().addToxicFogNumber(shells); }));
    addItem(text("InputStrengThen"),
            applyThenAsk(10, "PleaseInputAddStrengThenNum", [](int shells) { player().addStrengThenNumber(shells); }));
    addItem(text("InputFirecracker"), applyThenAsk(10, "PleaseInputAddFirecrackerNum",
                                                   [](int shells) { player().addFirecrackerNumber(shells); }));
    addItem(text("StartBossSession"), inPlay(&GameSceneBase::startBossSession));
    addItem(text("TestOldFishTrack"), askForTrack);
}

void CDebugBox::addSessionColumn() {
    addItem(text("AddGem"), [] { player().addGemNumber(100); });
    addItem(text("AddNormal"), [] { player().setNormalGain(player().getNormalGain() + 200); });
    addItem(text("AddLaser"), [] { player().addLaserNum(1); });
    addItem(text("ChangeFishSessionDuration"), inPlay(&GameSceneBase::startFishSession));
    addItem(text("ChangePath"), switchPaths);
    addItem(text("AddFishMenu"), [this] { addFishMenu(); });
    addItem(text("BuyedSupperSave"), [] { wrapper::setBooleanForKey(kKeyWeaponSaveBought, true); });
    addItem(text("SettingTotalPlayTime"), addPlayTime);
    addItem(text("SetMissionId"), [] {
        wrapper::InputDialog::sharedDialog()->show(text("PleaseInputMissionId"), "Mission ID", changeMissionId);
    });
    // The caption is written out here instead of being looked up through text(). Nothing in this
    // class turns the flag off again.
    addItem("关闭从服务器请求时间", [] { MSDataManager::isTimerDebug = true; });
}

void CDebugBox::addFishMenu() {
    // The false keeps the menu usable for back to add again, and menu_ keeps it alive while it has
    // no parent.
    menu_->removeFromParent(false);
    const Size screen = visibleRect().size;
    nextItem_ = {screen.width / 2, screen.height * 4 / 5};
    addItem(text("Back"), [this] { back(); });
    addItem(text("AddGShark"), [] { FishGroup::shareFishGroup()->SetGSharkActor(1); });
    addItem(text("AddJadePerch"), [] {
        // Sends both special fish at once, past the clock: neither its count nor its seconds
        // change.
        SpecialFishManage::shareManage()->createGoldenTrout(1);
        SpecialFishManage::shareManage()->createJadePerch();
    });
    fishMenu_ = menus::addMenu(page_, std::exchange(itemArray_->items, {}));
}

void CDebugBox::back() {
    page_->addChild(menu_);
    // Clears the pointer as the page lets the menu go, so a later addFishMenu starts afresh.
    page_->removeChild(std::exchange(fishMenu_, nullptr));
}

void CDebugBox::addCannon(const std::string& count) {
    GameSceneBase* scene = hud::soloScene();
    if (!scene) return;
    DRFreeWeaponController& freeCannons = *DRFreeWeaponController::shareDRFreeWeaponController();
    // The shots are tied to the weapon level in hand now. The player is told to check only after
    // they are set and saved.
    freeCannons.setFreeWeaponData(scene->getCannonActor()->getCurrentWeaponLevel(), toInt(count));
    freeCannons.SaveFreeWeaponDBData();
    player().checkFreeWeapon();
}

void CDebugBox::changeMissionId(const std::string& entered) {
    // The thousands of a mission's id.
    constexpr int kNormalIds = 71;
    constexpr int kSpecialIds = 72;

    const int id = toInt(entered);
    // The id 71003 gives 71, a normal mission, and 72001 gives 72, a special one.
    const int family = id / 1000;
    MSController& missions = *MSController::sharedMissionController();
    MSMissionLayer* layer = missions.getMissionLayer();
    MSDataManager::isDebug = true;
    missions.testMission(id);

    if (MSMissionExtractingManager::getInstance()->getOnGoingMission()) {
        // Passes 0 for the normal family and 1 for the special one.
        missions.stopMission(family - kNormalIds);
        MSDataManager::setLocalSuperMissionId(0);
        missions.removeNormalMissionResource();
        if (layer) layer->resetMissionActiveType();
    }
    if (family == kNormalIds || family == kSpecialIds) {
        // For a special id the day's normal missions count as done, so the special one is next;
        // for a normal id the count starts from 0.
        MSDataManager::setMissionCount(family == kSpecialIds ? MSController::kNormalMissionsPerDay : 0, kNormalMission);
        MSDataManager::setMissionCount(0, kSpecialMission);
    }
    missions.startMission();
    // An id of neither family also takes this branch, with the mission counts left as they were.
    if (family != kSpecialIds) {
        missions.startNormalMission();
    } else if (layer) {
        layer->removeParticleResource(0);
    }
}
