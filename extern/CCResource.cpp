/*
 * Picks the resource set that suits the panel and screen, and keeps it with its name map and the
 * language in one state shared by the whole process. The queries on that state run the set-up
 * first, so callers need no call of their own. A logical name passes through the language's suffix
 * to an entry of the map. The atlas sizes read the resolution index without starting the set-up,
 * and the layer scale has a cache of its own.
 */
#include "extern/CCResource.h"

#include <algorithm>
#include <cstdint>
#include <map>

#include "app/ModuleCustomConfig.h"
#include "bridge/Device.h"
#include "engine/Engine.h"
#include "extern/PerResolution.h"

using namespace engine;

namespace {

/// Panels up to this diagonal are phones.
constexpr float kLargestPhoneInches = 6.1f;

/// The resolution index of the first entries of "Resources.plist"; later entries use index 0.
constexpr int kResolutionOfEntry[] = {0, 2, 4};

// The defaults for position, chosen set and name map stay in place when no set is usable.
struct Selection {
    bool done = false;
    std::vector<CCResource::Info> sets;
    CCResource::Info defaultSet;
    CCResource::Info chosen;
    int index = 0;
    int language = kLanguageEnglish;
    Value nameMap;
};

/// Never destroyed: destructors that run while the process ends still map names.
Selection& selection() {
    static auto* const state = new Selection;
    return *state;
}

CCResource::Info readSet(const Value& entry) {
    ENGINE_ASSERT(entry.contains("name"));
    ENGINE_ASSERT(entry.contains("width") && entry.contains("height"));
    ENGINE_ASSERT(entry.contains("max_panel_size"));

    CCResource::Info set;
    set.name = entry["name"].asString();
    set.size = {static_cast<float>(entry["width"].asInt()), static_cast<float>(entry["height"].asInt())};
    set.maxPanelSize = entry["max_panel_size"].asFloat();
    set.suffix = entry["suffix"].asString();
    set.hasMultiGameResource = entry["has_multi_game_resource"].asInt() == 1;
    // A set that fails here stays in the list, marked unusable, so that positions keep matching
    // the entries of the file.
    set.usable = set.maxPanelSize > 0 && set.size.width >= 1 && set.size.height >= 1 && !set.name.empty() &&
                 files::exists(set.name);
    return set;
}

// Entries must come in ascending panel size, and their order is kept, as the resolution index
// follows from the position. If several are marked default, the last one wins.
void readSets(Selection& state) {
    const Value entries = readPlist(files::fullPath("Resources.plist"));
    float largestPanel = 0;
    for (const Value& entry : entries.asArray()) {
        const CCResource::Info& set = state.sets.emplace_back(readSet(entry));
        ENGINE_ASSERT(set.maxPanelSize >= largestPanel);
        largestPanel = std::max(largestPanel, set.maxPanelSize);
        if (entry["default"].asInt() != 0) state.defaultSet = set;
    }
}

struct LayerFit {
    float scale = 1;
    bool widthOutOfScreen = false;
};

std::optional<LayerFit> layerFit;

// A 960x640 design in a 1280x960 frame needs 1440 of width, so the scale is 1280 / 1440, about
// 0.89, and the width is what overflows. In a 1280x720 frame it needs about 853 of height, which
// gives 720 / 853, about 0.84.
LayerFit fitDesignIntoFrame() {
    const Size frame = View::shared().getFrameSize();
    const Size design = winSize();
    const float neededWidth = design.width / design.height * frame.height;
    if (frame.width < neededWidth) return {frame.width / neededWidth, true};
    const float neededHeight = frame.width * (design.height / design.width);
    if (frame.height < neededHeight) return {frame.height / neededHeight, false};
    return {};
}

}  // namespace

// Groups the usable sets by panel limit and takes the group with the smallest limit that holds the
// panel, or the first group when the panel exceeds them all. For a 1024x600 screen and a group of
// 480x320, 960x640 and 1280x720 in that order, the width asks for the third and the height for the
// second; the later one wins, as it covers both.
int CCResource::selectSet(const std::vector<Info>& sets, float panelInches, float screenWidth, float screenHeight) {
    std::map<float, std::vector<int>> groups;
    for (int i = 0; i < std::ssize(sets); ++i) {
        if (sets[i].usable) groups[sets[i].maxPanelSize].push_back(i);
    }
    if (groups.empty()) return -1;

    const auto fitting = groups.lower_bound(panelInches);
    const std::vector<int>& group = (fitting != groups.end() ? fitting : groups.begin())->second;
    const auto firstOrLast = [&group](auto isLargeEnough) {
        const auto found = std::ranges::find_if(group, isLargeEnough);
        return found != group.end() ? *found : group.back();
    };
    return std::max(firstOrLast([&](int i) { return sets[i].size.width >= screenWidth; }),
                    firstOrLast([&](int i) { return sets[i].size.height >= screenHeight; }));
}

void CCResource::initResource() {
    Selection& state = selection();
    // The flag goes up before the work, so a nested call returns at once, and a set-up that found
    // no set is not tried again.
    if (std::exchange(state.done, true)) return;
    state.language = ModuleCustomConfig::disableMutiLanguage ? ModuleCustomConfig::defaultLanguage
                                                             : static_cast<int>(Application::getCurrentLanguage());
    readSets(state);

    const int index = selectSet(state.sets, wrapper::Display::getPanelSizeInInch(), wrapper::Display::getWidth(),
                                wrapper::Display::getHeight());
    ENGINE_ASSERT(index >= 0);
    // Without a usable set every name maps to itself and the frame serves as the design resolution.
    if (index < 0) return;

    state.index = index;
    // Positions 0, 1 and 2 give indices 0, 2 and 4; position 3 gives 0.
    resoIndex_ = index < std::ssize(kResolutionOfEntry) ? kResolutionOfEntry[index] : 0;
    state.chosen = state.sets[index];
    state.nameMap = readPlist(state.chosen.name);
    CCFileUtils_wrapper::setIsPad(state.chosen.maxPanelSize > kLargestPhoneInches);
}

const CCResource::Info& CCResource::getInfo() {
    initResource();
    return selection().chosen;
}

const CCResource::Info& CCResource::getInfoDefault() {
    initResource();
    return selection().defaultSet;
}

const std::vector<CCResource::Info>& CCResource::getAllInfo() {
    initResource();
    return selection().sets;
}

int CCResource::getIndex() {
    initResource();
    return selection().index;
}

std::string CCResource::getName(const std::string& name) {
    return getNameWithLang(name);
}

std::string CCResource::getNameWithLang(const std::string& name) {
    initResource();
    return getNameWithLang(name, selection().language);
}

std::string CCResource::getNameWithLang(const std::string& name, int language) {
    // This call also runs the set-up, so it has to come before the name map is read.
    const std::string suffix = getLanguageSuffix(language);
    const Value& files = selection().nameMap[name];
    if (!suffix.empty()) {
        // The map's keys carry no underscore: "_cn" looks up "cn".
        const Value& translated = files[suffix.substr(1)];
        if (translated.isText()) return translated.asString();
    }
    const Value& usual = files["default"];
    return usual.isText() ? usual.asString() : name;
}

std::string CCResource::getLanguageSuffix() {
    return getLanguageSuffix(getLanguageType());
}

std::string CCResource::getLanguageSuffix(int language) {
    initResource();
    switch (language) {
        case kLanguageChinese: return "_cn";
        case kLanguageTraditionalChinese: return ModuleCustomConfig::supportTW ? "_tr" : "";
        case kLanguageJapanese: return ModuleCustomConfig::supportJP ? "_jp" : "";
        default: return "";
    }
}

// French, for instance, has no suffix and so counts as English.
int CCResource::getLanguageType() {
    initResource();
    const int language = selection().language;
    return getLanguageSuffix(language).empty() ? kLanguageEnglish : language;
}

float getPageIndicatorInterval() {
    return PerResolution<float>{14, 28, 28, 14, 28}.get();
}

int getTextWidth() {
    return PerResolution<int>{10, 20, 20, 10, 20}.get();
}

int getTextHeight() {
    return PerResolution<int>{18, 36, 36, 18, 36}.get();
}

int getPrizeNumTextWidth() {
    return PerResolution<int>{24, 34, 48, 24, 48}.get();
}

int getPrizeNumTextHeight() {
    return PerResolution<int>{24, 39, 48, 24, 48}.get();
}

int getTextWidth1() {
    return PerResolution<int>{7, 14, 14, 7, 14}.get();
}

int getTextHeight1() {
    return PerResolution<int>{10, 21, 20, 10, 21}.get();
}

int getTextWidth2() {
    return PerResolution<int>{11, 13, 22, 11, 22}.get();
}

int getTextHeight2() {
    return PerResolution<int>{14, 17, 28, 14, 28}.get();
}

// The first call fixes the result; a later change of the frame does not alter it.
float getLayerScale() {
    if (!layerFit) layerFit = fitDesignIntoFrame();
    return layerFit->scale;
}

// False until getLayerScale has run, since nothing is measured here.
bool isResWidthOutOfScreen() {
    return layerFit && layerFit->widthOutOfScreen;
}

std::string getLanguageCode() {
    constexpr const char* kCodes[kLanguageCount] = {"en", "zh-Hans", "zh-Hant", "ja", "fr", "it", "de", "es", "ru"};
    const int language = static_cast<int>(Application::getCurrentLanguage());
    return kCodes[language >= 0 && language < kLanguageCount ? language : kLanguageEnglish];
}

// Bytes count as signed whatever the platform's char is, so 0xFF subtracts 1, and the sum wraps at
// 32 bits. "ab" gives 97 * 131 + 98 = 12805. The mask clears the top bit, so the result also fits
// a signed int.
unsigned int BKDRHash(const std::string& text) {
    std::uint32_t hash = 0;
    for (char byte : text) {
        hash = hash * 131 + static_cast<std::uint32_t>(static_cast<std::int8_t>(byte));
    }
    return hash & 0x7FFFFFFF;
}
