/*
 * Runs the practice player: set-up gives it its seat, starting coins and top-up interval, update
 * refills coins unless the tutorial is paused, and each shot is charged at the scene's odds.
 */
#include "Classes/Player/PlayerActorForTutorial.h"

#include "Classes/Data/GameSetting.h"
#include "SharedClasses/Tutorial/TutorialScene.h"

// Built and initialised on the first call and kept until the process ends. It hides the inherited
// function of the same name, so the class used in the call decides which player is returned.
PlayerActorForTutorial* PlayerActorForTutorial::sharedActor() {
    static PlayerActorForTutorial* const player = [] {
        auto* created = new PlayerActorForTutorial;
        created->init();
        return created;
    }();
    return player;
}

bool PlayerActorForTutorial::init() {
    PlayerActor::init();
    setActorType(kSeatTutorial);
    setCoins(kStartCoins);
    loadPlayLevel();
    setAddCoinNeedTime(GameSetting::sharedGameSetting()->getAddCoinNeedTime());
    return true;
}

void PlayerActorForTutorial::update(float dt) {
    // When the current scene is not a tutorial the cast gives null, and the top-up is told that
    // nothing is paused.
    const auto* scene = dynamic_cast<TutorialScene*>(getScene());
    updateTopUp(dt, scene && scene->getIsPause());
}

void PlayerActorForTutorial::shootFinished(int level) {
    // At odds of 2, a level 3 shot passes 3 and 6.
    chargeShot(level, level * sceneOdds());
}
