#pragma once

#include "engine/core/Geometry.h"

namespace engine {
class Layer;
}
class PlayerActorBase;
class ScoreBarLayer;
class WeaponManagerBase;

/// What the play scenes and the tutorial have in common. Weapons, coins, fish and the HUD reach either kind of scene
/// through it.
class GameSceneDelegate {
public:
    /// The game controller's current scene when it is one of these, else null.
    static GameSceneDelegate* current();

    virtual int getCurStage() = 0;
    virtual void setCurStage(int stage) = 0;
    virtual ScoreBarLayer* getscoreBar() = 0;
    virtual void setscoreBar(ScoreBarLayer* bar) = 0;
    virtual engine::Layer* getUILayer() = 0;
    virtual void setUILayer(engine::Layer* layer) = 0;
    /// Lies among the actors, under the cannon: the energy gauge and the rainbow.
    virtual engine::Layer* getMiddleLayer() = 0;
    virtual engine::Layer* getParticleLayer() = 0;
    /// The centre of the screen, or else the place of a locked super weapon's padlock.
    virtual engine::Point getNodePos(bool centre) = 0;

    /// The player who holds, and pays for, the single seat's cannon.
    virtual PlayerActorBase* getSeatedPlayer() = 0;
    virtual WeaponManagerBase* getCannonActor() = 0;

    /// Multiplies the cost of every shot and the prize of every catch.
    virtual int getOddsNumber() = 0;
    /// While a prize group or a season swims, bullets neither startle fish nor puff up puffers.
    virtual bool getAddPrizeGroup() const { return false; }
    /// Credits a catch, multiplied by the odds.
    virtual void addPlayerMoney(int coins) = 0;
    virtual void addPlayerMoneyWithoutOdds(int coins) = 0;
    /// The banner of a big catch; one at a time.
    virtual void coinsAnimation(engine::Point position) = 0;

    /// Whether the arrows beside a super weapon answer.
    virtual void setIsButtonOn(bool on) = 0;
    virtual void setSuperWeapon(int level) = 0;
    virtual void setbThisRainBowInited(bool shown) = 0;
    /// Empties a seat's energy gauge after its super weapon has fired.
    virtual void cancelChange(int actorType) = 0;

protected:
    ~GameSceneDelegate() = default;
};
