/*
 * Builds the small pieces that the HUD shares: sprites, number labels, frame animations, flying
 * rewards and the shop. Names pass through the language mapping and the sheet cache in frame(), on
 * which picture(), numberedPictures() and playFrames() rest, so a sheet has to be loaded before
 * its frames are asked for. Sizes and offsets that differ between resource sets come from
 * PerResolution tables. Most functions only return what they build and leave it to the caller to
 * place or run it; openShop() changes the scene itself.
 */
#include "SharedClasses/Hud/HudParts.h"

#include "SharedClasses/Play/GameSceneBase.h"
#include "SharedClasses/Shell/CSpriteAnimationLayer.h"
#include "SharedClasses/Shop/ShopLayerBase.h"
#include "bridge/KestovaController.h"
#include "engine/Engine.h"
#include "extern/Anchors.h"
#include "extern/CCBReader/CCBReader.h"
#include "extern/PerResolution.h"

using namespace engine;

namespace hud {

GameSceneBase* soloScene() {
    GameSceneBase* scene = GameSceneBase::current();
    return scene && scene->getGXSceneType() == kGXSceneGame ? scene : nullptr;
}

// A null scene counts as not answering, so the result of soloScene() can be passed in unchecked.
bool acceptsButtons(const GameSceneBase* scene) {
    return scene && !scene->getIsPause() && !scene->getIsNotice() && !scene->getIsBossBattle();
}

Point placeOf(const Node* marker) {
    return marker ? marker->getPosition() : kPointZero;
}

// Looks for the mapped name among the loaded frames, then for the plain name, and only then tries
// the mapped name as a file. A localised frame therefore wins over the common one.
SpriteFrame* frame(const std::string& name) {
    const std::string mapped = CCResource::getNameWithLang(name);
    if (SpriteFrame* found = SpriteFrameCache::shared().find(mapped)) return found;
    if (SpriteFrame* found = SpriteFrameCache::shared().find(name)) return found;
    return SpriteFrame::createWithFile(mapped);
}

Sprite* picture(const std::string& name) {
    // A missing picture has been reported; an empty sprite in its place lets the game go on.
    SpriteFrame* found = frame(name);
    return found ? Sprite::createWithFrame(found) : Sprite::create();
}

Particles* particles(const std::string& name) {
    Particles* effect = Particles::create(CCResource::getName(name));
    if (effect) effect->setAutoRemoveOnFinish(true);
    return effect;
}

AtlasLabel* digits(const std::string& number, const std::string& strip, Size cell) {
    // The strip starts at '0', so `number` should hold digits only; a sign has to be a picture of
    // its own, as the chest prizes do it.
    AtlasLabel* label = AtlasLabel::create(number, CCResource::getNameWithLang(strip), static_cast<int>(cell.width),
                                           static_cast<int>(cell.height), '0');
    if (label) label->setAnchorPoint(kAnchorCentre);
    return label;
}

AtlasLabel* countLabel(int count) {
    static constexpr PerResolution<Size> kCell{{{11, 16}, {14, 17}, {22, 32}, {11, 16}, {22, 32}}};
    AtlasLabel* label = digits(std::to_string(count), "fonts_laser_num.png", kCell.get());
    // Replaces the centre anchor set by digits(), so a longer count grows to the left and its
    // right edge stays put.
    if (label) label->setAnchorPoint(kAnchorRight);
    return label;
}

AtlasLabel* prizeLabel(int number) {
    AtlasLabel* label =
        digits(std::to_string(number), "prizenum.png", {getPrizeNumTextWidth(), getPrizeNumTextHeight()});
    if (label) label->setAnchorPoint(kAnchorBottomLeft);
    return label;
}

std::vector<Sprite*> numberedPictures(const char* pattern, int count, Light light) {
    std::vector<Sprite*> sprites;
    for (int number = 1; number <= count; ++number) {
        sprites.push_back(picture(format(pattern, number)));
        // One and One adds the sprite's colours to what lies behind it, so black parts vanish and
        // bright ones glow.
        if (light == Light::Additive) sprites.back()->setBlend({Blend::kOne, Blend::kOne});
    }
    return sprites;
}

Action playFrames(const char* pattern, int first, int last, float delay) {
    Animation animation;
    animation.delay = delay;
    const int step = first <= last ? 1 : -1;
    // Both ends are included. From 5 to 0 the step is -1 and the loop stops at -1, which gives six
    // frames; equal ends give one.
    for (int number = first; number != last + step; number += step) {
        animation.add(frame(format(pattern, number)));
    }
    return act::animate(animation);
}

CSpriteAnimationLayer* selectionGlow() {
    static constexpr PerResolution<float> kScaleX{1.3f, 1.0f, 1.3f, 1.3f, 1.3f};
    static constexpr PerResolution<float> kScaleY{1.2f, 1.0f, 1.2f, 1.2f, 1.2f};
    static constexpr PerResolution<Point> kOffset{{{0, 0}, {0, 0}, {-1, 1}, {0, 0}, {0, 0}}};

    const std::vector<Sprite*> frames = numberedPictures("Selected_Effects_%02d.png", 8);
    for (Sprite* sprite : frames) {
        sprite->setScaleX(kScaleX.get());
        sprite->setScaleY(kScaleY.get());
        sprite->setPosition(kOffset.get());
    }
    return CSpriteAnimationLayer::create(frames, 0.15f);
}

Sprite* rainbow() {
    static constexpr PerResolution<float> kScaleX{1, 1, 1.05f, 1, 1};

    // The sheet comes first, since otherwise the lookups below would miss the cache and fall back
    // to single files.
    loadSheet("caihong.plist");
    Sprite* arc = picture("caihong_1.png");
    arc->setScaleX(kScaleX.get());
    arc->runAction(act::repeatForever(playFrames("caihong_%d.png", 1, 5, 0.15f)));
    return arc;
}

// The climb and the fade run side by side. The fade lasts twice `fadeTime` plus `holdTime`, so
// `riseTime` should equal that sum if both are to end together. The node must start transparent
// for the fade in to show.
Action riseAndFade(float height, float riseTime, float fadeTime, float holdTime) {
    return act::spawn(act::moveBy(riseTime, {0, height}),
                      act::sequence(act::fadeIn(fadeTime), act::delay(holdTime), act::fadeOut(fadeTime)));
}

void floatAway(Node& node) {
    node.setOpacity(0);
    // The fade takes 0.35 + 0.35 + 0.35 = 1.05 s, the same as the climb, so the node is gone from
    // sight just as it stops and is removed.
    node.runAction(act::sequence(riseAndFade(48, 1.05f, 0.35f, 0.35f), act::removeSelf()));
}

// One round lasts 0.4 + 0.8 + 0.5 = 1.7 s. focusAction() takes 0.2 + 1.0 + 0.5 = 1.7 s as well, so
// finger and ring stay in step when started together; change their times as a pair.
Action fingerAction() {
    return act::repeatForever(act::sequence(act::show(), playFrames("finger_000%d.png", 1, 2, 0.2f), act::delay(0.8f),
                                            act::hide(), act::delay(0.5f)));
}

Action focusAction() {
    return act::repeatForever(act::sequence(act::delay(0.2f), act::show(), playFrames("circle_000%d.png", 1, 5, 0.2f),
                                            act::hide(), act::delay(0.5f)));
}

Sprite* flyingBook(Point aim, Point bar) {
    // The cross and dot products give the signed angle from `aim` to `bar`. For aim (0, 100) and
    // bar (100, 0) they are -10000 and 0, so the turn is -90 degrees.
    const float turn = std::atan2(aim.x * bar.y - aim.y * bar.x, aim.dot(bar));
    const int firstPage = turn < 0 ? 0 : 5;

    loadSheet("FlyingBook.plist");
    Sprite* book = picture(format("fb%04d.png", firstPage));
    book->setRotation(toDegrees(turn));
    // A negative turn plays pages 0 to 5, any other 5 to 0; `5 - firstPage` is the opposite end in
    // both cases.
    book->runAction(act::repeatForever(playFrames("fb%04d.png", firstPage, 5 - firstPage, 0.1f)));
    return book;
}

Sprite* flyingCoin(Point from, Point to) {
    Sprite* coin = picture("hengzhuanbi0000.png");
    coin->setPosition(from);
    coin->setRotation(flightTilt(from, to));
    coin->runAction(act::repeatForever(playFrames("hengzhuanbi000%d.png", 1, 4, 0.1f)));
    return coin;
}

// The limits belong to the lower step: 10 gives one coin, 11 and 30 give two, 31 gives three.
int flyingCoinCount(int amount) {
    return amount <= 10 ? 1 : amount <= 30 ? 2 : 3;
}

Point coinCounterPosition() {
    static constexpr PerResolution<Point> kCounter{{{125, 30}, {240, 60}, {250, 60}, {125, 30}, {250, 60}}};
    return kCounter.get();
}

// Measures the angle from straight up and keeps the remainder by 90, with its sign, so the tilt
// stays within 89 degrees either way. A way of (100, 100) gives 45, (100, -100) gives 135 and so
// 45 again, and a level flight gives 0.
float flightTilt(Point from, Point to) {
    const Point way = to - from;
    return static_cast<float>(static_cast<int>(std::atan2(way.x, way.y) * 180 / 3.14) % 90);
}

ShopLayerBase* openShop(GameSceneBase& scene, int page, int zOrder) {
    loadSheet("UI_GameShopLayer.plist");
    auto* shop = CCBReader::nodeGraphFromFile<ShopLayerBase>(CCResource::getNameWithLang("GUI_GameShopLayer.ccb"));
    // Returning here leaves the hand visible and the game status unchanged when the layout is
    // missing.
    if (!shop) return nullptr;

    // The shop brings a hand of its own.
    if (Node* hand = scene.getScene()->getChildByTag(kRootTagHandCursor)) hand->setVisible(false);
    KestovaController::sharedKestovaController()->setNowGameStatus(kStatusShop);
    scene.getScene()->addChild(shop, zOrder);
    // The page is chosen before drawShop(), so that the first drawing already shows it.
    shop->setType(page);
    shop->drawShop();
    scene.setShopDelegate(shop);
    return shop;
}

}  // namespace hud
