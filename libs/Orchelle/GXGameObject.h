#pragma once

#include <string>
#include <vector>

#include "engine/core/Geometry.h"
#include "libs/Orchelle/GXObject.h"

/// Something that can be placed in a scene: it has a definition name, a transform, a group and maybe children.
/// Scenes and actors derive from it.
class GXGameObject : public GXObject {
public:
    using Children = std::vector<engine::Ref<GXGameObject>>;

    /// A new autoreleased object in the middle of the shared metadata's size.
    static GXGameObject* gameObject();
    /// An autoreleased copy. Children with a bound class are not copied: the copy adopts the source's own.
    static GXGameObject* objectFormObject(GXGameObject* source);

    bool initWithCoder(CCCoder* coder) override;
    void encodeWithCoder(CCCoder* coder) override;

    /// Stores the definition name and resets the scale.
    virtual bool initWithDef(const std::string& defName);
    /// Called by whoever builds the object, once it and its children are complete.
    virtual void gameObjectDidLoad() {}

    /// The definition name. For an actor it is the name of its pool.
    const std::string& getDef() const { return def_; }
    void setDef(std::string defName) { def_ = std::move(defName); }

    virtual engine::Point getScale() const { return scale_; }
    virtual void setScale(engine::Point scale) { scale_ = scale; }
    virtual engine::Point getPosition() const { return position_; }
    virtual void setPosition(engine::Point position) { position_ = position; }
    virtual float getRotation() const { return rotation_; }
    virtual void setRotation(float degrees) { rotation_ = degrees; }
    virtual bool getIsEnabled() const { return isEnabled_; }
    virtual void setIsEnabled(bool enabled) { isEnabled_ = enabled; }
    virtual int getZOrder() const { return zOrder_; }
    virtual void setZOrder(int zOrder) { zOrder_ = zOrder; }
    virtual GXGameObject* getParent() const { return parent_.get(); }
    virtual void setParent(GXGameObject* parent) { parent_ = parent; }
    virtual const Children& getChildren() const { return children_; }
    virtual void setChildren(Children children) { children_ = std::move(children); }
    virtual const std::string& getGroup() const { return group_; }
    virtual void setGroup(const std::string& group) { group_ = group; }
    virtual const std::string& getBindClass() const { return bindClass_; }
    virtual void setBindClass(const std::string& className) { bindClass_ = className; }

private:
    engine::Point scale_;
    engine::Point position_;
    float rotation_ = 0;
    bool isEnabled_ = false;
    int zOrder_ = 0;
    engine::Ref<GXGameObject> parent_;
    Children children_;
    std::string group_;
    std::string bindClass_;
    std::string def_;
};
