#pragma once

#include "engine/scene/Sprite.h"
#include "extern/CCBReader/CObject.h"

/// The picture of the loading scene, from "GUI_Loading.ccb": a bar and a text that are both revealed from the left.
class LoadingLayer : public CObject {
public:
    static CObject* createInstance() { return new LoadingLayer; }

    void registProperty() override;
    void didLoadFromCCB() override;

    void initWithResourCount(int total);
    /// Shows that `count` resources of the total are loaded.
    void updatePercent(int count);

    void setprogressBar(engine::Sprite* sprite) { progressBar_.sprite = sprite; }
    void setloadingText(engine::Sprite* sprite) { loadingText_.sprite = sprite; }
    engine::Sprite* getProgressBar() const { return progressBar_.sprite; }

private:
    /// A sprite of a whole picture file, of which only the left part shows. The layout may lack it.
    struct Gauge {
        void empty();
        void fill(float fraction) const;

        engine::Sprite* sprite = nullptr;
        engine::Size fullSize;
    };

    static CGenDynamic LoadingLayergd;

    Gauge progressBar_;
    Gauge loadingText_;
    int total_ = 0;
    int current_ = 0;
};
