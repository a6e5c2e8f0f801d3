#pragma once

#include "SharedClasses/Weapons/BulletActor.h"

/// The bullet of the level-10 cannon.
class BulletActor10 : public BulletActor {
public:
    bool initWithDef(const std::string& name) override;
};

/// A firecracker shell.
class FirecrackerBulletActor : public BulletActor {
public:
    bool initWithDef(const std::string& name) override;
};

/// The ray's beam. It stays where the ray put it and catches every fish that meets it until its animation ends.
class RayBulletActor : public BulletActor {
public:
    static constexpr int kBeamAction = 21;

    bool initWithDef(const std::string& name) override;
    BulletType getBulletType() const override { return kBulletRay; }
    void update(float) override {}
    void removeSelfFromScene() override;

    /// Plays an animation from its start and leaves play at its end.
    void playOnce(int action);
};

/// The storm's bolt. It passes every fish until it explodes at its target or at the edge of the screen; for two
/// seconds after that it catches all within its radius.
class LevinStormBulletActor : public BulletActor {
public:
    bool initWithDef(const std::string& name) override;
    BulletType getBulletType() const override { return kBulletStorm; }
    void resetState() override;
    void update(float dt) override;
    bool collideWith(BaseActorBase* other) override;
    void collisionEvent() override { explodeEffect(); }
    bool finalEvent() const override { return exploded_; }
    void removeSelfFromScene() override;

    void refreshBulletState() { faceCourse(); }
    void hideLightingBullet();

private:
    void explodeEffect();
    void explosionEnded(float) { removeSelfFromScene(); }

    engine::Ref<GXSprite> explosion_;
    engine::Ref<engine::SpriteBatch> explosionNode_;
    unsigned explosionSound_ = 0;
    bool exploded_ = false;
};

/// A harpoon has no range: it flies until it spears a fish or leaves the screen.
class HarpoonBulletActor : public BulletActor {
public:
    bool initWithDef(const std::string& name) override;
    BulletType getBulletType() const override { return kBulletHarpoon; }
    void update(float dt) override;
    void removeSelfFromScene() override;
};

/// A whirlpool drifts to its target and pulls in every fish for five seconds.
class SwirlBulletActor : public BulletActor {
public:
    bool initWithDef(const std::string& name) override;
    BulletType getBulletType() const override { return kBulletWhirlpool; }
    void resetState() override;
    void updateInfo() override;
    void update(float dt) override;
    bool collideWith(BaseActorBase* other) override;
    void collisionEvent() override {}
    bool finalEvent() const override { return finished_; }

private:
    void actionEnded();

    float liveTime_ = 0;
    bool stopped_ = false;
    bool finished_ = false;
};

/// The glow of a weapon that is gathering power.
class XuliActor : public BaseActor {
public:
    bool initWithDef(const std::string& name) override;
    int getBaseActortype() override { return kActorKindCharge; }

private:
    static constexpr int kActorKindCharge = 5;
};
