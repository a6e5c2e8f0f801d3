#pragma once

#include <vector>

class BaseFishActorBase;

/// Makes startled fish flee, alone or with their whole group.
class FishScaredHandler {
public:
    using FishList = std::vector<BaseFishActorBase*>;

    static FishScaredHandler* shareFishScaredHandler();

    void scareFish(BaseFishActorBase* fish) const;
    /// Sends all the fish along one escape curve, planned for the last of them.
    void scareFishGroup(const FishList& fishes) const;
    /// A group flees together when more than half of it is in the list; every other fish is scared on its own.
    void handleScaredFish(const FishList& fishes) const;
};
