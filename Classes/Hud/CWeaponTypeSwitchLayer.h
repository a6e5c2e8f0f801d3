#pragma once

#include <string>
#include <vector>

#include "SharedClasses/Play/PlayTypes.h"
#include "engine/scene/Layer.h"
#include "engine/scene/MenuItem.h"

bool isSpecialShell(ShellType shell);
/// How many of a special shell the player has; 0 for any other.
int shellsOwned(ShellType shell);

/// The two looks of an item button, each a frame or a file.
struct ButtonPictures {
    std::string normal;
    std::string pressed;

    engine::MenuItem* makeButton(engine::Callback press) const;
};
ButtonPictures shellButtonPictures(ShellType shell);

/// The row of the four kinds of shell that opens over the shell button. It lives until one is chosen or the score bar
/// closes it.
class CWeaponTypeSwitchLayer : public engine::Layer {
public:
    static CWeaponTypeSwitchLayer* create() { return engine::make<CWeaponTypeSwitchLayer>(); }

    /// False outside the one-player game.
    bool init() override;

    void switchOrdinary(engine::Node* sender);
    // A kind that the player has none of only closes the popup.
    void switchStrengthen(engine::Node* sender);
    void switchToxicFog(engine::Node* sender);
    void switchFirecracker(engine::Node* sender);

    void quit();
    void startAction();

private:
    void addWeaponType(ShellType shell, const ButtonPictures& pictures, void (CWeaponTypeSwitchLayer::*choose)(Node*));
    engine::Node* addBackground();
    void settingSeleteEffects();
    void pointAtToxicFog();
    void switchSpecial(ShellType shell, const char* eventKey);
    void load(ShellType shell);

    std::vector<engine::MenuItem*> items_;
    int rightEdge_ = 0;
};

/// The lesson on special shells.
class CSpecialCannonTeaching {
public:
    /// Adds a finger that taps a point, in widening rings.
    static void pinkieTip(engine::Node* parent, engine::Point point, int zOrder);
};
