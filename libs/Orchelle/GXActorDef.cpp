/*
 * Fills actor and animation definitions from property-list dictionaries. GXActorDef::initWithDict
 * builds one GXAnimationDef for each entry under "animations", then reads its own picture names
 * and bounds. Nested values are copied, so a definition does not depend on the dictionary it was
 * read from.
 */
#include "libs/Orchelle/GXActorDef.h"

#include "engine/core/Value.h"

using namespace engine;

namespace {

constexpr float kDefaultRate = 8;

std::shared_ptr<Value> sharedCopy(const Value& value) {
    // A null value becomes a null pointer, so callers test the pointer and need not look inside
    // the value.
    return value.isNull() ? nullptr : std::make_shared<Value>(value);
}

}  // namespace

bool GXAnimationDef::init() {
    rate_ = kDefaultRate;
    return true;
}

bool GXAnimationDef::initWithDict(const Value& dict) {
    setCustomProperty(sharedCopy(dict["customProperty"]));
    // The rate comes from the dictionary here; the default of 8 belongs to init alone.
    rate_ = dict["rate"].asFloat();
    textureName_ = dict["textureName"].asString();
    plistName_ = dict["plistName"].asString();
    frames_ = sharedCopy(dict["frames"]);
    isRepeat_ = dict["isRepeat"].asInt() != 0;
    repeatNum_ = dict["repeatNum"].asInt();
    return true;
}

bool GXActorDef::init() {
    boundType_ = kActorDefBoundNone;
    boundingBox_ = {};
    return true;
}

bool GXActorDef::initWithDict(const Value& dict) {
    setName(dict["name"].asString());
    if (dict.contains("customProperty")) setCustomProperty(sharedCopy(dict["customProperty"]));

    Animations animations;
    for (const auto& [name, description] : dict["animations"].asDictionary()) {
        const auto animation = makeRef<GXAnimationDef>();
        animation->initWithDict(description);
        // An animation's name is its key in the dictionary, not a field of its description.
        animation->setName(name);
        animations[name] = animation;
    }
    setAnimations(std::move(animations));

    textureName_ = dict["textureName"].asString();
    imageName_ = dict["imageName"].asString();
    boundType_ = static_cast<eTagActorDefBoundType>(dict["boundType"].asInt());
    // The box starts at the origin: a width of 40 and a height of 30 give {0, 0, 40, 30}.
    boundingBox_ = {0, 0, dict["width"].asFloat(), dict["height"].asFloat()};
    return true;
}
