#include "SharedClasses/Menus/AboutLayerBase.h"

#include <algorithm>

#include "SharedClasses/Menus/MenuParts.h"
#include "SharedClasses/Menus/OptionsLayerBase.h"
#include "bridge/ChannelHooks.h"
#include "bridge/IAP.h"
#include "bridge/KestovaController.h"
#include "engine/Engine.h"
#include "extern/Anchors.h"

using namespace engine;

namespace {

constexpr char kSheet[] = "UI_GameStartMenuLayer.plist";
constexpr const char* kCreditPictures[] = {"ui_text_41.png", "ui_text_42.png", "ui_text_43.png"};
constexpr char kHeaderPicture[] = "ui_box_08.png";
constexpr int kListZ = 212;
constexpr float kRollSpeed = 40;
constexpr double kFlingWindow = 0.2;
constexpr float kFlingShare = 0.25f;
constexpr int kTapsToRecover = 5;
constexpr auto kRedeemPosition = menus::perSet<Point>({10, 17}, {20, 17}, {23, 17});
constexpr auto kRecoverArea = menus::perSet<Size>({40, 40}, {80, 80}, {80, 80});

}  // namespace

AboutLayerBase* AboutLayerBase::layer(OptionsLayerBase* options) {
    auto* about = autoreleased(new AboutLayerBase);
    return about->initWithParentMenu(options) ? about : nullptr;
}

AboutLayerBase::~AboutLayerBase() {
    KestovaController::sharedKestovaController()->forgetLayer(this);
    for (const char* picture : kCreditPictures) {
        TextureCache::shared().remove(CCResource::getNameWithLang(picture));
    }
    TextureCache::shared().remove(CCResource::getNameWithLang(kHeaderPicture));
}

bool AboutLayerBase::initWithParentMenu(OptionsLayerBase* options) {
    menus::loadSheet(kSheet);
    if (!initWithColor({0, 0, 0, 200})) return false;
    options_ = options;

    menus::placeAnchored(this, menus::fileSprite("ui_background_normal.png"), kAnchorBottom, visibleRect().bottom());
    addButtons();
    addCredits();
    menus::placeAnchored(this, menus::frameSprite(kHeaderPicture), kAnchorTop, visibleRect().top(), kListZ);
    initRecoverFeatureUI();

    options_->setTouchEnabled(false);
    setKeypadEnabled(true);
    setTouchEnabled(true);
    menus::addHand(this, visibleRect().center(), 100);
    return true;
}

void AboutLayerBase::addButtons() {
    MenuItem* back = menus::backButton([this](Node* item) { goBack(item); });
    back->runAction(menus::beckon());

    // Only those who know of it find this one.
    MenuItem* redeem = menus::backButton(callback(this, &AboutLayerBase::requestRedeem));
    redeem->setOpacity(0);
    redeem->setPosition(kRedeemPosition.get());
    menus::addMenu(this, {back, redeem}, 30);
}

void AboutLayerBase::addCredits() {
    const Size screen = visibleRect().size;
    lowerBound_ = 0.4f * screen.height;
    speed_ = kRollSpeed;
    list_ = menus::place(this, Layer::create(), {0, lowerBound_}, kListZ);

    float length = 0;
    for (const char* name : kCreditPictures) {
        const Sprite* picture =
            menus::placeAnchored(list_, menus::fileSprite(name), kAnchorTop, {visibleRect().midX(), -length});
        if (picture) length += picture->getContentSize().height;
    }
    upperBound_ = lowerBound_ + length;
}

void AboutLayerBase::initRecoverFeatureUI() {
    // The two secret spots for `recoverUserData`, which this edition puts nowhere.
    recoverAreas_ = {LayerColor::create({0, 0, 0, 0}, kRecoverArea.get()),
                     LayerColor::create({0, 0, 0, 0}, kRecoverArea.get())};
}

void AboutLayerBase::onEnter() {
    LayerColor::onEnter();
    schedule(&AboutLayerBase::updateList);
}

void AboutLayerBase::updateList(float dt) {
    if (!touching_) scrollTo(list_->getPositionY() + dt * speed_);
}

void AboutLayerBase::scrollTo(float y) {
    list_->setPositionY(std::clamp(y, lowerBound_, upperBound_));
}

void AboutLayerBase::goBack(Node* sender) {
    if (std::exchange(closing_, true)) return;
    options_->setTouchEnabled(true);
    for (const Ref<Node>& picture : list_->getChildren()) {
        picture->runAction(act::fadeOut(0.3f));
    }
    runAction(act::sequence(act::fadeOut(0.4f), act::call(this, [this] { goBack(); })));
}

void AboutLayerBase::goBack() {
    KestovaController* remote = KestovaController::sharedKestovaController();
    remote->setNowGameStatus(remote->getPreGameStatus());
    remote->setPreGameStatus(kStatusStartMenu);
    remote->setGameAboutLayer(nullptr);

    tapCount_ = 0;
    options_->setTouchEnabled(true);
    options_->aboutDidClose();
    menus::unloadSheet(kSheet);
    removeFromParent();
}

void AboutLayerBase::requestRedeem() {
    wrapper::RedeemWrapper::showRedeemView();
}

void AboutLayerBase::recoverUserData() {
    if (++tapCount_ < kTapsToRecover) return;
    tapCount_ = 0;
    VXUserCenterWrapper::recoverUserData();
}

double AboutLayerBase::getTimeInterval(double stamp) {
    return wallClock() - stamp;
}

void AboutLayerBase::stampTouch(const Touch& touch) {
    stampedTime_ = wallClock();
    stampedY_ = touch.location.y;
}

bool AboutLayerBase::ccTouchBegan(const Touch& touch) {
    touching_ = true;
    stampTouch(touch);
    return true;
}

void AboutLayerBase::ccTouchMoved(const Touch& touch) {
    scrollTo(list_->getPositionY() + touch.location.y - touch.previousLocation.y);
    if (getTimeInterval(stampedTime_) >= kFlingWindow) stampTouch(touch);
}

void AboutLayerBase::ccTouchEnded(const Touch& touch) {
    const double seconds = getTimeInterval(stampedTime_);
    if (seconds > 0) speed_ = float((touch.location.y - stampedY_) / seconds) * kFlingShare;
    touching_ = false;
}
