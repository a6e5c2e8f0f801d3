#pragma once

#include <string>
#include <vector>

#include "SharedClasses/Fish/FishPaths.h"
#include "SharedClasses/Fish/FishTypes.h"
#include "SharedClasses/Fish/TrackData.h"
#include "SharedClasses/Play/PlayTypes.h"
#include "SharedClasses/Shell/BaseActor.h"

namespace engine {
class Node;
class Particles;
}  // namespace engine

class BulletActor;
class FishGroupInfoData;
class FishNetActor;
class PlayerActorBase;

/// A swimming fish. A spawner takes it from the actor pool, gives it a path (a track record or a plist path), calls
/// `updateInfo` and `resetState` and adds it to the scene. The play session moves it and shows it every bullet and
/// net that touches it. A caught fish plays its death animation, then pays and returns to the pool; one that reaches
/// the end of its path returns without paying.
///
/// The sources are split by theme: life (BaseFishActorBase.cpp), Track, Escape, Catch and Prize.
class BaseFishActorBase : public BaseActor {
public:
    BaseFishActorBase();
    ~BaseFishActorBase() override;

    // Life.
    bool initWithDef(const std::string& def) override;
    using BaseActor::initWithkspriteName;
    bool initWithkspriteName(const std::string& spriteName, const std::string& textureName) override;
    int getBaseActortype() override { return 1; }
    virtual int getFishActorType() const { return 0; }
    void resetState() override;
    /// Prepares the movement that the player's flags select: a track path in a season, a plist path otherwise.
    void updateInfo() override;
    void updateNewInfo();
    void updateOldInfo();
    /// Takes the keys of a plist path.
    void updatePath(const engine::Value& path);
    /// One frame on a track path.
    void update(float dt) override;
    void removeSelfFromScene() override;
    void selectorProtocolRetain() { retain(); }
    void selectorProtocolRelease() { release(); }

    /// Lets an effect follow the fish until it leaves.
    void addParticlesEx(engine::Particles* particles);
    /// Moves the bound fog net and the effects to the fish.
    void updateItemPos();
    bool outOfScreen();
    void backToNormalState();

    // The catch.
    /// Hands a bullet to `handleCollideWithBullet`, and a net to the plain net rule of this class.
    bool handleCollide(BaseActorBase* other) override;
    virtual bool handleCollideWithNet(FishNetActor* net);
    virtual bool handleCollideWithBullet(BulletActor*) { return true; }
    virtual bool handleCollideForTutorial(bool /*catchAll*/, BaseActorBase* /*other*/) { return true; }
    bool handleCollideForRequired(bool result) const { return result; }
    bool handleCollideBulletActor(bool result) const { return result; }
    /// The chance of an ordinary catch in 1/10000, with the net's random scale in it.
    int getFinalRandom(FishNetActor* net);
    /// Books the catch for the net's seat and starts the death animation.
    virtual void grapedByFishNet(FishNetActor* net);
    /// Catches the fish outright for the left or the right player.
    void SpikeFish(bool left);
    void actionAfterArrested();
    void addFishNetAt(engine::Point point, int weaponLevel, ActorType seat, ShellType shell, double shootFlag);
    void addFishNetAt(engine::Point point, int weaponLevel, ShellType shell);
    void addFishNetBound(int weaponLevel);
    FishNetActor* getFishNetBound() const { return fishNetBound_.get(); }
    bool canSecKilling() const;
    bool handleSecKillingWith(FishNetActor* net);
    void handleStimulate(int attackId);
    float getFishExpect() const;

    // The prize.
    virtual void itemDrop() {}
    void addGoldPrizeWithPlayAnimation(bool withAnimation);
    void addScoreNumber();
    void addOddNumber();
    void addSprite(engine::Node* node);
    void playPrizeAnimation();
    void addJinDunAnimation(engine::Point point, int prize, ActorType seat);
    void dropFirecracker(int count);
    bool canDropShell() const { return false; }
    /// No fish can drop a shell, so there is never one to make.
    void dropShellActor() {}
    /// Where drops start: the sprite's first reference point, laid along the fish's heading.
    engine::Point getDropPoint() { return referencePosition(0); }

    // Track paths.
    void setMoveData(ActorTrackData* track);
    ActorTrackData* getMoveData() const { return track_.get(); }
    /// Sets up the path, or its current part. A path that cannot be swum removes the fish at its next update.
    void unwindMoveData();
    void runStraightNormalLogic(float dt);
    void runStraight(float dt, engine::Point direction);
    void runEllipseNormalLogic(float dt);
    void runUTypeNormalLogic(float dt);
    bool checkUTypeCondition(int initDir);
    void runCuttleStyleLogic(float dt);
    void runBezierLogic(float dt);
    void runCompagesLogic(float dt);
    /// The sprite action between two parts of a compound path; -1 for none.
    virtual int obtianTransitionalAction(int /*previousAction*/, int /*nextAction*/) { return kFishActionSwim; }
    void checkMoveEnd();
    void handleActorRotation(float degrees);
    void handleActorRotation(engine::Point direction);
    engine::Point getControlRadius(int index) const { return controlRadiusAt(controlRadii_, index); }
    void simpleUpdate(float dt);
    void setTurningCount(int count) { plist_.circleCount = count; }
    static float getSpeedScaleForNewTrack();
    static float getSpeedScale() { return 0.6f; }

    // The pull of a swirl bullet.
    void bPassivityToRound(engine::Point centre);
    virtual void passivityMoveToRoundPositon(float /*dt*/) {}

    // Escapes.
    void beScared();
    void runAway();
    void runAwayGroup(const BezierSwim& groupCurve);
    void handleRunAway(float dt);
    void handleAfterRunAway(float dt);
    void creatRunAwayMoveData();
    void creatRunAwayGroupMoveData(const BezierSwim& groupCurve);
    void creatMoveDataAfterRunAway();
    /// Gives the fish its way out after the escape in advance, in place of a random one.
    void cloneSimilarMoveData(const BezierSwim& curve);
    /// The quadrant of the screen that the fish is in, and that of its heading: 0 top left, 1 top right, 2 bottom
    /// left, 3 bottom right.
    int inWitchArea();
    int getForwardDir() const;
    /// A random curve that leads from the fish off the screen, the way it faces.
    BezierSwim planEscape();
    bool isRunningAway() const { return escape_.running; }
    FishGroupInfoData* getFishGroupInfo() const { return groupInfo_; }
    void setFishGroupInfo(FishGroupInfoData* group) { groupInfo_ = group; }

    int getPrizeScore() const { return prizeScore_; }
    void setPrizeScore(int score) { prizeScore_ = score; }
    engine::Point getOffset() const { return offset_; }
    void setOffset(engine::Point offset) { offset_ = offset; }
    engine::Point getGoldPos() const { return goldPos_; }
    void setGoldPos(engine::Point position) { goldPos_ = position; }
    /// The fish's own collision box that the last net touched.
    int getCurCollideIndex() const { return curCollideIndex_; }
    void setCurCollideIndex(int index) { curCollideIndex_ = index; }
    bool getBeRightDir() const { return beRightDir_; }
    void setBeRightDir(bool right) { beRightDir_ = right; }
    _FishType getFishType() const { return fishType_; }
    void setFishType(_FishType type) { fishType_ = type; }
    float getRadiusOffset() const { return radiusOffset_; }
    void setRadiusOffset(float offset) { radiusOffset_ = offset; }
    /// The fish's row, 0 to 12, in every per-fish table.
    int getFishLevel() const { return fishLevel_; }
    /// The seat that caught the fish.
    ActorType getActorType() const { return seat_; }
    void setActorType(ActorType seat) { seat_ = seat; }
    int getFishID() const { return fishId_; }
    virtual void setFishID(int id) { fishId_ = id; }
    /// A colour-changing fish, which leaves a chest.
    bool getIsChangeColor() const { return isChangeColor_; }
    void setIsChangeColor(bool chestFish) { isChangeColor_ = chestFish; }
    int getHP() const { return hp_; }
    void setHP(int hp) { hp_ = hp; }
    float getCaptureRandom() const { return captureRandom_; }
    void setCaptureRandom(float factor) { captureRandom_ = factor; }
    int getChestFishID() const { return chestFishId_; }
    void setChestFishID(int id) { chestFishId_ = id; }
    int getStimulateId() const { return stimulateId_; }
    void setStimulateId(int id) { stimulateId_ = id; }
    float getNoFeedBackPro() const { return noFeedBackPro_; }
    void setNoFeedBackPro(float probability) { noFeedBackPro_ = probability; }
    FishAttackedType getFishAttackedType() const { return attackedType_; }
    void setFishAttackedType(FishAttackedType type) { attackedType_ = type; }
    bool getMortality() const { return mortality_; }
    void setMortality(bool mortal) { mortality_ = mortal; }
    engine::Point getCreatePosition() const { return createPosition_; }
    void setCreatePosition(engine::Point position) { createPosition_ = position; }
    float getExpectation() const { return expectation_; }
    void setExpectation(float expectation) { expectation_ = expectation; }
    bool getIsPulled() const { return pull_.active; }
    void setIsPulled(bool pulled) { pull_.active = pulled; }
    double getShootFlag() const { return shootFlag_; }
    void setShootFlag(double timeStamp) { shootFlag_ = timeStamp; }
    /// Set for a while after an ordinary bullet has hit the fish.
    bool getHitFlag() const { return hitFlag_; }

protected:
    /// The "MoveDict" of a plist path.
    enum class PlistMove { Beeline = 0, Ellipse = 1, Wheel = 2, CircleScreen = 3, CircleOrigin = 4 };
    static constexpr float kNoAngle = 361;

    struct PlistSwim {
        PlistMove move = PlistMove::Beeline;
        float angle = kNoAngle;
        float circlingAngle = 0;
        int circleCount = 0;
    };
    struct SwirlPull {
        bool active = false;
        engine::Point centre;
        float radius = 0;
        float angle = 0;
    };

    static bool swimsOnTracks();
    /// The distance of a reference point of the current frame from the sprite's origin; 0 when there is none.
    float referenceDistance(int index);
    engine::Point referencePosition(int index);
    /// Turns the fish towards `target` and puts it there.
    void swimTo(engine::Point target);
    void playThenSwim(FishAction action);
    void puffUp();
    void addPoisonEffect();
    bool isInPlay() const { return inPlay_; }
    /// Sends one coin from `from` to the counter of the fish's seat. It is only for show.
    void launchCoin(engine::Point from, int value);
    /// Pays the fish's seat.
    void credit(int amount, bool timesOdds);
    /// The odds of the fish's scene; 1 outside play.
    int sceneOdds() const;
    /// Plays the death animation, at whose end the fish pays and leaves.
    void startDying();
    void reportToMissions(int weaponLevel);
    /// Books a catch for the fish's seat. Only catches by a net count as gain, which gives experience and energy.
    void bookCatch(bool byNet);

    int fishLevel_ = 0;
    float speed_ = 100;
    float speedScale_ = 1;
    float arcAngle_ = 180;  ///< Of a U-turn or a wheel.
    std::vector<engine::Point> controlRadii_;
    EllipseSwim ellipse_;
    PlistSwim plist_;
    SwirlPull pull_;
    bool hitFlag_ = false;
    float hitTimer_ = 0;

private:
    /// A straight or pulsed path.
    struct LineSwim {
        engine::Point start;
        engine::Point end;
        engine::Point direction;
        float length = 0;
    };
    struct UTurnSwim {
        enum class Phase { FirstLeg, Arc, SecondLeg } phase = Phase::FirstLeg;
        engine::Point firstLeg;
        engine::Point centreOffset;
        engine::Point centre;
        float startAngle = 0;
    };
    struct PulsedSwim {
        float speed = 0;
        float acceleration = 0;
        float deceleration = 0;
    };
    struct Escape {
        bool running = false;
        bool after = false;
        bool afterCurveGiven = false;
        BezierSwim curve;
        BezierSwim afterCurve;
    };

    void takeTableValues();
    void resetCircling();
    void beginLine(engine::Point from, engine::Point start, engine::Point end);
    void beginEllipse(const MoveDataEllipse& data);
    void beginUTurn(const MoveDataUtype& data);
    void beginPulsed(const MoveDataCuttleStyle& data);
    void beginBezier(const MoveDataBezier& data);
    void runMoveKind(float dt);
    void stepBezier(BezierSwim& swim, float dt);
    bool isPathOver();
    bool hasLeftTowards(engine::Point direction);
    void checkEscapeEnd();
    float tableChance(FishNetActor* net);
    void levelUpAfterCatch(bool logMilestone);

    engine::Ref<ActorTrackData> track_;
    const MoveDataBase* currentData_ = nullptr;  ///< The record's data, or that of the compound part being swum.
    MoveKind moveKind_ = MoveKind::None;
    bool compound_ = false;
    bool pathBroken_ = false;
    bool inPlay_ = false;  ///< From `resetState` until the fish is back in its pool, dying or not.
    std::size_t partIndex_ = 0;
    engine::Point facing_;
    LineSwim line_;
    UTurnSwim uTurn_;
    PulsedSwim pulsed_;
    BezierSwim bezier_;
    Escape escape_;
    FishGroupInfoData* groupInfo_ = nullptr;

    engine::Ref<FishNetActor> fishNetBound_;
    std::vector<engine::Ref<engine::Particles>> particles_;

    int prizeScore_ = 0;
    engine::Point offset_;
    engine::Point goldPos_;
    int curCollideIndex_ = -1;
    bool beRightDir_ = false;
    _FishType fishType_ = _FishType::Small;
    float radiusOffset_ = 0;
    ActorType seat_ = kSeatSingle;
    int fishId_ = 0;
    bool isChangeColor_ = false;
    int hp_ = 0;
    float captureRandom_ = 1;
    int chestFishId_ = 0;
    int stimulateId_ = 0;
    float noFeedBackPro_ = 0;
    FishAttackedType attackedType_ = FishAttackedType::Untouched;
    bool mortality_ = false;
    engine::Point createPosition_;
    float expectation_ = 0.1f;
    double shootFlag_ = 0;
};
