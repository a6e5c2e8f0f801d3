/*
 * Keeps a tree of nodes, tells them when they enter and leave the running scene, and draws them
 * with transforms built from their placement. A parent owns its children through references, while
 * a child's `parent_` is a plain pointer that removal and destruction must clear. `children_`
 * stays sorted by z order, and insertion, reordering and drawing rely on that. Callbacks such as
 * `onEnter` and `onExit` may change the tree, so the methods that call them hold references and
 * check again whether a node still belongs.
 */
#include "engine/scene/Node.h"

#include <algorithm>

#include "engine/actions/ActionRunner.h"
#include "engine/render/View.h"

namespace engine {
namespace {

// A plain counter without a lock, so nodes have to be made and destroyed on one thread.
int aliveCount = 0;

/// Walks a copy, because the calls may add and remove children; one that has left meanwhile is skipped.
template <class Visit>
void forEachChild(Node& parent, Visit visit) {
    if (parent.getChildren().empty()) return;
    for (const Ref<Node>& child : std::vector(parent.getChildren())) {
        if (child->getParent() == &parent) visit(*child);
    }
}

}  // namespace

Node::Node() {
    ++aliveCount;
    pauseTimers();
}

Node::~Node() {
    --aliveCount;
    // Others may still hold a child, whose pointer to this node would dangle.
    for (const Ref<Node>& child : children_)
        child->parent_ = nullptr;
}

Node* Node::create() {
    return make<Node>();
}

int Node::getAliveCount() {
    return aliveCount;
}

void Node::setPosition(Point position) {
    position_ = position;
    // Only the node's own matrix is cached. World transforms are multiplied afresh on each
    // request, so a move need not mark the descendants.
    transformStale_ = true;
}

void Node::setRotation(float degrees) {
    if (degrees == rotation_) return;
    rotation_ = degrees;
    // Negated because degrees run clockwise and `turn_` counter-clockwise: 90 gives (0, -1), which
    // points the node's x axis down.
    turn_ = Point::fromAngle(-toRadians(degrees));
    transformStale_ = true;
}

void Node::setScale(float scale) {
    scaleX_ = scaleY_ = scale;
    transformStale_ = true;
}

void Node::setScaleX(float scale) {
    scaleX_ = scale;
    transformStale_ = true;
}

void Node::setScaleY(float scale) {
    scaleY_ = scale;
    transformStale_ = true;
}

void Node::setAnchorPoint(Point anchor) {
    anchor_ = anchor;
    transformStale_ = true;
}

void Node::setIgnoreAnchorForPosition(bool ignore) {
    ignoreAnchor_ = ignore;
    transformStale_ = true;
}

void Node::setContentSize(Size size) {
    contentSize_ = size;
    transformStale_ = true;
}

Rect Node::getBoundingBox() const {
    return getTransform().apply(Rect({}, contentSize_));
}

bool Node::isShown() const {
    return visible_ && (!parent_ || parent_->isShown());
}

void Node::setCamera(CameraPoint eye, CameraPoint center) {
    // The camera's right and up directions, of which a flat node sees only the x and y parts.
    const float fx = center.x - eye.x, fy = center.y - eye.y, fz = center.z - eye.z;
    // Kept above 0 for the divisions below, even when both points coincide.
    const float distance = std::max(std::hypot(fx, fy, fz), 1e-6f);
    // The cross product of the view direction and the y axis, so its y is 0. For an eye at (0, 0,
    // 1) looking at the origin, right is (1, 0) and upY is 1, which leaves the picture unchanged.
    const Point right = Point(-fz, fx).normalized();  // Its x and z.
    const float upX = -right.y * fy / distance;
    const float upY = (right.y * fx - right.x * fz) / distance;
    const float upZ = right.x * fy / distance;
    camera_ = std::make_unique<Transform>(Transform{right.x, upX, 0, upY, -(right.x * eye.x + right.y * eye.z),
                                                    -(upX * eye.x + upY * eye.y + upZ * eye.z)});
}

void Node::addChild(Node* child) {
    // The short forms end in the three-argument one, so a subclass needs to override only that.
    if (child) addChild(child, child->zOrder_, child->tag_);
}

void Node::addChild(Node* child, int zOrder) {
    if (child) addChild(child, zOrder, child->tag_);
}

void Node::addChild(Node* child, int zOrder, int tag) {
    if (!child) return;
    // The old parent may hold the last reference, and leaving it would destroy the child.
    const Ref<Node> alive = child;
    child->removeFromParent(false);
    child->zOrder_ = zOrder;
    child->tag_ = tag;
    child->parent_ = this;
    insertChild(child);
    // Comes last, so `onEnter` finds the child linked and in its place. Under a parent that is not
    // running, the child waits for the parent's own `onEnter`.
    if (running_) child->onEnter();
}

void Node::insertChild(Ref<Node> child) {
    // Finds the first child with a greater z: among -1, 0, 0, 2 a new 0 goes to index 3, behind
    // its equals. This needs a sorted list.
    const auto place =
        std::ranges::upper_bound(children_, child->zOrder_, {}, [](const Ref<Node>& c) { return c->zOrder_; });
    children_.insert(place, std::move(child));
}

Ref<Node> Node::takeChild(Node* child) {
    const auto found = std::ranges::find(children_, child, &Ref<Node>::get);
    if (found == children_.end()) return nullptr;
    // Hands the reference to the caller, so the child outlives its removal from the list.
    // `parent_` and the running state are left alone.
    Ref<Node> taken = std::move(*found);
    children_.erase(found);
    return taken;
}

void Node::removeChild(Node* child, bool cleanup) {
    // It leaves the list first, so that removing it again from its own `onExit` does nothing.
    const Ref<Node> taken = takeChild(child);
    if (!taken) return;
    if (child->running_) child->onExit();
    if (cleanup) child->cleanup();
    // Cleared after the exit and clean-up, which can still ask for the parent. If `onExit` gave
    // the child to another node, that new parent must stay.
    if (child->parent_ == this) child->parent_ = nullptr;
}

void Node::removeChildByTag(int tag, bool cleanup) {
    removeChild(getChildByTag(tag), cleanup);
}

void Node::removeAllChildren(bool cleanup) {
    forEachChild(*this, [&](Node& child) { removeChild(&child, cleanup); });
}

void Node::removeFromParent(bool cleanup) {
    if (parent_) parent_->removeChild(this, cleanup);
}

Node* Node::getChildByTag(int tag) const {
    const auto found = std::ranges::find(children_, tag, [](const Ref<Node>& child) { return child->tag_; });
    return found == children_.end() ? nullptr : found->get();
}

void Node::setZOrder(int zOrder) {
    zOrder_ = zOrder;
    // Taken out and put back without an exit or entry, so its actions go on. `zOrder_` is set
    // first because `insertChild` sorts by it.
    if (Ref<Node> self = parent_ ? parent_->takeChild(this) : nullptr) parent_->insertChild(std::move(self));
}

const Transform& Node::getTransform() const {
    if (!transformStale_) return transform_;
    transformStale_ = false;
    const Point anchor = anchorInPoints();
    const Point pivot = ignoreAnchor_ ? position_ + anchor : position_;
    // With no offset yet, applying this to the anchor only turns and scales it. The offset then
    // puts the anchor on the pivot: size 100 by 50, anchor 0.5, scale 2 and position (200, 100)
    // give an origin of (200 - 100, 100 - 50) = (100, 50).
    transform_ = {turn_.x * scaleX_, turn_.y * scaleX_, -turn_.y * scaleY_, turn_.x * scaleY_, 0, 0};
    const Point origin = pivot - transform_.apply(anchor);
    transform_.tx = origin.x;
    transform_.ty = origin.y;
    return transform_;
}

Transform Node::getWorldTransform() const {
    return parent_ ? parent_->getWorldTransform() * getTransform() : getTransform();
}

Point Node::convertToWorldSpace(Point local) const {
    return getWorldTransform().apply(local);
}
Point Node::convertToNodeSpace(Point world) const {
    return getWorldTransform().inverse().apply(world);
}

void Node::runAction(const Action& action, int tag) {
    // Made at the first action; the other methods read a null runner as no actions.
    if (!actions_) actions_ = std::make_unique<ActionRunner>(*this);
    actions_->run(action, tag);
}

void Node::stopActionByTag(int tag) {
    if (actions_) actions_->stop(tag);
}

void Node::stopAllActions() {
    if (actions_) actions_->stopAll();
}

bool Node::hasAction(int tag) const {
    return actions_ && actions_->has(tag);
}

int Node::getNumberOfRunningActions() const {
    return actions_ ? actions_->count() : 0;
}

void Node::onEnter() {
    running_ = true;
    resume();
    // A child may take this node out of the scene again before the others have entered.
    const Ref<Node> alive = this;
    forEachChild(*this, [this](Node& child) {
        // A child added or re-added by a sibling's `onEnter` has already entered through
        // `addChild` and must not enter twice. If this node has left meanwhile, the rest stay out.
        if (running_ && !child.running_) child.onEnter();
    });
}

void Node::onExit() {
    // Set before the children are told, so one added during the exit does not enter.
    running_ = false;
    pause();
    forEachChild(*this, [](Node& child) {
        if (child.running_) child.onExit();
    });
}

void Node::cleanup() {
    const Ref<Node> alive = this;
    stopAllActions();
    unscheduleAll();
    forEachChild(*this, [](Node& child) { child.cleanup(); });
}

void Node::visit(const Transform& parent) {
    if (!visible_) return;
    Transform world = parent * getTransform();
    if (camera_) {
        // Moves the anchor to the origin for the camera and back afterwards. `getWorldTransform`
        // leaves the camera out.
        world = world * Transform::translation(anchorInPoints()) * *camera_ * Transform::translation(-anchorInPoints());
    }
    // Walks the live list in one pass, split at z 0, so `visit` and `draw` must not add or remove
    // children.
    std::size_t i = 0;
    for (; i < children_.size() && children_[i]->zOrder_ < 0; ++i)
        children_[i]->visit(world);
    draw(world);
    for (; i < children_.size(); ++i)
        children_[i]->visit(world);
}

Scene::Scene() {
    // Position (0, 0) then puts the corner at the origin, while scaling and turning still work
    // about the centre.
    setIgnoreAnchorForPosition(true);
    setAnchorPoint({0.5f, 0.5f});
    setContentSize(winSize());
}

Scene* Scene::create() {
    return make<Scene>();
}

}  // namespace engine
