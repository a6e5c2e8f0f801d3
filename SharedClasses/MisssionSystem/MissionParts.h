#pragma once

#include <string>

#include "SharedClasses/Hud/HudParts.h"
#include "engine/actions/Action.h"
#include "engine/scene/MenuItem.h"

namespace engine {
class Label;
}

/// The pieces that the missions' boxes and dialogs are made of. Sizes and places are given in the points of the large
/// resource sets, and are halved for the small one.
namespace mission {

inline constexpr engine::Color kTitleColor{255, 245, 161};
inline constexpr engine::Color kBonusColor{114, 255, 0};
inline constexpr engine::Color kDialogInk{83, 53, 5};

engine::Point scaled(engine::Point point);

/// A tip box with its border, `columns` by `rows` tiles of 32 points, in the corner where the missions show.
engine::Sprite* cornerBox(int columns, int rows);
/// Adds a text that is centred on `at`. It wraps at the box's width, or shrinks to it in a box of one line.
engine::Label* addText(engine::Node* parent, const std::string& text, float size, engine::Color color, engine::Point at,
                       engine::Size box = {});
/// Adds a node, centred at a fraction of its parent's size.
engine::Node* addAtFraction(engine::Node* parent, engine::Node* node, engine::Point fraction);
/// Makes a picture no larger than a square of that side.
void shrinkToFit(engine::Node& node, float side);
/// "/count" in the digits of the dialogs, whose "/" is drawn as a times sign.
engine::Node* countLabel(int count);

/// A dialog's board with its guide and its OK button, in the middle of the screen. The panel that holds its message is
/// centred at the fraction `panelRow` of its height.
engine::Sprite* dialogBoard(engine::Callback ok, float panelRow = 0.5f);

/// Swells to `overshoot` and settles at `rest`.
engine::Action popIn(float overshoot = 1.2f, float rest = 1);
/// Swells to `overshoot` and shrinks to `end`.
engine::Action popOut(float overshoot = 1.2f, float end = 0.1f);
/// Beats for ever.
engine::Action pulse(float swellSeconds, float shrinkSeconds);

}  // namespace mission
