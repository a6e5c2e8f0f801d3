#pragma once

#include <optional>

#include "engine/render/Image.h"
#include "engine/scene/Sprite.h"
#include "extern/CCBReader/CObject.h"

/// The panel that previews a screenshot and offers it to the social networks, read from "GUI_ShareImage.ccb". It is
/// laid out around its origin, swallows every touch while it is in the play scene, and removes itself.
class ShareImageLayer : public CObject {
public:
    static CObject* createInstance() { return new ShareImageLayer; }

    void registProperty() override;
    void didLoadFromCCB() override { init(); }
    bool init() override;
    void menuCallBack(engine::Node* sender) override;
    void onEnter() override;
    void onExit() override;
    void registerWithTouchDispatcher() override;
    bool ccTouchBegan(const engine::Touch& touch) override { return true; }

    void shareToFaceBook();
    void shareToTwitter();
    void shareToWeibo();
    void back();

    static std::optional<engine::Image> getPreviewIamge();

    bool getIsNeedToResumeAd() const { return needToResumeAd_; }
    void setIsNeedToResumeAd(bool resume) { needToResumeAd_ = resume; }

    // The layout's nodes, of the panel that was read last.
    static inline engine::Node *itemTwiter, *itemFacebook, *itemSinaWeibo, *itemCancel;
    static inline engine::Node *spriteTwiter, *spriteFacebook, *spriteSinaWeibo;
    static inline engine::Sprite* pPreview = nullptr;

private:
    static CGenDynamic ShareImageLayergd;

    void showPreview();
    void arrangeMenuItems();

    bool needToResumeAd_ = false;
};
