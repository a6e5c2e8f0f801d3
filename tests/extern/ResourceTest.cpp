/*
 * Checks which set of pictures CCResource picks for a screen, and how names and texts follow the
 * language. The first test calls the choice directly with made-up sets. The others set a language
 * first and only then set up a screen through the fixture, so the language is in place by that
 * time.
 */
#include "app/ModuleCustomConfig.h"
#include "engine/Engine.h"
#include "extern/CCLocalizedString.h"
#include "extern/CCResource.h"
#include "tests/support/HostFixture.h"

using namespace engine;

namespace {

TEST(ResourceChoice, GoesByPanelAndThenByScreen) {
    const auto set = [](float inches, float width, float height, bool usable = true) {
        return CCResource::Info{.maxPanelSize = inches, .usable = usable, .size = {width, height}};
    };
    const std::vector sets{set(5, 480, 320), set(5, 960, 640), set(8, 1024, 768, false), set(12, 1280, 800)};
    const struct {
        float inches, width, height;
        int chosen;
    } cases[] = {{3.5f, 480, 320, 0}, {5, 800, 480, 1}, {4, 1024, 300, 1},
                 {4, 400, 400, 1},    {7, 480, 320, 3}, {13, 1920, 1080, 1}};
    // 400 x 400 needs set 1 because set 0 is only 320 high. At 7 inches the 8-inch set is passed
    // over as unusable, so the 12-inch one serves. At 13 inches no panel is large enough, and the
    // choice is set 1, not the larger set 3.
    for (const auto& [inches, width, height, chosen] : cases) {
        EXPECT_EQ(CCResource::selectSet(sets, inches, width, height), chosen) << inches << " inches, " << width;
    }
    EXPECT_EQ(CCResource::selectSet({sets[2]}, 7, 480, 320), -1);
}

using Resources = HostFixture;

TEST_F(Resources, ATelevisionGetsTheTabletSetAndItsLanguage) {
    Application::setCurrentLanguage(Language::TraditionalChinese);
    setUpScreen();
    EXPECT_EQ(CCResource::getResoIndex(), 4);
    EXPECT_TRUE(CCFileUtils_wrapper::isPad());
    EXPECT_FLOAT_EQ(getLayerScale(), 0.9f);
    EXPECT_FALSE(isResWidthOutOfScreen());
    EXPECT_EQ(CCLocalizedString::localizedString("Unlock this Stage"), "場景已解鎖");
    EXPECT_EQ(CCLocalizedString::localizedString("no such key"), "no such key");

    const std::string file = CCResource::getName("loading_text.png");
    EXPECT_NE(file, CCResource::getNameWithLang("loading_text.png", kLanguageChinese));
    EXPECT_NE(file, CCResource::getNameWithLang("loading_text.png", kLanguageEnglish));
    EXPECT_EQ(CCResource::getName(file), file) << "some names are mapped twice";
}

TEST_F(Resources, ALanguageThatTheEditionLacksGetsEnglish) {
    Application::setCurrentLanguage(Language::Japanese);
    setUpScreen();
    EXPECT_EQ(CCResource::getLanguageType(), kLanguageEnglish);
    // The code still names the player's language, though the language type and the texts fall back
    // to English.
    EXPECT_EQ(getLanguageCode(), "ja");
    EXPECT_EQ(CCLocalizedString::localizedString("Unlock this Stage"), "Stage unlocked");
}

}  // namespace
