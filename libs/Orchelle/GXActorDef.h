/*
 * Describes data-driven actors as plain stored values: an actor definition owns a map of animation
 * definitions, and both carry the name and custom properties of GXObject. Create an object, then
 * call either init for defaults or initWithDict to load it; the two do not call each other. The
 * setters store what they are given without checking it, so keeping the fields consistent is up to
 * the caller.
 */
#pragma once

#include <map>
#include <string>

#include "engine/core/Geometry.h"
#include "libs/Orchelle/GXObject.h"

/// One frame animation of a data-driven actor.
class GXAnimationDef : public GXObject {
public:
    // Sets the rate to 8 and leaves the other fields as they are.
    bool init();
    // Overwrites every field but the tag. The name is set separately, by GXActorDef::initWithDict.
    bool initWithDict(const engine::Value& dict);

    float getRate() const { return rate_; }
    void setRate(float rate) { rate_ = rate; }
    const std::string& getTextureName() const { return textureName_; }
    void setTextureName(std::string name) { textureName_ = std::move(name); }
    const std::string& getPlistName() const { return plistName_; }
    void setPlistName(std::string name) { plistName_ = std::move(name); }
    /// An array, or null.
    const std::shared_ptr<engine::Value>& getFrames() const { return frames_; }
    // Shares the array with the caller instead of copying it, so a later change to that array
    // shows here too.
    void setFrames(std::shared_ptr<engine::Value> frames) { frames_ = std::move(frames); }
    bool getIsRepeat() const { return isRepeat_; }
    void setIsRepeat(bool repeat) { isRepeat_ = repeat; }
    int getRepeatNum() const { return repeatNum_; }
    void setRepeatNum(int count) { repeatNum_ = count; }
    int getAniTag() const { return aniTag_; }
    void setAniTag(int tag) { aniTag_ = tag; }

private:
    float rate_ = 0;
    std::string textureName_;
    std::string plistName_;
    std::shared_ptr<engine::Value> frames_;
    bool isRepeat_ = false;
    int repeatNum_ = 0;
    // Neither init nor initWithDict sets the tag; it stays 0 until setAniTag is called.
    int aniTag_ = 0;
};

/// The shape of an actor's bounds; the framework only stores it.
enum eTagActorDefBoundType : int { kActorDefBoundNone = 0 };

/// The description of a data-driven actor: its picture, bounds and animations by name.
class GXActorDef : public GXObject {
public:
    using Animations = std::map<std::string, engine::Ref<GXAnimationDef>>;

    // Resets the bounds alone; names and animations stay as they were.
    bool init();
    // Replaces the whole animation map, even when the dictionary has no animations. Custom
    // properties are replaced only if their key is present.
    bool initWithDict(const engine::Value& dict);

    const Animations& getAnimations() const { return animations_; }
    // Replaces the map as a whole and does not merge it with the old one.
    void setAnimations(Animations animations) { animations_ = std::move(animations); }
    const std::string& getTextureName() const { return textureName_; }
    void setTextureName(std::string name) { textureName_ = std::move(name); }
    const std::string& getImageName() const { return imageName_; }
    void setImageName(std::string name) { imageName_ = std::move(name); }
    eTagActorDefBoundType getBoundType() const { return boundType_; }
    void setBoundType(eTagActorDefBoundType type) { boundType_ = type; }
    const engine::Rect& getBoundingBox() const { return boundingBox_; }
    void setBoundingBox(const engine::Rect& box) { boundingBox_ = box; }

private:
    // The counted references keep each animation alive while it is in the map.
    Animations animations_;
    std::string textureName_;
    std::string imageName_;
    eTagActorDefBoundType boundType_ = kActorDefBoundNone;
    engine::Rect boundingBox_;
};
