#pragma once

#include <cstdlib>
#include <sstream>

#include "host/Arguments.h"
#include "tests/scenarios/menus/MenuFixture.h"

/// The tour visits every screen and popup, those without a way in too, in each resource set and language. It fails
/// on a missing file or frame, and on English left over in a Chinese game.
///
/// With TIDALUNE_TOUR set to "WIDTHxHEIGHT LANGUAGE INCHES FOLDER", as scripts/tour does, it goes round once on that
/// device and leaves a screenshot of every stop in the folder.
class TourFixture : public MenuFixture, public testing::WithParamInterface<std::string> {
public:
    static std::vector<std::string> devices() {
        if (const char* wanted = std::getenv("TIDALUNE_TOUR")) return {wanted};
        std::vector<std::string> all;
        for (const char* language : {"en", "zh-Hans", "zh-Hant"}) {
            all.push_back(engine::format("480x320 %s 3.5", language));
            all.push_back(engine::format("960x640 %s 5", language));
            all.push_back(engine::format("1280x720 %s 40", language));
        }
        return all;
    }

protected:
    void SetUp() override {
        std::istringstream words(GetParam());
        std::string size, code;
        words >> size >> code >> options.device.panelInches >> std::ws;
        std::getline(words, folder_);
        const std::optional<host::Language> language = host::parseLanguage(code);
        ASSERT_TRUE(language && host::parseSize(size, options.device)) << GetParam();
        options.device.language = *language;
    }

    /// Runs the script, and stops to look at what it has brought up.
    void visit(const std::string& name, const std::string& script = "") {
        run(script);
        if (!folder_.empty()) run("shot " + folder_ + "/" + name + ".png");
        if (options.device.language == host::Language::English) return;
        for (const engine::Label* label : findAll<engine::Label>()) {
            EXPECT_FALSE(label->isShown() && isEnglish(label->getString())) << name << ": " << label->getString();
        }
    }

    /// Shows a node that nothing in this edition adds, for the length of one stop.
    void visit(const std::string& name, engine::Node* node, const std::string& script = "wait 1") {
        ASSERT_NE(node, nullptr) << name;
        const engine::Ref<engine::Node> held = node;
        root()->addChild(node, kOnTop);
        visit(name, script);
        node->removeFromParent();
    }

    static constexpr int kOnTop = 5000;

private:
    /// A key that the text table lacks is shown as it is, and no key is Chinese.
    static bool isEnglish(const std::string& text) {
        constexpr int kLongestAbbreviation = 3;
        // These are the same in every language.
        if (text.starts_with("Powered by") || text == "Playing" || text == "test") return false;
        return std::ranges::all_of(text, [](unsigned char c) { return c < 0x80; }) &&
               std::ranges::count_if(text, [](unsigned char c) { return std::isalpha(c); }) > kLongestAbbreviation;
    }

    std::string folder_;
};
