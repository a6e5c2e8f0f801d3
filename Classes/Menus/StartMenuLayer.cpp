/*
 * Ties the name "StartMenuLayer" to the inherited creator during static initialisation.
 */
#include "Classes/Menus/StartMenuLayer.h"

CGenDynamic StartMenuLayer::StartMenuLayergd("StartMenuLayer", &StartMenuLayer::createInstance);
