/*
 * Renders small scenes through a real OpenGL ES 1.1 context in an offscreen window and checks the
 * resulting pixels. The fixture opens the window, creates the context and writes a two-coloured
 * flag whose halves reveal turning, flipping and clipping. Tests add nodes to the fixture's scene
 * and ask for colours at design points, and each such question draws a new frame. Draw call counts
 * therefore refer to the latest question or drawFrame.
 */
#include <GLES/gl.h>
#include <SDL.h>

#include "tests/engine/EngineFixture.h"

using namespace engine;

namespace {

constexpr Color kRed{255, 0, 0};
constexpr Color kBlue{0, 0, 255};

/// Draws with a real GL context and looks at the pixels.
class Drawing : public EngineTest {
protected:
    void SetUp() override {
        // The base has to run first, because the links and files below go into the folder it
        // provides.
        EngineTest::SetUp();
        std::filesystem::create_directory_symlink(TIDALUNE_ASSET_FOLDER "/fonts", folder_ + "/fonts");
        ASSERT_EQ(SDL_VideoInit("offscreen"), 0) << SDL_GetError();
        SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
        SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 1);
        SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 1);
        for (const auto bits : {SDL_GL_RED_SIZE, SDL_GL_GREEN_SIZE, SDL_GL_BLUE_SIZE})
            SDL_GL_SetAttribute(bits, 8);
        window_ = SDL_CreateWindow("", 0, 0, 480, 270, SDL_WINDOW_OPENGL);
        recreateContext();

        // Not a power of two: red above blue.
        Image flag(100, 60);
        // Pixels are stored row by row from the top, so the first 3000 of 6000 make up the red
        // upper half.
        for (int i = 0; i < 100 * 60; ++i)
            flag.pixels[i] = vertexColor(i < 100 * 30 ? kRed : kBlue, 255);
        flag.save(files::fullPath("flag.png"));
    }

    void TearDown() override {
        // The base cleans up while the context still exists, so GL objects can be released in it.
        // The error check then covers that cleanup too and must precede the deletion.
        EngineTest::TearDown();
        EXPECT_EQ(glGetError(), GLenum{GL_NO_ERROR});
        SDL_GL_DeleteContext(context_);
        SDL_DestroyWindow(window_);
    }

    // Serves both the first creation, when context_ is still null, and the simulated loss. SDL
    // makes the new context current, so the renderer can be told right after.
    void recreateContext() {
        SDL_GL_DeleteContext(context_);
        context_ = SDL_GL_CreateContext(window_);
        ASSERT_TRUE(context_) << SDL_GetError();
        Renderer::shared().contextWasRecreated();
    }

    static Image drawFrame() {
        // The buffers are not swapped, so the picture just drawn is still there to be read.
        Director::shared().draw();
        return Image::readFramebuffer(0, 0, 480, 270);
    }

    static Color colorAt(Point point) {
        const Point pixel = View::shared().designToFrame(point);
        return drawFrame().at(static_cast<int>(pixel.x), static_cast<int>(pixel.y)).rgb();
    }

    SDL_Window* window_ = nullptr;
    SDL_GLContext context_ = nullptr;
};

TEST_F(Drawing, SpritesTurnFlipAndFollowTheCamera) {
    // Centred at (200, 200), the 100 by 60 flag covers x from 150 to 250 and y from 170 to 230. So
    // 245 is just inside and 255 just outside.
    Sprite* flag = add(Sprite::create("flag.png"), {200, 200});
    EXPECT_EQ(colorAt({200, 220}), kRed);
    EXPECT_EQ(colorAt({245, 180}), kBlue);
    EXPECT_EQ(colorAt({255, 180}), kBlack);
    // A positive angle turns clockwise: the red top moves to the right side. The flip then swaps
    // the halves.
    flag->setRotation(90);
    EXPECT_EQ(colorAt({220, 200}), kRed);
    flag->setFlipY(true);
    EXPECT_EQ(colorAt({220, 200}), kBlue);
    // With the camera moved by (100, 50), what was seen at (220, 200) appears at (120, 150).
    scene_->setCamera({100, 50, 1}, {100, 50, 0});
    EXPECT_EQ(colorAt({120, 150}), kBlue);
}

TEST_F(Drawing, ABatchIsOneCallInZOrderWithItsBlend) {
    SpriteBatch* batch = add(SpriteBatch::create("flag.png"));
    // The first carrier holds the red half and has z order 1, the other 199 hold the blue half at
    // 0. Red is added first and must still end up on top. The carriers have an empty rectangle, so
    // only their children show, and these must be batched as well.
    for (int i = 0; i < 200; ++i) {
        Sprite* carrier = Sprite::createWithTexture(batch->getTexture(), {});
        carrier->addChild(
            Sprite::createWithTexture(TextureCache::shared().addImage("flag.png"), {0, i == 0 ? 0 : 30, 100, 30}));
        carrier->setPosition({200, 200});
        batch->addChild(carrier, i == 0 ? 1 : 0);
    }
    EXPECT_EQ(colorAt({200, 200}), kRed);
    EXPECT_EQ(Renderer::shared().getDrawCalls(), 1);
    batch->setBlend(kAdditiveBlend);
    // Adding leaves order without effect: 199 blues stop at 255 and the single red fills its own
    // channel.
    EXPECT_EQ(colorAt({200, 200}), (Color{255, 0, 255}));
    scene_->addChild(LayerColor::create({0, 0, 0, 128}));
    // Black with alpha 128 leaves 255 * (1 - 128 / 255) = 127 of the red.
    EXPECT_NEAR(colorAt({200, 200}).r, 127, 1);
}

TEST_F(Drawing, OnlyAPictureWhollyOutsideTheFrameIsLeftOut) {
    const Point edge = visibleRect().right();
    // The centre lies 40 points beyond the edge and half the width is 50, so a strip of 10 points
    // remains visible.
    Sprite* flag = add(Sprite::create("flag.png"), edge + Point(40, 0));
    EXPECT_EQ(colorAt(edge + Point(-4, 10)), kRed);
    // Mirroring gives a negative width. The test for being outside must not take that for an empty
    // or distant picture.
    flag->setScaleX(-1);
    EXPECT_EQ(colorAt(edge + Point(-4, 10)), kRed);
    // Turned on its side the flag reaches only 30 points to the left, which puts it 10 points
    // outside, and nothing may be drawn.
    flag->setRotation(90);
    drawFrame();
    EXPECT_EQ(Renderer::shared().getDrawCalls(), 0);
}

TEST_F(Drawing, TheScissorIsInPointsOfACroppedDesign) {
    struct Clip : Node {
        void visit(const Transform& parent) override {
            // Has to live as long as the visit below, so that the clip covers the children as
            // well.
            const ScissorScope scissor({100, 100, 50, 50});
            Node::visit(parent);
        }
    };
    add(make<Clip>())->addChild(LayerColor::create({255, 0, 0, 255}));
    // The clip runs from 100 to 150 on both axes. The points checked lie 3 to either side of its
    // borders, so a clip measured in pixels or shifted by the cropping would fail.
    for (const Point inside : {Point(103, 103), Point(147, 147)})
        EXPECT_EQ(colorAt(inside), kRed);
    for (const Point outside : {Point(120, 97), Point(120, 153), Point(97, 120)})
        EXPECT_EQ(colorAt(outside), kBlack);
}

TEST_F(Drawing, ARenderTextureHoldsAnUprightPicture) {
    Sprite* flag = Sprite::create("flag.png");
    // Puts the centre of the flag in the middle of the 100 by 60 target, which it fills exactly.
    flag->setPosition({50, 30});
    RenderTexture* target = RenderTexture::create(100, 60);
    target->begin();
    flag->visit({});
    target->end();
    add(Sprite::createWithTexture(target->getTexture()), {200, 200});
    EXPECT_EQ(colorAt({200, 220}), kRed);
    EXPECT_EQ(colorAt({200, 180}), kBlue);
    // The same red point in pixels: x is 200 / 2 = 100, and y is (590 - 220) / 2 = 185, counted
    // down from the top edge at 590.
    EXPECT_EQ(Director::shared().captureFrame().at(100, 185).rgb(), kRed);
}

TEST_F(Drawing, TextWrapsAndComesBackAfterALostContext) {
    Label* oneLine = add(Label::create("Fish 捕鱼", "Arial", 40), {300, 400});
    Label* wrapped = add(Label::create("Fish Fish 捕鱼捕鱼捕", "Arial", 40, {100, 0}), {600, 300});
    // At a width of 100 the text breaks into Fish, Fish, two characters, two characters and one,
    // which makes five lines.
    EXPECT_EQ(wrapped->getContentSize(), Size(100, 5 * oneLine->getContentSize().height));
    // A font without these characters would draw the same placeholder for both.
    EXPECT_NE(rasterizeText("捕", {"Arial", 40})->pixels, rasterizeText("鱼", {"Arial", 40})->pixels);
    const Image before = drawFrame();
    // Makes sure that there is text in the picture, since two empty frames would also pass the
    // comparison at the end.
    EXPECT_GT(std::ranges::count_if(before.pixels, [](Color4 pixel) { return pixel.r > 128; }), 300);

    recreateContext();
    // The new context has none of the old textures, so each one in the cache is loaded again,
    // including those made from text.
    for (int i = 0; i < TextureCache::shared().texturesCount(); ++i)
        TextureCache::shared().reloadTexture(i);
    EXPECT_TRUE(glIsTexture(wrapped->getTexture()->getName()));
    EXPECT_EQ(drawFrame().pixels, before.pixels);
}

TEST_F(Drawing, FreeParticlesStayBehindAndAFinishedBurstLeaves) {
    ParticleRecipe recipe;
    recipe.totalParticles = 10;
    recipe.duration = 0.2f;
    recipe.life = {1};
    recipe.startSize = recipe.endSize = {40};
    recipe.startColor = recipe.endColor = {1, 1, 1, 1};
    Particles* burst = add(Particles::create(recipe, TextureCache::shared().addImage("flag.png")), {200, 200});
    burst->setAutoRemoveOnFinish(true);
    runFrames(20);
    // The particles already out must stay at x = 200 when their emitter moves. Grouped ones are
    // placed relative to it, so after the switch the same particles show at 400.
    burst->setPosition({400, 200});
    EXPECT_EQ(colorAt({200, 210}), kRed);
    burst->setPositionType(Particles::PositionType::Grouped);
    EXPECT_EQ(colorAt({400, 210}), kRed);
    // By then emission has ended and the last particles have died, so the burst must have removed
    // itself from the scene.
    runFrames(60);
    EXPECT_EQ(scene_->getChildrenCount(), 0);
}

}  // namespace
