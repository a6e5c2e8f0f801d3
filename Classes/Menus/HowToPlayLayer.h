/*
 * Adds a raw pointer to the start menu; this screen doesn't own it, so the menu must outlive its
 * use.
 */
#pragma once

#include "SharedClasses/Menus/HowToPlayLayerBase.h"

class StartMenuLayer;

/// This edition's how-to-play screen.
class HowToPlayLayer : public HowToPlayLayerBase {
public:
    StartMenuLayer* getParentDeleaget() const { return parentDelegate_; }
    void setParentDeleaget(StartMenuLayer* menu) { parentDelegate_ = menu; }

private:
    StartMenuLayer* parentDelegate_ = nullptr;
};
