#pragma once

#include <string>

#include "SharedClasses/Shell/BaseActor.h"

namespace engine {
class Node;
class Particles;
}  // namespace engine

class ChestGameLayerBase;

// The kinds of prize, as the chest table names them.
inline constexpr char kPrizeGold[] = "Gold";
inline constexpr char kPrizeExperience[] = "Exp";
inline constexpr char kPrizeLaser[] = "Laser";
inline constexpr char kPrizeToxicFog[] = "ToxicWeapon";

/// A small chest lying in the sea. Touching it starts the five-chest game. The actor pool owns it.
class ChestActorBase : public BaseActor {
public:
    enum Animation { kClosed, kOpening, kOnOffer };

    bool initWithDef(const std::string& name) override;
    int getBaseActortype() override { return 7; }
    void resetState() override;
    void removeSelfFromScene() override;

    /// Moves to the middle of the screen and gives way to the five big chests.
    virtual void ChestMove();
    virtual void addParticleSystem();
    /// Where a touch counts as one on the chest.
    engine::Rect getChestRect();

    // Only a big chest shows and pays a reward; on a small one these are assertions.
    virtual void addScoreNumber();
    virtual void addGoldPrize();
    virtual void initScoreNumber();
    virtual void addGoldPrizeDel();
    virtual void deleteBigChest(engine::Node* flownIcon);
    virtual void DrawOval();

    int getPrizeNumber() const { return prizeNumber_; }
    void setPrizeNumber(int number) { prizeNumber_ = number; }
    const std::string& getPrizeType() const { return prizeType_; }
    void setPrizeType(std::string type) { prizeType_ = std::move(type); }
    bool getIsOpen() const { return isOpen_; }
    void setIsOpen(bool open) { isOpen_ = open; }
    engine::Particles* getParticle() const { return particle_; }
    void setParticle(engine::Particles* particles);

protected:
    /// Where the chests meet, a little above the middle of the screen.
    static engine::Point gatherPoint();
    /// Null outside a play scene.
    ChestGameLayerBase* chestLayer() const;
    bool initChest(const std::string& name, const std::string& group);

private:
    void deleteChest();

    int prizeNumber_ = 0;
    std::string prizeType_;
    bool isOpen_ = false;
    engine::Ref<engine::Particles> particle_;
};
