/*
 * Keeps one model of stage settings and refills it from property lists. A pointer from
 * sharedModel() is good only until end(); the next call after that makes a new model with default
 * values.
 */
#include "SharedClasses/Data/SceneSettingDataModel.h"

#include <memory>

#include "engine/core/Value.h"
#include "engine/files/Plist.h"
#include "extern/CCResource.h"

namespace {

std::unique_ptr<SceneSettingDataModel> instance;

}  // namespace

SceneSettingDataModel* SceneSettingDataModel::sharedModel() {
    if (!instance) instance = std::make_unique<SceneSettingDataModel>();
    return instance.get();
}

void SceneSettingDataModel::end() {
    instance.reset();
}

bool SceneSettingDataModel::initWithDictionary(const engine::Value& dictionary) {
    // These two default to 1 instead of 0 because the odds multiply costs and prizes, and 0 would
    // wipe them out. A key that is present with 0 is still taken as 0.
    const auto numberOrOne = [&](const char* key) { return dictionary.contains(key) ? dictionary[key].asInt() : 1; };
    stageNumber_ = numberOrOne("stageNumber");
    oddNumber_ = numberOrOne("oddNumber");
    trackFileName_ = dictionary["trackFileName"].asString();
    attackTableFileName_ = dictionary["attackTable"].asString();
    fishTableFileName_ = dictionary["fishTable"].asString();
    incentiveTableFileName_ = dictionary["incentiveTable"].asString();
    canUseNewWeapon_ = dictionary["useNewWeapon"].asInt() != 0;
    canUseNewPath_ = dictionary["useNewPath"].asInt() != 0;
    chestFishIndex_ = dictionary["chestFishIndex"].asInt();
    return true;
}

// The type check comes before any field is touched. On false the previous stage's settings are
// still in place, so callers should look at the result.
bool SceneSettingDataModel::loadFile(const std::string& name) {
    const engine::Value dictionary = engine::readPlist(CCResource::getName(name));
    return dictionary.isDictionary() && initWithDictionary(dictionary);
}
