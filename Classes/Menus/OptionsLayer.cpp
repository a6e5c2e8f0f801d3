/*
 * Ties the name "OptionsLayer" to the inherited creator during static initialisation.
 */
#include "Classes/Menus/OptionsLayer.h"

CGenDynamic OptionsLayer::OptionsLayergd("OptionsLayer", &OptionsLayer::createInstance);
