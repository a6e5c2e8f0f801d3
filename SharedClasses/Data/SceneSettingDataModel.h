#pragma once

#include <string>

namespace engine {
class Value;
}

/// The settings of the stage being played, from its "sceneSetting" file. The one model is refilled for each stage and
/// ends with the play scene.
class SceneSettingDataModel {
public:
    static SceneSettingDataModel* sharedModel();
    static void end();

    /// Sets every field; a missing key gives that field's default.
    bool initWithDictionary(const engine::Value& dictionary);
    /// Fills the model from an asset such as "sceneSetting2.plist". A missing file leaves the model as it is.
    bool loadFile(const std::string& name);

    int getStageNumber() const { return stageNumber_; }
    void setStageNumber(int stage) { stageNumber_ = stage; }
    /// The multiplier of shot costs and prizes.
    int getOddNumber() const { return oddNumber_; }
    void setOddNumber(int odds) { oddNumber_ = odds; }
    const std::string& getTrackFileName() const { return trackFileName_; }
    void setTrackFileName(std::string name) { trackFileName_ = std::move(name); }
    const std::string& getAttackTableFileName() const { return attackTableFileName_; }
    void setAttackTableFileName(std::string name) { attackTableFileName_ = std::move(name); }
    const std::string& getFishTableFileName() const { return fishTableFileName_; }
    void setFishTableFileName(std::string name) { fishTableFileName_ = std::move(name); }
    const std::string& getIncentiveTableFileName() const { return incentiveTableFileName_; }
    void setIncentiveTableFileName(std::string name) { incentiveTableFileName_ = std::move(name); }
    bool getCanUseNewWeapon() const { return canUseNewWeapon_; }
    void setCanUseNewWeapon(bool can) { canUseNewWeapon_ = can; }
    bool getCanUseNewPath() const { return canUseNewPath_; }
    void setCanUseNewPath(bool can) { canUseNewPath_ = can; }
    int getChestFishIndex() const { return chestFishIndex_; }
    void setChestFishIndex(int index) { chestFishIndex_ = index; }

private:
    int stageNumber_ = 1;
    int oddNumber_ = 1;
    std::string trackFileName_;
    std::string attackTableFileName_;
    std::string fishTableFileName_;
    std::string incentiveTableFileName_;
    bool canUseNewWeapon_ = false;
    bool canUseNewPath_ = false;
    int chestFishIndex_ = 0;
};
