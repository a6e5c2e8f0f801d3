#pragma once

#include <string>

// Every value that differs from one deployment of the game to the next. The header stands alone, so that the
// host and the asset compiler can use it too.

// The Java package root and the TV-box sub-package, with "_" between the parts of a name. They are macros because
// the names of the exported natives are pasted together from them.
#define TIDALUNE_JAVA_ROOT com_tidalune
#define TIDALUNE_JAVA_TV_PACKAGE tvbox

// The key that signs payment orders is given to the compiler by whoever makes a release. It is never written here.
#ifndef TIDALUNE_PAYMENT_KEY
#define TIDALUNE_PAYMENT_KEY ""
#endif

namespace settings {

/// The 16 bytes that encipher the ".num" data files. Changing them voids every packaged and cached file.
inline constexpr char kDataKey[] = "ebb&flow/moonlit";

inline constexpr char kPaymentSigningKey[] = TIDALUNE_PAYMENT_KEY;

/// The Base64 alphabet that the Java side uses for its own texts.
inline constexpr char kJavaBase64Alphabet[] = "TIDALUNEBCFGHJKMOPQRSVWXYZ9876543210tidalunebcfghjkmopqrsvwxyz-_";

/// The configuration's "sign" while the server has not given one.
inline constexpr char kDefaultConfigSign[] = "418207365";

/// A home-screen package that is known to swallow billing messages.
inline constexpr char kSmsBlockingLauncher[] = "org.example.launcher";

/// Reverse-domain prefixes of the store's product ids and of the achievement and leaderboard ids.
inline constexpr char kProductPrefix[] = "com.tidalune";
inline constexpr char kAchievementPrefix[] = "com.tidalune";

inline constexpr char kWeiboHandle[] = "@Tidalune";
inline constexpr char kTwitterHandle[] = "@Tidalune";
inline constexpr char kFanPageAddress[] = "https://tidalune.example/fans";
inline constexpr char kWeiboShareLink[] = "https://tidalune.example/cn";
inline constexpr char kShareLink[] = "https://tidalune.example/get";
inline constexpr char kAlbumStoreAddress[] = "https://tidalune.example/album";

/// Scheme and host of the game server and of the time service. Set them before the game starts;
/// while they are empty nothing touches the network.
inline std::string gameServerAddress;
inline std::string timeServiceAddress;

static_assert(sizeof kDataKey == 16 + 1);
static_assert(sizeof kJavaBase64Alphabet == 64 + 1);

}  // namespace settings
