#pragma once

#include "engine/scene/Layer.h"

class OptionsLayerBase;

/// The credits, which roll upward over the options screen. The options own the layer and ignore the player meanwhile.
class AboutLayerBase : public engine::LayerColor {
public:
    static AboutLayerBase* layer(OptionsLayerBase* options);
    ~AboutLayerBase() override;

    bool initWithParentMenu(OptionsLayerBase* options);
    void onEnter() override;
    /// Fades out and then returns to the options.
    void goBack(engine::Node* sender);
    /// Returns to them at once.
    void goBack();
    void keyBackClicked() override { goBack(nullptr); }
    void requestRedeem();
    /// Every fifth call asks the user centre for the player's record.
    void recoverUserData();

    /// The list can be dragged and flung, but this edition lets it roll by itself.
    void registerWithTouchDispatcher() override {}
    bool ccTouchBegan(const engine::Touch& touch) override;
    void ccTouchMoved(const engine::Touch& touch) override;
    void ccTouchEnded(const engine::Touch& touch) override;

private:
    void addButtons();
    void addCredits();
    void initRecoverFeatureUI();
    void updateList(float dt);
    void scrollTo(float y);
    void stampTouch(const engine::Touch& touch);
    static double getTimeInterval(double stamp);

    OptionsLayerBase* options_ = nullptr;
    engine::Layer* list_ = nullptr;
    std::vector<engine::Ref<engine::Node>> recoverAreas_;
    float speed_ = 0;
    float lowerBound_ = 0;
    float upperBound_ = 0;
    bool touching_ = false;
    bool closing_ = false;
    float stampedY_ = 0;
    double stampedTime_ = 0;
    int tapCount_ = 0;
};
