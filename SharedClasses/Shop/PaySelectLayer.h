#pragma once

#include <string>

#include "SharedClasses/Data/TextRecord.h"
#include "engine/scene/Layer.h"

class PayOtherLayer;
class PaySMSLayer;

enum ESelectLayerState : int { kSelectStateSms = 0, kSelectStateOther = 1 };

/// Where every purchase starts: it decides whether one may start and through which payment channel. It is also a
/// modal layer on which the player chooses the channel, which this edition leaves to the host. At most one layer is
/// current, and the running scene owns it.
class PaySelectLayer : public engine::LayerColor {
public:
    static constexpr int kZOrder = 158000;
    /// The request tag that leaves the kind of payment to the SDK.
    static constexpr int kAnySdkTag = 4;
    static constexpr int kPlainTag = 1;

    ~PaySelectLayer() override;

    /// Asks the store for a product, unless another purchase is under way. It opens no screen and answers null.
    static PaySelectLayer* createWithProductIdentifier(const std::string& productId);
    /// `payMode` is a ShopLayerBase::PayMode.
    void payByMode(int payMode, int tag);

    /// The in-game choice, for the caller to add. Null while one is current, or when there was nothing to choose and
    /// the request has gone to the SDK.
    static PaySelectLayer* selectLayerAuto(const TextRecord& good);
    static PaySelectLayer* layerWithInfo(const TextRecord& good, ESelectLayerState state);
    bool initWithInfo(const TextRecord& good, ESelectLayerState state);
    bool showLayerWithState(ESelectLayerState state);
    static void closeSelectLayer();
    void keyBackClicked() override { closeSelectLayer(); }

    static bool canPayBySMS();
    static bool isGoodSupportSMS(const TextRecord& good);
    static bool isGoodSupportOther(const TextRecord& good);
    static ESelectLayerState getDefaultState(const TextRecord& good);

    void registerWithTouchDispatcher() override;
    bool ccTouchBegan(const engine::Touch& touch) override { return true; }

    const TextRecord& getGoodInfo() const { return good_; }
    void setGoodInfo(const TextRecord& good) { good_ = good; }
    /// Fills the fields below from the good.
    void parseGoodeInfo();
    const std::string& getGoodProductid() const { return productId_; }
    void setGoodProductid(std::string productId) { productId_ = std::move(productId); }
    int getGoodType() const { return goodType_; }
    void setGoodType(int type) { goodType_ = type; }
    int getGoodId() const { return goodId_; }
    void setGoodId(int id) { goodId_ = id; }
    const std::string& getGoodName() const { return goodName_; }
    void setGoodName(std::string name) { goodName_ = std::move(name); }
    int getGoodNum() const { return goodNum_; }
    void setGoodNum(int amount) { goodNum_ = amount; }
    float getGoodPrice() const { return goodPrice_; }
    void setGoodPrice(float price) { goodPrice_ = price; }

private:
    static void payWithoutChoice(const TextRecord& good);
    void closeSekectLayerByMain(float dt) { closeSelectLayer(); }

    static inline PaySelectLayer* current_ = nullptr;

    TextRecord good_;
    /// The page that the choice opens with.
    ESelectLayerState state_ = kSelectStateSms;
    std::string productId_;
    std::string goodName_;
    int goodType_ = 0;
    int goodId_ = 0;
    int goodNum_ = 0;
    float goodPrice_ = 0;
    PaySMSLayer* smsPage_ = nullptr;
    PayOtherLayer* otherPage_ = nullptr;
};
