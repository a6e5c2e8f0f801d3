#pragma once

#include <array>
#include <string>
#include <vector>

#include "bridge/JSONLoaderCPP.h"
#include "engine/core/Object.h"

class BaseFishActorBase;
class FishNetActorBase;

/// A second catch rule, which judges all the fish under a net together: the net has a budget, which follows a sine of
/// the coins spent, and the fish share it by their expectations. The play session uses it only while getTested()
/// holds, and this edition never switches that on.
class FishNetCollideHandler : public engine::Object, public JSONLoaderDelegateCPP {
public:
    using Fishes = std::vector<BaseFishActorBase*>;

    struct Parameters {
        float KengDie = 0.05f;           ///< The chance of a net that catches nothing.
        float HuiBaoBi = 0.8f;           ///< The mean return.
        float ParA = 0.3f;               ///< How far the return swings,
        float ParOmiga = 0.0044879895f;  ///< and how fast, in radians per coin spent.
    };

    struct ParameterSet {
        Parameters parameters;
        std::vector<float> FishExpection;
        /// Whether loading the set switches the rule on.
        bool beTestScene = false;
    };

    /// What a download of new parameters would keep; this edition performs none.
    struct Download {
        std::string LocalData;
        std::string NewVersion;
        std::string FileUrl;
        long long NumVersion = 0;
        bool CannotWriteToLocal = false;
    };

    /// Every call puts the first set's parameters back to the plain ones.
    static FishNetCollideHandler* shareFishNetCollideHandler();

    void JSONLoaderDidLoad(const std::string&) override {}
    void JSONLoaderDidFailedLoad(const std::string&) override {}

    /// Loads the defaults and switches the rule off, whatever the stage.
    void checkLocallyData(int stage);
    void loadDefaultData();

    /// Those of the fish that the net catches.
    Fishes handleCollide(FishNetActorBase* net, const Fishes& fishes) const;

    bool getTested() const { return tested_; }
    void setTested(bool on) { tested_ = on; }
    /// The set in use, 1 to 3; any other number means the plain parameters.
    int getSceneIdx() const { return sceneIndex_; }
    void setSceneIdx(int index) { sceneIndex_ = index; }
    int getScene3OddsNum() const { return scene3Odds_; }
    void setScene3OddsNum(int odds) { scene3Odds_ = odds; }
    ParameterSet& getParameterSet(int sceneIndex) { return sets_[sceneIndex - 1]; }
    Download& getDownload() { return download_; }

private:
    bool hasSet() const { return sceneIndex_ >= 1 && sceneIndex_ <= static_cast<int>(sets_.size()); }

    std::array<ParameterSet, 3> sets_;
    Download download_;
    int sceneIndex_ = 0;
    int scene3Odds_ = 1;
    bool tested_ = false;
};
