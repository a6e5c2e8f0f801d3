#pragma once

#include <string>

#include "SharedClasses/Fish/FishGroupBase.h"

/// This edition's group spawner, which adds the prize, circle and tutorial groups. It lives as long as the application.
class FishGroup : public FishGroupBase {
public:
    static FishGroup* shareFishGroup();
    static void purgeShareFishGroup();

    using FishGroupBase::createFishGroup;
    using FishGroupBase::createPrizeFishGroup;

    void initializeAllTrack(const std::string& file) override;
    /// An ordinary group of the first stage, with no golden variants.
    void createFishGroup() override;
    void createPrizeFishGroup(bool repeat) override;
    void createTutorialFishGroup(int track) override;
    void cerateCircleTutorialFishGroup(int track) override;
    /// One of the circle groups. 0, and no group, while the player swims with track seasons.
    int createCirclePrize() override;

private:
    int rememberedPrizeTrack_ = 0;
};
