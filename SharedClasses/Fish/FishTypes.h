#pragma once

/// The size class of a fish kind. It also numbers the group track that the kind swims on.
enum class _FishType { Small = 1, Middle = 2, Large = 3, Puffer = 4 };

/// The fish-actor types (`getFishActorType`) that have rules of their own.
inline constexpr int kFishActorTypeShark = 1;
inline constexpr int kFishActorTypePuffer = 6;
inline constexpr int kFishActorTypeBoss = 110;

/// The actions of every fish sprite. Only the puffer has the last two.
enum FishAction : int { kFishActionSwim = 0, kFishActionDie = 1, kFishActionPuffUp = 2, kFishActionDeflate = 3 };

/// How often the second-strike rule has been tried on a fish.
enum class FishAttackedType { Untouched = 0, Once = 1, Twice = 2, Spent = 3 };
