/*
 * Emits, moves and draws particles after a recipe copied at creation. Entering the scene schedules
 * `update`, which emits while the system is active, then moves the particles and drops the dead
 * ones. Positions are kept relative to the node, and each particle also remembers where in the
 * world the node stood at its birth, so that `draw` can leave it behind when the node moves.
 * Stopping only ends the emission; living particles finish their course.
 */
#include "engine/scene/Particles.h"

#include <algorithm>
#include <random>

#include "engine/render/Renderer.h"
#include "engine/render/TextureCache.h"

namespace engine {
namespace {

// Keeps a life of 0 or less from reaching the divisions by it.
constexpr float kShortestLife = 0.001f;

float vary(float base, float variance) {
    // One generator serves all emitters. It starts from its default seed, so each run of the
    // program draws the same sequence.
    static std::minstd_rand generator;
    if (variance == 0) return base;
    // The generator gives 1 to 2^31 - 2, which the factor 2^-30 maps to nearly 0 to 2, and the
    // subtraction to -1 to 1. Base 10 with variance 4 thus gives 6 to 14.
    return base + variance * (static_cast<float>(generator()) * 0x1p-30f - 1);
}

float vary(ParticleRecipe::Range range) {
    return vary(range.base, range.variance);
}

std::uint8_t toByte(float channel) {
    // A channel can drift slightly out of range, and converting such a float to a byte is
    // undefined, hence the clamp. The fraction is cut off: 0.5 becomes 127.
    return static_cast<std::uint8_t>(std::clamp(channel, 0.0f, 1.0f) * 255);
}

}  // namespace

Particles* Particles::create(const std::string& plist) {
    const ParticleRecipe* recipe = ParticleRecipe::load(plist);
    return recipe ? create(*recipe, TextureCache::shared().addImage(recipe->texture)) : nullptr;
}

Particles* Particles::create(const ParticleRecipe& recipe, Texture* texture) {
    // `draw` uses the texture unchecked, so no emitter exists without one.
    if (!texture) return nullptr;
    auto* particles = make<Particles>();
    particles->recipe_ = recipe;
    particles->texture_ = texture;
    return particles;
}

void Particles::stopSystem() {
    active_ = false;
}

void Particles::onEnter() {
    Node::onEnter();
    scheduleUpdate();
}

Particles::Particle Particles::makeParticle(Point birthplace) const {
    const ParticleRecipe& r = recipe_;
    Particle p{};
    // Must be set first, since `drift` divides by it: a size going from 20 to 10 over a life of 2
    // changes by -5 a second.
    p.life = std::max(vary(r.life), kShortestLife);
    const auto drift = [&p](float from, float to) { return Drift{from, (to - from) / p.life}; };
    const auto extent = [&](ParticleRecipe::Range start, ParticleRecipe::Range end) {
        const float from = std::max(vary(start), 0.0f);
        // The marker is compared with the base alone, so a variance beside it has no effect. The
        // particle then keeps its own varied start value.
        return drift(from, end.base == ParticleRecipe::kKeepStart ? from : std::max(vary(end), 0.0f));
    };
    const auto channel = [&](float ColorF::*part) {
        const float from = std::clamp(vary(r.startColor.*part, r.startColorVariance.*part), 0.0f, 1.0f);
        return drift(from, std::clamp(vary(r.endColor.*part, r.endColorVariance.*part), 0.0f, 1.0f));
    };

    p.birthplace = birthplace;
    p.size = extent(r.startSize, r.endSize);
    const float spin = vary(r.startSpin);
    p.spin = drift(spin, vary(r.endSpin));
    p.red = channel(&ColorF::r);
    p.green = channel(&ColorF::g);
    p.blue = channel(&ColorF::b);
    p.alpha = channel(&ColorF::a);
    // The second value is the turning speed, which `move` applies in radius mode only. In gravity
    // mode the angle just sets the launch direction.
    p.angle = {toRadians(vary(r.angle)), toRadians(vary(r.rotatePerSecond))};
    if (r.mode == ParticleRecipe::Mode::Radius) {
        // The position stays at zero here; `update` moves newborns in the same step, which puts
        // them on their circle before they are drawn.
        p.radius = extent(r.startRadius, r.endRadius);
    } else {
        p.position.x = vary(0, r.positionVariance.x);
        p.position.y = vary(0, r.positionVariance.y);
        p.velocity = Point::fromAngle(p.angle.value) * vary(r.speed);
        p.radialAccel = vary(r.radialAccel);
        p.tangentialAccel = vary(r.tangentialAccel);
    }
    return p;
}

void Particles::emit(float dt) {
    const float rate = recipe_.emissionRate > 0
                           ? recipe_.emissionRate
                           : static_cast<float>(recipe_.totalParticles) / std::max(recipe_.life.base, kShortestLife);
    // Fractions carry over: 50 a second over 0.03 s makes 1.5, so one particle is born and 0.5
    // waits. The cap at the free places keeps the total within the recipe and stops a backlog from
    // bursting out later.
    due_ = std::min(due_ + rate * dt, static_cast<float>(recipe_.totalParticles - getParticleCount()));
    if (due_ >= 1) {
        const Point birthplace = convertToWorldSpace({});
        for (; due_ >= 1; --due_)
            particles_.push_back(makeParticle(birthplace));
    }
    elapsed_ += dt;
    // A negative duration never ends. With 0, the first step still emits before it stops.
    if (recipe_.duration >= 0 && elapsed_ > recipe_.duration) stopSystem();
}

void Particles::move(Particle& p, float dt) const {
    p.life -= dt;
    for (Drift* drift : {&p.size, &p.spin, &p.red, &p.green, &p.blue, &p.alpha})
        drift->advance(dt);
    if (recipe_.mode == ParticleRecipe::Mode::Radius) {
        p.angle.advance(dt);
        p.radius.advance(dt);
        // The minus puts the particle opposite its angle: angle 0 and radius 10 give (-10, 0).
        p.position = Point::fromAngle(p.angle.value) * -p.radius.value;
        return;
    }
    Point acceleration = recipe_.gravity;
    // At the centre there is no outward direction, so a particle born there takes its first step
    // under gravity alone.
    if ((p.radialAccel != 0 || p.tangentialAccel != 0) && p.position != Point()) {
        const Point outward = p.position.normalized();
        // The second vector is `outward` turned a quarter counter-clockwise: (1, 0) becomes (0,
        // 1).
        acceleration += outward * p.radialAccel + Point(-outward.y, outward.x) * p.tangentialAccel;
    }
    // Velocity changes first, so the position already moves with the new one.
    p.velocity += acceleration * dt;
    p.position += p.velocity * dt;
}

void Particles::update(float dt) {
    if (active_) emit(dt);
    for (Particle& particle : particles_)
        move(particle, dt);
    std::erase_if(particles_, [](const Particle& particle) { return particle.life <= 0; });
    // Has to be the last statement, as leaving the parent may destroy this object.
    if (autoRemove_ && !active_ && particles_.empty()) removeFromParent();
}

void Particles::draw(const Transform& world) {
    if (particles_.empty()) return;
    const Rect source({}, texture_->getContentSize());
    const Point here = positionType_ == PositionType::Free ? convertToWorldSpace({}) : Point();
    for (const Particle& p : particles_) {
        const Point turn = p.spin.value == 0 ? Point(1, 0) : Point::fromAngle(-toRadians(p.spin.value));
        Transform place = world * Transform{turn.x, turn.y, -turn.y, turn.x, p.position.x, p.position.y};
        if (positionType_ == PositionType::Free) {
            // Undoes the node's movement since the birth: born at x 100 with the node now at 130,
            // the particle shifts by -30. The node's present rotation and scale still apply to old
            // particles.
            place.tx += p.birthplace.x - here.x;
            place.ty += p.birthplace.y - here.y;
        }
        const float size = std::max(p.size.value, 0.0f);
        const Color4 color =
            vertexColor({toByte(p.red.value), toByte(p.green.value), toByte(p.blue.value)}, toByte(p.alpha.value));
        // The rectangle is centred on the particle, so it spins about its middle.
        Renderer::shared().drawImage(*texture_, source, {-size / 2, -size / 2, size, size}, place, color,
                                     recipe_.blend);
    }
}

}  // namespace engine
