/*
 * Builds small layout documents in memory and checks the node trees that CCBReader makes of them.
 * The helpers node, document and button put together the nested values of a layout: a version, a
 * root, and for each node its class, properties and children. Screen plays the custom class and
 * records what the reader does to it. The tests cover the binding of members and buttons, placing,
 * emitters, unknown input, and the editing mode that leaves custom classes out.
 */
#include "engine/Engine.h"
#include "extern/CCBReader/CCBReader.h"
#include "extern/CCBReader/CObject.h"
#include "tests/support/HostFixture.h"

using namespace engine;

namespace {

struct Screen : CObject {
    void registProperty() override { bindMember("setm_title", m_title); }
    // True only if the member was bound and the children were added by the time of this call,
    // which is the order that a custom class may count on.
    void didLoadFromCCB() override { boundInTime = m_title && getChildrenCount() > 0; }
    void menuCallBack(Node* sender) override { pressed.push_back(sender->getTag()); }

    Sprite* m_title = nullptr;
    bool boundInTime = false;
    std::vector<int> pressed;
};

// A constant at namespace scope, so the name is registered before the tests look it up as
// customClass.
const CGenDynamic kScreen("TestScreen", [] { return new Screen; });

using Properties = std::vector<std::pair<const char*, Value>>;

Value node(const char* kind, const Properties& properties, Value::Array children = {}) {
    Value description, all;
    for (const auto& [key, value] : properties) {
        all.set(key, value);
    }
    description.set("class", kind);
    description.set("properties", all);
    description.set("children", children);
    return description;
}

Value document(const Value& top, int version = 2) {
    Value file;
    file.set("fileVersion", version);
    file.set("nodeGraph", top);
    return file;
}

Value button(int tag, const char* selector) {
    return node("MenuItemImage", {{"tag", tag}, {"target", 1}, {"selector", selector}, {"isEnabled", true}});
}

class LayoutReader : public HostFixture {
protected:
    void SetUp() override { setUpScreen(); }

    // The test nodes name no pictures, so they get the fallbacks.
    files::Probing probing;
};

TEST_F(LayoutReader, BindsMembersAndButtonsToTheCustomClass) {
    const Value title =
        node("Sprite", {{"memberVarAssignmentType", 1}, {"memberVarAssignmentName", "m_title"}, {"zOrder", 7}});
    const Value top = node("Layer", {{"customClass", "TestScreen"}},
                           {title, node("Teapot", {}), button(1, "anything"), button(2, ""), node("BitmapLabel", {})});
    auto* screen = dynamic_cast<Screen*>(CCBReader::nodeGraphFromDictionary(document(top)));
    ASSERT_TRUE(screen);
    EXPECT_TRUE(screen->boundInTime);
    // Five children go in and four come out, because the unknown Teapot is skipped without
    // stopping the rest.
    EXPECT_EQ(screen->getChildrenCount(), 4);
    EXPECT_EQ(screen->m_title->getZOrder(), 7);
    EXPECT_TRUE(screen->m_title->getTexture());
    EXPECT_FALSE(screen->m_title->isVisible()) << "a missing key is false";

    screen->getChildByTag<MenuItem>(1)->activate();
    screen->getChildByTag<MenuItem>(2)->activate();
    EXPECT_EQ(screen->pressed, std::vector{1});
}

TEST_F(LayoutReader, PlacesNodesFromTheEdgesOfWhatIsVisible) {
    // 1280 x 720 shows the design's 1280 x 800 from y = 40, and positions are doubled.
    const std::pair<int, Point> cases[] = {{0, {200, 100}}, {1, {-40, 20}},   {2, {600, 20}},  {4, {600, 380}},
                                           {6, {600, 380}}, {9, {1240, 740}}, {10, {-40, -20}}};
    // Reference 0 doubles position: 100, 50 gives 200, 100. The others double positionRelative to
    // -40, -20 and add a point of the visible area: 9 adds the top right corner at 1280, 760 and
    // gives 1240, 740, while 10 adds nothing.
    for (const auto& [reference, expected] : cases) {
        const Value top = node("Node", {{"refPointType", reference},
                                        {"position", Value::Array{100, 50}},
                                        {"positionRelative", Value::Array{-20, -10}}});
        EXPECT_EQ(CCBReader::nodeGraphFromDictionary(document(top))->getPosition(), expected) << reference;
    }
}

TEST_F(LayoutReader, BuildsEmittersAndGradients) {
    const Value emitter = node("Particles", {{"tag", 1},
                                             {"spriteFile", "particle_dot.png"},
                                             {"totalParticles", 5},
                                             {"emissionRate", 100},
                                             {"life", 9},
                                             {"duration", -1}});
    const Value top = node("LayerGradient", {{"opacity", 200}, {"color", Value::Array{1, 2, 3}}}, {emitter});
    auto* gradient = dynamic_cast<LayerGradient*>(CCBReader::nodeGraphFromDictionary(document(top)));
    ASSERT_TRUE(gradient);
    EXPECT_EQ(gradient->getColor(), (Color{1, 2, 3}));
    auto* particles = gradient->getChildByTag<Particles>(1);
    ASSERT_TRUE(particles);
    // One second at a rate of 100 would make 100 particles, and a life of 9 s would keep them;
    // totalParticles caps them at 5.
    particles->update(1);
    EXPECT_EQ(particles->getParticleCount(), 5);
}

TEST_F(LayoutReader, CopesWithWhatItDoesNotKnow) {
    EXPECT_EQ(CCBReader::nodeGraphFromDictionary(document(node("Node", {}), 3)), nullptr);
    // An unknown class gives nothing at the root, whereas among children it is merely left out.
    EXPECT_EQ(CCBReader::nodeGraphFromDictionary(document(node("Teapot", {}))), nullptr);

    const Value top = node("Layer", {{"customClass", "Unregistered"}}, {button(1, "press")});
    Node* plain = CCBReader::nodeGraphFromDictionary(document(top));
    ASSERT_TRUE(dynamic_cast<Layer*>(plain) && !dynamic_cast<CObject*>(plain));
    plain->getChildByTag<MenuItem>(1)->activate();
}

TEST_F(LayoutReader, AnEditorGetsPlainNodesAndTheirExtraProperties) {
    Value extra;
    Node* top =
        CCBReader::nodeGraphForEditing(document(node("Layer", {{"customClass", "TestScreen"}, {"tag", -1}})), extra);
    EXPECT_FALSE(dynamic_cast<CObject*>(top));
    // The tag of -1 is replaced by 1, and the extra properties are filed under that number as
    // text.
    EXPECT_EQ(top->getTag(), 1);
    EXPECT_EQ(extra["1"]["customClass"].asString(), "TestScreen");
}

TEST_F(LayoutReader, EveryLayerClassOfTheGameIsRegistered) {
    for (const char* name :
         {"CObject",           "GameOverLayer",      "GameOverLayerBase", "OptionsLayer",       "OptionsLayerBase",
          "PauseMenuLayer",    "PauseMenuLayerBase", "ScoreBarLayer",     "ScoreBarLayerBase",  "ShareImageLayer",
          "ShopLayer",         "ShopLayerBase",      "StartMenuLayer",    "StartMenuLayerBase", "StaticGameUIBase",
          "UserInfoLayerBase", "CHelpFuncSprite",    "LoadingLayer",      "PublicizePanel",     "PaySMSLayer",
          "PayOtherLayer"}) {
        // Layouts name these classes by text, so the compiler cannot notice a registration that is
        // gone.
        EXPECT_TRUE(CCBReader::createCustomClassWithName(name)) << name;
    }
}

}  // namespace
