#pragma once

#include "SharedClasses/Menus/MusicManagerLayerBase.h"

/// This edition's music panel. There is one, which every new score bar adds again; the application ends it.
class MusicManagerLayerBred : public MusicManagerLayerBase {
public:
    static MusicManagerLayerBred* sharedMusicManagerLayerBred();
    static void end();
};
