/*
 * Turns a class name into a loaded actor. A constant table pairs each name with a function that
 * creates the class, and buildActorOfClass looks the name up, creates the actor, gives it its kind
 * id and its definition, and announces it as loaded only once it has a sprite. A class without a
 * row in the table cannot be built by name.
 */
#include "Classes/Shell/ActorClasses.h"

#include <algorithm>

#include "Classes/Fish/BossFishActor.h"
#include "Classes/Fish/FishKinds.h"
#include "Classes/Fish/SpecialFishActors.h"
#include "Classes/Fish/Starfish.h"
#include "Classes/Hud/PrizeActors.h"
#include "Classes/Weapons/FishNetActor.h"
#include "SharedClasses/Weapons/BulletKinds.h"

namespace {

struct ActorClass {
    const char* name;
    BaseActor* (*construct)();
    /// The kind id by which missions count a fish.
    int typeId = 0;
};

// Gives each class a creating function of one common type, so that plain pointers to them fit in a
// constant table. The object comes back raw, and the caller has to take charge of it.
template <typename Actor>
BaseActor* construct() {
    return new Actor();
}

// The order of the rows does not matter, since names are unique and compared in full, including
// case. The name also goes to initWithDef, so it has to suit the actor's definition as well as
// this lookup. Nets, bullets, prizes and the starfish give no kind id and keep 0.
constexpr ActorClass kActorClasses[] = {
    {"SharkActor", construct<SharkActor>, 11011},
    {"SmallFishActor", construct<SmallFishActor>, 11001},
    {"RayActor", construct<RayActor>, 11010},
    {"LanternActor", construct<LanternActor>, 11009},
    {"PorgyActor", construct<PorgyActor>, 11007},
    {"AmphiprionActor", construct<AmphiprionActor>, 11005},
    {"PufferActor", construct<PufferActor>, 11004},
    {"CroakerActor", construct<CroakerActor>, 11002},
    {"ChelonianActor", construct<ChelonianActor>, 11008},
    {"BreamActor", construct<BreamActor>, 11006},
    {"AngleFishActor", construct<AngleFishActor>, 11003},
    {"MarlinsFishActor", construct<MarlinsFishActor>, 11013},
    {"GrouperFishActor", construct<GrouperFishActor>, 11012},
    {"HudieyuActor", construct<HudieyuActor>, 11014},
    {"CaihongyuActor", construct<CaihongyuActor>, 11015},
    {"PomfretActor", construct<PomfretActor>, 108},
    {"GSharkActor", construct<GSharkActor>, 12001},
    {"GMarlinsFishActor", construct<GMarlinsFishActor>, 12002},
    {"JadePerchActor", construct<JadePerchActor>, 13001},
    {"GoldenTroutActor", construct<GoldenTroutActor>, 13002},
    {"BossFishActor", construct<BossFishActor>, 14001},

    {"FishNetActor", construct<FishNetActor>},
    {"FishNetActor1", construct<FishNetActor1>},
    {"FishNetActor2", construct<FishNetActor2>},
    {"FishNetActor3", construct<FishNetActor3>},
    {"FishNetActor4", construct<FishNetActor4>},
    {"FishNetActor5", construct<FishNetActor5>},
    {"FishNetActor6", construct<FishNetActor6>},
    {"FishNetActor7", construct<FishNetActor7>},
    {"FishNetActor10", construct<FishNetActor10>},
    {"FishNetActor13", construct<FishNetActor13>},

    {"BulletActor", construct<BulletActor>},
    {"BulletActor10", construct<BulletActor10>},
    {"RayBulletActor", construct<RayBulletActor>},
    {"LevinStormBulletActor", construct<LevinStormBulletActor>},
    {"SwirlBulletActor", construct<SwirlBulletActor>},
    {"HarpoonBulletActor", construct<HarpoonBulletActor>},
    {"FirecrackerBulletActor", construct<FirecrackerBulletActor>},

    {"GoldPrizeActor", construct<GoldPrizeActor>},
    {"BigPrizeActor", construct<BigPrizeActor>},
    {"ChestActor", construct<ChestActor>},
    {"MaxChestActor", construct<MaxChestActor>},
    {"Starfish", construct<Starfish>},
};

}  // namespace

GXGameObject* buildActorOfClass(const std::string& className) {
    const auto found =
        std::ranges::find_if(kActorClasses, [&](const ActorClass& kind) { return className == kind.name; });
    if (found == std::end(kActorClasses)) return nullptr;

    // Autoreleased before its set-up, so the early return for a missing sprite leaks nothing.
    BaseActor* actor = engine::autoreleased(found->construct());
    // The id is set before initWithDef, so it is already there while the actor sets itself up.
    actor->setBaseActorTypeId(found->typeId);
    // The answer of initWithDef says nothing: one net reports failure although it is fine. The sprite tells.
    actor->initWithDef(className);
    // FishNetActor10 is the net meant above: its initWithDef returns false after the net has been
    // set up, and testing that result would drop it.
    if (!actor->getSprite()) return nullptr;
    // Comes last, so an actor hears that it has loaded only when its id, definition and sprite are
    // in place.
    actor->gameObjectDidLoad();
    return actor;
}
