#pragma once

#include <array>
#include <string>
#include <vector>

#include "engine/scene/Menu.h"
#include "extern/CCBReader/CObject.h"

class PaySelectLayer;

/// The page of the payment choice that bills the phone by SMS, read from "PaySMSLayer.ccb". The choice owns it.
class PaySMSLayer : public CObject {
public:
    static CObject* createInstance() { return new PaySMSLayer; }

    void registProperty() override;
    void menuCallBack(engine::Node* sender) override;
    /// Writes the texts for the good that the choice is about.
    void updateInfo(PaySelectLayer* selectLayer);
    /// The picture of the operator that does the billing.
    static std::string getLogoName();

    // The layout's nodes, of the page that was read last. The "Label" ones only mark places.
    static inline engine::Node *LabelWelcom, *LabelTips, *LabelButtomTips, *LabelActivationTips, *payTypeLogo;
    static inline engine::MenuItem *MoreWayButton, *SureButton;
    static inline engine::Node *LabelActivationReward, *LabelScene, *SpriteScene3;

private:
    static CGenDynamic PaySMSLayergd;

    void ok();
    void confirmPay();
    void useOtherWay();

    PaySelectLayer* selectLayer_ = nullptr;
};

/// The page of the payment choice that lists the SDK's ways to pay, four at a time, read from "PayOtherLayer.ccb".
class PayOtherLayer : public CObject {
public:
    static constexpr int kWaysPerPage = 4;

    static CObject* createInstance() { return new PayOtherLayer; }

    void registProperty() override;
    void didLoadFromCCB() override;
    void menuCallBack(engine::Node* sender) override;
    void updateInfo(PaySelectLayer* selectLayer);

    void goBack();
    void goNext();
    /// The buttons that show; each is tagged with its way's number.
    const std::vector<engine::MenuItem*>& getPayButtons() const { return payButtons_; }

    // The layout's nodes, of the page that was read last. The "Label" and "PayButton" ones only mark places.
    static inline engine::Node *LabelWelcom, *LabelConfirm, *LabelActivationTips, *LabelButtomTips;
    static inline engine::Node *PayButton1, *PayButton2, *PayButton3, *PayButton4;
    static inline engine::Node *Menu, *BackButton, *nextItem, *backItem;
    static inline engine::Node *LabelActivationReward, *LabelScene, *SpriteScene3;

private:
    static CGenDynamic PayOtherLayergd;

    void cancel();
    void doBack();
    void useSDKToPay(engine::Node* sender);
    void redraw();

    PaySelectLayer* selectLayer_ = nullptr;
    int page_ = 0;
    std::array<engine::Point, kWaysPerPage> places_;
    std::vector<engine::MenuItem*> payButtons_;
};
