/*
 * Creates, copies and serialises placeable objects together with their trees of children. Copying
 * and decoding both rebuild the parent links, but only copying calls gameObjectDidLoad; after
 * decoding, that is left to whoever loads the object. The coder keys in initWithCoder and
 * encodeWithCoder must stay in step.
 */
#include "libs/Orchelle/GXGameObject.h"

#include "libs/Orchelle/CCCoder.h"
#include "libs/Orchelle/GXMetadata.h"

GXGameObject* GXGameObject::gameObject() {
    auto* object = engine::autoreleased(new GXGameObject);
    // Set by hand because this path does not go through initWithDef.
    object->scale_ = {1, 1};
    if (const GXMetadata* metadata = GXMetadata::sharedData()) {
        // Half of each side: a size of 480 by 320 gives (240, 160). With no metadata the position
        // keeps its default.
        object->position_ = {metadata->getSize().width / 2, metadata->getSize().height / 2};
    }
    return object;
}

GXGameObject* GXGameObject::objectFormObject(GXGameObject* source) {
    // The copy is a plain GXGameObject, whatever the class of the source.
    auto* copy = engine::autoreleased(new GXGameObject);
    // Comes first because it resets the scale to 1, which setScale then overwrites with the
    // source's.
    copy->initWithDef(source->def_);
    // The dictionary is shared, so changing its contents through one object affects the other.
    copy->setCustomProperty(source->getCustomProperty());
    copy->setScale(source->getScale());
    copy->setName(source->getName());
    copy->setPosition(source->getPosition());
    copy->setZOrder(source->getZOrder());
    copy->setGroup(source->getGroup());
    copy->setRotation(source->getRotation());
    copy->setIsEnabled(source->getIsEnabled());

    for (const auto& sourceChild : source->getChildren()) {
        GXGameObject* child = sourceChild.get();
        // An unbound child is copied with its whole subtree. A bound child is used as it is, so
        // its parent becomes the copy although the source still lists it.
        if (child->getBindClass().empty()) child = objectFormObject(child);
        child->setParent(copy);
        copy->children_.emplace_back(child);
    }
    // Runs last, when all children are attached. A copied child has had its own call already,
    // inside the recursion and before its parent was set.
    copy->gameObjectDidLoad();
    return copy;
}

bool GXGameObject::initWithDef(const std::string& defName) {
    def_ = defName;
    scale_ = {1, 1};
    return true;
}

bool GXGameObject::initWithCoder(CCCoder* coder) {
    if (!GXObject::initWithCoder(coder)) return false;
    scale_ = coder->decodeCCPointForKey("scale");
    position_ = coder->decodeCCPointForKey("position");
    zOrder_ = coder->decodeIntForKey("z");
    rotation_ = coder->decodeFloatForKey("rotation");
    def_ = coder->decode<std::string>("def");
    group_ = coder->decode<std::string>("group");
    bindClass_ = coder->decode<std::string>("bindClass");
    children_ = coder->decode<Children>("children");
    isEnabled_ = coder->decodeBoolForKey("enable");
    for (const auto& child : children_) {
        // The parent is not encoded, so the link is restored from the child list.
        child->setParent(this);
    }
    return true;
}

void GXGameObject::encodeWithCoder(CCCoder* coder) {
    GXObject::encodeWithCoder(coder);
    coder->encodeCCPoint(scale_, "scale");
    coder->encodeCCPoint(position_, "position");
    coder->encodeInt(zOrder_, "z");
    coder->encodeFloat(rotation_, "rotation");
    coder->encodeObject(def_, "def");
    coder->encodeObject(group_, "group");
    coder->encodeObject(bindClass_, "bindClass");
    coder->encodeObject(children_, "children");
    coder->encodeBool(isEnabled_, "enable");
}
