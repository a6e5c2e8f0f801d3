#pragma once

#include "SharedClasses/Fish/BaseFishActorBase.h"

/// This edition's fish. It adds the movement along plist paths, the reactions to bullets, toxic fog, and the choice
/// between coins and firecrackers as the prize. Every kind of fish derives from it.
class BaseFishActor : public BaseFishActorBase {
public:
    void update(float dt) override;
    void itemDrop() override;

    /// A net meets the rule of the fish's own kind.
    bool handleCollide(BaseActorBase* other) override;
    bool handleCollideWithNet(FishNetActor* net) override;
    bool handleCollideWithBullet(BulletActor* bullet) override;
    bool handleCollideForTutorial(bool catchAll, BaseActorBase* other) override;

    /// One frame on a plist path.
    void updateOld(float dt);
    void fishMoveByBeeline(float dt, bool travelRight);
    void fishMovebyEllipse(float dt, bool travelRight);
    void fishWheelMove(float dt, bool travelRight);
    /// Circles the centre of the screen a few times, then leaves over the top.
    void turningInCircles(float dt, bool flag);
    /// Circles the place where the fish was made, and ends after `maximumCircles`.
    void turningInCircles(float dt, bool flag, int maximumCircles);
    void passivityMoveToRoundPositon(float dt) override;

private:
    void updateHitSpeed(float dt);
    void circleRound(engine::Point centre, float dt);
    void reactToOrdinaryBullet(BulletActor* bullet);
    bool isPassedOverBy(BulletActor* bullet);
    void catchOutright(BulletActor* bullet);
    bool handleTutorialBullet(BulletActor* bullet);
};
