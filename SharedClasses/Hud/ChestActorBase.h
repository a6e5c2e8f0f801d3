#pragma once

#include <string>

#include "SharedClasses/Shell/BaseActor.h"
#include "engine/scene/Sprite.h"
#include "engine/text/Label.h"

namespace engine {
class Particles;
class Value;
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
    virtual void addGoldPrizeDel(const engine::Value& launch);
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
    /// What an opened chest shows over itself: its light, the reward's icon and its number.
    engine::Sprite* getChestGoldSprite() const { return chestGoldSprite_; }
    void setChestGoldSprite(engine::Sprite* light) { chestGoldSprite_ = light; }
    engine::Sprite* getUPSprite() const { return upSprite_; }
    void setUPSprite(engine::Sprite* icon) { upSprite_ = icon; }
    engine::AtlasLabel* getChestlabel() const { return chestLabel_; }
    void setChestlabel(engine::AtlasLabel* number) { chestLabel_ = number; }

    /// For a timer's owner that has to keep the chest alive.
    void selectorProtocolRetain() { retain(); }
    void selectorProtocolRelease() { release(); }

    // The state of a chest that circles on an oval. No chest of this edition does, so these are only kept.
    bool getMinOrMax() const { return minOrMax_; }
    void setMinOrMax(bool big) { minOrMax_ = big; }
    int getDirection() const { return direction_; }
    void setDirection(int direction) { direction_ = direction; }
    bool getInvincible() const { return invincible_; }
    void setInvincible(bool invincible) { invincible_ = invincible; }
    engine::Point getOvalPos() const { return ovalPos_; }
    void setOvalPos(engine::Point position) { ovalPos_ = position; }
    bool getOvalDirection() const { return ovalDirection_; }
    void setOvalDirection(bool clockwise) { ovalDirection_ = clockwise; }
    engine::Point getAngle() const { return angle_; }
    void setAngle(engine::Point angle) { angle_ = angle; }
    bool getIsInvalidateTimer() const { return isInvalidateTimer_; }
    void setIsInvalidateTimer(bool stopped) { isInvalidateTimer_ = stopped; }
    bool getIsMoveChest() const { return isMoveChest_; }
    void setIsMoveChest(bool moving) { isMoveChest_ = moving; }
    int getGerRandomNum() const { return gerRandomNum_; }
    void setGerRandomNum(int number) { gerRandomNum_ = number; }
    bool getIsMoveBy() const { return isMoveBy_; }
    void setIsMoveBy(bool moving) { isMoveBy_ = moving; }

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
    engine::Ref<engine::Sprite> chestGoldSprite_;
    engine::Ref<engine::Sprite> upSprite_;
    engine::Ref<engine::AtlasLabel> chestLabel_;

    bool minOrMax_ = false;
    int direction_ = 0;
    bool invincible_ = false;
    engine::Point ovalPos_;
    bool ovalDirection_ = false;
    engine::Point angle_;
    bool isInvalidateTimer_ = false;
    bool isMoveChest_ = false;
    int gerRandomNum_ = 0;
    bool isMoveBy_ = false;
};
