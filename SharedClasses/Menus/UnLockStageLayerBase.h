#pragma once

#include <string>

#include "engine/scene/Layer.h"
#include "engine/scene/Menu.h"

class StageSelectLayerBase;

/// The popup over the stage selection, which owns it, that tells at which level a locked stage opens. It also has
/// options to pay for the stage, which this edition does not offer.
class UnLockStageLayerBase : public engine::Layer {
public:
    virtual bool initWithDelegate(StageSelectLayerBase* stageSelect, int stage);
    void closeself();
    void keyBackClicked() override { closeself(); }

    /// The price of a stage's paid unlock, with no more decimals than it needs; "0" when it is not for sale.
    static std::string getProductPrize(int stage);

    // The options pass the choice on in the next frame, because it may close the popup.
    void useCoin() { scheduleOnce(&UnLockStageLayerBase::doUseCoin, 0); }
    void useGem() { scheduleOnce(&UnLockStageLayerBase::doUseGem, 0); }
    void useMoney() { scheduleOnce(&UnLockStageLayerBase::doUseMoney, 0); }

    void cancel() { removeFromParent(); }
    void enterNewLevelScence();

    StageSelectLayerBase* getStageDelegate() const { return stageDelegate_; }
    void setStageDelegate(StageSelectLayerBase* delegate) { stageDelegate_ = delegate; }
    engine::Menu* getMenu() const { return menu_; }
    void setMenu(engine::Menu* menu) { menu_ = menu; }
    /// The stage's purchase options, which are in no menu.
    const std::vector<engine::Ref<engine::MenuItem>>& getOptions() const { return options_; }

private:
    engine::MenuItem* createMenuItem(const std::string& picture, const std::string& text, engine::Point pictureOffset,
                                     engine::Callback handler, engine::Point position);
    void buildOptions(int stage);
    void doUseCoin(float dt);
    void doUseGem(float dt);
    void doUseMoney(float dt);

    StageSelectLayerBase* stageDelegate_ = nullptr;
    engine::Menu* menu_ = nullptr;
    std::vector<engine::Ref<engine::MenuItem>> options_;
};
