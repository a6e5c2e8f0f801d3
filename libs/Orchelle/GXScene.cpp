/*
 * Joins an engine scene with its actors, sprite batches and the shared touch control. initWithDef
 * builds the scene, its definition and the actor layer, and has to run before the scene is entered
 * or given actors. Adding an actor records an entry that owns it and then finds a parent for its
 * sprite; removal undoes this in reverse. onEnter attaches the control with this scene as its
 * delegate, and onExit stops the timers and detaches it.
 */
#include "libs/Orchelle/GXScene.h"

#include <algorithm>

#include "SharedClasses/Shell/BaseActorBatchNodeBase.h"
#include "engine/Engine.h"
#include "libs/Orchelle/GXOption.h"

using namespace engine;

namespace {

// Keeps the touch control's layer above the actor layer, which is added without a z of its own.
constexpr int kControlLayerZ = 10000;

}  // namespace

GXScene::GXScene() : link_(std::make_shared<GXScene*>(this)) {}

GXScene::~GXScene() {
    *link_ = nullptr;
    // The shared control may already serve another scene; then the delegate differs and must be
    // left alone.
    if (GXControl::hasSharedControl() && GXControl::sharedControl()->getDelegate() == this) detachControl();
}

bool GXScene::initWithDef(const std::string& defName) {
    GXGameObject::initWithDef(defName);
    sceneDef_ = makeRef<GXSceneDef>();
    actorLayer_ = Layer::create();
    actorLayer_->setTag(kActorLayerTag);
    scene_ = Scene::create();
    scene_->addChild(actorLayer_);
    actors_.clear();
    scheduleUpdate();
    return true;
}

Scene* GXScene::getScene() const {
    return scene_;
}

void GXScene::setScene(Scene* scene) {
    scene_ = scene;
}

Layer* GXScene::getActorLayer() const {
    return actorLayer_;
}

// Entering, leaving and the touch control

void GXScene::onEnter() {
    changeCtrl(sceneDef_->getControl());
}

void GXScene::onExit() {
    cleanResources();
}

void GXScene::cleanResources() {
    unscheduleAll();
    detachControl();
}

void GXScene::detachControl() {
    GXControl* control = GXControl::sharedControl();
    if (scene_ && control->getLayer()) scene_->removeChild(control->getLayer());
    control->setDelegate(nullptr);
    control->setEnable(false);
}

void GXScene::changeCtrl(int controlType) {
    // Detach first: setControlType sets up the shared control anew, and the old layer could then
    // no longer be reached through sharedControl() to take it off the scene. For the same reason
    // the control is fetched again afterwards.
    detachControl();
    GXOption::sharedOption()->setControlType(controlType);

    GXControl* control = GXControl::sharedControl();
    control->setDelegate(this);
    control->setEnable(true);
    if (control->getLayer()) scene_->addChild(control->getLayer(), kControlLayerZ);
}

// Actors

GXActor* GXScene::getActor(const std::string& name) const {
    const auto found = std::ranges::find_if(actors_, [&](const Entry& e) { return e.named && e.name == name; });
    return found == actors_.end() ? nullptr : found->actor.get();
}

std::vector<Ref<GXActor>> GXScene::getAllActors() const {
    std::vector<Ref<GXActor>> all;
    for (const Entry& entry : actors_) {
        all.push_back(entry.actor);
    }
    return all;
}

void GXScene::forgetName(const std::string& name) {
    for (Entry& entry : actors_) {
        // Clears the flag instead of erasing, so the actor stays owned and listed in getAllActors.
        if (entry.name == name) entry.named = false;
    }
}

Sprite* GXScene::registerActor(GXActor* actor) {
    // Keeps at most one named entry for a name. If two actors called "a" are added, getActor("a")
    // finds the second, while both remain in actors_.
    forgetName(actor->getName());
    actors_.push_back({actor, actor->getName()});
    actor->setScene(this);
    Sprite* sprite = actor->getSprite();
    return sprite && !sprite->getParent() ? sprite : nullptr;
}

void GXScene::unregisterActor(GXActor* actor) {
    // Erasing the entry may drop the last reference, yet the actor's name is still read after it.
    const Ref<GXActor> alive = actor;
    if (std::erase_if(actors_, [actor](const Entry& entry) { return entry.actor == actor; }) > 0) {
        forgetName(actor->getName());
    }
}

Node* GXScene::parentNodeFor(GXActor* actor) const {
    // Adding and removing without a texture key both ask here, so a sprite is looked for under the
    // same kind of parent that it was given.
    if (const auto* batched = dynamic_cast<BaseActorBatchNodeBase*>(actor)) return batched->getParentBatchNode();
    return actorLayer_;
}

void GXScene::addActor(GXActor* actor) {
    if (!actor) return;
    Sprite* sprite = registerActor(actor);
    Node* parent = parentNodeFor(actor);
    // An actor without a sprite or a parent node is still registered; it is just not drawn.
    if (sprite && parent) parent->addChild(sprite, actor->getZOrder());
}

void GXScene::addActor(GXActor* actor, const std::string& textureKey) {
    if (!actor) return;
    Sprite* sprite = registerActor(actor);
    Node* parent = getBatchNodeForKey(textureKey);
    if (sprite && parent) parent->addChild(sprite, actor->getZOrder());
}

void GXScene::removeActor(GXActor* actor) {
    if (!actor) return;
    // The sprite comes off first, because the actor may be gone once it is unregistered.
    if (Node* parent = parentNodeFor(actor)) parent->removeChild(actor->getSprite());
    unregisterActor(actor);
}

void GXScene::removeActor(GXActor* actor, const std::string& textureKey) {
    if (!actor) return;
    if (Node* parent = getBatchNodeForKey(textureKey)) parent->removeChild(actor->getSprite());
    unregisterActor(actor);
}

// Batch nodes

void GXScene::addBatchNode(SpriteBatch* node, const std::string& key) {
    batchNodes_[key] = node;
}

void GXScene::addBatchNode(SpriteBatch* node, const std::string& key, int zOrder) {
    addBatchNode(node, key);
    actorLayer_->addChild(node, zOrder);
}

SpriteBatch* GXScene::getBatchNodeForKey(const std::string& key) const {
    const auto found = batchNodes_.find(key);
    return found == batchNodes_.end() ? nullptr : found->second.get();
}

SpriteBatch* GXScene::getBatchNodeForKey(const std::string& key, bool create, int zOrder) {
    SpriteBatch* node = getBatchNodeForKey(key);
    // An existing node is returned as it is; zOrder counts only for one made here.
    if (node || !create) return node;
    node = SpriteBatch::create(key);
    if (node) addBatchNode(node, key, zOrder);
    return node;
}

void GXScene::removeBatchNodeforKey(const std::string& key) {
    if (key.empty()) return;
    actorLayer_->removeChild(getBatchNodeForKey(key));
    batchNodes_.erase(key);
}
