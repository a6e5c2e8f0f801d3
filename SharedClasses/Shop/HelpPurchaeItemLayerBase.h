#pragma once

#include <string>

#include "SharedClasses/Shop/goodInfo.h"
#include "engine/text/Label.h"

/// One face of a cell of the shop: the good's picture with its price, and its count or its caption.
class HelpPurchaeItemLayerBase : public engine::Sprite {
public:
    /// False when no loaded sheet has the frame.
    bool initWithBg(const std::string& frameName, const goodInfo& good);
    /// Shows another count.
    void setLabelString(int count);

    /// The price.
    engine::AtlasLabel* getCoinsLabel() const { return coinsLabel_; }
    void setCoinsLabel(engine::AtlasLabel* label) { coinsLabel_ = label; }
    /// The count; null on a face with a caption.
    engine::AtlasLabel* getLabel() const { return label_; }
    void setLabel(engine::AtlasLabel* label) { label_ = label; }
    /// The caption; null on a face with a count.
    engine::Sprite* getCunChuSp() const { return cunChuSp_; }
    void setCunChuSp(engine::Sprite* caption) { cunChuSp_ = caption; }

    // The same two figures as plain text, for editions without digit strips.
    engine::Label* getOutCoinsLabel() const { return outCoinsLabel_; }
    void setOutCoinsLabel(engine::Label* label) { outCoinsLabel_ = label; }
    engine::Label* getOuterLabel() const { return outerLabel_; }
    void setOuterLabel(engine::Label* label) { outerLabel_ = label; }

private:
    void addPrice(const goodInfo& good);
    void addCount(int count);
    void addCaption(const goodInfo& good);
    void setLabelPos();
    float middle() const;

    std::string type_;
    float labelBaseY_ = 0;
    engine::Ref<engine::AtlasLabel> coinsLabel_;
    engine::Ref<engine::AtlasLabel> label_;
    engine::Ref<engine::Sprite> cunChuSp_;
    engine::Ref<engine::Label> outCoinsLabel_;
    engine::Ref<engine::Label> outerLabel_;
};
