/*
 * Moves the cannon into and out of its super weapon and shows the bubbles that explain it. Entry
 * is split: callers first put the energy aside, then bring the weapon in, and on the banked path
 * also mark the button as on. putSuperWeaponAway() undoes the weapon change and the button state
 * together. The stored energy, the selected weapon and the tips already seen live in the key-value
 * store, the rest in the scene and its cannon.
 */
#include "SharedClasses/Hud/SuperWeaponHud.h"

#include "Classes/Hud/ScoreBarLayer.h"
#include "SharedClasses/Data/StoreKeys.h"
#include "SharedClasses/Hud/HudParts.h"
#include "SharedClasses/Hud/ToolTip.h"
#include "SharedClasses/Play/GameSceneBase.h"
#include "SharedClasses/Player/PlayerActorBase.h"
#include "SharedClasses/Weapons/WeaponManagerBase.h"
#include "SharedClasses/Weapons/WeaponSpecialBase.h"
#include "bridge/Store.h"
#include "engine/Engine.h"
#include "extern/PerResolution.h"

using namespace engine;

namespace hud {
namespace {

// `textPosition` is relative to the bubble, `position` to the node that holds the bubble.
struct Bubble {
    Size size;
    Point textPosition;
    Point position;
};

/// Repeats the small set's bubble for index 3.
constexpr PerResolution<Bubble> bubbles(Bubble small, Bubble tablet, Bubble large, Bubble television) {
    return {{small, tablet, large, small, television}};
}

constexpr auto kFirstUseSimplified = bubbles({{80, 32}, {55, 30}, {346, 53}}, {{160, 72}, {105, 70}, {700, 97}},
                                             {{160, 64}, {110, 60}, {692, 140}}, {{160, 72}, {105, 70}, {800, 140}});
constexpr auto kFirstUseTraditional = bubbles({{96, 32}, {65, 30}, {346, 53}}, {{228, 72}, {145, 60}, {700, 97}},
                                              {{192, 64}, {130, 60}, {692, 140}}, {{228, 72}, {145, 60}, {800, 140}});
constexpr auto kFirstUseWide = bubbles({{160, 32}, {95, 30}, {366, 53}}, {{320, 72}, {195, 70}, {777, 97}},
                                       {{320, 64}, {190, 60}, {732, 140}}, {{320, 72}, {195, 70}, {800, 140}});
constexpr auto kFullSimplified = bubbles({{80, 32}, {55, 30}, {346, 53}}, {{160, 72}, {105, 70}, {717, 97}},
                                         {{160, 64}, {110, 60}, {692, 140}}, {{160, 72}, {105, 70}, {800, 140}});
constexpr auto kFullTraditional = bubbles({{80, 32}, {55, 30}, {346, 53}}, {{228, 72}, {145, 60}, {717, 97}},
                                          {{160, 64}, {110, 60}, {692, 140}}, {{228, 72}, {145, 60}, {800, 140}});
// Serves Japanese for every tip but Unuseful, and the languages without a case of their own for
// the Full tip.
constexpr auto kMedium = bubbles({{128, 32}, {80, 30}, {360, 53}}, {{320, 72}, {195, 70}, {777, 97}},
                                 {{256, 64}, {160, 60}, {720, 140}}, {{320, 72}, {195, 70}, {800, 140}});

Bubble unusefulBubble(Language language) {
    Bubble bubble{{320, 72}, {195, 70}, {737, 89}};
    if (language == Language::SimplifiedChinese) bubble = {{160, 72}, {105, 70}, {660, 90}};
    if (language == Language::TraditionalChinese) bubble = {{160, 72}, {115, 60}, {687, 89}};

    // At full size the bubble would lie beyond the small set's right edge.
    static constexpr PerResolution<float> kScale{0.5f, 1, 1, 0.5f, 1};
    // Size, text and place shrink together: at 0.5 a bubble of 320 by 72 at (737, 89) becomes 160
    // by 36 at (368.5, 44.5).
    const float scale = kScale.get();
    return {bubble.size * scale, bubble.textPosition * scale, bubble.position * scale};
}

Bubble bubbleFor(SuperWeaponTip tip) {
    const Language language = Application::getCurrentLanguage();
    if (tip == SuperWeaponTip::Unuseful) return unusefulBubble(language);

    // Change isn't Full, so it borrows the first-use bubbles.
    const bool full = tip == SuperWeaponTip::Full;
    switch (language) {
        case Language::SimplifiedChinese: return (full ? kFullSimplified : kFirstUseSimplified).get();
        case Language::TraditionalChinese: return (full ? kFullTraditional : kFirstUseTraditional).get();
        case Language::Japanese: return kMedium.get();
        default: return (full ? kMedium : kFirstUseWide).get();
    }
}

}  // namespace

bool showSuperWeaponTip(GameSceneBase& scene, SuperWeaponTip tip) {
    // Indexed by the value of SuperWeaponTip, so the rows must keep the order of the enum. A null
    // key marks a tip that may show every time.
    static constexpr struct {
        const char* text;
        const char* shownKey;
    } kTips[] = {{"Super Weapon First Use Tip", "k_OnlyOnceShow_01"},
                 {"Super Weapon Is Full Tip", "k_OnlyOnceShow_02"},
                 {"Supper Weapon Change Tip", "k_OnlyOnceShow_04"},
                 {"Super Weapon Is Unuseful Tip", nullptr}};
    // The banking tips follow the set; the other two are set at one size, which their bubble shrinks to fit.
    static constexpr PerResolution<float> kBankingFontSize{9, 18, 18, 9, 18};
    constexpr float kFontSize = 18;
    constexpr float kSeconds = 5;

    const auto& [textKey, shownKey] = kTips[static_cast<int>(tip)];
    const bool isBanking = tip == SuperWeaponTip::FirstUse || tip == SuperWeaponTip::Full;
    if (shownKey) {
        if (wrapper::getBooleanForKey(shownKey)) return false;
        // Set before the bubble is built, so the tip counts as seen from here on.
        wrapper::setBooleanForKey(shownKey, true);
    }
    const Bubble bubble = bubbleFor(tip);
    ToolTip* toolTip = make<ToolTip>();
    toolTip->initToolTip(bubble.size, bubble.position, text(textKey), isBanking ? kBankingFontSize.get() : kFontSize,
                         kSeconds, scene.getScene(), true);
    // Has to follow initToolTip(), which creates the label and gives it a first position.
    toolTip->setStringPos(bubble.textPosition);
    return true;
}

bool isWeaponBusy(GameSceneBase& scene) {
    const WeaponManagerBase& weapons = *scene.getCannonActor();
    // The cast gives null for an ordinary weapon, whose shots therefore don't count as busy.
    const auto* special = dynamic_cast<const WeaponSpecialBase*>(weapons.getCurrentWeapon());
    return weapons.getIsWeaponSwitching() || (special && special->getIsShooting());
}

void bringInSuperWeapon(GameSceneBase& scene) {
    wrapper::setBooleanForKey(kKeyShowChangeWeaponPrompt, true);
    // The ray is the fallback when no selection is stored.
    scene.getCannonActor()->changeToSpecialWeapon(wrapper::getIntegerForKey(kKeySelectedSuperWeapon, kWeaponRay));
}

void putSuperWeaponAway(GameSceneBase& scene) {
    WeaponManagerBase& weapons = *scene.getCannonActor();
    // Read before the switch back, because the checks below are about the weapon that is leaving.
    const int level = weapons.getCurrentWeaponLevel();
    if (auto* special = dynamic_cast<WeaponSpecialBase*>(weapons.getCurrentWeapon())) {
        special->removeRainbow();
        // The ray empties the gauge when its beam ends, and it may be gone by then.
        if (level == kWeaponRay && special->getIsShooting() && !wrapper::getBooleanForKey(kKeyWeaponSaveBought)) {
            scene.cancelChange(special->getActorType());
        }
    }
    // The lock sign is removed only for weapons above the ray that the player hasn't unlocked.
    if (level > kWeaponRay && !isWeaponUnlocked(level)) scene.getScene()->removeChildByTag(kRootTagWeaponLock);
    weapons.weaponSwitchBackNormal(weapons.getOldWeapon());
    scene.setbIsSupperWeaponButtonOn(false);
    scene.getscoreBar()->getpNormalWeaponMark()->setVisible(false);
}

// The energy must be saved before the gauge is emptied. A call at 40 stores 40 and leaves 0;
// another call before the energy is restored would store 0 and lose the 40. The score bar
// therefore checks first that no super weapon is in.
void setEnergyAside() {
    PlayerActorBase& player = *PlayerActorBase::sharedActor();
    wrapper::setIntegerForKey(kKeyEnergyBeforeWeapon, player.getNormalGain());
    player.updateNormalGain(0);
}

}  // namespace hud
