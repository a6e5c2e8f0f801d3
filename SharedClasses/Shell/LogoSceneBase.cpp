/*
 * Plays a chain of logos in which the action sequence of one step calls the next, and fills caches
 * while the pictures are up. init shows the special logo, whose sequence leads to
 * showVantorixLogo, or calls that method at once with null. From there the chain goes straight to
 * showLogoEnd, or through showSelkaraLogo first. One sprite serves all the steps after the special
 * logo, handed on as the node argument of the calls.
 */
#include "SharedClasses/Shell/LogoSceneBase.h"

#include "Classes/Shell/GameApplication.h"
#include "SharedClasses/MisssionSystem/TLMissionDataManager.h"
#include "SharedClasses/Shell/GameCtrlBase.h"
#include "SharedClasses/Shell/ResourceInfoLoader.h"
#include "engine/Engine.h"
#include "extern/CCResource.h"

using namespace engine;

namespace {

// Seconds.
constexpr float kFade = 1;
constexpr float kHold = 1;
constexpr float kShortHold = 0.8f;
constexpr float kGap = 0.2f;

std::string forScreenShape(const char* usual, const char* tall) {
    return CCResource::getName(CCFileUtils_wrapper::isiPhone5() ? tall : usual);
}

}  // namespace

// The children go first, so that the sprites have let go of their pictures when the cache drops
// them. specialLogoFile_ stays empty when no special logo was found, and is then skipped.
LogoSceneBase::~LogoSceneBase() {
    removeAllChildren();
    for (const std::string& file : {specialLogoFile_, makerLogoFile_}) {
        if (!file.empty()) TextureCache::shared().remove(file);
    }
}

LogoSceneBase* LogoSceneBase::create() {
    return make<LogoSceneBase>();
}

bool LogoSceneBase::init() {
    if (!Scene::init()) return false;
    ResourceInfoLoader::sharedLoader()->loadGenericResourceAsync();

    const std::string file = CCResource::getName("specialLogo.jpg");
    Sprite* special = nullptr;
    {
        // Only some distributors add one.
        const files::Probing probing;
        special = Sprite::create(file);
    }
    if (!special) {
        showVantorixLogo(nullptr);
        return true;
    }
    specialLogoFile_ = file;
    addLogo(special);
    // The sprite that ran the sequence arrives in showVantorixLogo as its argument. Being
    // non-null, it selects the variant that ends the chain there.
    special->runAction(
        act::sequence(act::delay(kHold), act::fadeOut(kFade), act::call(this, &LogoSceneBase::showVantorixLogo)));
    return true;
}

void LogoSceneBase::addLogo(Sprite* logo) {
    logo->setPosition(visibleRect().center());
    addChild(logo);
}

void LogoSceneBase::showVantorixLogo(Node* specialLogo) {
    makerLogoFile_ = forScreenShape("Default-Landscape.png", "Default-Landscape-5.png");
    // The way to the main menu hangs on this sprite's actions, so without a picture an empty one runs them.
    Sprite* logo = Sprite::create(makerLogoFile_);
    if (!logo) logo = Sprite::create();
    addLogo(logo);

    TLMissionDataManager::getMissionData();
    const Action preload = act::call(this, &LogoSceneBase::loadMainMenuSceneResouce);
    if (specialLogo) {
        logo->setOpacity(0);
        // Preloading waits until the picture is fully visible, so a stall falls on a still image
        // and not on a fade. Apart from that stall the sequence takes 0.2 + 1 + 0.8 + 1 = 3
        // seconds.
        logo->runAction(act::sequence(act::delay(kGap), act::fadeIn(kFade), preload, act::delay(kShortHold),
                                      act::fadeOut(kFade), act::call(this, &LogoSceneBase::showLogoEnd)));
    } else {
        // Here the logo is opaque from the start, so preloading can come first, followed by one
        // second of hold and one of fading.
        logo->runAction(act::sequence(preload, act::delay(kHold), act::fadeOut(kFade),
                                      act::call(this, &LogoSceneBase::showSelkaraLogo)));
    }
}

// The node has to be the sprite from showVantorixLogo, because the cast is not checked.
void LogoSceneBase::showSelkaraLogo(Node* logo) {
    auto* sprite = static_cast<Sprite*>(logo);
    Texture* partner = TextureCache::shared().addImage(CCResource::getName("Logo_Selkara.png"));
    sprite->setTexture(partner);
    // The area shown is fitted to the new picture. If that picture could not be loaded the area is
    // empty, but the actions still run and lead to showLogoEnd.
    sprite->setTextureRect(partner ? Rect({}, partner->getContentSize()) : Rect());
    sprite->setOpacity(0);
    sprite->runAction(act::sequence(act::delay(kGap), act::fadeIn(kFade), act::delay(kHold), act::fadeOut(kFade),
                                    act::call(this, &LogoSceneBase::showLogoEnd)));
}

void LogoSceneBase::showLogoEnd(Node* logo) {
    GameApplication::sharedApplication()->myMovieFinishedCallback();
    // home is called from an action of the logo, after a fade of zero length, and not directly
    // from within this callback.
    logo->runAction(act::sequence(act::fadeOut(0), act::call(GameCtrlBase::sharedGame(), &GameCtrlBase::home)));
}

void LogoSceneBase::loadMainMenuSceneResouce() {
    TextureCache& textures = TextureCache::shared();
    textures.addImage(forScreenShape("ui_background_normal.png", "ui_background_normal-5.png"));
    textures.addImage(CCResource::getName("FishActor-Small.png"));
    textures.addImage(CCResource::getNameWithLang("main_ui_title.png"));
    SpriteFrameCache::shared().addSheet(CCResource::getName("UI_GameStartMenuLayer.plist"));
}
