#pragma once

#include <string>
#include <utility>

#include "SharedClasses/Hud/HudParts.h"
#include "engine/scene/MenuItem.h"

class GXScene;
class PlayerActorBase;
class ScoreBarLayer;

/// Small things that the weapons and the play scenes all need. Asset names are logical ones.
namespace stage {

/// The root node of the game controller's current scene.
engine::Node* root();
bool isFight();

/// The rotation of art that points up and should point along `direction`.
float headingOf(engine::Point direction);
/// The unit vector that such art points along.
engine::Point directionOf(float heading);

/// The energy of one super weapon on a stage of these odds.
int fullEnergy(int odds);
/// The angle of an energy gauge's needle, which sweeps clockwise as the gauge fills and drops back when it is full.
float needleAngle(int energy, int full, float emptyAngle);

enum class Side { kLeft, kRight };
/// Where a group of fish starts: just off a side of the screen, at about this height above its bottom.
engine::Point fishEntry(Side side, float height);

engine::MenuItemSprite* button(const std::string& normal, const std::string& pressed, engine::Callback callback);
/// An effect that removes itself when it ends; null when the file is missing.
engine::Particles* particles(const std::string& name, engine::Point position = {});
/// Puts a child in place of the one that has its tag, with the tag as its z order.
void replaceChild(engine::Node* parent, engine::Node* child, int tag);

/// A tip that slides up from behind the shell button, stays a while, slides back and is handed to `remove`.
struct SlidingTip {
    void (*remove)(engine::Node* box);
    const char* textKey;
    int width;
    float fontSize;
    float riseTime = 1;
    float stayTime = 7;
};
/// Adds the tip to a layer; nothing while there is no score bar.
void showTip(engine::Node* layer, const SlidingTip& tip, int tag = engine::Node::kNoTag);

// What the one-player game and the tutorial do alike.

engine::Point singleSeatPosition();
/// Turns the needle of the score bar's energy gauge.
void showEnergy(ScoreBarLayer& bar, int energy, int odds);
/// Shows the seconds to the next free coins. The clock runs only while the player is short of them.
void showTopUpCountDown(ScoreBarLayer& bar, PlayerActorBase& player);
/// Where the sparkle and the sign of those coins appear.
std::pair<engine::Point, engine::Point> topUpPlaces();
/// The place of a locked weapon's padlock; the middle of the screen while there is no score bar.
engine::Point padlockPosition();
/// The last stage may have been left with a laser's weapon still out.
void forgetLaserInUse();
void removeAllActors(GXScene& scene);
void dropUnusedPictures();
/// Goes to the main menu and its music, which lets go of the current scene.
void goHome();

}  // namespace stage
