#pragma once

#include <string>

#include "engine/scene/Layer.h"

/// Where a bubble lies, seen from the point that it speaks of. The middle column arranges nothing.
enum PLACEMENT : int {
    kPlaceAboveLeft,
    kPlaceAbove,
    kPlaceAboveRight,
    kPlaceLeft,
    kPlaceCentre,
    kPlaceRight,
    kPlaceBelowLeft,
    kPlaceBelow,
    kPlaceBelowRight,
};

/// Makes speech bubbles: autoreleased nodes whose origin is the point spoken of, with a text on a tiled box beside it.
class PopupBoxLayerBase : public engine::Layer {
public:
    static PopupBoxLayerBase* sharedPopupBoxLayerBase();

    /// `language` is a LanguageNumber and tells how many bytes make a character. The number form shows the text as a
    /// price. With the pointer the bubble stays; without, it disappears after three seconds. The spare values have
    /// no effect.
    static engine::Node* createPopupBoxByString(const std::string& text, const std::string& fontName, float fontSize,
                                                int charsPerLine, int spareSizeA, int spareSizeB, PLACEMENT placement,
                                                bool spareFlag, int language, const std::string& pointerImage,
                                                bool numberForm, bool withPointer);
    /// A wider bubble, shifted by (offsetX, offsetY), with room for a picture at `spriteOffset`.
    static engine::Node* createPopupBoxByStringAndSprite(const std::string& text, const std::string& fontName,
                                                         float fontSize, int charsPerLine, float offsetX, float offsetY,
                                                         PLACEMENT placement, bool spareFlag, int language,
                                                         const std::string& pointerImage, bool numberForm,
                                                         engine::Point spriteOffset, const std::string& spriteFile);

    // This edition has no bubbles of these kinds; each is an empty layer.
    static engine::Node* createPopupBoxByLabelTTF(engine::Node* label) { return Layer::create(); }
    static engine::Node* createPopupBoxByImage(const std::string& file) { return Layer::create(); }
    static engine::Node* createPopupBoxBySprite(engine::Node* sprite) { return Layer::create(); }
    static engine::Node* createPopupBoxByLabelAtlas(engine::Node* label) { return Layer::create(); }
    static engine::Node* createPopupBoxByLabelBMFont(engine::Node* label) { return Layer::create(); }
};
