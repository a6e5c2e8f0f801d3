#pragma once

namespace engine {

enum class Language {
    English,
    SimplifiedChinese,
    TraditionalChinese,
    Japanese,
    French,
    Italian,
    German,
    Spanish,
    Russian
};

/// What the engine tells the game about its life. The game makes one subclass object, which registers itself.
class Application {
public:
    Application();
    virtual ~Application();

    /// Null before the game has made its application and after it is destroyed.
    static Application* current();

    /// The device's language, as the host last reported it.
    static Language getCurrentLanguage();
    static void setCurrentLanguage(Language language);

    bool run() { return applicationDidFinishLaunching(); }

    virtual bool applicationDidFinishLaunching() = 0;
    virtual void applicationDidEnterBackground() = 0;
    virtual void applicationWillEnterForeground() = 0;
    virtual void applicationWillResignActive() = 0;
};

}  // namespace engine
