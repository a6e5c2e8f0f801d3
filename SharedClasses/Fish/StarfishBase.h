#pragma once

#include <string>

#include "SharedClasses/Shell/BaseActor.h"

/// A golden starfish of the bonus fan. It flies from the top right corner to its place and waits there; a bullet that
/// touches it earns ten times the stage's odds. The play scene takes it from the actor pool and removes it in time.
class StarfishBase : public BaseActor {
public:
    bool initWithDef(const std::string& def) override;
    /// Sets where the starfish stops, and so the direction of its flight.
    void initFirstPt(engine::Point point);
    void resetState() override;
    void update(float dt) override;
    void removeSelfFromScene() override;
    using BaseActor::collideWith;
    bool collideWith(BaseActorBase* other) override;
    void selectorProtocolRetain() { retain(); }
    void selectorProtocolRelease() { release(); }

    void moveByLine();
    /// A starfish that has arrived stays where it is.
    void moveByCircle() {}
    /// The starfish was hit: it pays and leaves half a second later.
    void DeleteStarfish();
    void addGold(float dt);
    void addScoreNumber();

    bool getDelIng() const { return beingDeleted_; }
    void setDelIng(bool deleting) { beingDeleted_ = deleting; }
    engine::Point getFirstPt() const { return firstPoint_; }
    void setFirstPt(engine::Point point) { firstPoint_ = point; }
    int getindex() const { return index_; }
    void setindex(int index) { index_ = index; }
    engine::Point getCenterPt() const { return centrePoint_; }
    void setCenterPt(engine::Point point) { centrePoint_ = point; }
    float getMoveAgle() const { return moveAngle_; }
    void setMoveAgle(float angle) { moveAngle_ = angle; }
    int getMultiple() const { return multiple_; }
    void setMultiple(int multiple) { multiple_ = multiple; }

private:
    int reward() const;

    bool beingDeleted_ = false;
    bool stopped_ = false;
    engine::Point firstPoint_;
    engine::Point centrePoint_;
    engine::Point direction_;
    int index_ = 0;
    float moveAngle_ = 0;
    int multiple_ = 1;
    float speed_ = 0;
};
