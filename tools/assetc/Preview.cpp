/*
 * Turns subjects into one labelled picture. collect() resolves each subject to samples, which are
 * rendered in parallel, laid out in rows by arrange() and painted with cairo. Samples only hold a
 * way to render, so the costly work happens in the parallel step.
 */
#include "tools/assetc/Preview.h"

#include <fnmatch.h>

#include <algorithm>

namespace assetc {
namespace {

constexpr int kSheetWidth = 1600;
constexpr int kGap = 10;
constexpr int kCaptionHeight = 16;
constexpr int kCaptionLetterWidth = 6;

// The sample keeps a reference to the project, which must outlive it, but owns its sized drawing.
// The image goes through the cache when rendered.
Sample sampleOf(const Project& project, const std::string& name, std::shared_ptr<const Drawing> drawing, double scale) {
    return {name, {}, [&project, sized = Sized(std::move(drawing), scale)] {
                return Image::fromPng(project.cache.get(sized.png()));
            }};
}

bool matches(const std::string& subject, const std::string& name, const fs::path& file) {
    std::error_code error;
    // The error code keeps a subject that is no existing path from throwing; it just does not
    // match.
    return fnmatch(subject.c_str(), name.c_str(), 0) == 0 || fs::equivalent(subject, file, error);
}

std::vector<Sample> collect(Project& project, const std::string& subject, Variant variant, double scale) {
    const Where where(subject);
    std::vector<Sample> samples;
    for (const auto& [name, part] : project.library.parts()) {
        // The templates of a JSON file are seen in the pictures that use them.
        const bool isTemplate = !part.fixed && !part.defaults.find("size") && name != subject;
        if (isTemplate || !matches(subject, name, part.file)) continue;
        samples.push_back(sampleOf(project, name, project.painter.picture(name, variant), scale));
    }
    std::ranges::copy_if(project.samples, std::back_inserter(samples),
                         [&](const Sample& sample) { return matches(subject, sample.name, sample.file); });
    // Only a subject that matches nothing is read as a layer line, with its first 24 characters as
    // the caption.
    if (samples.empty()) {
        auto drawing = std::make_shared<Drawing>(project.painter.paint(toLayer(subject), variant));
        samples.push_back(sampleOf(project, subject.substr(0, 24), std::move(drawing), scale));
    }
    return samples;
}

struct Tile {
    std::string caption;
    std::optional<Image> image;
    int x = 0;
    int y = 0;
};

// Fills rows from left to right and answers the size they need. A 20 by 20 image captioned `a.png`
// reserves 5 * 6 = 30 pixels of width: it lands at (10, 26), the next tile starts at x = 50, and
// the sheet is 50 by 56 so far.
PixelSize arrange(std::vector<Tile>& tiles) {
    PixelSize sheet;
    int x = kGap;
    int top = kGap;
    for (Tile& tile : tiles) {
        const PixelSize size = tile.image->size();
        const int width = std::max(size.width, static_cast<int>(tile.caption.size()) * kCaptionLetterWidth);
        // The first tile of a row never wraps, so one wider than the sheet gets a row to itself
        // and widens the result.
        if (x > kGap && x + width > kSheetWidth) {
            x = kGap;
            top = sheet.height;
        }
        tile.x = x;
        tile.y = top + kCaptionHeight;
        x += width + kGap;
        sheet = {std::max(sheet.width, x), std::max(sheet.height, tile.y + size.height + kGap)};
    }
    return sheet;
}

}  // namespace

Bytes drawPreview(Project& project, const std::vector<std::string>& subjects, Variant variant, double zoom) {
    std::vector<Sample> samples;
    for (const std::string& subject : subjects) {
        std::ranges::move(collect(project, subject, variant, variant.scale() * zoom), std::back_inserter(samples));
    }
    std::vector<Tile> tiles(samples.size());
    // Each call writes only its own element of a vector that is already full size, so no lock is
    // needed and the order of the subjects is kept.
    inParallel(samples.size(), [&](size_t i) {
        const Where where(samples[i].name);
        tiles[i] = {samples[i].name, samples[i].render()};
    });
    // Must come before arrange(), which dereferences every image.
    std::erase_if(tiles, [](const Tile& tile) { return !tile.image; });
    if (tiles.empty()) return std::nullopt;

    Image sheet(arrange(tiles));
    const auto canvas = sheet.canvas();
    cairo_t* cairo = canvas.get();
    cairo_set_source_rgb(cairo, 0.05, 0.33, 0.50);
    cairo_paint(cairo);
    cairo_set_font_size(cairo, 11);
    for (const Tile& tile : tiles) {
        // A lighter box behind each image shows how far its transparent parts reach.
        cairo_set_source_rgb(cairo, 0.07, 0.42, 0.60);
        cairo_rectangle(cairo, tile.x, tile.y, tile.image->size().width, tile.image->size().height);
        cairo_fill(cairo);
        sheet.paste(*tile.image, tile.x, tile.y);
        cairo_set_source_rgb(cairo, 1, 1, 1);
        cairo_move_to(cairo, tile.x, tile.y - 4);
        cairo_show_text(cairo, tile.caption.c_str());
    }
    return sheet.toPng();
}

}  // namespace assetc
