/*
 * Builds a node tree from a layout dictionary, depth first. The static entry points each start a
 * fresh GraphBuilder, which makes a node, applies its properties, builds and attaches its
 * children, and then hands the node to the root or owner that wants it by name. The builder
 * remembers the first node as the root, so that deeper nodes can find their receiver. With a
 * dictionary for extra properties it runs in editing mode instead: custom classes and member
 * assignment are left out, and what the nodes cannot hold is recorded by tag.
 */
#include "extern/CCBReader/CCBReader.h"

#include <memory>

#include "engine/Engine.h"
#include "extern/CCBReader/CCBProperties.h"
#include "extern/CCBReader/CObject.h"
#include "extern/CCResource.h"

using namespace engine;

namespace {

// Files of a higher version are refused; one without a version counts as 0 and is accepted.
constexpr int kNewestFileVersion = 2;

/// The values of "target" and "memberVarAssignmentType".
enum Receiver { kReceiverRoot = 1, kReceiverOwner = 2 };

/// The properties that a node does not keep and an editor has to write back.
constexpr const char* kEditorProperties[] = {"customClass",
                                             "memberVarAssignmentType",
                                             "memberVarAssignmentName",
                                             "lockedScaleRatio",
                                             "isExpanded",
                                             "spriteFile",
                                             "fontFile",
                                             "selector",
                                             "target",
                                             "touchEnabled",
                                             "accelerometerEnabled",
                                             "mouseEnabled",
                                             "keyboardEnabled",
                                             "spriteFileNormal",
                                             "spriteFileSelected",
                                             "spriteFileDisabled"};

// Holds no layout state; purging it invalidates pointers from sharedCCBReader, but the static
// loading functions work without it.
std::unique_ptr<CCBReader> theReader;

Sprite* orMissingTexture(Sprite* sprite) {
    return sprite ? sprite : Sprite::create(CCResource::getName("missing-texture.png"));
}

/// Builds the nodes of one file.
class GraphBuilder {
public:
    // A non-null extraProperties switches the builder to editing mode.
    GraphBuilder(Node* owner, Value* extraProperties) : owner_(owner), extraProperties_(extraProperties) {}

    // Meant for one document per builder, because root_ is never reset and a second tree would
    // report to the first one's root.
    Node* buildDocument(const Value& document) {
        if (!document.isDictionary() || document["fileVersion"].asInt() > kNewestFileVersion) return nullptr;
        return ccObjectFromDictionary(document["nodeGraph"]);
    }

private:
    Node* ccObjectFromDictionary(const Value& description) {
        const Value& properties = description["properties"];
        Node* node = makeNode(description["class"].asString(), properties);
        // An unknown kind drops the node together with its children, while its siblings are still
        // built. At the top it makes the whole result null.
        if (!node) return nullptr;
        // Set before the children are built, since their menu items and named members look the
        // root up.
        if (!root_) root_ = node;
        if (extraProperties_) recordForEditor(*node, properties);

        for (const Value& child : description["children"].asArray()) {
            if (Node* built = ccObjectFromDictionary(child))
                node->addChild(built, child["properties"]["zOrder"].asInt());
        }

        const std::string& member = properties["memberVarAssignmentName"].asString();
        CObject* holder = receiver(properties["memberVarAssignmentType"].asInt());
        // The result is ignored, so a name for which the holder has no setter is passed over.
        if (holder && !member.empty() && !extraProperties_) holder->assignMember(member, node);
        // Runs after the node's descendants are built and assigned, so inner custom layers are
        // told before outer ones. The node is not yet attached to its parent here, and later
        // siblings do not exist; only the root can count on the whole file.
        if (auto* custom = dynamic_cast<CObject*>(node)) custom->didLoadFromCCB();
        return node;
    }

    // "customClass" is honoured for the kinds "Layer" and "Node" alone.
    Node* makeNode(const std::string& kind, const Value& properties) {
        if (kind == "Particles") return makeParticles(properties);
        if (kind == "MenuItemImage") return makeMenuItem(properties);
        if (kind == "Menu") return finish(Menu::create(), properties, ccb::applyLayer);
        if (kind == "BitmapLabel") return finish(makeLabel(properties), properties, ccb::applyTint);
        if (kind == "Sprite") return finish(makeSprite(properties), properties, ccb::applySprite);
        // No custom class is a gradient or colour layer.
        if (kind == "LayerGradient") return finish(LayerGradient::create(), properties, ccb::applyLayerGradient);
        if (kind == "LayerColor") return finish(LayerColor::create(), properties, ccb::applyLayerColor);
        if (kind == "Layer") return finish(customOr<Layer>(properties), properties, ccb::applyLayer);
        if (kind == "Node") return finish(customOr<Node>(properties), properties);
        logError("a layout has a node of the unknown kind \"%s\"", kind.c_str());
        return nullptr;
    }

    /// Applies the properties of every node and then those of its kind.
    template <typename Kind, typename... Apply>
    static Kind* finish(Kind* node, const Value& properties, Apply... applyKind) {
        // Lets the makers pass on a failed creation without checking it themselves.
        if (!node) return nullptr;
        ccb::applyNode(*node, properties);
        (applyKind(*node, properties), ...);
        return node;
    }

    template <typename Plain>
    Plain* customOr(const Value& properties) const {
        if (extraProperties_) return Plain::create();
        // The result is a CObject, so Plain has to be one of its base classes. An unknown class
        // name falls back to a plain node without a message.
        Plain* custom = CCBReader::createCustomClassWithName(properties["customClass"].asString());
        return custom ? custom : Plain::create();
    }

    static Sprite* makeSprite(const Value& properties) {
        const std::string& sheet = properties["spriteFramesFile"].asString();
        const std::string& picture = properties["spriteFile"].asString();
        if (sheet.empty()) return orMissingTexture(Sprite::create(CCResource::getNameWithLang(picture)));
        // The sheet has to be in the cache before a frame can be found by name. Here the sheet's
        // name is mapped by language and the frame name is used as written; makeMenuItem maps its
        // frame names too.
        SpriteFrameCache::shared().addSheet(CCResource::getNameWithLang(sheet));
        return orMissingTexture(Sprite::createWithFrameName(picture));
    }

    static BitmapLabel* makeLabel(const Value& properties) {
        const std::string& text = properties["string"].asString();
        BitmapLabel* label = BitmapLabel::create(text, properties["fontFile"].asString());
        // A font that cannot be loaded is replaced, so that the text still gets a label.
        return label ? label : BitmapLabel::create(text, "missing-font.fnt");
    }

    static Particles* makeParticles(const Value& properties) {
        Texture* texture = TextureCache::shared().addImage(CCResource::getName(properties["spriteFile"].asString()));
        Particles* particles = finish(Particles::create(ccb::readParticleRecipe(properties), texture), properties);
        if (particles) particles->setPositionType(Particles::PositionType::Grouped);
        return particles;
    }

    MenuItem* makeMenuItem(const Value& properties) const {
        const std::string& sheet = properties["spriteFramesFile"].asString();
        if (!sheet.empty()) SpriteFrameCache::shared().addSheet(CCResource::getName(sheet));
        const auto face = [&](const char* key) {
            const std::string name = CCResource::getNameWithLang(properties[key].asString());
            // Each face falls back on its own, so one missing picture does not cost the item its
            // other two.
            return orMissingTexture(sheet.empty() ? Sprite::create(name) : Sprite::createWithFrameName(name));
        };
        Sprite* normal = face("spriteFileNormal");
        Sprite* selected = face("spriteFileSelected");
        Sprite* disabled = face("spriteFileDisabled");

        // Whatever the selector says, every item reports to menuCallBack; only an empty one mutes it.
        const bool muted = properties.contains("selector") && properties["selector"].asString().empty();
        // "target" is 1 for the root and 2 for the owner; with another number, or none, the item
        // gets no callback.
        CObject* target = muted ? nullptr : receiver(properties["target"].asInt());
        const Callback onPress = target ? callback(target, &CObject::menuCallBack) : nullptr;

        MenuItem* item = finish(MenuItemSprite::create(normal, selected, disabled, onPress), properties);
        // A layout without "isEnabled" yields a disabled item.
        if (item) item->setEnabled(properties["isEnabled"].asBool());
        return item;
    }

    CObject* receiver(int which) const {
        // Null also when the root or owner is not a CObject; plain nodes can receive neither
        // members nor presses.
        return dynamic_cast<CObject*>(which == kReceiverRoot ? root_ : which == kReceiverOwner ? owner_ : nullptr);
    }

    void recordForEditor(Node& node, const Value& properties) {
        Value extra;
        // Keeps the tag as the file had it, because the node's own may be replaced below.
        extra.set("tag", properties["tag"]);
        for (const char* key : kEditorProperties) {
            if (properties.contains(key)) extra.set(key, properties[key]);
        }
        if (properties.contains("spriteFramesFile")) extra.set("spriteSheetFile", properties["spriteFramesFile"]);
        // Records are keyed by tag, so an untagged node needs a number: with two records present
        // it gets 3. The size is read before this node's record is added.
        if (node.getTag() == Node::kNoTag) node.setTag(static_cast<int>(extraProperties_->size()) + 1);
        extraProperties_->set(std::to_string(node.getTag()), std::move(extra));
    }

    Node* owner_;
    Value* extraProperties_;
    Node* root_ = nullptr;
};

}  // namespace

CCBReader* CCBReader::sharedCCBReader() {
    if (!theReader) theReader = std::make_unique<CCBReader>();
    return theReader.get();
}

void CCBReader::purgeCCBReader() {
    theReader.reset();
}

Node* CCBReader::nodeGraphFromFile(const std::string& fileName, Node* owner) {
    const Value document = readPlist(files::fullPath(fileName));
    // If execution goes on past the assertion, buildDocument still answers null for such a
    // document.
    ENGINE_ASSERT(document.isDictionary());
    return nodeGraphFromDictionary(document, owner);
}

Node* CCBReader::nodeGraphFromDictionary(const Value& document, Node* owner) {
    return GraphBuilder(owner, nullptr).buildDocument(document);
}

Node* CCBReader::nodeGraphForEditing(const Value& document, Value& extraProperties) {
    // Without an owner, menu items that target it get no callback.
    return GraphBuilder(nullptr, &extraProperties).buildDocument(document);
}

Scene* CCBReader::sceneWithNodeGraphFromFile(const std::string& fileName, Node* owner) {
    Scene* scene = Scene::create();
    scene->addChild(nodeGraphFromFile(fileName, owner));
    return scene;
}

CObject* CCBReader::createCustomClassWithName(const std::string& name) {
    if (name.empty()) return nullptr;
    // The factory's instance belongs to the caller, hence the autorelease. registProperty has to
    // follow at once, as assignMember finds nothing until the setters are registered.
    CObject* instance = autoreleased(CClassFactory::sharedClassFactory().getClassByName(name));
    if (instance) instance->registProperty();
    return instance;
}
