/*
 * Shows the saved screenshot as a small preview and passes button presses on to the sharing
 * wrappers. Loading runs in a fixed order: registProperty binds the layout's nodes to static
 * pointers, then didLoadFromCCB calls init, which uses those pointers without checking them. The
 * picture travels by file: the album copy, the preview and getPreviewIamge read the same path.
 * Entering a scene hides the banner ads, and leaving it brings the in-play banner back unless that
 * was switched off.
 */
#include "SharedClasses/Menus/ShareImageLayer.h"

#include "SharedClasses/Menus/MenuParts.h"
#include "app/ModuleCustomConfig.h"
#include "bridge/AdManage.h"
#include "bridge/Device.h"
#include "bridge/Sharing.h"
#include "engine/Engine.h"

using namespace engine;

namespace {

// The tags that the layout's items must carry, since menuCallBack chooses by them. An item with
// another tag does nothing.
enum Item { kItemBack = 0, kItemFacebook = 1, kItemTwitter = 2, kItemWeibo = 3 };

/// The screenshot is squeezed into this, whatever the shape of the screen.
constexpr PerResolution<Size> kPreviewSize{{
    {0.463f * 480, 0.463f * 320},
    {0.433f * 1024, 0.407f * 768},
    {0.463f * 960, 0.463f * 640},
    {0.433f * 480, 0.407f * 320},
    {0.433f * 1024, 0.407f * 768},
}};

std::string screenshotPath() {
    return files::writablePath() + wrapper::kSnapshotFileName;
}

}  // namespace

CGenDynamic ShareImageLayer::ShareImageLayergd("ShareImageLayer", &ShareImageLayer::createInstance);

void ShareImageLayer::registProperty() {
    bindMember("setitemTwiter", itemTwiter);
    bindMember("setitemFacebook", itemFacebook);
    bindMember("setitemSinaWeibo", itemSinaWeibo);
    bindMember("setitemCancel", itemCancel);
    bindMember("setspriteSinaWeibo", spriteSinaWeibo);
    bindMember("setspriteTwiter", spriteTwiter);
    bindMember("setspriteFacebook", spriteFacebook);
    bindMember("setpPreview", pPreview);
}

bool ShareImageLayer::init() {
    // Every init sets this again, so a caller who wants no banner afterwards must clear it once
    // the panel has been loaded.
    needToResumeAd_ = true;
    setTouchEnabled(true);
    wrapper::saveToPhoto(screenshotPath());
    showPreview();
    arrangeMenuItems();
    return true;
}

// Drops the cached texture first, or the preview could show the previous screenshot. When the file
// cannot be read, the sprite keeps the scale from its layout.
void ShareImageLayer::showPreview() {
    // Every screenshot has the same file name.
    TextureCache::shared().remove(screenshotPath());
    if (!pPreview->initWithFile(screenshotPath())) return;

    // The scale takes the screenshot to be as large as the frame. A preview 444 wide on a frame
    // 960 wide gives about 0.463, and the height is worked out on its own.
    const Size frame = View::shared().getFrameSize();
    pPreview->setScaleX(kPreviewSize.get().width / frame.width);
    pPreview->setScaleY(kPreviewSize.get().height / frame.height);
}

void ShareImageLayer::arrangeMenuItems() {
    struct Network {
        Node* button;
        Node* logo;
        bool supported;
    };
    const Network lastToFirst[] = {
        {itemSinaWeibo, spriteSinaWeibo, ModuleCustomConfig::supportSinaWeibo},
        {itemFacebook, spriteFacebook, ModuleCustomConfig::supportFacebook},
        {itemTwiter, spriteTwiter, ModuleCustomConfig::supportTwitter},
    };

    // The slots run from Weibo's place back to Facebook's, half that distance apart. Both places
    // must be read before the loop moves the buttons. With Weibo at x 200 and Facebook at x 0, the
    // slots are 200, 100 and 0.
    Point place = itemSinaWeibo->getPosition();
    const Point step = (place - itemFacebook->getPosition()) / 2;
    for (const Network& network : lastToFirst) {
        const bool enabled = network.supported && !ModuleCustomConfig::disableShareKit;
        for (Node* node : {network.button, network.logo}) {
            node->setVisible(enabled);
            if (enabled) node->setPosition(place);
        }
        // Only a network that is shown uses up a slot, so no gap is left. Without Weibo, Facebook
        // takes 200 and Twitter takes 100.
        if (enabled) place -= step;
    }
}

void ShareImageLayer::onEnter() {
    Layer::onEnter();
    wrapper::CAdManage::hideBannerAd(kBannerAdAll);
}

void ShareImageLayer::onExit() {
    Layer::onExit();
    if (needToResumeAd_) wrapper::CAdManage::showBannerAd(kBannerAdInPlay);
}

void ShareImageLayer::registerWithTouchDispatcher() {
    Input::shared().addTargeted(this, Menu::kTouchPriority, true);
}

void ShareImageLayer::menuCallBack(Node* sender) {
    switch (sender->getTag()) {
        case kItemBack: return back();
        case kItemFacebook: return shareToFaceBook();
        case kItemTwitter: return shareToTwitter();
        case kItemWeibo: return shareToWeibo();
        default: return;
    }
}

void ShareImageLayer::shareToFaceBook() {
    wrapper::SHKFacebookWrapper::shareItemWithDesignedInfo();
}

void ShareImageLayer::shareToTwitter() {
    wrapper::SHKTwitterWrapper::shareItemWithDesignedInfo();
}

void ShareImageLayer::shareToWeibo() {
    wrapper::SHKSinaWeiboWrapper::shareItemWithDesignedInfo();
}

void ShareImageLayer::back() {
    TextureCache::shared().removeUnusedTextures();
    menus::unloadSheet("UI_GameTipText.plist");
    // Removal runs onExit and may drop the last reference, so this stays the last step.
    removeFromParent();
}

// Reads the file again instead of asking the sprite, so it works without a panel.
std::optional<Image> ShareImageLayer::getPreviewIamge() {
    return Image::load(screenshotPath());
}
