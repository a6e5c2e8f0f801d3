/*
 * Turns a species record into a working fish: level and size class are set once the base and the
 * sprite have succeeded, and the golden shark sets its colour flag before that.
 */
#include "Classes/Fish/FishKinds.h"

bool FishKindActor::initWithDef(const std::string& def) {
    if (!BaseFishActor::initWithDef(def) || !initWithkspriteName(kind_.sprite, kind_.texture)) return false;
    fishLevel_ = kind_.level;
    setFishType(kind_.sizeClass);
    return true;
}

bool GSharkActor::initWithDef(const std::string& def) {
    setIsChangeColor(true);
    return FishKindActor::initWithDef(def);
}
