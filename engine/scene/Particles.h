#pragma once

#include <vector>

#include "engine/render/Texture.h"
#include "engine/scene/Node.h"
#include "engine/scene/ParticleRecipe.h"

namespace engine {

/// A particle emitter. It draws from a generator of its own, so effects never change the game's luck.
class Particles : public Node {
public:
    enum class PositionType {
        /// Particles stay where they were born when the emitter moves: a trail.
        Free,
        /// Particles move with the emitter.
        Grouped,
    };

    /// From a particle file; null when it or its picture cannot be loaded.
    static Particles* create(const std::string& plist);
    static Particles* create(const ParticleRecipe& recipe, Texture* texture);

    /// Applies to the particles born from now on.
    void setAngle(float degrees) { recipe_.angle.base = degrees; }
    void setPositionType(PositionType type) { positionType_ = type; }
    /// Leaves its parent once it has stopped and its last particle is gone.
    void setAutoRemoveOnFinish(bool remove) { autoRemove_ = remove; }

    /// Stops emitting; living particles live on.
    void stopSystem();
    int getParticleCount() const { return static_cast<int>(particles_.size()); }

    void onEnter() override;
    void update(float dt) override;
    void draw(const Transform& world) override;

private:
    /// A value and its change a second.
    struct Drift {
        float value, change;
        void advance(float dt) { value += change * dt; }
    };
    struct Particle {
        float life;
        /// From where the emitter stood at its birth, which is `birthplace` in the world.
        Point position, birthplace;
        Point velocity;
        float radialAccel, tangentialAccel;
        Drift angle, radius, size, spin, red, green, blue, alpha;
    };

    void emit(float dt);
    Particle makeParticle(Point birthplace) const;
    void move(Particle& particle, float dt) const;

    ParticleRecipe recipe_;
    Ref<Texture> texture_;
    std::vector<Particle> particles_;
    PositionType positionType_ = PositionType::Free;
    float elapsed_ = 0;
    /// Particles that are due but not born yet.
    float due_ = 0;
    bool active_ = true;
    bool autoRemove_ = false;
};

}  // namespace engine
