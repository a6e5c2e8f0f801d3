/*
 * Shows one chest of the daily reward board and plays its opening. A tap spends a chance, draws a
 * reward, hands it to the model and starts a chain of animations in which each callback removes
 * its node and leads to the next step, until the board is told. openRewardChest instead reveals a
 * chest without spending a chance or calling getReward. The count in g_openCount picks the reward
 * list, and initWithMenuTarget resets it, so the cells have to be set up before the first one is
 * opened.
 */
#include "SharedClasses/DailyReward/DRChestSprite.h"

#include "SharedClasses/DailyReward/DRLayer.h"
#include "SharedClasses/Hud/DropItemLayer.h"
#include "SharedClasses/Hud/HudParts.h"
#include "SharedClasses/Shell/CCSpriteHandler.h"
#include "SharedClasses/Shell/GameApplicationBase.h"
#include "engine/Engine.h"

using namespace engine;
using menus::perSet;

namespace {

enum Tag {
    kFlyingIconTag = 881,
    kPanelTag = 991,
    kBackgroundTag = 1234,
    kHighlightTag = 7198,
    kButtonTag = 7998,
    kOpeningTag = 7999,
    kCoinTag = 8001,
    kBurstTag = 8009,
};
// The first four values order the parts within a chest. The last two apply on the board, where
// kFlightZ is 21 and keeps a flying icon above the panel it leaves.
enum ZOrder { kBackgroundZ = 1, kButtonZ, kIconZ, kAmountZ, kPanelZ = 20, kFlightZ };
/// The lists of a chest table.
enum List { kFirstChestList = 1, kLaterChestList, kBestChestList };

/// The pictures of one kind of chest.
struct ChestLook {
    const char* button;
    const char* closed;
    const char* open;
};

ChestLook chestLookOf(const DRLayer& board) {
    switch (board.getModel().getchestType()) {
        case DRRewardModel::kGold: return {"jiangli_jinbox_01.png", "jiangli_jinbox.png", "jiangli_jinbox_02.png"};
        case DRRewardModel::kSilver: return {"jiangli_yinbox_01.png", "jiangli_yinbox.png", "jiangli_yinbox_02.png"};
        // Copper, and any type not named above.
        default: return {"jiangli_tongbox_01.png", "jiangli_tongbox.png", "jiangli_tongbox_02.png"};
    }
}

const char* coinsPicture(int amount) {
    if (amount == 10) return "jiangli_jiangpin_04.png";
    if (amount == 15 || amount == 20) return "jiangli_jiangpin_03.png";
    // Amounts that fit no step, such as 5 or 12, get the picture that getRewardString also uses
    // for codes without one of their own.
    return amount >= 25 ? "jiangli_jiangpin_05.png" : "jiangli_jiangpin_12.png";
}

/// The panel that announces another chest or a free cannon.
Sprite* makePanel(rewardNum reward, const std::string& icon) {
    static constexpr auto kDigitSize = perSet<Size>({23, 27}, {46, 55}, {46, 55});

    Sprite* panel = hud::picture("jiangli_sbg_001.png");
    const auto [width, height] = panel->getContentSize();
    if (reward.code == kRewardExtraChests) {
        hud::place(panel, hud::picture("tryagain.png"), {width / 2, height * 0.42f});
    } else {
        hud::place(panel, hud::picture("freeweapon.png"), {width * 0.62f, height * 0.56f});
        hud::place(panel, getRewardSprite(icon), {width * 0.22f, height * 0.42f});
        hud::place(panel, hud::digits(std::to_string(reward.amount), "numFreeCannon.png", kDigitSize.get()),
                   {width * 0.62f, height * 0.3f});
    }
    // The gleam waits 0.3 seconds, as long as the panel takes to grow to full size, then sweeps
    // from 20% to 80% of its width.
    Sprite* light = hud::place(panel, hud::picture("spriteLight.png"), {width * 0.2f, height * 0.42f});
    light->setBlend(kAdditiveBlend);
    light->setOpacity(0);
    light->runAction(
        act::sequence(act::delay(0.3f), act::fadeIn(0.1f), act::moveBy(0.1f, {width * 0.6f, 0}), act::fadeOut(0.1f)));
    return panel;
}

}  // namespace

Sprite* getRewardSprite(const std::string& name) {
    return CCSpriteHandler::getSpriteWithScale(name, CCFileUtils_wrapper::isPad() ? 0.9f : 0.6f);
}

void DRChestSprite::initWithMenuTarget(DRLayer* board) {
    static constexpr PerResolution<Point> kHighlight{{{32, 32}, {74, 74}, {64, 64}, {32, 32}, {64, 64}}};

    board_ = board;
    // Starts a new round: the next tap counts as the first chest, and the best chest has yet to be
    // placed.
    g_openCount = 0;
    g_bUsedBest = false;
    background_ = hud::place(this, hud::picture("jiangli_sbg.png"), {}, kBackgroundZ, kBackgroundTag);
    highlight_ =
        hud::place(background_, hud::picture("jiangli_sbg_02.png"), kHighlight.get(), kBackgroundZ, kHighlightTag);
    highlight_->setVisible(false);

    const char* closed = chestLookOf(*board).button;
    // The normal and the pressed state look alike, but each needs its own sprite, as a node can
    // have only one parent.
    MenuItem* button = MenuItemSprite::create(hud::picture(closed), hud::picture(closed),
                                              callback(this, &DRChestSprite::CallBackChestClick));
    hud::place(this, Menu::create({button}), {}, kButtonZ, kButtonTag);
}

Point DRChestSprite::centreOnBoard() const {
    // Panels, coins and icons that leave the chest are children of the board, so they need the
    // chest's origin in board coordinates.
    return board_->convertToNodeSpace(convertToWorldSpace({}));
}

std::string DRChestSprite::getRewardString(int code, int amount) const {
    switch (code) {
        case kRewardExtraChests: return chestLookOf(*board_).closed;
        case kRewardGemFish: return "jiangli_jiangpin_01.png";
        case kRewardGoldenFish: return "jiangli_jiangpin_02.png";
        case kRewardStarfish: return "jiangli_jiangpin_11.png";
        case kRewardCannon10: return "dr_chest_close.png";
        case kRewardCoins: return coinsPicture(amount);
        case kRewardStrengthenShells: return "weapon_qianghua.png";
        case kRewardToxicFogShells: return "weapon_miwu.png";
    }
    // The remaining cannon codes share one name pattern: level 3 gives "actor_cannon1_31.png".
    // Level 0 means that the code stands for no free cannon.
    const int level = freeCannonLevelOf(code);
    return level != 0 ? format("actor_cannon1_%d1.png", level) : "jiangli_jiangpin_12.png";
}

void DRChestSprite::CallBackChestClick() {
    DRRewardModel& model = board_->getModel();
    // A second tap on an opened chest, or a tap with no chance left, must leave the counters
    // alone.
    if (opened_ || model.getremainingCount() < 1) return;
    model.setremainingCount(model.getremainingCount() - 1);
    model.setcurOpenChestNum(model.getcurOpenChestNum() + 1);
    board_->updateRewardData();

    opened_ = true;
    playEffect("sound_box_01.ogg");
    removeChildByTag(kButtonTag);
    // The count goes up before the comparison, so only the first chest of a round draws from the
    // first list.
    reward_ = model.generateReward(++g_openCount == 1 ? kFirstChestList : kLaterChestList);
    // The reward is handed over before any animation starts, so the steps that follow show it and
    // must not add it again.
    model.getReward(reward_);
    openRewardAnimation();
}

void DRChestSprite::openRewardAnimation() {
    const ChestLook look = chestLookOf(*board_);
    Animation lid;
    lid.delay = 0.1f;
    lid.add(hud::frame(look.closed));
    lid.add(hud::frame(look.open));
    Sprite* chest = hud::place(this, hud::picture(look.closed), {}, kIconZ, kOpeningTag);
    // The lid and the burst run side by side. The end of the lid only clears the chest picture; it
    // is the end of the burst that brings out the reward.
    chest->runAction(act::sequence(act::animate(lid), act::call(this, &DRChestSprite::deleteRewardAnimation)));

    hud::loadSheet("chestopensprite.plist");
    Sprite* burst = hud::place(this, hud::picture("chestopen1.png"), {}, kAmountZ, kBurstTag);
    burst->runAction(act::sequence(hud::playFrames("chestopen%d.png", 1, 8, 0.1f),
                                   act::call(this, &DRChestSprite::deletespriteAnimation)));
}

void DRChestSprite::deleteRewardAnimation(Node* chest) {
    removeChild(chest);
}

void DRChestSprite::showReward(Point iconPlace, Point amountPlace) {
    static constexpr PerResolution<Size> kDigitSize{{{10, 13}, {18, 26}, {20, 26}, {10, 13}, {20, 26}}};

    hud::loadSheet("cannon.plist");
    hud::place(background_, getRewardSprite(getRewardString(reward_.code, reward_.amount)), iconPlace, kIconZ);
    menus::placeAnchored(background_,
                         hud::digits(std::to_string(reward_.amount), "jiangli_shuzhi_02.png", kDigitSize.get()), {0, 0},
                         amountPlace, kAmountZ);
}

void DRChestSprite::deletespriteAnimation(Node* burst) {
    static constexpr auto kIcon = perSet<Point>({30, 30}, {60, 60}, {68, 68});
    static constexpr auto kAmount = perSet<Point>({7, 7}, {14, 14}, {20, 18});

    playEffect("sound_box_02.ogg");
    removeChild(burst);
    showReward(kIcon.get(), kAmount.get());
    highlight_->setVisible(true);

    const std::string icon = getRewardString(reward_.code, reward_.amount);
    // Another chest or a free cannon is announced on a panel first; the other rewards start from
    // the chest itself.
    if (reward_.code == kRewardExtraChests || freeCannonLevelOf(reward_.code) != 0) return OtherRewardAnimationEx(icon);
    switch (reward_.code) {
        case kRewardCoins: return playGoldAnimation(reward_.amount);
        case kRewardGemFish:
        case kRewardGoldenFish:
        case kRewardStarfish:
        case kRewardStrengthenShells:
        case kRewardToxicFogShells: return OtherRewardAnimation(icon);
        // Gems do not wait for their drop: the case leaves the switch and the board is told at
        // once. A code without a case takes the same way out, whereas the coin and icon flights
        // tell the board on arrival.
        case kRewardGems: DropGemsAnimation(); break;
    }
    board_->chestOpened();
}

void DRChestSprite::playGoldAnimation(int amount) {
    static constexpr PerResolution<float> kSpacing{15, 30, 30, 15, 30};

    const int coins = hud::flyingCoinCount(amount);
    const Point target = board_->convertToNodeSpace(hud::coinCounterPosition());
    for (int i = 0; i < coins; ++i) {
        // The coins start in a row: with a spacing of 15 they stand 30, 45 and 60 units to the
        // right of the chest's origin. Each takes one second to arrive, however far it has to go.
        const Point start = centreOnBoard() + Point(30 + static_cast<float>(i) * kSpacing.get(), 30);
        Sprite* coin = hud::flyingCoin(start, target);
        board_->addChild(coin, kFlightZ, kCoinTag);
        coin->runAction(act::sequence(act::moveTo(1, target), act::call(this, &DRChestSprite::deleteGemsAnimation)));
    }
}

void DRChestSprite::deleteGemsAnimation(Node* coin) {
    board_->removeChild(coin);
    board_->chestOpened();
}

void DRChestSprite::DropGemsAnimation() {
    // The gems have been paid, so this drop carries none.
    DropGems* drop = make<DropGems>();
    drop->initGem(centreOnBoard() + Point(30, 30), 0);
    board_->addChild(drop, kFlightZ);
}

// Gives the place in world coordinates; OtherRewardAnimation converts it to those of the board.
// The default serves the free cannons.
Point DRChestSprite::flightTarget() const {
    static constexpr PerResolution<Point> kStarfish{{{480, 360}, {1024, 768}, {960, 720}, {480, 360}, {1024, 768}}};
    static constexpr PerResolution<Point> kShells{{{355, 15.5f}, {736, 27.5f}, {710, 31}, {401, 15.5f}, {836, 27.5f}}};
    static constexpr PerResolution<Point> kCannon{{{240, 20}, {503, 20}, {480, 40}, {284, 20}, {633, 20}}};

    switch (reward_.code) {
        case kRewardGemFish: return board_->getModel().getgemPoint();
        case kRewardGoldenFish: return board_->getModel().getgoldFishPoin();
        case kRewardStarfish: return kStarfish.get();
        case kRewardStrengthenShells:
        case kRewardToxicFogShells: return kShells.get();
        default: return kCannon.get();
    }
}

void DRChestSprite::OtherRewardAnimation(const std::string& icon) {
    Sprite* sprite = hud::place(board_, getRewardSprite(icon), centreOnBoard(), kFlightZ, kFlyingIconTag);
    // Without a picture there is no flight to wait for, so the closing step is called directly;
    // otherwise the board would never hear that the chest is done.
    if (!sprite) return deleteOtherRewardsAnimation(nullptr);
    // The icon swells to 1.2 times its size, waits, then shrinks to 0.2 of that, 0.24 of the
    // original. Moving takes 0.5 seconds and shrinking 0.6, so the whole flight lasts 0.3 + 0.2 +
    // 0.6 = 1.1 seconds.
    const Action flight =
        act::spawn(act::moveTo(0.5f, board_->convertToNodeSpace(flightTarget())), act::scaleBy(0.6f, 0.2f));
    sprite->runAction(act::sequence(act::scaleBy(0.3f, 1.2f), act::delay(0.2f), flight,
                                    act::call(this, &DRChestSprite::deleteOtherRewardsAnimation)));
}

void DRChestSprite::deleteOtherRewardsAnimation(Node* icon) {
    // A free cannon is put in hand only now, when its icon has arrived. Other rewards give level 0
    // and skip this.
    if (const int level = freeCannonLevelOf(reward_.code)) board_->getModel().changeWeaponByLevel(level);
    board_->removeChild(icon);
    board_->chestOpened();
}

void DRChestSprite::OtherRewardAnimationEx(const std::string& icon) {
    Sprite* panel = hud::place(board_, makePanel(reward_, icon), visibleRect().center(), kPanelZ, kPanelTag);
    panel->setScale(0.01f);
    // The next step begins after 0.3 + 0.5 = 0.8 seconds, while the panel is still there, and the
    // panel then shrinks for 0.4 seconds. A cannon's flight of 1.1 seconds therefore outlasts it.
    panel->runAction(act::sequence(
        act::scaleTo(0.3f, 1), act::delay(0.5f), act::call(this, &DRChestSprite::beginOtherFreeWeaponRewardsAnimation),
        act::scaleTo(0.4f, 0.01f), act::call(this, &DRChestSprite::deleteOtherRewardsExAnimation)));
}

void DRChestSprite::deleteOtherRewardsExAnimation(Node* panel) {
    // Only the panel goes here. For a free cannon it is the end of the icon's flight that reports
    // to the board.
    board_->removeChild(panel);
}

void DRChestSprite::beginOtherFreeWeaponRewardsAnimation() {
    // Another chest has nothing to fly anywhere, so refreshing the board's text completes it.
    if (reward_.code == kRewardExtraChests) return board_->updateText();
    OtherRewardAnimation(getRewardString(reward_.code, reward_.amount));
}

void DRChestSprite::openRewardChest() {
    static constexpr PerResolution<Point> kIcon{{{30, 30}, {68, 68}, {60, 60}, {30, 30}, {60, 60}}};
    static constexpr PerResolution<Point> kAmount{{{7, 7}, {20, 18}, {14, 14}, {7, 7}, {14, 14}}};

    // Marks the chest as opened and leaves if it already was, so a chest the player opened keeps
    // its reward and none is drawn twice.
    if (std::exchange(opened_, true)) return;
    removeChildByTag(kButtonTag);
    // The first chest revealed picks which of the remaining turns is the best one. With 3 opened
    // out of 9 cells, say, the result is 4 plus a remainder from 0 to 5, so a turn from 4 to 9.
    // g_openCount must be below kCellCount here, or the remainder would divide by zero.
    if (!std::exchange(g_bUsedBest, true)) _bestIndex = g_openCount + 1 + random48() % (kCellCount - g_openCount);
    // Every reveal advances the count, so just one of them meets _bestIndex and draws from the
    // best list.
    reward_ = board_->getModel().generateReward(++g_openCount == _bestIndex ? kBestChestList : kLaterChestList);
    // A reward with amount 0, as in an entry's closing kRewardAlreadyGiven, leaves the cell
    // without icon or number.
    if (reward_.amount >= 1) showReward(kIcon.get(), kAmount.get());
}
