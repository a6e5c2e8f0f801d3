#pragma once

#include "SharedClasses/Hud/UserInfoLayerBase.h"

/// The player panel built without a layout file. Nothing in this edition makes one.
class UserInfoLayer : public UserInfoLayerBase {
public:
    static UserInfoLayer* layer(GXScene* scene);
};
