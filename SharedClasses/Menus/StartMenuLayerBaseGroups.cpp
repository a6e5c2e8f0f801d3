// The start menu's two groups of small buttons: which of them this edition shows, and how they pop in and out.

#include "SharedClasses/Menus/MenuParts.h"
#include "SharedClasses/Menus/StartMenuLayerBase.h"
#include "app/ModuleCustomConfig.h"
#include "bridge/Analytics.h"
#include "engine/Engine.h"

using namespace engine;

namespace {

struct Slot {
    Node* item;
    bool shown;
};

/// Moves the shown items up into the first slots, so that hidden ones leave no gap.
void pack(const std::vector<Slot>& slots) {
    // Run this once per loaded layout. With items at y 500, 400, 300, 200 and 100 and the first
    // and last hidden, the middle three move to 500, 400 and 300. Hidden items keep their old
    // places, so a second run would read 500 twice and stack two items there.
    std::vector<Point> places;
    for (const Slot& slot : slots) {
        places.push_back(slot.item->getPosition());
    }
    auto place = places.begin();
    for (const Slot& slot : slots) {
        slot.item->setVisible(slot.shown);
        if (slot.shown) slot.item->setPosition(*place++);
    }
}

/// Runs `animate` on the items one after the other.
void ripple(void (*animate)(Node*, float), const std::vector<Node*>& items) {
    // One delay per item, in seconds, so a list may hold at most six. The left group uses them
    // all.
    constexpr float kDelays[] = {0.01f, 0.09f, 0.16f, 0.24f, 0.32f, 0.39f};
    const float* delay = kDelays;
    for (Node* item : items) {
        animate(item, *delay++);
    }
}

}  // namespace

void StartMenuLayerBase::arrangeMenuItemOrder() {
    using Edition = ModuleCustomConfig;
    // Achievements and leaderboard share one condition, so they appear or vanish together.
    const bool ladders = !Edition::disableGameCenter && Edition::supportLadderAchivement;
    pack({{itemSpriteAchieve, ladders},
          {itemSpriteHelp, !Edition::disableHelpButton},
          {itemSpriteSetting, true},
          {itemSpriteExit, !Edition::disableExitButton},
          {itemSpriteRank, ladders}});

    const bool sharing = !Edition::disableShareKit;
    pack({{itemSpriteEmail, true},
          {itemSpriteFacebook, sharing && Edition::supportFacebook},
          {itemSpriteTwitter, sharing && Edition::supportTwitter},
          {itemSpriteWeibo, sharing && Edition::supportSinaWeibo}});

    // Two players do not fit around a phone.
    if (CCFileUtils_wrapper::isPad() || !sceneItem || !spriteSceneItem || !sceneTwoPlayer || !spriteTwoPlayer) return;
    // The backgrounds are optional, hence the test for each node; the items and their sprites were
    // checked above.
    for (Node* node : {sceneTwoPlayer, spriteTwoPlayer, spriteBgTwoPlayer}) {
        if (node) node->setVisible(false);
    }
    for (Node* node : {sceneItem, spriteSceneItem, spriteBgSceneItem}) {
        if (node) node->setPositionX(visibleRect().midX());
    }
}

void StartMenuLayerBase::runShowAction(Node* node, float delay) {
    // Stops a hide still in progress, or both would scale the node at once. Only the scale
    // changes, so items that pack made invisible stay unseen. With a delay of 0.39 the last item
    // is at full size after 0.64 seconds.
    node->stopAllActions();
    node->runAction(
        act::sequence(act::delay(delay), act::scaleTo(0.15f, 1.1f), act::scaleTo(0.03f, 0.9f), act::scaleTo(0.07f, 1)));
}

void StartMenuLayerBase::runHideAction(Node* node, float delay) {
    node->stopAllActions();
    node->runAction(act::sequence(act::delay(delay), act::scaleTo(0.07f, 1.1f), act::scaleTo(0.15f, 0)));
}

void StartMenuLayerBase::itemShowButtleL() {
    wrapper::FlurryAPI::logEvent(menus::text("StartMenuLeftButton"));
    ripple(runShowAction,
           {itemSpriteAchieve, itemSpriteHelp, itemSpriteSetting, itemSpriteRank, itemSprite4, itemSpriteExit});
    // The flag changes at once, not when the animation ends, so a quick second press folds the
    // group up again.
    leftGroupHidden_ = false;
}

void StartMenuLayerBase::itemHideButtleL() {
    ripple(runHideAction,
           {itemSprite4, itemSpriteRank, itemSpriteExit, itemSpriteSetting, itemSpriteHelp, itemSpriteAchieve});
    leftGroupHidden_ = true;
}

void StartMenuLayerBase::itemShowButtleR() {
    wrapper::FlurryAPI::logEvent(menus::text("StartMenuRightButton"));
    ripple(runShowAction, {itemSpriteEmail, itemSpriteFacebook, itemSpriteTwitter, itemSpriteWeibo});
    rightGroupHidden_ = false;
}

void StartMenuLayerBase::itemHideButtleR() {
    ripple(runHideAction, {itemSpriteWeibo, itemSpriteTwitter, itemSpriteFacebook, itemSpriteEmail});
    rightGroupHidden_ = true;
}

void StartMenuLayerBase::showButtons() {
    // Must be read before itemButtleHideAll, which sets the flag to true. If the group was open,
    // wasHidden is false and it stays closed, which makes the button a toggle.
    const bool wasHidden = leftGroupHidden_;
    itemButtleHideAll();
    if (wasHidden) itemShowButtleL();
}

void StartMenuLayerBase::showButtons1() {
    const bool wasHidden = rightGroupHidden_;
    itemButtleHideAll();
    if (wasHidden) itemShowButtleR();
}

void StartMenuLayerBase::itemButtleHideAll() {
    // Closed groups are skipped, because the hide action first scales to 1.1 and would make their
    // items flash up.
    if (!leftGroupHidden_) itemHideButtleL();
    if (!rightGroupHidden_) itemHideButtleR();
}
