#pragma once

#include "tools/assetc/Project.h"
#include "tools/assetc/drawing/Atlas.h"

namespace assetc {

/// The pieces of one texture, which several animations may share. Equal drawings are kept once.
class Modules {
public:
    /// The drawing's index.
    int add(Drawing drawing);

    const std::vector<Sized>& pictures() const { return pictures_; }

private:
    std::vector<Sized> pictures_;
    std::map<std::string, int> indexOfKey_;
};

/// What a ".sprite" file plays. Points are those of the large set, with y down and clockwise degrees.
struct Animation {
    struct Piece {
        int module = 0;
        /// Where the drawing's origin goes.
        Pair at;
        double rotation = 0;
        Pair scale = {1, 1};
        double opacity = 1;
    };

    struct Box {
        Pair centre;
        Pair size;
    };

    struct Step {
        std::vector<Piece> pieces;
        std::vector<Box> boxes;
        std::vector<Pair> points;
        int milliseconds = 50;
    };

    struct Action {
        bool loops = true;
        std::vector<Step> steps;
    };

    std::string encode(const Atlas& texture) const;

    /// A few steps of an action side by side; the first shows its collision circles and reference points.
    std::optional<Image> sample(size_t action, const Modules& modules, const Cache& cache) const;

    std::vector<Action> actions;
};

/// Appends the "actions" of a source.
void readActions(Painter& painter, const Entry& entry, Modules& modules, Animation& animation);

/// Takes the drawing that a "fish" line names apart, and appends its swimming and its struggle in the net.
void rigFish(Project& project, const std::string& line, Modules& modules, Animation& animation);

}  // namespace assetc
