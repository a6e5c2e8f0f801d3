#pragma once

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "libs/Orchelle/GXActor.h"
#include "libs/Orchelle/GXControl.h"

namespace engine {
class Layer;
class Node;
class Scene;
}  // namespace engine

/// The answers of GXScene::getGXSceneType.
enum GXSceneType { kGXScenePlain = 0, kGXSceneGame = 1, kGXSceneFight = 2 };

/// A scene's map and the type of its touch control.
class GXSceneDef : public GXObject {
public:
    const std::string& getMap() const { return map_; }
    void setMap(std::string map) { map_ = std::move(map); }
    int getControl() const { return control_; }
    void setControl(int type) { control_ = type; }

private:
    std::string map_;
    int control_ = GXControl::kTypeSwipe;
};

/// One screen of the game, as the game controller switches and owns it. It is not a node: it owns the engine scene
/// that is shown, keeps the actors by name and group, and has one batch node for each actor texture.
class GXScene : public GXGameObject, public GXControlDelegate {
public:
    using BatchNodes = std::map<std::string, engine::Ref<engine::SpriteBatch>>;

    static constexpr int kActorLayerTag = 2233;

    GXScene();
    ~GXScene() override;

    /// Builds the engine scene and starts calling update every frame, even before the scene is shown.
    bool initWithDef(const std::string& defName) override;
    void update(float dt) override {}

    /// Called by the game controller when the scene becomes current and when it stops being so.
    virtual void onEnter();
    virtual void onExit();
    /// Stops the scene's timers and detaches the touch control.
    void cleanResources();
    /// Makes this scene the receiver of a touch control of the given type.
    virtual void changeCtrl(int controlType);
    void control(GXControl* control, engine::Point point) {}

    virtual int getGXSceneType() { return kGXScenePlain; }
    virtual void selectorProtocolRetain() { retain(); }
    virtual void selectorProtocolRelease() { release(); }

    /// The engine scene: the root that layers and pop-ups are added to.
    virtual engine::Scene* getScene() const;
    virtual void setScene(engine::Scene* scene);
    /// The first child of the engine scene; it holds the batch nodes.
    engine::Layer* getActorLayer() const;
    GXSceneDef* getSceneDef() const { return sceneDef_.get(); }

    GXActor* getActor(const std::string& name) const;
    /// The actors of a group, oldest first. The list is a snapshot, so actors may come and go while it is walked.
    /// T names the class that the group's actors are known to have.
    template <typename T = GXActor>
    std::vector<engine::Ref<T>> getActors(std::string_view group) const {
        std::vector<engine::Ref<T>> found;
        for (const Entry& entry : actors_) {
            if (entry.named && entry.actor->getGroup() == group) found.emplace_back(static_cast<T*>(entry.actor.get()));
        }
        return found;
    }
    std::vector<engine::Ref<GXActor>> getActorsWithName(std::string_view group) const { return getActors(group); }
    /// Every actor, in the order they were added.
    std::vector<engine::Ref<GXActor>> getAllActors() const;

    /// Registers the actor and, unless its sprite already has a parent, puts the sprite on screen at the actor's z.
    void addActor(GXActor* actor);
    void addActor(GXActor* actor, const std::string& textureKey);
    /// Does not return the actor to its pool; BaseActorBase::removeSelfFromScene does.
    void removeActor(GXActor* actor);
    void removeActor(GXActor* actor, const std::string& textureKey);
    void addActorToScene(GXActor* actor) {}

    BatchNodes& getBatchNodes() { return batchNodes_; }
    void addBatchNode(engine::SpriteBatch* node, const std::string& key);
    /// Also adds the node to the actor layer.
    void addBatchNode(engine::SpriteBatch* node, const std::string& key, int zOrder);
    engine::SpriteBatch* getBatchNodeForKey(const std::string& key) const;
    /// With `create`, a missing node is made from the texture file `key`; null when that cannot be loaded.
    engine::SpriteBatch* getBatchNodeForKey(const std::string& key, bool create, int zOrder);
    void removeBatchNodeforKey(const std::string& key);

    /// Points at this scene until it is destroyed, for pooled actors that may outlive it.
    const std::shared_ptr<GXScene*>& getLink() const { return link_; }

private:
    struct Entry {
        engine::Ref<GXActor> actor;
        std::string name;
        bool named = true;  ///< False once the name has been removed or taken over; look-ups then skip the entry.
    };

    /// Answers the sprite that still needs a parent, if any.
    engine::Sprite* registerActor(GXActor* actor);
    void unregisterActor(GXActor* actor);
    void forgetName(const std::string& name);
    engine::Node* parentNodeFor(GXActor* actor) const;
    void detachControl();

    std::shared_ptr<GXScene*> link_;
    BatchNodes batchNodes_;
    engine::Ref<engine::Scene> scene_;
    engine::Ref<GXSceneDef> sceneDef_;
    engine::Ref<engine::Layer> actorLayer_;
    std::vector<Entry> actors_;
};
