/*
 * Turns the state of the dialogs into pictures and draws them over the finished frame. Whenever
 * the revision number has moved, the top dialog and the notice are painted afresh on the CPU, and
 * the frame boxes of the buttons are noted for hit tests. Drawing uploads a new picture once as a
 * texture and then reuses it, so an unchanged dialog costs only a few polygons per frame. Drawing
 * and hit tests both bring the layout up to date first, and all GL work happens between the saving
 * and restoring of the engine's state.
 */
#include "host/dialogs/DialogView.h"

#include <GLES/gl.h>

#include <algorithm>
#include <array>
#include <bit>
#include <cmath>
#include <numbers>
#include <span>
#include <utility>

namespace host {
namespace {

constexpr float kPanelWidth = 640;
constexpr float kNoticeWidth = 1100;
constexpr float kNoticeTop = 96;
constexpr float kLowNoticeAboveEdge = 170;
constexpr float kMargin = 32;
constexpr float kGap = 18;
constexpr float kCorner = 26;
constexpr float kRim = 3;
constexpr float kButtonWidth = 210;
constexpr float kButtonHeight = 58;
constexpr float kTitleSize = 34;
constexpr float kTextSize = 24;
constexpr float kNoticeSize = 21;
constexpr float kSmallestTextSize = 14;
constexpr float kWidestPanelShare = 0.85f;

constexpr SDL_Color kWhite{240, 250, 255, 255};
constexpr SDL_Color kGold{255, 222, 120, 255};
constexpr SDL_Color kAmber{245, 165, 45, 255};
constexpr SDL_Color kFoam{140, 226, 240, 255};
constexpr SDL_Color kLagoon{40, 135, 185, 255};
constexpr SDL_Color kSea{20, 78, 130, 255};
constexpr SDL_Color kDeep{8, 34, 72, 255};
constexpr SDL_Color kNoticeBack{8, 30, 62, 225};
constexpr float kDimming = 0.55f;

constexpr int kSpinnerDots = 10;
constexpr float kSpinnerRadius = 42;
constexpr float kDotRadius = 8;
constexpr int kDotSides = 16;

/// Sets GL up for plain drawing in frame pixels, and puts back what the engine had.
class OverlayState {
public:
    // The switches and arrays are recorded and turned off before anything is set up, so a scissor
    // box or colour array left on by the engine cannot affect the overlay.
    explicit OverlayState(SDL_Point frame) {
        for (std::size_t i = 0; i < std::size(kSwitches); ++i) {
            switches_[i] = glIsEnabled(kSwitches[i]);
            glDisable(kSwitches[i]);
        }
        for (std::size_t i = 0; i < std::size(kArrays); ++i) {
            arrays_[i] = glIsEnabled(kArrays[i]);
            glDisableClientState(kArrays[i]);
        }
        glGetIntegerv(GL_TEXTURE_BINDING_2D, &texture_);
        glGetIntegerv(GL_BLEND_SRC, &blendSource_);
        glGetIntegerv(GL_BLEND_DST, &blendTarget_);
        glGetFloatv(GL_CURRENT_COLOR, color_);

        glEnable(GL_BLEND);
        glBlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
        glEnableClientState(GL_VERTEX_ARRAY);
        glMatrixMode(GL_PROJECTION);
        glPushMatrix();
        glLoadIdentity();
        // Puts the origin at the top left with y running down, as in SDL, so picture positions and
        // mouse pixels need no flipping.
        glOrthof(0, frame.x, frame.y, 0, -1, 1);
        glMatrixMode(GL_MODELVIEW);
        glPushMatrix();
        glLoadIdentity();
    }

    ~OverlayState() {
        // Each matrix mode has its own stack, so the mode is chosen before each pop.
        glMatrixMode(GL_PROJECTION);
        glPopMatrix();
        glMatrixMode(GL_MODELVIEW);
        glPopMatrix();
        glColor4f(color_[0], color_[1], color_[2], color_[3]);
        glBlendFunc(blendSource_, blendTarget_);
        glBindTexture(GL_TEXTURE_2D, texture_);
        for (std::size_t i = 0; i < std::size(kSwitches); ++i) {
            (switches_[i] ? glEnable : glDisable)(kSwitches[i]);
        }
        for (std::size_t i = 0; i < std::size(kArrays); ++i) {
            (arrays_[i] ? glEnableClientState : glDisableClientState)(kArrays[i]);
        }
    }

private:
    // Only what is listed here is put back by the destructor. Drawing code that turns on another
    // switch or array has to add it.
    static constexpr GLenum kSwitches[] = {GL_TEXTURE_2D, GL_BLEND, GL_SCISSOR_TEST};
    static constexpr GLenum kArrays[] = {GL_VERTEX_ARRAY, GL_TEXTURE_COORD_ARRAY, GL_COLOR_ARRAY};

    bool switches_[std::size(kSwitches)];
    bool arrays_[std::size(kArrays)];
    GLint texture_ = 0;
    GLint blendSource_ = GL_ONE;
    GLint blendTarget_ = GL_ZERO;
    GLfloat color_[4];
};

std::array<SDL_FPoint, 4> cornersOf(float x, float y, float width, float height) {
    return {{{x, y}, {x + width, y}, {x + width, y + height}, {x, y + height}}};
}

// A triangle fan fills the outline correctly only if it is convex, as the rectangles and circles
// here are.
void drawPolygon(std::span<const SDL_FPoint> corners) {
    // GL keeps the address and not the points, but glDrawArrays reads them before it returns, so a
    // temporary array will do as the argument.
    glVertexPointer(2, GL_FLOAT, 0, corners.data());
    glDrawArrays(GL_TRIANGLE_FAN, 0, static_cast<GLsizei>(corners.size()));
}

// A whole circle is 1 turn. Since y runs down, a quarter turn lies straight below the centre.
SDL_FPoint onCircle(SDL_FPoint centre, float radius, float turns) {
    const float angle = turns * 2 * std::numbers::pi_v<float>;
    return {centre.x + radius * std::cos(angle), centre.y + radius * std::sin(angle)};
}

SDL_Rect inset(SDL_Rect box, int by) {
    return {box.x + by, box.y + by, box.w - 2 * by, box.h - 2 * by};
}

// A null source measures 0 by 0 and paints nothing, so callers need no check.
void paintCentred(const Picture& target, const Picture& source, SDL_Rect box) {
    const SDL_Point size = sizeOf(source);
    paintPicture(target, source, {box.x + (box.w - size.x) / 2, box.y + (box.h - size.y) / 2});
}

}  // namespace

DialogView::DialogView(const Dialogs& dialogs, const std::filesystem::path& fontFolder, SDL_Point frameSize)
    : dialogs_(dialogs), typesetter_(fontFolder), frame_(frameSize) {}

int DialogView::scaled(float size) const {
    const float byFrame = std::min(frame_.x / 1280.0f, frame_.y / 720.0f);
    // The floor for small frames. At 640 x 360, byFrame is 0.5 but this is min(14 / 24, 0.85) =
    // 0.583, so text of 24 becomes 14 and the panel is 373 wide. At 1920 x 1080, byFrame wins with
    // 1.5. In a very narrow frame the second term keeps the panel within 85% of the width.
    const float readable = std::min(kSmallestTextSize / kTextSize, frame_.x * kWidestPanelShare / kPanelWidth);
    return std::max(1, static_cast<int>(std::lround(size * std::max(byFrame, readable))));
}

void DialogView::layOut() {
    if (revision_ == dialogs_.getRevision()) return;
    revision_ = dialogs_.getRevision();
    // paintButtons appends to this list and takes its length as the number of the button at hand,
    // so it has to start empty.
    buttons_.clear();
    // Carries the GL texture name over to the new sheet, so it is reused and not generated again.
    // The new sheet's isUploaded is false, which makes drawSheet send the new pixels.
    const auto replace = [](Sheet& sheet, Sheet fresh) {
        fresh.texture = sheet.texture;
        sheet = std::move(fresh);
    };
    replace(dialog_, dialogs_.getTop() ? paintDialog(*dialogs_.getTop()) : Sheet());
    replace(notice_, dialogs_.getNotice().text.empty() ? Sheet() : paintNotice(dialogs_.getNotice()));
}

DialogView::Sheet DialogView::paintDialog(const Dialog& dialog) {
    const int width = scaled(kPanelWidth);
    const int margin = scaled(kMargin);
    const int inner = width - 2 * margin;
    // An empty title or message and a missing input give null, and take up neither height nor gap
    // below. The bar after the typed text serves as a cursor.
    const Picture lines[] = {
        typesetter_.set(dialog.title, scaled(kTitleSize), kGold, inner),
        typesetter_.set(dialog.message, scaled(kTextSize), kWhite, inner),
        dialog.input ? typesetter_.set(*dialog.input + '|', scaled(kTextSize), kFoam, inner) : nullptr,
    };
    // At scale 1, a title 40 high and a message 30 high give 64 + 58 + 58 + 48 = 228.
    int height = 2 * margin + scaled(kButtonHeight);
    for (const Picture& line : lines) {
        if (line) height += line->h + scaled(kGap);
    }

    const Sheet sheet{makePicture(width, height), {(frame_.x - width) / 2, (frame_.y - height) / 2}};
    const SDL_Rect panel{0, 0, width, height};
    paintRoundedBox(sheet.picture, panel, scaled(kCorner), kFoam, kLagoon);
    // The second box covers all but the rim of the first. Its radius shrinks by the same amount,
    // so the rim keeps its width round the corners.
    paintRoundedBox(sheet.picture, inset(panel, scaled(kRim)), scaled(kCorner - kRim), kSea, kDeep);
    int top = margin;
    for (const Picture& line : lines) {
        if (!line) continue;
        paintCentred(sheet.picture, line, {0, top, width, line->h});
        top += line->h + scaled(kGap);
    }
    paintButtons(dialog, sheet, top);
    return sheet;
}

void DialogView::paintButtons(const Dialog& dialog, const Sheet& sheet, int top) {
    // At least 1, because the width below is divided by it even when the dialog has no buttons.
    const int count = std::max<int>(1, dialog.buttons.size());
    const int gap = scaled(kGap);
    // Adding one gap lets every button be counted with a gap of its own. At scale 1 the panel
    // gives 640 - 64 + 18 = 594: two buttons could have 279 each and are held to 210, while three
    // get 180 each and fill the 576 between the margins exactly.
    const int width = std::min(scaled(kButtonWidth), (sheet.picture->w - 2 * scaled(kMargin) + gap) / count - gap);
    SDL_Rect box{(sheet.picture->w - count * (width + gap) + gap) / 2, top, width, scaled(kButtonHeight)};
    for (const std::string& title : dialog.buttons) {
        const bool isSelected = std::ssize(buttons_) == dialog.selected;
        const SDL_Rect face = inset(box, scaled(kRim));
        paintRoundedBox(sheet.picture, box, box.h / 2.0f, isSelected ? kWhite : kFoam, isSelected ? kGold : kLagoon);
        paintRoundedBox(sheet.picture, face, face.h / 2.0f, isSelected ? kGold : kLagoon, isSelected ? kAmber : kSea);
        paintCentred(sheet.picture, typesetter_.set(title, scaled(kTextSize), isSelected ? kDeep : kWhite, face.w),
                     box);
        // Painting uses the sheet's pixels, but hit tests get frame pixels, so the sheet's origin
        // is added here.
        buttons_.push_back({sheet.origin.x + box.x, sheet.origin.y + box.y, box.w, box.h});
        box.x += width + gap;
    }
}

DialogView::Sheet DialogView::paintNotice(const Notice& notice) {
    const int width = std::min(scaled(kNoticeWidth), frame_.x - 2 * scaled(kMargin));
    const Picture lines = typesetter_.set(notice.text, scaled(kNoticeSize), kWhite, width);
    const SDL_Rect box{0, 0, sizeOf(lines).x + scaled(kMargin), sizeOf(lines).y + scaled(kGap)};
    // The low notice is placed by its bottom edge, so a longer text grows upwards; the other grows
    // down from a fixed top.
    const int top = notice.isLow ? frame_.y - scaled(kLowNoticeAboveEdge) - box.h : scaled(kNoticeTop);
    const Sheet sheet{makePicture(box.w, box.h), {(frame_.x - box.w) / 2, top}};
    paintRoundedBox(sheet.picture, box, scaled(kGap), kNoticeBack, kNoticeBack);
    paintCentred(sheet.picture, lines, box);
    return sheet;
}

std::optional<int> DialogView::findButton(SDL_Point pixel) {
    // A click may come after the dialogs changed but before the next frame, and must not be
    // matched with the old boxes.
    layOut();
    const auto hit = std::ranges::find_if(buttons_, [&](const SDL_Rect& box) { return SDL_PointInRect(&pixel, &box); });
    if (hit == buttons_.end()) return std::nullopt;
    return static_cast<int>(hit - buttons_.begin());
}

void DialogView::contextWasRecreated() {
    dialog_ = notice_ = {};
    // Dialogs counts up from 0, so -1 never matches and the next layOut paints everything again.
    revision_ = -1;
}

void DialogView::draw() {
    layOut();
    // With nothing to show, the GL state is not even read.
    if (!dialog_.picture && !notice_.picture && !dialogs_.isSpinning()) return;

    const OverlayState state(frame_);
    // A notice alone leaves the game at full brightness. The flat shapes have to come before the
    // sheets, because drawSheet leaves texturing on.
    if (dialog_.picture || dialogs_.isSpinning()) {
        glColor4f(0, 0.03f, 0.08f, kDimming);
        drawPolygon(cornersOf(0, 0, frame_.x, frame_.y));
    }
    if (dialogs_.isSpinning()) drawSpinner();
    drawSheet(dialog_);
    drawSheet(notice_);
}

void DialogView::drawSpinner() {
    for (int dot = 0; dot < kSpinnerDots; ++dot) {
        const float turns = static_cast<float>(dot) / kSpinnerDots;
        const SDL_FPoint centre = onCircle({frame_.x / 2.0f, frame_.y / 2.0f}, scaled(kSpinnerRadius), turns);
        std::array<SDL_FPoint, kDotSides> outline;
        for (int side = 0; side < kDotSides; ++side) {
            outline[side] = onCircle(centre, scaled(kDotRadius), static_cast<float>(side) / kDotSides);
        }
        // The brightest dot goes round once a second with a fading tail behind it. At age 0.25 the
        // dot at 0.2 has run 0.05 of its cycle and has alpha 0.96, while the next one at 0.3 has
        // run 0.95 and has 0.19. The added 1 keeps the remainder from going negative, as turns
        // stays below 1.
        glColor4f(0.7f, 0.95f, 1, 1 - 0.85f * std::fmod(dialogs_.getAge() + 1 - turns, 1.0f));
        drawPolygon(outline);
    }
}

void DialogView::drawSheet(Sheet& sheet) {
    if (!sheet.picture) return;
    const SDL_Point size = sizeOf(sheet.picture);
    // OpenGL ES 1 guarantees only textures whose sides are powers of two, so a sheet of 640 x 228
    // sits in the corner of one of 1024 x 256.
    const auto paddedWidth = std::bit_ceil<unsigned>(size.x);
    const auto paddedHeight = std::bit_ceil<unsigned>(size.y);

    if (!sheet.texture) glGenTextures(1, &sheet.texture);
    glBindTexture(GL_TEXTURE_2D, sheet.texture);
    if (!std::exchange(sheet.isUploaded, true)) {
        // Sheets are drawn one texel to a pixel, so no smoothing is needed, and none can draw in
        // the unfilled padding.
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_NEAREST);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_NEAREST);
        glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA, paddedWidth, paddedHeight, 0, GL_RGBA, GL_UNSIGNED_BYTE, nullptr);
        glTexSubImage2D(GL_TEXTURE_2D, 0, 0, 0, size.x, size.y, GL_RGBA, GL_UNSIGNED_BYTE, sheet.picture->pixels);
    }

    // Only the filled corner is shown: 640 / 1024 = 0.625 across and 228 / 256 = 0.89 down. The
    // array has a name because GL reads it later, in drawPolygon.
    const auto texels =
        cornersOf(0, 0, static_cast<float>(size.x) / paddedWidth, static_cast<float>(size.y) / paddedHeight);
    glEnable(GL_TEXTURE_2D);
    glEnableClientState(GL_TEXTURE_COORD_ARRAY);
    glTexCoordPointer(2, GL_FLOAT, 0, texels.data());
    glColor4f(1, 1, 1, 1);
    drawPolygon(cornersOf(sheet.origin.x, sheet.origin.y, size.x, size.y));
}

}  // namespace host
