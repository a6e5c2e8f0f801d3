/*
 * Reads the running game on behalf of the driver and its players, without sending any input.
 * Buttons come from a walk down the scene tree that findButtons starts at the running scene and
 * findChestMove at the chest layer. Both answer in frame pixels, ready for a tap, whereas
 * findThickestSchool takes and gives design points. The descriptions are put together from the
 * game's shared objects and the current scene, which may be absent between games.
 */
#include "tests/drive/Probe.h"

#include <algorithm>

#include "Classes/Hud/ChestGameLayer.h"
#include "SharedClasses/Play/GameSceneBase.h"
#include "SharedClasses/Player/PlayerActorBase.h"
#include "SharedClasses/Shell/BaseActorBase.h"
#include "SharedClasses/Shell/GameCtrlBase.h"
#include "bridge/KestovaController.h"
#include "engine/Engine.h"

using namespace engine;

namespace drive {
namespace {

// Walks depth first, so the order of the result follows the order of the children. An invisible
// node ends the walk for its whole subtree, since nothing below it can show.
void collectButtons(const Node& node, std::vector<Button>& buttons) {
    if (!node.isVisible()) return;
    const auto* menu = dynamic_cast<const Menu*>(&node);
    for (const Ref<Node>& child : node.getChildren()) {
        const auto* item = dynamic_cast<const MenuItem*>(child.get());
        // An item counts only as a direct child of a menu that itself takes touches. Under any
        // other parent it is passed over, though its own children are still visited.
        if (item && menu && menu->isEnabled() && menu->isTouchEnabled() && item->isVisible() && item->isEnabled()) {
            const Rect world = item->getWorldTransform().apply(Rect({}, item->getContentSize()));
            // The test is on the centre because that is where a tap lands. An item half off the
            // screen still counts while its centre is inside.
            if (world.size.width > 0 && world.size.height > 0 && visibleRect().contains(world.center())) {
                const View& view = View::shared();
                // Design points run upwards and frame pixels downwards, so the top left corner in
                // the design becomes the origin of the box.
                buttons.push_back(
                    {item->getTag(), {view.designToFrame(world.leftTop()), world.size * view.getScale()}});
            }
        }
        collectButtons(*child, buttons);
    }
}

int countActors(const GameSceneBase* scene, const char* group) {
    return scene ? static_cast<int>(scene->getActors(group).size()) : 0;
}

}  // namespace

std::vector<Button> findButtons() {
    std::vector<Button> buttons;
    if (const Scene* scene = Director::shared().getRunningScene()) collectButtons(*scene, buttons);
    return buttons;
}

std::optional<Point> findChestMove() {
    GameSceneBase* scene = GameSceneBase::current();
    const ChestGameLayer* chests = scene ? scene->getChestGameLayer() : nullptr;
    if (!chests) return std::nullopt;
    // While a chest is to be picked, the first one in the group is the move. If the group is still
    // empty, the search goes on to the layer's buttons.
    if (chests->getChestGameState() == ChestGameState::Picking) {
        const auto choices = scene->getActors<BaseActorBase>(kGroupMaxChest);
        if (!choices.empty()) return View::shared().designToFrame(choices.front()->getPosition());
    }
    std::vector<Button> buttons;
    collectButtons(*chests, buttons);
    if (buttons.empty()) return std::nullopt;
    return buttons.front().box.center();
}

// Values that belong to a scene read as 0 or false when there is none. The player and the shared
// game objects are used unchecked, so they must exist by now.
Json::Value describeGame() {
    GameSceneBase* scene = GameSceneBase::current();
    const PlayerActorBase* player = PlayerActorBase::sharedActor();
    Json::Value state;
    state["status"] = KestovaController::sharedKestovaController()->getNowGameStatus();
    state["scene"] = GameCtrlBase::sharedGame()->getCurrSceneIndex();
    state["stage"] = scene ? scene->getCurStage() : 0;
    state["paused"] = scene && scene->getIsPause();
    state["coins"] = player->getCoins();
    state["gems"] = player->getGemNumber();
    state["level"] = player->getPlayerLevel();
    state["cannon"] = player->getCurWeaponLevel();
    state["shots"] = scene ? scene->getShotsFired() : 0;
    state["fish"] = countActors(scene, kGroupFish);
    state["bullets"] = countActors(scene, kGroupBullet);
    state["nets"] = countActors(scene, kGroupNet);
    state["nodes"] = Node::getAliveCount();
    state["textureBytes"] = static_cast<Json::Int64>(Texture::getTotalBytes());
    state["assertions"] = getAssertionCount();
    state["missingFiles"] = files::getMissingCount();
    return state;
}

// The order of the tests decides the answer when several hold. Chests on screen win over an open
// menu, and a paused boss battle reads "popup" because the pause is asked first.
std::string describePlace() {
    GameSceneBase* scene = GameSceneBase::current();
    if (countActors(scene, kGroupMaxChest) > 0) return "chests";
    switch (KestovaController::sharedKestovaController()->getNowGameStatus()) {
        case kStatusStageSelect: return "stage select";
        case kStatusPauseMenu: return "pause menu";
        case kStatusOptions: return "options";
        case kStatusShop: return "shop";
        case kStatusHowToPlay: return "help";
        case kStatusAbout: return "about";
        default: break;
    }
    // Past this test the scene is known to exist, and the lines below rely on that.
    if (!scene)
        return GameCtrlBase::sharedGame()->getCurrSceneIndex() == kSceneIndexMainMenu ? "start menu" : "loading";
    if (scene->getGXSceneType() == kGXSceneFight) return scene->getIsPause() ? "fight paused" : "fight";
    if (scene->getIsPause()) return "popup";
    if (scene->getIsBossBattle()) return "boss";
    if (isSuperWeaponLevel(PlayerActorBase::sharedActor()->getCurWeaponLevel())) return "super weapon";
    return format("stage %d", scene->getCurStage());
}

// Compares each fish with every other, which is quadratic but small for one screen. Neighbours are
// counted among all living fish on screen, including those out of reach themselves.
std::optional<Point> findThickestSchool(Point origin, float range) {
    constexpr float kNeighbourhood = 90;
    const GameSceneBase* scene = GameSceneBase::current();
    if (!scene) return std::nullopt;
    std::vector<Point> places;
    for (const Ref<BaseActorBase>& fish : scene->getActors<BaseActorBase>(kGroupFish)) {
        if (fish->getIsAlive() && visibleRect().contains(fish->getPosition())) places.push_back(fish->getPosition());
    }
    std::optional<Point> thickest;
    std::ptrdiff_t most = 0;
    for (const Point place : places) {
        // A fish slightly too far is still worth aiming at for its neighbours: with a range of
        // 200, fish up to 290 away are considered.
        if (origin.distanceTo(place) > range + kNeighbourhood) continue;
        const auto near =
            std::ranges::count_if(places, [&](Point other) { return place.distanceTo(other) < kNeighbourhood; });
        // Each fish counts itself, so a lone one scores 1 and beats the initial 0. On a tie the
        // earlier fish stays.
        if (near > most) std::tie(most, thickest) = std::pair(near, place);
    }
    return thickest;
}

}  // namespace drive
