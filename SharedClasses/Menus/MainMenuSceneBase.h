#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/scene/Sprite.h"
#include "libs/Orchelle/GXSceneWithSessionController.h"

class MainMenuFish;
class MainMenuFishFactory;
class SceneNode;
class StartMenuLayerBase;
class ScreenWaveUnitData;
class ShipPerWaveData;
class TrackData;

/// The home screen: rippling water, a few fish and the start menu. Every other menu opens as a sub-layer above it,
/// and the start menu does not react meanwhile. The game controller owns the scene.
class MainMenuSceneBase : public GXSceneWithSessionController {
public:
    // Children of the engine scene.
    static constexpr int kStartMenuTag = 1;
    static constexpr int kDimLayerTag = 19902;
    static constexpr int kStartMenuZ = 10;
    static constexpr int kSubLayerZ = 100;

    MainMenuSceneBase();
    ~MainMenuSceneBase() override;

    /// Null while another scene is current.
    static MainMenuSceneBase* current();

    bool initWithDef(const std::string& defName) override;
    void onEnter() override;
    void update(float dt) override;

    void controlNewPosition(GXControl* control, const engine::Point& point) override;
    void controlDPad(GXControl* control, const engine::Point& delta) override;

    StartMenuLayerBase* getStartMenuLayerBase() const;
    void showSelectStage();

    bool getIsSubLayer() const { return isSubLayer_; }
    void setIsSubLayer(bool isSubLayer);
    /// Makes room for a sub-layer: sets the flag, hides the start menu and dims the water.
    void beginSubLayer();
    /// Undoes all of that.
    void endSubLayer();

    /// For the factories. Null when the track file has no such wave.
    ShipPerWaveData* getWave(int index) const;
    engine::SpriteBatch* getFishBatchNode() const { return fishBatchNode_; }
    void addFish(engine::Ref<MainMenuFish> fish);
    int getFishCount() const { return static_cast<int>(fish_.size()); }

    // Handlers for menu items that this edition's layout does not have.
    void backToMenu() {}
    void shipAlteration() {}
    void gameShop() {}
    void showMoreGame() {}
    void stopAct();
    void showOption();
    void showHiScoreOver();
    void showHowToPlay();
    void removeOtherButThis(engine::Node* node);

private:
    void initBg();
    void initFish();
    void initFishFromFile();
    void playBackMusic();
    void updateRipples(float dt);
    void updateFish(float dt);
    void refreshByFactory(const ScreenWaveUnitData& entry);

    bool isSubLayer_ = false;
    engine::Ref<StartMenuLayerBase> startMenu_;
    SceneNode* water_ = nullptr;
    engine::Point cursor_;

    engine::SpriteBatch* fishBatchNode_ = nullptr;
    std::unique_ptr<TrackData> track_;
    std::vector<engine::Ref<MainMenuFish>> fish_;
    std::vector<engine::Ref<MainMenuFishFactory>> activeFactories_;
    std::vector<engine::Ref<MainMenuFishFactory>> idleFactories_;
    float spawnClock_ = 0;
};
