#pragma once

#include <optional>
#include <vector>

#include "host/dialogs/Canvas.h"
#include "host/dialogs/Dialogs.h"

namespace host {

/// Draws the host's dialogs over the game's frame, and leaves the GL state as it found it.
class DialogView {
public:
    DialogView(const Dialogs& dialogs, const std::filesystem::path& fontFolder, SDL_Point frameSize);

    void draw();
    /// The button of the top dialog under a frame pixel.
    std::optional<int> findButton(SDL_Point pixel);
    /// Forgets the textures, which went with the old context.
    void contextWasRecreated();

private:
    struct Sheet {
        Picture picture;
        SDL_Point origin{};
        unsigned texture = 0;
        bool isUploaded = false;
    };

    void layOut();
    Sheet paintDialog(const Dialog& dialog);
    void paintButtons(const Dialog& dialog, const Sheet& sheet, int top);
    Sheet paintNotice(const Notice& notice);
    void drawSheet(Sheet& sheet);
    void drawSpinner();
    /// Sizes are given for a frame of 1280 x 720. A smaller frame shrinks them, but its text only as far as it stays
    /// readable while the panel still fits the frame's width.
    int scaled(float size) const;

    const Dialogs& dialogs_;
    Typesetter typesetter_;
    SDL_Point frame_;
    int revision_ = -1;
    Sheet dialog_;
    Sheet notice_;
    std::vector<SDL_Rect> buttons_;
};

}  // namespace host
