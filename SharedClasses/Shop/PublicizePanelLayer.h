#pragma once

#include <string>

#include "SharedClasses/Shop/PublicizePanelModel.h"
#include "extern/CCBReader/CObject.h"

class GameSceneBase;

/// The card of the promotion panel, read from "PublicizePanel.ccb": the big pack, the laser trial or the partner's
/// music service, with a button.
class PublicizePanel : public CObject {
public:
    static CObject* createInstance() { return new PublicizePanel; }

    void registProperty() override;
    void didLoadFromCCB() override;
    void menuCallBack(engine::Node* sender) override;

    /// Shows the offer that is due, and notes in the model that it was shown.
    void updatePanel(PublicizePanelModel& model, int showType);
    engine::Node* getBackground() const { return m_pSprPrice; }
    const std::string& getProductId() const { return productId_; }

    // The layout's nodes, of the card that was read last.
    static inline engine::Node *m_pSprLaser, *m_pSprPrice, *m_pSprChinaMobile, *m_pMitOK, *m_pGoChinaMobile;

private:
    static CGenDynamic PublicizePanelgd;

    void showOffer(bool laser);
    void showMusicService();

    std::string productId_;
};

/// The modal layer that drops the promotion card over the paused play scene or the shop, and removes itself.
class PublicizePanelLayer : public engine::LayerColor {
public:
    /// Its tag in the play scene, by which a closing shop finds it.
    static constexpr int kTag = 9988;

    /// This edition shows no promotions, so both answer null.
    static PublicizePanelLayer* createAtGameScene(GameSceneBase* scene, int showType, engine::Layer* shopLayer) {
        return nullptr;
    }
    static PublicizePanelLayer* createAboutQuenza(GameSceneBase* scene, int showType, engine::Layer* shopLayer) {
        return nullptr;
    }

    /// Null when no offer is due. `showType` is a tPublicizePanelShowType.
    static PublicizePanelLayer* create(int showType, engine::Layer* shopLayer) {
        return engine::make<PublicizePanelLayer>(showType, shopLayer);
    }
    using LayerColor::init;
    bool init(int showType, engine::Layer* shopLayer);

    void show();
    void hide(engine::Object* sender = nullptr);
    void removeSelf();

    void onEnter() override;
    void registerWithTouchDispatcher() override;
    bool ccTouchBegan(const engine::Touch& touch) override { return true; }

    PublicizePanel* getPanel() const { return panel_; }
    int getShowType() const { return showType_; }
    bool getIsNeedToResumeAd() const { return needToResumeAd_; }
    void setIsNeedToResumeAd(bool resume) { needToResumeAd_ = resume; }
    bool getIsNeedToShowRedeem() const { return needToShowRedeem_; }
    void setIsNeedToShowRedeem(bool show) { needToShowRedeem_ = show; }

private:
    engine::Point hiddenPosition() const;

    PublicizePanel* panel_ = nullptr;
    engine::Ref<engine::Layer> shopLayer_;
    engine::Ref<PublicizePanelModel> model_;
    int showType_ = 0;
    bool needToResumeAd_ = false;
    bool needToShowRedeem_ = false;
};
