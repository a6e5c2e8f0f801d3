/*
 * Checks how the engine reads its data: property lists, damaged files, fonts, images, sprite
 * sheets, random numbers and the mapping from design to frame. Most tests write small files of
 * their own through the fixture, load them through the engine's public calls and compare the
 * result. None of them opens a GL context. Caches are shared by the process, so tests that depend
 * on a fresh load purge them explicitly.
 */
#include "tests/engine/EngineFixture.h"

using namespace engine;

namespace {

using Data = EngineTest;

TEST_F(Data, PropertyListsKeepTheirOrderAndReadAsText) {
    writeAsset("a.plist",
               "<plist><array><dict><key>z</key><real>12.7</real><key>a</key><true/><key>m</key>"
               "<array><string>{1.5,-2}</string></array></dict></array></plist>");
    const Value entry = readPlist("a.plist")[0];
    std::string keys;
    for (const auto& [key, value] : entry.asDictionary())
        keys += key;
    // The keys are written in the order z, a, m. A container that sorts them would give "amz".
    EXPECT_EQ(keys, "zam");
    // 12.7 is cut to 12, not rounded to 13, and a true element reads as 1.
    EXPECT_EQ(entry["z"].asInt(), 12);
    EXPECT_EQ(entry["a"].asInt(), 1);
    EXPECT_EQ(pointFromString(entry["m"][0].asString()), Point(1.5f, -2));
    // The array has one element, so index 1 is past its end. That gives a null value, and looking
    // up a key in it gives null again.
    EXPECT_TRUE(entry["m"][1]["nothing"].isNull());
}

TEST_F(Data, DamagedAndMissingFilesGiveNull) {
    setenv("SDL_AUDIODRIVER", "dummy", 1);
    // In turn: nothing at all, a PNG signature with no image behind it, a list cut off inside a
    // key, and a well-formed list without content. Their lengths differ, which gives each file a
    // name of its own.
    for (const char* bytes : {"", "\x89PNG\r\n\x1a\n", "<plist><dict><key>texture", "<plist><dict/></plist>"}) {
        SCOPED_TRACE(bytes);
        const std::string name = format("bad%zu.ttf", std::string(bytes).size());
        writeAsset(name, bytes);
        EXPECT_FALSE(Sprite::create(name));
        EXPECT_FALSE(SpriteFrameCache::shared().addSheet(name));
        EXPECT_FALSE(Particles::create(name));
        EXPECT_FALSE(BitmapLabel::create("a", name));
        EXPECT_FALSE(Label::create("a", name, 12));
        EXPECT_EQ(Audio::shared().playEffect(name), 0u);
    }
    Audio::shared().end();

    const int before = files::getMissingCount();
    EXPECT_FALSE(Sprite::create("absent.png"));
    // Lasts to the end of the test. The lookup before it adds one to the count of missing files
    // and the one after it adds none.
    const files::Probing probing;
    EXPECT_FALSE(Sprite::createWithFrameName("absent.png"));
    EXPECT_EQ(files::getMissingCount(), before + 1);
}

TEST_F(Data, AFontFamilyOutlivesADamagedLatinFont) {
    std::filesystem::create_directory(folder_ + "/fonts");
    std::filesystem::create_symlink(TIDALUNE_ASSET_FOLDER "/fonts/cjk.ttc", folder_ + "/fonts/cjk.ttc");
    writeAsset("fonts/latin.ttf", "\0\1\0\0 not a whole font");
    // Drops fonts loaded earlier, so that the label has to use this folder. The second purge comes
    // before the checks, which therefore also show that the label does not need the fonts any
    // longer.
    purgeFonts();
    const Label* label = Label::create("Fish 捕鱼", "Arial", 40);
    purgeFonts();
    ASSERT_TRUE(label);
    // At size 40 the two Chinese characters take about 80 together. Anything wider shows that the
    // Latin letters got glyphs too, although their own font is damaged.
    EXPECT_GT(label->getContentSize().width, 80);
}

TEST_F(Data, HalfAPictureIsNoPicture) {
    // Random pixels hardly compress, so cutting off the last quarter of the file surely loses
    // picture data.
    Image noise(64, 64);
    for (Color4& pixel : noise.pixels)
        pixel.r = static_cast<std::uint8_t>(random48());
    for (const char* name : {"noise.png", "noise.jpg"}) {
        ASSERT_TRUE(noise.save(files::fullPath(name)));
        const std::string bytes = *files::read(name);
        EXPECT_TRUE(Image::decode(bytes)) << name;
        EXPECT_FALSE(Image::decode(bytes.substr(0, bytes.size() * 3 / 4))) << name;
    }
}

TEST_F(Data, SpritesOutliveTheirSheet) {
    Image(8, 8).save(files::fullPath("sheet.png"));
    writeAsset("sheet.plist",
               "<plist><dict><key>texture</key><string>sheet.png</string><key>frames</key><dict><key>f</key>"
               "<dict><key>rect</key><string>{{1,2},{3,4}}</string></dict></dict></dict></plist>");
    SpriteFrameCache& frames = SpriteFrameCache::shared();
    ASSERT_TRUE(frames.addSheet("sheet.plist"));
    Sprite* sprite = add(Sprite::createWithFrameName("f"));
    // Sheet, texture cache and file data are all let go here, which leaves the sprite as the
    // holder of its texture.
    frames.removeSheet("sheet.plist");
    TextureCache::shared().clear();
    Director::shared().purgeCachedFileData();
    runFrames(1);
    EXPECT_FALSE(frames.find("f"));
    EXPECT_EQ(sprite->getTexture()->getPixelsWide(), 8);
    // Loading the sheet again after the purge must bring back the same frame.
    ASSERT_TRUE(frames.addSheet("sheet.plist"));
    EXPECT_EQ(frames.find("f")->getRect(), Rect(1, 2, 3, 4));
}

TEST_F(Data, TheGeneratorIsTheStandardOne) {
    setRandomSeed(123456789);
    // The C library's generator gets the same seed and serves as the reference for the engine's
    // sequence.
    srand48(123456789);
    for (int i = 0; i < 10; ++i)
        EXPECT_EQ(random48(), lrand48());
}

TEST_F(Data, TheDesignIsCroppedToTheFrame) {
    View::shared().setFrameSize({1920, 1080});
    // The frame has two pixels to a design point, so 1080 pixels show 540 points and the lowest 50
    // are cut off. The top edge of the frame then lies at 50 + 540 = 590.
    EXPECT_EQ(visibleRect(), Rect(0, 50, 960, 540));
    EXPECT_EQ(View::shared().frameToDesign({1920, 0}), Point(960, 590));
}

}  // namespace
