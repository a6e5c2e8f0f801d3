#pragma once

#include <string>

namespace wrapper {

/// The screenshot to share, under the writable path. The play scene saves it and the share screen previews it.
inline constexpr char kSnapshotFileName[] = "MarevoSnapshot.jpg";

enum ShareType : int { ShareTypeUndefined, ShareTypeURL, ShareTypeText, ShareTypeImage, ShareTypeFile };

/// What the host is asked to post.
struct ShareItem {
    std::string toString() const;

    int shareType = ShareTypeUndefined;
    std::string URL;
    std::string image;
    std::string title;
    std::string text;
    std::string tags;
};

// One wrapper for each service. `shareItemWithDesignedInfo` posts the screenshot with the service's own text;
// `shareItem` drops the item when the edition has the service or all sharing switched off.

class SHKSinaWeiboWrapper {
public:
    static void shareItemWithDesignedInfo();
    static void shareItem(const ShareItem& item);
};

class SHKFacebookWrapper {
public:
    static void shareItemWithDesignedInfo();
    static void shareItem(const ShareItem& item);
};

class SHKTwitterWrapper {
public:
    static void shareItemWithDesignedInfo();
    static void shareItem(const ShareItem& item);
};

}  // namespace wrapper
