/*
 * Takes the small chest from its setup to its end. Once touched, ChestMove sends it to the gather
 * point, and the last step of that action, deleteChest, asks the layer for the big chests and
 * removes the small one. The reward methods only report an assertion here.
 */
#include "SharedClasses/Hud/ChestActorBase.h"

#include "Classes/Hud/ChestGameLayer.h"
#include "SharedClasses/Hud/HudParts.h"
#include "SharedClasses/Play/GameSceneBase.h"
#include "engine/Engine.h"
#include "extern/PerResolution.h"

using namespace engine;

namespace {

void reportBigChestOnly(const char* function, int line) {
    reportAssertion("SharedClasses/GoldPrizeActorBase", function, line);
}

}  // namespace

bool ChestActorBase::initWithDef(const std::string& name) {
    return initChest(name, kGroupChest);
}

bool ChestActorBase::initChest(const std::string& name, const std::string& group) {
    setDef(name);
    if (!initWithkspriteName("chest", "Item-Chest.png")) return false;
    setGroup(group);
    playAction(kClosed);
    return true;
}

void ChestActorBase::resetState() {
    getSprite()->setVisible(false);
    BaseActor::resetState();
}

void ChestActorBase::removeSelfFromScene() {
    unscheduleAll();
    particle_ = nullptr;
    // These nodes are children of the chest layer, not of the chest, so they would stay on the
    // screen if they were not removed here. Each is null until a reward has been shown.
    for (Node* shown : std::initializer_list<Node*>{chestLabel_, chestGoldSprite_, upSprite_}) {
        if (shown) shown->removeFromParent();
    }
    chestLabel_ = nullptr;
    chestGoldSprite_ = upSprite_ = nullptr;
    BaseActor::removeSelfFromScene();
}

void ChestActorBase::setParticle(Particles* particles) {
    particle_ = particles;
}

Point ChestActorBase::gatherPoint() {
    static constexpr PerResolution<float> kRise{20, 50, 40, 20, 50};
    return visibleRect().center() + Point(0, kRise.get());
}

Rect ChestActorBase::getChestRect() {
    static constexpr PerResolution<Size> kSize{{{68, 58}, {136, 116}, {136, 116}, {68, 58}, {136, 116}}};
    // The rectangle is centred on the chest: a size of 136 by 116 reaches 68 to each side and 58
    // up and down.
    return {getPosition() - kSize.get().center(), kSize.get()};
}

void ChestActorBase::addParticleSystem() {
    if (GXScene* scene = getScene()) {
        particle_ = hud::place(scene->getScene(), hud::particles("kaibaoxiang02.plist"), getPosition(), 10);
    }
}

void ChestActorBase::ChestMove() {
    // The call is chained behind the one-second move, so the big chests come only when the small
    // one has arrived.
    getSprite()->runAction(act::sequence(act::moveTo(1, gatherPoint()), act::call(this, &ChestActorBase::deleteChest)));
}

ChestGameLayerBase* ChestActorBase::chestLayer() const {
    const auto* scene = dynamic_cast<GameSceneBase*>(getScene());
    return scene ? scene->getChestGameLayer() : nullptr;
}

void ChestActorBase::deleteChest() {
    // The layer is found through the chest's scene, so it has to be asked before the chest leaves
    // that scene.
    if (ChestGameLayerBase* layer = chestLayer()) layer->addChest();
    removeSelfFromScene();
}

void ChestActorBase::addScoreNumber() {
    reportBigChestOnly(__func__, 64);
}

void ChestActorBase::addGoldPrize() {
    reportBigChestOnly(__func__, 65);
}

void ChestActorBase::initScoreNumber() {
    reportBigChestOnly(__func__, 72);
}

void ChestActorBase::addGoldPrizeDel(const Value&) {
    reportBigChestOnly(__func__, 73);
}

void ChestActorBase::deleteBigChest(Node*) {
    reportBigChestOnly(__func__, 75);
}

void ChestActorBase::DrawOval() {
    reportBigChestOnly(__func__, 77);
}
