#pragma once

#include <array>

#include "SharedClasses/Data/TLGameDataManager.h"

class BaseFishActorBase;

/// Which fish drop firecracker shells in place of coins, how often and how many. There is one for the process.
class TLDropDataManager : public TLGameDataManager {
public:
    static TLDropDataManager* sharedManager();

    /// Takes the table of "Firecracker.num", or the built-in one.
    void readData();
    void getDefaultData();

    /// The shells that a caught fish drops. Only the fourth stage drops any, and only while the shop sells them.
    int calculateFirecrackerDrop(BaseFishActorBase* fish) const;
    /// The shells for a fish level and a draw from 0 to 9999.
    int dropForDraw(int fishLevel, int draw) const;

private:
    struct Drop {
        double rate = 0;
        int count = 0;
    };

    std::array<Drop, 13> drops_;
};
