// "pictures": single PNG and JPEG files.

#include "tools/assetc/Project.h"

namespace assetc {
namespace {

// The ending of the name alone decides the encoding, and each variant gets a picture of its own.
void planPicture(Project& project, const Entry& entry) {
    const bool isJpeg = entry.name.ends_with(".jpg");
    if (!isJpeg && !entry.name.ends_with(".png")) fail("a picture's name ends in .png or .jpg");
    project.outputs.addVariants(entry.name, [&](Variant variant) {
        const Sized picture(project.painter.picture(entry.name, variant), variant.scale());
        return isJpeg ? picture.jpeg() : picture.png();
    });
}

// Has its own stage because particles and layouts look these names up among the outputs while they
// are planned.
const Format kPictures("pictures", planPicture, Format::Stage::Pictures);

}  // namespace
}  // namespace assetc
