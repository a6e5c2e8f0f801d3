#include "SharedClasses/Menus/AchievementShareLayerBase.h"

#include "Classes/Data/GameSetting.h"
#include "SharedClasses/Menus/MenuParts.h"
#include "engine/Engine.h"
#include "extern/Anchors.h"

using namespace engine;
using menus::perSet;

namespace {

constexpr char kIconSheet[] = "AchieveIconTP.plist";
constexpr Color kTitleColor{250, 250, 40};

constexpr auto kIconPosition = perSet<Point>({-85, 0}, {-170, 0}, {-170, 0});
constexpr auto kTitleArea = perSet<Size>({150, 0}, {300, 0}, {300, 0});
constexpr auto kTitleOffset = perSet<Point>({-50, 13}, {-100, 32}, {-110, 25});
constexpr auto kDescriptionArea = perSet<Size>({124, 30}, {248, 60}, {248, 60});
constexpr auto kDescriptionPosition = perSet<Point>({-50, -12}, {-100, -23}, {-114, -24});
constexpr auto kRewardPosition = perSet<Point>({90, 0}, {196, 18}, {170, 0});
constexpr auto kRewardTextShare = perSet<Point>({0.48f, 0.58f}, {0.48f, 0.58f}, {0.48f, 0.63f});

// Two achievements have texts that need smaller type.
constexpr int kLongTitleIndex = 45;
constexpr int kLongDescriptionIndex = 47;
constexpr auto kTitleSize = perSet<float>(15, 30, 30);
constexpr auto kLongTitleSize = perSet<float>(15, 24, 24);
constexpr auto kDescriptionSize = perSet<float>(11, 22, 22);
constexpr auto kLongDescriptionSize = perSet<float>(10, 20, 20);

}  // namespace

AchievementShareLayerBase::~AchievementShareLayerBase() {
    menus::unloadSheet(kIconSheet);
}

bool AchievementShareLayerBase::initWithIndex(int index, bool achieved) {
    const auto& definitions = GameSetting::sharedGameSetting()->achievementDefinitions;
    if (index < 0 || index >= std::ssize(definitions)) return false;
    const TextRecord& definition = definitions[index];
    const std::string suffix = CCResource::getLanguageSuffix();

    menus::loadSheet(kIconSheet);
    menus::place(this, menus::fileSprite(achieved ? "ui_ach_002.png" : "ui_ach_003.png"), {0, 0}, 0, kTagFrame);
    menus::place(this, menus::frameSprite(format("icon_ach_%03d%s.png", index + 1, achieved ? "" : "_gray")),
                 kIconPosition.get(), 1, kTagIcon);

    const float titleSize = (index == kLongTitleIndex ? kLongTitleSize : kTitleSize).get();
    Label* title =
        Label::create(definition.text("ItemTitle" + suffix), menus::kFont, titleSize, kTitleArea.get(), Align::Left);
    title->setColor(kTitleColor);
    menus::place(this, title, kTitleOffset.get() + Point(title->getContentSize().width / 2, 0), 1, kTagTitle);

    const float descriptionSize = (index == kLongDescriptionIndex ? kLongDescriptionSize : kDescriptionSize).get();
    Label* description = Label::create(definition.text("ItemDescription" + suffix + (achieved ? "" : "_none")),
                                       menus::kFont, descriptionSize, kDescriptionArea.get(), Align::Left);
    description->setColor(menus::kInkColor);
    menus::placeAnchored(this, description, kAnchorLeft, kDescriptionPosition.get(), 1, kTagDescription);

    Sprite* reward = achieved ? menus::fileSprite("ui_ach_010.png") : nullptr;
    if (menus::place(this, reward, kRewardPosition.get(), 3, kTagReward)) {
        const Size size = reward->getContentSize();
        const Point share = kRewardTextShare.get();
        menus::place(reward, Label::create(definition.text("Score"), menus::kFont, titleSize),
                     {size.width * share.x, size.height * share.y});
    }
    return true;
}
