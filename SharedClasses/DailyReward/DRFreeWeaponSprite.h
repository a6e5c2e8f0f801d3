#pragma once

#include "SharedClasses/Play/PlayTypes.h"
#include "engine/core/Object.h"

namespace engine {
class AtlasLabel;
class Sprite;
}  // namespace engine

/// The badge that counts the free shots over the shell button, and the glow at the cannon's muzzle.
/// One for the whole process; its nodes live in the play scene's UI layer.
class DRFreeWeaponSprite {
public:
    static DRFreeWeaponSprite* shareDRFreeWeaponSprite();
    /// When set, it is the shared badge. Nothing in this edition sets it.
    static inline DRFreeWeaponSprite* m_pMe = nullptr;

    /// Forgets the nodes and ends free-cannon mode. A play scene calls it when it is built and when it is torn down.
    void initData();
    /// Shows the badge and sets the special shell aside until it goes.
    void initWithMenuTarget(int level);
    /// Shows the count that is left after a shot.
    void removeOneSprite();
    void setVisible(bool visible);
    /// Hides the badge, brings the special shell back and ends free-cannon mode.
    void removeFreeWeaponSprite();
    void removeAllSprite() { removeFreeWeaponSprite(); }

    bool isShown() const { return shown_; }
    /// The glow, which the cannon moves along with its muzzle; null while the badge is hidden.
    engine::Sprite* getpfreeWeaponSprite() const { return glow_; }
    void setpfreeWeaponSprite(engine::Sprite* glow);

private:
    DRFreeWeaponSprite() = default;

    engine::Ref<engine::Sprite> glow_;
    engine::Ref<engine::Sprite> badge_;
    engine::Ref<engine::AtlasLabel> countLabel_;
    ShellType savedShellType_ = kShellOrdinary;
    bool shown_ = false;
};
