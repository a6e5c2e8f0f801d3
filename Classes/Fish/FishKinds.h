/*
 * Describes the fish species as data. Each class hands one record to `FishKindActor`, which keeps
 * it and uses it later to load the sprite, set the level and size class and answer for the actor
 * type. The classes exist so that a species can be built by name without arguments; what a species
 * does differently follows from its record. Levels are shared between species, so a change to one
 * table row can affect several of them.
 */
#pragma once

#include <string>

#include "Classes/Fish/BaseFishActor.h"

/// What sets one species apart from the others.
struct FishKind {
    // Name and texture are plain pointers that the record does not own. The species pass string
    // literals, which outlive every fish.
    const char* sprite;
    const char* texture;
    int level;  ///< The row of the catch and prize tables. The newer kinds borrow the row of an older one.
    _FishType sizeClass;
    // Tells species apart in code, for instance when a bullet asks whether it has hit a puffer. It
    // is not unique: some species share a number.
    int actorType;
};

/// A fish of one species.
class FishKindActor : public BaseFishActor {
public:
    // Only stores the record. The sprite and the level come with `initWithDef`, so a newly
    // constructed fish is not ready to swim.
    explicit FishKindActor(const FishKind& kind) : kind_(kind) {}

    bool initWithDef(const std::string& def) override;
    int getFishActorType() const override { return kind_.actorType; }

private:
    // Kept by value, because the constructors below pass a temporary.
    FishKind kind_;
};

// The ordinary kinds, which the actor pool builds by these names.

class SmallFishActor : public FishKindActor {
public:
    // Row 10 holds the lowest prize, 1, and is the last level that a storm bolt in flight passes
    // over.
    SmallFishActor() : FishKindActor({"smallfishactor", "FishActor-Small.png", 10, _FishType::Small, 103}) {}
};

class CroakerActor : public FishKindActor {
public:
    CroakerActor() : FishKindActor({"croaker", "FishActor-Small.png", 9, _FishType::Small, 7}) {}
};

class AngleFishActor : public FishKindActor {
public:
    AngleFishActor() : FishKindActor({"angelfish", "FishActor-Small.png", 8, _FishType::Small, 102}) {}
};

class PufferActor : public FishKindActor {
public:
    // The size class of its own puts the puffer in the slowest group after a hit, and the actor
    // type is what lets it puff up and deflate. Level 7 is the first that a storm bolt passes
    // over.
    PufferActor() : FishKindActor({"puffer", "FishActor-Small.png", 7, _FishType::Puffer, kFishActorTypePuffer}) {}
};

class AmphiprionActor : public FishKindActor {
public:
    AmphiprionActor() : FishKindActor({"amphiprion", "FishActor-Small.png", 6, _FishType::Small, 5}) {}
};

class BreamActor : public FishKindActor {
public:
    BreamActor() : FishKindActor({"bream", "FishActor-Small.png", 5, _FishType::Middle, 101}) {}
};

class PorgyActor : public FishKindActor {
public:
    PorgyActor() : FishKindActor({"progy", "FishActor-Large.png", 4, _FishType::Middle, 4}) {}
};

class ChelonianActor : public FishKindActor {
public:
    ChelonianActor() : FishKindActor({"chelonian", "FishActor-Large.png", 3, _FishType::Middle, 100}) {}
};

class LanternActor : public FishKindActor {
public:
    LanternActor() : FishKindActor({"lantern", "FishActor-Mid.png", 2, _FishType::Middle, 3}) {}
};

class RayActor : public FishKindActor {
public:
    RayActor() : FishKindActor({"ray", "FishActor-Large.png", 1, _FishType::Middle, 8}) {}
};

class SharkActor : public FishKindActor {
public:
    SharkActor() : FishKindActor({"shark", "FishActor-Shark.png", 0, _FishType::Large, kFishActorTypeShark}) {}
};

class GrouperFishActor : public FishKindActor {
public:
    // The rows past 10 do not continue the falling prizes: row 12 holds 30, as much as row 4.
    GrouperFishActor() : FishKindActor({"grouper", "FishActor-Marlin.png", 12, _FishType::Middle, 106}) {}
};

class MarlinsFishActor : public FishKindActor {
public:
    // Row 11 holds a prize of 100, the same as the shark's row 0.
    MarlinsFishActor() : FishKindActor({"marlins", "FishActor-Marlin.png", 11, _FishType::Large, 104}) {}
};

class HudieyuActor : public FishKindActor {
public:
    // Takes both the row and the actor type of the bream, so code that goes by either treats the
    // two alike.
    HudieyuActor() : FishKindActor({"hudieyu", "FishActor-Hudieyu.png", 5, _FishType::Middle, 101}) {}
};

class CaihongyuActor : public FishKindActor {
public:
    // Stands to the porgy as the one above stands to the bream: same row, same actor type, another
    // picture.
    CaihongyuActor() : FishKindActor({"caihongyu", "FishActor-Caihongyu.png", 4, _FishType::Middle, 4}) {}
};

class PomfretActor : public FishKindActor {
public:
    // Shares row 8 with the angelfish. The type 108 is also that of the jade perch and the golden
    // trout, so it does not identify this fish alone.
    PomfretActor() : FishKindActor({"pomfret", "butterfly.png", 8, _FishType::Small, 108}) {}
};

class GMarlinsFishActor : public FishKindActor {
public:
    // Same row and size as the other marlin; the sprite and the actor type set them apart.
    GMarlinsFishActor() : FishKindActor({"gmarlins", "FishActor-Marlin.png", 11, _FishType::Large, 105}) {}
};

/// The golden shark is a chest fish wherever it comes from.
class GSharkActor : public FishKindActor {
public:
    GSharkActor() : FishKindActor({"gshayu", "FishActor-Shark.png", 0, _FishType::Large, 2}) {}

    bool initWithDef(const std::string& def) override;
};
