#pragma once

class FishSeasonPathBase;

/// Hears that a season path has emitted all its fish.
class FishSeasonPathDelegate {
public:
    virtual ~FishSeasonPathDelegate() = default;
    virtual void pathShouldEnd(FishSeasonPathBase* /*path*/) {}
};
