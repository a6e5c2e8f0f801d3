#include "SharedClasses/Shell/ActorFactoryBase.h"

#include <cstdint>
#include <map>

#include "engine/Engine.h"
#include "libs/Orchelle/GXReusablePool.h"

namespace {

using Registry = std::map<std::string, engine::Ref<GXReusablePool>>;

/// Never destroyed: at the end of the process the engine may be gone before the actors.
Registry& registry() {
    static auto* const pools = new Registry;
    return *pools;
}

long nameCounter = 10;
/// The most characters that an actor's name has; a longer type name loses the end of its number.
constexpr std::size_t kLongestName = 63;

// "ShellActor", "LightActor", "BoxActor", "LotteryActor" and "JackActor" have no class in this edition.
// clang-format off
constexpr const char* kActorTypes[] = {
    "GSharkActor", "GMarlinsFishActor", "SharkActor", "SmallFishActor", "RayActor", "LanternActor", "PorgyActor",
    "AmphiprionActor", "PufferActor", "CroakerActor", "ChelonianActor", "BreamActor", "AngleFishActor", "ShellActor",
    "LightActor", "BoxActor", "MarlinsFishActor", "GrouperFishActor", "ChestActor", "MaxChestActor", "Starfish",
    "JadePerchActor", "PomfretActor", "GoldenTroutActor", "HudieyuActor", "CaihongyuActor", "BossFishActor",
    "FishNetActor", "BulletActor", "BulletActor10", "RayBulletActor", "GoldPrizeActor", "BigPrizeActor",
    "LotteryActor", "JackActor", "LevinStormBulletActor", "FirecrackerBulletActor"};
// clang-format on

constexpr int kNetLevels[] = {1, 2, 3, 4, 5, 6, 7, 10, 13};

}  // namespace

void ActorFactoryBase::registerType(const std::string& typeName) {
    if (!getPool(typeName)) registry()[typeName] = GXReusablePool::poolWithCapacityDef(0, typeName);
}

void ActorFactoryBase::registerAllActorType() {
    for (const char* typeName : kActorTypes) {
        registerType(typeName);
    }
    for (int level : kNetLevels) {
        registerType(engine::format("FishNetActor%d", level));
    }
}

GXReusablePool* ActorFactoryBase::getPool(const std::string& typeName) {
    const auto found = registry().find(typeName);
    return found == registry().end() ? nullptr : found->second.get();
}

BaseActor* ActorFactoryBase::create(const std::string& typeName) {
    GXReusablePool* pool = getPool(typeName);
    auto* actor = pool ? static_cast<BaseActor*>(pool->getObject()) : nullptr;
    if (actor) actor->setName(engine::format("%s_%ld", typeName.c_str(), nameCounter++).substr(0, kLongestName));
    return actor;
}

void ActorFactoryBase::returnActor(GXGameObject* actor) {
    if (!actor) return;
    if (GXReusablePool* pool = getPool(actor->getDef())) pool->returnObject(actor);
}

void ActorFactoryBase::cleanRes() {
    for (auto& [name, pool] : registry()) {
        pool->cleanObj();
    }
}

void ActorFactoryBase::dropFreeActors() {
    for (auto& [name, pool] : registry()) {
        pool->removeObj();
    }
}

void ActorFactoryBase::cleanAllRes() {
    // The registry is emptied first, so that a dying actor finds no half-destroyed pool in it.
    const Registry pools = std::exchange(registry(), {});
    for (const auto& [name, pool] : pools) {
        pool->cleanAllObj();
    }
}

void ActorFactoryBase::removeResByKey(const std::string& typeName) {
    if (GXReusablePool* pool = getPool(typeName)) pool->removeObj();
}

void ActorFactoryBase::loadStatus() {
    for (const auto& [name, pool] : registry()) {
        pool->logActorCounter();
    }
}
