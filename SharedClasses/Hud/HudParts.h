#pragma once

#include <string>
#include <vector>

#include "SharedClasses/Menus/MenuParts.h"
#include "engine/actions/Actions.h"
#include "engine/core/Geometry.h"

namespace engine {
class AtlasLabel;
class Node;
class Particles;
class Sprite;
class SpriteFrame;
}  // namespace engine

class CSpriteAnimationLayer;
class GameSceneBase;
class ShopLayerBase;

/// Pieces that several parts of the HUD are made of. Names are logical ones, mapped to the resource set and language.
namespace hud {

using menus::loadSheet;
using menus::place;
using menus::text;
using menus::unloadSheet;

/// The current scene when it is the one-player game, else null.
GameSceneBase* soloScene();
/// Whether the HUD's buttons answer: not while paused, under a notice or in a boss battle.
bool acceptsButtons(const GameSceneBase* scene);

/// The position of a layout's marker; the origin when the layout lacks it.
engine::Point placeOf(const engine::Node* marker);

/// A frame of a loaded sheet, or else a picture file; null when there is neither.
engine::SpriteFrame* frame(const std::string& name);
/// A sprite of that frame. Never null.
engine::Sprite* picture(const std::string& name);
/// A particle file's effect. One that ends removes itself.
engine::Particles* particles(const std::string& name);

/// A number from a strip of ten digits, anchored at its centre.
engine::AtlasLabel* digits(const std::string& number, const std::string& strip, engine::Size cell);
/// The small count on an item button, anchored at its right edge.
engine::AtlasLabel* countLabel(int count);
/// The large digits of a prize, anchored at the bottom left.
engine::AtlasLabel* prizeLabel(int number);

enum class Light { Plain, Additive };
/// The pictures of a pattern with one "%d", numbered from 1.
std::vector<engine::Sprite*> numberedPictures(const char* pattern, int count, Light light = Light::Plain);
/// The frames of a pattern with one "%d" from `first` to `last`, in either direction, shown once.
engine::Action playFrames(const char* pattern, int first, int last, float delay);
/// The pulsing ring around a button that has something to give.
CSpriteAnimationLayer* selectionGlow();
/// The shimmering arc that goes with a super weapon.
engine::Sprite* rainbow();

/// Hands the running node to a method of one of its ancestors. The ancestor is not retained, so the two form no cycle.
template <class Owner>
engine::Action callOwner(Owner* owner, void (Owner::*method)(engine::Node*)) {
    return engine::act::callWithNode(nullptr, [owner, method](engine::Node* node) { (owner->*method)(node); });
}

/// Rises while it fades in, stays and fades out.
engine::Action riseAndFade(float height, float riseTime, float fadeTime, float holdTime);
/// Lets a number or a sign rise a little, fade and remove itself.
void floatAway(engine::Node& node);
/// The tapping finger and the widening ring of a pointing hint, for ever.
engine::Action fingerAction();
engine::Action focusAction();
/// The book of experience, turning its pages and turned from the direction `aim` to the direction `bar`.
engine::Sprite* flyingBook(engine::Point aim, engine::Point bar);
/// A spinning coin at `from`, tilted for its flight to `to`.
engine::Sprite* flyingCoin(engine::Point from, engine::Point to);
/// How many such coins stand for a reward.
int flyingCoinCount(int amount);
/// Where they land on the screen.
engine::Point coinCounterPosition();
/// The whole degrees by which a reward is tilted on its way from one point to another.
float flightTilt(engine::Point from, engine::Point to);

/// Opens the shop over a play scene; null when its layout is missing.
ShopLayerBase* openShop(GameSceneBase& scene, int page, int zOrder);

}  // namespace hud
