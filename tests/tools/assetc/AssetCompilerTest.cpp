/*
 * Tests the asset compiler from outside, as a process run on small JSON sources in a temporary
 * folder. A test writes its sources, calls build(), then reads the plists and images back through
 * the engine's own parsers. Sources, cache and output stay in place between builds of one test, so
 * a second build shows what is reused, replaced or removed.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>

#include "engine/files/Plist.h"
#include "engine/render/Image.h"
#include "sdk/CEncryptionManager.h"

namespace {

namespace fs = std::filesystem;
using testing::HasSubstr;

/// Runs the compiler on sources of its own and reads the results as the game does.
class AssetCompiler : public testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(fs::exists(compiler_)) << compiler_;
        std::string pattern = fs::temp_directory_path() / "assetc-test-XXXXXX";
        // mkdtemp fills in the X's within `pattern`. `folder_` is set only after it succeeds, so
        // TearDown never removes a folder that was not made here.
        ASSERT_NE(mkdtemp(pattern.data()), nullptr);
        folder_ = pattern;
        fs::create_directory(folder_ / "sources");
        // `block` is the workhorse of the tests: a rectangle centred on its origin, 8 by 8 and red
        // unless a source says otherwise.
        write("parts.svg", R"x(<svg>
            <symbol id="block" size="8" color="#f00"><rect x="{-w/2}" y="{-h/2}" width="{w}" height="{h}" fill="{color}"/></symbol>
            <symbol id="lettering-white" d=""><path d="{d}" fill="#fff"/></symbol>
        </svg>)x");
    }

    void TearDown() override {
        if (!folder_.empty()) fs::remove_all(folder_);
    }

    void write(const std::string& name, const std::string& text) { std::ofstream(folder_ / "sources" / name) << text; }

    /// True when the compiler succeeds; `log` has what it printed.
    bool build() {
        // Changes into the folder first, so the relative paths and the log land there. If that
        // fails, `&&` keeps the compiler from running and the build counts as failed.
        const std::string command = "cd '" + folder_.string() + "' && '" + compiler_.string() +
                                    "' --sources sources --cache cache --out out >log 2>&1";
        const bool succeeded = std::system(command.c_str()) == 0;
        // read() starts in `out`, and the log lies beside that folder.
        log = read("../log");
        return succeeded;
    }

    fs::path built(const std::string& name) const { return folder_ / "out" / name; }
    std::string read(const std::string& name) const {
        // A missing file reads as an empty string.
        return (std::ostringstream() << std::ifstream(built(name)).rdbuf()).str();
    }
    engine::Value plist(const std::string& name) const { return engine::parsePlist(read(name)); }
    engine::Image image(const std::string& name) const {
        // A picture that cannot be decoded becomes a single pixel, so a comparison of widths fails
        // instead of the test crashing on an empty optional.
        return engine::Image::decode(read(name)).value_or(engine::Image(1, 1));
    }
    long cachedResults() const { return std::distance(fs::directory_iterator(folder_ / "cache"), {}); }

    std::string log;

private:
    // The compiler is expected next to the test's own binary, whatever the working directory is.
    fs::path compiler_ = fs::read_symlink("/proc/self/exe").parent_path() / "assetc";
    fs::path folder_;
};

TEST_F(AssetCompiler, SeveralFilesFillOneSheetWhoseFramesAreWhereItSays) {
    write("a.json", R"x({"sheets": {"s.plist": {"red.png": "block size=20,12"}}})x");
    // The range makes f09 and f10 with `i` as 9 and 10, so the widths are 18 and 20. pick() goes
    // through its colours in turn: 9 is odd and gets the second, half-transparent green, and 10
    // gets blue.
    write("b.json",
          R"x({"sheets": {"s.plist": {"f{09..10}.png": "block size={i*2} color={pick(i,#00f,#00ff0080)}"}}})x");
    ASSERT_TRUE(build()) << log;

    // Colours are expected premultiplied: green 255 at alpha 128 is stored as 128. The small set
    // has half the width, 10 for 20.
    const struct {
        const char *sheet, *frame;
        int width, red, green, blue, alpha;
    } cases[] = {
        {"s.plist", "red.png", 20, 255, 0, 0, 255},
        {"s.plist", "f09.png", 18, 0, 128, 0, 128},
        {"s.plist", "f10.png", 20, 0, 0, 255, 255},
        {"s-small.plist", "red.png", 10, 255, 0, 0, 255},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.sheet) + " " + c.frame);
        const engine::Value sheet = plist(c.sheet);
        int x = 0, y = 0, width = 0, height = 0;
        ASSERT_EQ(std::sscanf(sheet["frames"][c.frame]["rect"].asString().c_str(), "{{%d,%d},{%d,%d}}", &x, &y, &width,
                              &height),
                  4);
        EXPECT_EQ(width, c.width);
        const engine::Image texture = image(sheet["texture"].asString());
        // The last pixel inside the frame must have its colour and the one just right of it must
        // be empty. Together they show that the rectangle ends exactly where the drawing does and
        // that no neighbour touches it.
        const engine::Color4 corner = texture.at(x + width - 1, y + height - 1);
        EXPECT_EQ((std::array<int, 4>{corner.r, corner.g, corner.b, corner.a}),
                  (std::array{c.red, c.green, c.blue, c.alpha}));
        EXPECT_EQ(texture.at(x + width, y).a, 0);
    }
}

TEST_F(AssetCompiler, NameMapsLeadToExactlyTheVariantsThatDiffer) {
    write("a.json", R"x({
        "texts": {"Go": ["Go", "开始", "開始"]},
        "pictures": {"word.png": "text key=Go size=40,20", "screen.png": "block size={W},{H}", "fixed.png": "block halve=0"}})x");
    ASSERT_TRUE(build()) << log;

    // A map leads from a picture to its file for each language, or to `default` where the language
    // makes no difference.
    EXPECT_EQ(plist("Names-tv.plist")["word.png"]["tr"].asString(), "word_tr.png");
    EXPECT_EQ(plist("LocalizedString_cn.plist")["Go"].asString(), "开始");
    // `{W}` is the width of the screen in each set, 1280 for tv and 480 for small, whereas the
    // fixed 40 of word.png is halved to 20.
    EXPECT_EQ(image(plist("Names-tv.plist")["screen.png"]["default"].asString()).width, 1280);
    EXPECT_EQ(image(plist("Names-small.plist")["screen.png"]["default"].asString()).width, 480);
    EXPECT_EQ(image(plist("Names-small.plist")["word.png"]["cn"].asString()).width, 20);
    // With `halve=0` the picture is the same in every size, so the small map needs no entry for
    // it.
    EXPECT_FALSE(plist("Names-small.plist").contains("fixed.png"));

    // The game maps some names twice.
    const engine::Value sets = plist("Resources.plist");
    for (const engine::Value& set : sets.asArray()) {
        const engine::Value map = plist(set["name"].asString());
        for (const auto& [name, files] : map.asDictionary()) {
            for (const auto& [language, file] : files.asDictionary()) {
                EXPECT_TRUE(fs::exists(built(file.asString()))) << file.asString();
                // A file name that came out of a map must not be a key of it, or the second
                // mapping would lead on to another file.
                EXPECT_FALSE(map.contains(file.asString())) << file.asString();
            }
        }
    }
}

TEST_F(AssetCompiler, LongLetteringStaysInsideItsBox) {
    write(
        "a.json",
        R"x({"pictures": {"t.png": ["size=200,100", "text string='Many more words than fit' font=60 size=100,40"]}})x");
    ASSERT_TRUE(build()) << log;
    const engine::Image picture = image("t.png");
    // The box is 100 by 40 around the centre (100, 50), so its rows run from 30 to 70; the limit
    // of 21 leaves a pixel for soft edges. The count inside matters as well, since an empty
    // picture would have nothing outside either.
    int inside = 0, outside = 0;
    for (int y = 0; y < picture.height; ++y) {
        for (int x = 0; x < picture.width; ++x) {
            (std::abs(x - 100) <= 50 && std::abs(y - 50) <= 21 ? inside : outside) += picture.at(x, y).a > 0;
        }
    }
    EXPECT_GT(inside, 400);
    EXPECT_EQ(outside, 0);
}

TEST_F(AssetCompiler, RendersOnlyWhatChangedAndRemovesWhatIsGone) {
    write("a.json",
          R"x({"pictures": {"a.png": "block", "b.png": "block color=#0f0", "gone.png": "block color=#00f"}})x");
    ASSERT_TRUE(build()) << log;
    const long results = cachedResults();
    ASSERT_TRUE(build());
    // A build with nothing to do prints nothing.
    EXPECT_EQ(log, "");

    // The deleted output has to come back from the cache: a.png is unchanged, so it adds no
    // result. Old results stay, which is why the count grows by exactly the two new ones.
    fs::remove(built("a.png"));
    write("a.json", R"x({"pictures": {"a.png": "block", "b.png": "block color=#ff0"}})x");
    ASSERT_TRUE(build()) << log;
    EXPECT_EQ(cachedResults(), results + 2) << "the new b.png in two sizes";
    EXPECT_EQ(image("a.png").at(4, 4).r, 255);
    // Red tells the new yellow from the old green, which had none.
    EXPECT_EQ(image("b.png").at(4, 4).r, 255);
    EXPECT_FALSE(fs::exists(built("gone.png")));
}

TEST_F(AssetCompiler, LayoutsSpellOutTheirDefaultsInHalfUnits) {
    write("a.json", R"x({"sheets": {"s.plist": {"up.png": "block"}},
        "layouts": {"l.ccb": ["Menu", "MenuItemImage up.png at={W/2},30 from=top member=item"]}})x");
    ASSERT_TRUE(build()) << log;
    const engine::Value menu = plist("l-tv.ccb")["nodeGraph"];
    EXPECT_TRUE(menu["properties"]["touchEnabled"].asBool());
    const engine::Value& item = menu["children"].asArray().at(0)["properties"];
    // `{W/2}` is 640 on tv, and layouts store half of that.
    EXPECT_EQ(item["positionRelative"].asArray().at(0).asInt(), 320);
    EXPECT_EQ(item["refPointType"].asInt(), 8);
    // The source names only the frame; the compiler finds the sheet that holds it.
    EXPECT_EQ(item["spriteFramesFile"].asString(), "s.plist");
    for (const char* key : {"visible", "scaleX", "scaleY", "isEnabled", "target", "memberVarAssignmentType"}) {
        EXPECT_EQ(item[key].asInt(), 1) << key;
    }
}

TEST_F(AssetCompiler, DataFilesKeepTheirOrderAndDecipher) {
    write("a.json", R"x({"plists": {"a.plist": {"z": "<&>", "a": 1}, "b.plist": {"like": "a.plist", "a": 2}},
        "enciphered": {"c.num": {"rate": "0.5"}}})x");
    ASSERT_TRUE(build()) << log;
    // JsonCpp sorts the keys of an object, so `z` before `a` shows that the order of the source
    // was kept.
    EXPECT_LT(read("a.plist").find("<key>z"), read("a.plist").find("<key>a"));
    // `like` takes over the entries of a.plist, and the file's own `a` replaces the inherited 1.
    // The text also has to survive escaping in XML.
    EXPECT_EQ(plist("b.plist")["z"].asString(), "<&>");
    EXPECT_EQ(plist("b.plist")["a"].asInt(), 2);
    EXPECT_EQ(FennickSDK::CEncryptionManager::decipherText(read("c.num")), R"({"rate":"0.5"})");
}

TEST_F(AssetCompiler, AMistakeStopsTheBuildWithItsFileAndCause) {
    // Each source holds one mistake, paired with a part of the message it must cause. In the
    // second, for example, English has `%d` where Chinese has `%s`.
    const std::pair<const char*, const char*> cases[] = {
        {R"x({"texts": {"Go": ["Go", "开始"]}})x", "translation for tr is missing"},
        {R"x({"texts": {"Won": ["%d coins", "%s", "%d"]}})x", "conversions for cn differ"},
        {R"x({"pictures": {"a.png": "text key=Nowhere size=9"}})x", "no text has the key 'Nowhere'"},
        {R"x({"pictures": {"a.png": "blok"}})x", "no part or picture is called 'blok'"},
        {R"x({"pictures": {"a.png": "block colour=#fff"}})x", "no parameter colour"},
        {R"x({"pictures": {"a.png": "block size={2*}"}})x", "in {2*}"},
        {R"x({"pictures": {"a.png": "a.png"}})x", "contains itself"},
        {R"x({"pictures": {"a.png": ["size=8", "<g filter='url(#lost)'/>"]}})x", "nothing has the id lost"},
        {R"x({"pictures": {"a.png": ["size=8", "<g>"]}})x", "XML line"},
        {R"x({"pictures": {"a.png": "block"}, "sheets": {"s.plist": {"a.png": "block"}}})x", "also defined"},
        {R"x({"sheets": {"s.plist": {"f{1..5}.png": "block size=1000"}}})x", "more than one texture holds"},
        {R"x({"layouts": {"l.ccb": ["Layer", "Sprite lost.png"]}})x", "no picture or frame is called lost.png"},
        {R"x({"particles": {"p.plist": {"life": 1}}})x", "p.plist: error"},
        {R"x({"picturs": {"a.png": "block"}})x", "unknown section"},
        {R"x({"pictures": )x", "Syntax error"},
    };
    for (const auto& [source, complaint] : cases) {
        // Overwrites the same file, so the previous mistake is gone before the next build.
        write("wrong.json", source);
        EXPECT_FALSE(build()) << source;
        EXPECT_THAT(log, testing::AllOf(HasSubstr("wrong.json"), HasSubstr(complaint)));
    }
}

}  // namespace
