#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "engine/core/Color.h"
#include "engine/core/Geometry.h"
#include "engine/core/Object.h"

namespace engine {

class Action;
class ActionRunner;

/// An element of the scene graph. A parent retains its children.
///
/// Its timers and actions wait until it is in the running scene; a node that never joins one calls `resume` to run
/// them. Colour and opacity do not pass to children.
class Node : public Object {
public:
    static constexpr int kNoTag = -1;

    Node();
    ~Node() override;
    static Node* create();
    virtual bool init() { return true; }

    /// The number of living nodes.
    static int getAliveCount();

    // Placement. Rotation is in clockwise degrees about the anchor, which is a fraction of the content size.
    virtual void setPosition(Point position);
    Point getPosition() const { return position_; }
    void setPositionX(float x) { setPosition({x, position_.y}); }
    void setPositionY(float y) { setPosition({position_.x, y}); }
    float getPositionX() const { return position_.x; }
    float getPositionY() const { return position_.y; }
    virtual void setRotation(float degrees);
    float getRotation() const { return rotation_; }
    virtual void setScale(float scale);
    void setScaleX(float scale);
    void setScaleY(float scale);
    float getScale() const { return scaleX_; }
    float getScaleX() const { return scaleX_; }
    float getScaleY() const { return scaleY_; }
    void setAnchorPoint(Point anchor);
    Point getAnchorPoint() const { return anchor_; }
    /// When set, the position is that of the bottom-left corner; the node still turns about its anchor.
    void setIgnoreAnchorForPosition(bool ignore);
    virtual void setContentSize(Size size);
    Size getContentSize() const { return contentSize_; }
    /// In the parent's space.
    Rect getBoundingBox() const;

    // Looks.
    virtual void setVisible(bool visible) { visible_ = visible; }
    bool isVisible() const { return visible_; }
    /// False when the node or any ancestor is hidden.
    bool isShown() const;
    virtual void setOpacity(std::uint8_t opacity) { opacity_ = opacity; }
    std::uint8_t getOpacity() const { return opacity_; }
    virtual void setColor(Color color) { color_ = color; }
    Color getColor() const { return color_; }
    /// Draws the node as seen from `eye` looking at `center`, with y up. Touches are not affected.
    struct CameraPoint {
        float x, y, z;
    };
    void setCamera(CameraPoint eye, CameraPoint center);
    void resetCamera() { camera_.reset(); }

    // The tree. Children are drawn by z order, equals in the order of adding, negative z behind the parent.
    /// A null child is ignored; one that has a parent leaves it first, without clean-up.
    void addChild(Node* child);
    void addChild(Node* child, int zOrder);
    virtual void addChild(Node* child, int zOrder, int tag);
    /// Clean-up stops the actions and timers of the child and its descendants. A non-child is ignored.
    virtual void removeChild(Node* child, bool cleanup = true);
    void removeChildByTag(int tag, bool cleanup = true);
    void removeAllChildren(bool cleanup = true);
    /// May destroy the node.
    void removeFromParent(bool cleanup = true);
    /// Among the direct children, hidden ones included; null when there is none.
    Node* getChildByTag(int tag) const;
    template <class T>
    T* getChildByTag(int tag) const {
        return dynamic_cast<T*>(getChildByTag(tag));
    }
    /// In drawing order. Walk a copy if children may come or go meanwhile.
    const std::vector<Ref<Node>>& getChildren() const { return children_; }
    int getChildrenCount() const { return static_cast<int>(children_.size()); }
    Node* getParent() const { return parent_; }
    /// Also moves the node in front of its equals.
    void setZOrder(int zOrder);
    int getZOrder() const { return zOrder_; }
    void setTag(int tag) { tag_ = tag; }
    int getTag() const { return tag_; }

    // Spaces. A node's own counts from its bottom-left corner.
    const Transform& getTransform() const;
    Transform getWorldTransform() const;
    Point convertToWorldSpace(Point local) const;
    Point convertToNodeSpace(Point world) const;

    // Actions.
    void runAction(const Action& action, int tag = kNoTag);
    void stopActionByTag(int tag);
    void stopAllActions();
    bool hasAction(int tag) const;
    int getNumberOfRunningActions() const;
    /// Holds and lets go this node's own timers and actions.
    void pause() { pauseTimers(); }
    void resume() { resumeTimers(); }

    // Life in the running scene. Overrides call the base.
    bool isRunning() const { return running_; }
    virtual void onEnter();
    virtual void onExit();
    /// Stops the actions and timers of the node and its descendants.
    virtual void cleanup();

    // Drawing.
    /// Draws the node and its children; `parent` maps the parent's space to the world.
    virtual void visit(const Transform& parent);
    /// Draws the node alone through the `Renderer`; `world` maps its own space to the world.
    virtual void draw(const Transform& world) {}

private:
    Point anchorInPoints() const { return {anchor_.x * contentSize_.width, anchor_.y * contentSize_.height}; }
    void insertChild(Ref<Node> child);
    Ref<Node> takeChild(Node* child);

    Point position_;
    Point anchor_;
    Size contentSize_;
    float rotation_ = 0;
    /// The cosine and sine of the rotation, counter-clockwise.
    Point turn_{1, 0};
    float scaleX_ = 1;
    float scaleY_ = 1;
    int zOrder_ = 0;
    int tag_ = kNoTag;
    Color color_;
    std::uint8_t opacity_ = 255;
    bool visible_ = true;
    bool ignoreAnchor_ = false;
    bool running_ = false;
    mutable bool transformStale_ = true;
    mutable Transform transform_;
    Node* parent_ = nullptr;
    std::vector<Ref<Node>> children_;
    std::unique_ptr<Transform> camera_;
    std::unique_ptr<ActionRunner> actions_;
};

/// The root of what the director shows. Window-sized.
class Scene : public Node {
public:
    Scene();
    static Scene* create();
};

}  // namespace engine
