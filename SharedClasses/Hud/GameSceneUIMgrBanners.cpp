// The banners and effects that pass over the sea.

#include "Classes/Hud/TutorialAwardAnimation.h"
#include "SharedClasses/Hud/GameSceneTipLayer.h"
#include "SharedClasses/Hud/GameSceneUIMgr.h"
#include "SharedClasses/Hud/GoldPrizeActorBase.h"
#include "SharedClasses/Hud/HudParts.h"
#include "SharedClasses/Play/GameSceneBase.h"
#include "SharedClasses/Player/PlayerActorBase.h"
#include "SharedClasses/Shell/ActorFactoryBase.h"
#include "SharedClasses/Shell/GameApplicationBase.h"
#include "engine/Engine.h"
#include "extern/Anchors.h"
#include "extern/PerResolution.h"

using namespace engine;

namespace {

// kAddCoinZ follows on as 111, so the top-up effect is drawn over the big prize sign and the
// banners.
enum ZOrder { kBannerZ = 100, kBigPrizeZ = 110, kAddCoinZ };
/// Children of the big-catch banner; each is drawn at the z order of its tag.
enum BannerPart { kBannerPlate = 32, kBannerTitle, kBannerNumber };
constexpr int kAddCoinTag = 112;

GameSceneBase& scene() {
    return *GameSceneBase::shareGameSceneBase();
}

AtlasLabel* bannerNumber(int number) {
    // The size of one digit's cell in the picture for each resolution. It has to match the
    // picture, or the digits are cut in the wrong places.
    static constexpr PerResolution<Size> kDigitSize{{{38, 45}, {65, 77}, {76, 90}, {38, 45}, {76, 90}}};
    return hud::digits(std::to_string(number), "ui_level_shuzi.png", kDigitSize.get());
}

}  // namespace

void GameSceneUIMgr::levelUp(Point position, float moveTime, float holdTime) {
    const PlayerActorBase& player = *PlayerActorBase::sharedActor();
    // Leaves before everything else, so a level gained in a fight brings no nets, no banner and no
    // offer of a new stage.
    if (player.getGameStart() == kGameStartFight) return;

    playEffect("sound_LevelUp.ogg");
    scene().addPrizeNets();
    // An IntegralSprite, because a plain sprite would fade alone and leave the label and the
    // digits at full strength.
    if (Sprite* banner = IntegralSprite::create(CCResource::getName("ui_high_bg.png"))) {
        const auto [width, height] = banner->getContentSize();
        hud::place(banner, hud::picture("ui_main_LV.png"), {width * 0.5f, height});
        hud::place(banner, hud::picture("ui_main_LV_1.png"), {width * 0.3f, height * 0.5f});
        hud::place(banner, bannerNumber(player.getPlayerLevel()), {width * 0.65f, height * 0.5f});
        hud::place(scene().getScene(), banner, position, kBannerZ);
        // Comes after the children are placed, since setOpacity reaches only those already there.
        // The banner thus starts out wholly invisible.
        banner->setOpacity(0);
        banner->runAction(act::sequence(hud::riseAndFade(50, moveTime, 0.6f, holdTime), act::removeSelf()));
    }
    // Outside the banner's block, so the offer is made even when the banner's picture can't be
    // loaded.
    offerNewStages(player.getPlayerLevel());
}

void GameSceneUIMgr::coinsAnimation(Point) {
    // The banner belongs to the scene, and startAction finds it there again once it has popped up.
    showCoinsBanner(scene().getScene(), scene().getPrizeSprite(), scene().getOddsNumber(), [this] { startAction(); });
}

void GameSceneUIMgr::showCoinsBanner(Node* root, Sprite* banner, int odds, std::function<void()> onShown) {
    static constexpr PerResolution<float> kNumberScale{1, 1, 0.8f, 1, 0.8f};
    static constexpr PerResolution<float> kNumberDrop{0, 0, 15, 0, 15};
    static constexpr PerResolution<float> kTitleRise{60, 100, 120, 60, 100};
    constexpr int kShownCoins = 100;

    hud::loadSheet("UI_GameText.plist");
    const Point middle = banner->getContentSize().center();
    hud::place(banner, hud::picture("ui_high_bg.png"), middle, kBannerPlate, kBannerPlate);
    hud::place(banner, hud::picture("ui_high_wenzi.png"), middle + Point(0, kTitleRise.get()), kBannerTitle,
               kBannerTitle);
    // The odds are shown as coins, a hundred for each: odds of 5 read 500.
    AtlasLabel* number = hud::place(banner, bannerNumber(odds * kShownCoins), middle - Point(0, kNumberDrop.get()),
                                    kBannerNumber, kBannerNumber);
    if (number) number->setScale(kNumberScale.get());

    banner->setAnchorPoint(kAnchorCentre);
    // Grows from nothing around its centre to 1.1 times its size in 0.2 seconds and settles in
    // another 0.1, so onShown runs after 0.3 seconds.
    banner->setScale(0);
    hud::place(root, banner, visibleRect().center(), kRootTagBigCoinsBanner, kRootTagBigCoinsBanner);
    banner->runAction(
        act::sequence(act::scaleTo(0.2f, 1.1f), act::scaleTo(0.1f, 1), act::call(nullptr, std::move(onShown))));
}

void GameSceneUIMgr::startAction() {
    // Looks for the plate by the tag that showCoinsBanner gave it. Without a plate no timer
    // starts, and removeNihongDeng isn't called from here.
    if (Node* plate = scene().getPrizeSprite()->getChildByTag(kBannerPlate)) {
        // The lambda holds no pointer and asks for the scene only when the two seconds are over.
        plate->runAction(act::sequence(act::delay(2), act::call(nullptr, [] { scene().removeNihongDeng(); })));
    }
}

void GameSceneUIMgr::AddBigPrize() {
    auto* sign = ActorFactoryBase::create<BigPrizeActorBase>("BigPrizeActor");
    if (!sign) return;
    sign->setZOrder(kBigPrizeZ);
    sign->setPosition(visibleRect().center());
    // The sign is set up in full before the scene gets it, both as an actor and as the current big
    // prize.
    sign->replayAction();
    scene().addActor(sign);
    scene().setBigPrizeActor(sign);
}

void GameSceneUIMgr::doNeedAddCoin(float, Point particlePoint, Point signPoint) {
    showTopUp(scene().getScene(), particlePoint, signPoint);
    // Clears the player's request once the effect is on its way. No coins are added here; this is
    // only the show.
    PlayerActorBase::sharedActor()->setNeedAddCoin(false);
}

void GameSceneUIMgr::showTopUp(Node* root, Point particlePoint, Point signPoint) {
    // Ends an earlier burst of particles, so that quick top-ups don't pile up. It comes before the
    // texture clean-up, which can then free what only that burst was using. The "+5" sign has no
    // tag, so an earlier one floats on to its end.
    root->removeChildByTag(kAddCoinTag);
    TextureCache::shared().removeUnusedTextures();
    hud::place(root, hud::particles("addCoin.plist"), particlePoint, kAddCoinZ, kAddCoinTag);
    hud::floatAway(*hud::place(root, hud::picture("+5.png"), signPoint, kAddCoinZ));
}

void GameSceneUIMgr::showGetMoneyLayer(Point point) {
    SpriteBatch* batch = SpriteBatch::create(CCResource::getName("guanghuan.png"));
    GXSprite* halo = GXSprite::create("guanghuan");
    // The halo is drawn through the batch, so one is of no use without the other.
    if (!batch || !halo) return;
    halo->setSpriteBN(batch);
    halo->setPosition(point);
    halo->setAction(0);
    halo->setUpdatebySelf(true);
    scene().setprocesssprite(halo);
    // Only the batch joins the scene's tree; the halo itself is handed over through
    // setprocesssprite above.
    scene().getScene()->addChild(batch, kBigPrizeZ, kRootTagMoneyEffect);
}

void GameSceneUIMgr::addPurchaseTip() {
    Sprite* tip = hud::place(scene().getScene(), hud::picture("quanpingtishi.png"),
                             visibleRect().center() - Point(0, 50), kBannerZ);
    tip->setOpacity(0);
    tip->runAction(act::sequence(hud::riseAndFade(180, 1.8f, 0.6f, 0.6f),
                                 act::callWithNode(nullptr, [](Node* node) { scene().addPrizeNets(node); }),
                                 act::removeSelf()));
}

void GameSceneUIMgr::patchinfoConfirmed() {
    constexpr int kAward = 200;
    constexpr int kFlyingShare = 60;

    TutorialAwardAnimation::addScoreNumber(kAward, 2, &scene());
    TutorialAwardAnimation::addGoldPrize(kFlyingShare, 2, &scene());
    PlayerActorBase& player = *PlayerActorBase::sharedActor();
    // Adds only what the gold prize above doesn't carry: 200 - 60 = 140. The two constants must
    // change together with this sum in mind, or the player gets more or less than the number
    // shown.
    player.setCoins(player.getCoins() + kAward - kFlyingShare);
    // Saved last, so that the stored state includes the coins just added.
    player.saveStateToCoredate();
}
