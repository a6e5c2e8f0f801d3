/*
 * Builds the resource maps for the screens, keyed by resource name. The two game lists begin with
 * a copy of the recorded entries plus the common sound effects, and then add their own files; the
 * main menu's list begins empty. ListBuilder marks what it adds with the bit of its stage, while
 * recorded entries keep the bits they came with. The loading scene compares those bits with the
 * loader's current stage, so the stage given here has to match it.
 */
#include "SharedClasses/Shell/PreloadLists.h"

#include "SharedClasses/Data/StoreKeys.h"
#include "SharedClasses/Shell/ResourceInfoLoader.h"
#include "bridge/Store.h"
#include "engine/core/Text.h"

using namespace engine;

namespace preload {
namespace {

constexpr const char* kGameEffects[] = {"bgm_net.ogg",
                                        "LevinStorm_explode_sound.ogg",
                                        "bgm_ach.ogg",
                                        "bgm_button.ogg",
                                        "bgm_coin_02.ogg",
                                        "bgm_coin_01.ogg",
                                        "bgm_go.ogg",
                                        "bgm_so.ogg",
                                        "bgm_box.ogg",
                                        "bgm_coin_03.ogg",
                                        "bgm_rayover.ogg",
                                        "bgm_camera.ogg",
                                        "bgm_fire.ogg",
                                        "bgm_laser.ogg",
                                        "bgm_change_cannon.ogg",
                                        "bgm_surf.ogg",
                                        "sound_LevelUp.ogg"};
constexpr const char* kFightEffects[] = {"3secondscountdown.ogg", "effect_ui_03.ogg", "music_end_01.ogg"};

// The numbers run from 1 to 15 and from 21 to 25, so one family contributes 20 tracks.
constexpr int kGroupTracks[] = {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 21, 22, 23, 24, 25};

/// Which family of group tracks and which settings file stages 1 to 4 preload. Stage 3's scene reads its own settings.
struct StageFiles {
    int trackFamily;
    const char* settings;
};
// Indexed by stage - 1, so the order matters: stage 2 takes family 2 with sceneSetting2.plist, and
// stage 4 takes family 1 with sceneSetting4.plist.
constexpr StageFiles kStageFiles[] = {
    {1, "sceneSetting1.plist"}, {2, "sceneSetting2.plist"}, {1, "sceneSetting1.plist"}, {1, "sceneSetting4.plist"}};

/// A list whose entries are marked for one stage.
struct ListBuilder {
    // Replaces the whole entry of that name, including the flags and stage bits of a recorded one.
    // The reference returned is to the entry in the map, so a caller can still change fields such
    // as withLanguage or stageBits.
    ResourceInfo& add(ResourceKind kind, const std::string& name) {
        return entries[name] = {.kind = kind, .name = name, .stageBits = stageBit(stage)};
    }

    void addGroupTracks(int family) {
        for (int track : kGroupTracks) {
            // Family 2 and track 21 give "Track2_21.plist". The loader files it as "Track21",
            // without the family, so tracks of different families take the same keys.
            add(kResourceFishTrack, format("Track%d_%d.plist", family, track));
        }
    }

    int stage;
    ResourceInfoMap entries;
};

// The builder holds its own copy of the recorded entries, so what is added here does not reach the
// engine's record.
ListBuilder startGameList(int stage) {
    ListBuilder list{stage, ResourceUsage::shared().getEntries()};
    for (const char* effect : kGameEffects) {
        list.add(kResourceEffect, effect);
    }
    return list;
}

}  // namespace

ResourceInfoMap forSingleGame(int stage) {
    ListBuilder list = startGameList(stage);
    list.add(kResourceSpriteFrames, "Item_NetEffects.plist");
    list.add(kResourceSpriteFrames, "cannon.plist").withLanguage = true;
    list.add(kResourceFishTrack, "Track6_55101.plist");
    if (!wrapper::getBooleanForKey(kKeyTutorialPlayed) && (stage == 1 || stage == 2)) {
        // Replaces the single bit set by add, so the entry counts for stage 1 as well as stage 2,
        // whichever of them the list is built for.
        list.add(kResourceTexture, "ui_box_12.png").stageBits = stageBit(1) | stageBit(2);
    }
    // A stage outside 1 to 4 adds no group tracks and no settings here; the bounds also keep the
    // index below within the table.
    if (stage >= 1 && stage <= std::ssize(kStageFiles)) {
        const StageFiles& files = kStageFiles[stage - 1];
        list.addGroupTracks(files.trackFamily);
        list.add(kResourceSceneSetting, files.settings);
    }
    // The explicit move is needed because returning a member of a local object would otherwise
    // copy the map.
    return std::move(list.entries);
}

ResourceInfoMap forMultiGame(int stage) {
    ListBuilder list = startGameList(stage);
    for (const char* sheet : {"jindun.plist", "cannon.plist", "caihong.plist"}) {
        list.add(kResourceSpriteFrames, sheet);
    }
    for (const char* effect : kFightEffects) {
        list.add(kResourceEffect, effect);
    }
    list.add(kResourceMusic, "music_1.ogg");
    list.addGroupTracks(1);
    return std::move(list.entries);
}

ResourceInfoMap forMainMenu(int stage) {
    ListBuilder list{stage, {}};
    list.add(kResourceSpriteFrames, "UI_GameStartMenuLayer.plist");
    list.add(kResourceTexture, "ui_background_normal.png");
    list.add(kResourceTexture, "main_ui_title.png").withLanguage = true;
    list.add(kResourceTexture, "FishActor-Small.png");
    return std::move(list.entries);
}

}  // namespace preload
