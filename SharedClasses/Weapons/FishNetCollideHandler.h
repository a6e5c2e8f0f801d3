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
    /// One value for each fish level.
    using Expectations = std::vector<float>;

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

    // The three sets of parameters; Parameters says what each value means.
    float getKengDie() const { return sets_[0].parameters.KengDie; }
    void setKengDie(float value) { sets_[0].parameters.KengDie = value; }
    float getHuiBaoBi() const { return sets_[0].parameters.HuiBaoBi; }
    void setHuiBaoBi(float value) { sets_[0].parameters.HuiBaoBi = value; }
    float getParA() const { return sets_[0].parameters.ParA; }
    void setParA(float value) { sets_[0].parameters.ParA = value; }
    float getParOmiga() const { return sets_[0].parameters.ParOmiga; }
    void setParOmiga(float value) { sets_[0].parameters.ParOmiga = value; }
    const Expectations& getFishExpection() const { return sets_[0].expectations; }
    void setFishExpection(Expectations values) { sets_[0].expectations = std::move(values); }
    int getbeTestScene1() const { return sets_[0].beTestScene; }
    void setbeTestScene1(int flag) { sets_[0].beTestScene = flag; }

    float getKengDie2() const { return sets_[1].parameters.KengDie; }
    void setKengDie2(float value) { sets_[1].parameters.KengDie = value; }
    float getHuiBaoBi2() const { return sets_[1].parameters.HuiBaoBi; }
    void setHuiBaoBi2(float value) { sets_[1].parameters.HuiBaoBi = value; }
    float getParA2() const { return sets_[1].parameters.ParA; }
    void setParA2(float value) { sets_[1].parameters.ParA = value; }
    float getParOmiga2() const { return sets_[1].parameters.ParOmiga; }
    void setParOmiga2(float value) { sets_[1].parameters.ParOmiga = value; }
    const Expectations& getFishExpection2() const { return sets_[1].expectations; }
    void setFishExpection2(Expectations values) { sets_[1].expectations = std::move(values); }
    int getbeTestScene2() const { return sets_[1].beTestScene; }
    void setbeTestScene2(int flag) { sets_[1].beTestScene = flag; }

    float getKengDie3() const { return sets_[2].parameters.KengDie; }
    void setKengDie3(float value) { sets_[2].parameters.KengDie = value; }
    float getHuiBaoBi3() const { return sets_[2].parameters.HuiBaoBi; }
    void setHuiBaoBi3(float value) { sets_[2].parameters.HuiBaoBi = value; }
    float getParA3() const { return sets_[2].parameters.ParA; }
    void setParA3(float value) { sets_[2].parameters.ParA = value; }
    float getParOmiga3() const { return sets_[2].parameters.ParOmiga; }
    void setParOmiga3(float value) { sets_[2].parameters.ParOmiga = value; }
    const Expectations& getFishExpection3() const { return sets_[2].expectations; }
    void setFishExpection3(Expectations values) { sets_[2].expectations = std::move(values); }
    int getbeTestScene3() const { return sets_[2].beTestScene; }
    void setbeTestScene3(int flag) { sets_[2].beTestScene = flag; }

    // What a download of new parameters would keep; this edition performs none.
    const std::string& getLocalData() const { return localData_; }
    void setLocalData(std::string data) { localData_ = std::move(data); }
    const std::string& getNewVersion() const { return newVersion_; }
    void setNewVersion(std::string version) { newVersion_ = std::move(version); }
    const std::string& getFileUrl() const { return fileUrl_; }
    void setFileUrl(std::string url) { fileUrl_ = std::move(url); }
    long long getNumVersion() const { return numVersion_; }
    void setNumVersion(long long version) { numVersion_ = version; }
    bool getCannotWriteToLocal() const { return cannotWriteToLocal_; }
    void setCannotWriteToLocal(bool cannot) { cannotWriteToLocal_ = cannot; }

private:
    struct Parameters {
        float KengDie = 0.05f;           ///< The chance of a net that catches nothing.
        float HuiBaoBi = 0.8f;           ///< The mean return.
        float ParA = 0.3f;               ///< How far the return swings,
        float ParOmiga = 0.0044879895f;  ///< and how fast, in radians per coin spent.
    };

    struct ParameterSet {
        Parameters parameters;
        Expectations expectations;
        /// 1 when loading the set switches the rule on.
        int beTestScene = 0;
    };

    bool hasSet() const { return sceneIndex_ >= 1 && sceneIndex_ <= static_cast<int>(sets_.size()); }

    std::array<ParameterSet, 3> sets_;
    std::string localData_;
    std::string newVersion_;
    std::string fileUrl_;
    long long numVersion_ = 0;
    int sceneIndex_ = 0;
    int scene3Odds_ = 1;
    bool tested_ = false;
    bool cannotWriteToLocal_ = false;
};
