#include "SharedClasses/Hud/UserInfoLayerBase.h"

#include "Classes/Hud/ProcessSprite.h"
#include "SharedClasses/Hud/HudParts.h"
#include "SharedClasses/Play/GameSceneBase.h"
#include "SharedClasses/Player/PlayerActorBase.h"
#include "bridge/GameCenterManager.h"
#include "engine/Engine.h"
#include "extern/PerResolution.h"

using namespace engine;

namespace {

const CGenDynamic UserInfoLayerBasegd("UserInfoLayerBase", &UserInfoLayerBase::createInstance);

enum ZOrder { kSlotZ = 199, kLevelZ, kExperienceZ, kLevelUpZ = 1000 };

}  // namespace

void showExperience(ProcessSprite& bar, PlayerActorBase& player) {
    const bool atTop = player.getPlayerLevel() >= PlayerActorBase::kMaxLevel;
    bar.getDef()->setTotalValue(atTop ? 0 : player.getNextExp() - player.getPreviousExp());
    bar.getDef()->setCurrentValue(player.getTotalGain() - player.getPreviousExp());
    bar.updatePosition();
}

CObject* UserInfoLayerBase::createInstance() {
    return new UserInfoLayerBase;
}

void UserInfoLayerBase::registProperty() {
    bindMember("setbtnShowAchievements", btnShowAchievements);
    bindMember("setm_LevelPoint", m_LevelPoint);
    bindMember("setm_TitlePoint", m_TitlePoint);
    bindMember("setm_ExpPoint", m_ExpPoint);
}

void UserInfoLayerBase::didLoadFromCCB() {
    init();
}

bool UserInfoLayerBase::init() {
    static constexpr PerResolution<Size> kDigitSize{{{13, 20}, {20, 27}, {26, 40}, {13, 20}, {26, 40}}};

    if (!CObject::init()) return false;
    if (btnShowAchievements) {
        btnShowAchievements->runAction(act::repeatForever(act::sequence(act::delay(10), act::rotateBy(5, 360))));
    }
    shownLevel_ = 1;
    levelLabel_ = hud::digits(std::to_string(player().getPlayerLevel()), "ui_text_03.png", kDigitSize.get());
    hud::place(this, levelLabel_, hud::placeOf(m_LevelPoint), kLevelZ);
    hud::place(this, hud::picture("ui_slot_01.png"), hud::placeOf(m_LevelPoint), kSlotZ);

    ProcessDef* experience = ProcessDef::defaultDef();
    experience->setSize({0.5f, 0.5f});
    setProcesssprite(ProcessSprite::create());
    processsprite_->initWithDef(experience);
    hud::place(this, processsprite_.get(), hud::placeOf(m_ExpPoint), kExperienceZ);
    ready_ = levelLabel_ != nullptr;
    return true;
}

PlayerActorBase& UserInfoLayerBase::player() const {
    auto* scene = dynamic_cast<GameSceneDelegate*>(delegate_);
    return scene ? *scene->getSeatedPlayer() : *PlayerActorBase::sharedActor();
}

void UserInfoLayerBase::updateUserInfo() {
    if (!ready_) return;
    PlayerActorBase& shown = player();

    if (std::string title = shown.title(); !title.empty() && title != shownTitle_) {
        setUserTitleLabel(hud::picture(title));
        userTitleLabel_->setPosition(hud::placeOf(m_TitlePoint));
        shownTitle_ = std::move(title);
    }
    // The label starts with the real player's level, which is not the one that the tutorial shows.
    levelLabel_->setString(std::to_string(shown.getPlayerLevel()));
    if (shown.getPlayerLevel() != shownLevel_) {
        shownLevel_ = shown.getPlayerLevel();
        hud::place(this, hud::particles("lizi_exp.plist"), hud::placeOf(m_LevelPoint), kLevelUpZ);
    }
    showExperience(*processsprite_, shown);
}

void UserInfoLayerBase::setUserTitleLabel(Sprite* title) {
    if (title == userTitleLabel_) return;
    removeChild(userTitleLabel_);
    userTitleLabel_ = title;
    addChild(title, kLevelZ);
}

void UserInfoLayerBase::setProcesssprite(ProcessSprite* bar) {
    processsprite_ = bar;
}

void UserInfoLayerBase::showAchievements(Node*) {
    const auto* scene = dynamic_cast<GameSceneBase*>(delegate_);
    if (scene && (scene->getIsPause() || scene->getIsNotice())) return;
    wrapper::GameCenterManager::sharedManager()->showAchievements();
}
