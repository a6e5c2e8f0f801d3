// "animations": ".sprite" files and the textures that they share.

#include "tools/assetc/animation/Animation.h"

namespace assetc {
namespace {

/// Wide enough to leave a gap when the texture is halved, and to keep every corner on a whole pixel there.
constexpr int kModuleGap = 4;

// Works in two passes. The first reads the entries into one shared set of modules; the second
// encodes each animation against the packed texture, since a module's place is known only once the
// whole set is packed. The entries must not be empty, because the error location between the
// passes takes the file of the first one.
void planTexture(Project& project, const std::string& name, const Entries& entries) {
    const auto modules = std::make_shared<Modules>();
    std::map<std::string, std::shared_ptr<const Animation>> animations;
    Project::forEach(entries, [&](const Entry& entry) {
        const auto animation = std::make_shared<Animation>();
        if (entry.value.isMember("fish")) rigFish(project, entry.value["fish"].asString(), *modules, *animation);
        readActions(project.painter, entry, *modules, *animation);
        if (animation->actions.empty()) fail("an animation needs a \"fish\" or \"actions\"");
        animations[entry.name] = animation;
        for (size_t action = 0; action < animation->actions.size(); ++action) {
            // The stored callback copies the shared pointers and the action number, which keeps
            // the animation and its modules alive after this function returns. Action 1 of
            // "crab.sprite" is called "crab.sprite:1".
            project.samples.push_back({entry.name + ":" + std::to_string(action), entry.file,
                                       [=, &project] { return animation->sample(action, *modules, project.cache); }});
        }
    });

    // One animation file serves all sets, so the small texture has the large one's arrangement.
    const Where where(entries.front().file.string() + ": " + name);
    const Atlas texture(modules->pictures(), kModuleGap);
    const std::array<Recipe, 2> recipes = {texture.png(project.cache),
                                           texture.scaled(kSets[0].scale).png(project.cache)};
    // The comparison itself is the index: 0, the full texture, for a scale of 1 or more, and 1,
    // the shrunken one, below that.
    project.outputs.addVariants(name, [&](Variant variant) { return recipes[variant.scale() < 1]; });
    Project::forEach(entries, [&](const Entry& entry) {
        const auto animation = animations.find(entry.name);
        if (animation != animations.end())
            project.outputs.add(entry.name, Recipe::ready(animation->second->encode(texture)));
    });
}

const Format kAnimations(
    "animations",
    [](Project& project, const Entries& entries) {
        // Grouping comes before planning, since animations that name the same texture must be
        // packed into it together. The map makes the planning follow the order of the texture
        // names.
        std::map<std::string, Entries> byTexture;
        Project::forEach(entries, [&](const Entry& entry) {
            const std::string texture = entry.value["texture"].asString();
            if (entry.name.ends_with(".sprite") && texture.ends_with(".png")) {
                byTexture[texture].push_back(entry);
            } else {
                fail("an animation's name ends in .sprite, and its \"texture\" in .png");
            }
        });
        for (const auto& [texture, users] : byTexture) {
            planTexture(project, texture, users);
        }
    },
    Format::Stage::Sheets);

}  // namespace
}  // namespace assetc
