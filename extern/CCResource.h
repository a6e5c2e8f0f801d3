#pragma once

#include <string>
#include <vector>

/// Language numbers, as the device reports them.
enum LanguageNumber {
    kLanguageEnglish = 0,
    kLanguageChinese = 1,
    kLanguageTraditionalChinese = 2,
    kLanguageJapanese = 3,
    kLanguageFrench = 4,
    kLanguageItalian = 5,
    kLanguageGerman = 6,
    kLanguageSpanish = 7,
    kLanguageRussian = 8,
    kLanguageCount = 9,
};

/// Chooses one of the shipped resource sets for the device and maps logical asset names to the files of that set
/// and of the current language. The choice is made once, by the first call other than getResoIndex, and never changes.
class CCResource {
public:
    static constexpr int kResolutionCount = 5;

    /// One entry of "Resources.plist".
    struct Info {
        struct DesignSize {
            float width = 0;
            float height = 0;
        };

        std::string name;        ///< The file of the set's name map.
        float maxPanelSize = 0;  ///< The largest panel diagonal the set serves, in inches.
        std::string suffix;
        bool hasMultiGameResource = false;
        bool usable = false;
        DesignSize size;
    };

    static const Info& getInfo();
    static const Info& getInfoDefault();
    static const std::vector<Info>& getAllInfo();
    /// The position of the chosen set in getAllInfo.
    static int getIndex();
    /// The column of every per-resolution table, 0 to 4. It is 0 until a set is chosen.
    static int getResoIndex() { return resoIndex_; }

    /// The file that stands for a logical name in the current language; the name itself when the map has no entry.
    static std::string getName(const std::string& name);
    static std::string getNameWithLang(const std::string& name);
    static std::string getNameWithLang(const std::string& name, int language);

    /// "_cn", "_tr", "_jp" or nothing.
    static std::string getLanguageSuffix();
    static std::string getLanguageSuffix(int language);
    /// The current language, or English when the edition does not support it.
    static int getLanguageType();

    /// The position in `sets` of the one that suits a device, or -1 when none is usable.
    static int selectSet(const std::vector<Info>& sets, float panelInches, float screenWidth, float screenHeight);

private:
    static void initResource();

    static inline int resoIndex_ = 0;
};

// Cell sizes of the digit atlases.
float getPageIndicatorInterval();
int getTextWidth();
int getTextHeight();
int getPrizeNumTextWidth();
int getPrizeNumTextHeight();
int getTextWidth1();
int getTextHeight1();
int getTextWidth2();
int getTextHeight2();

/// The scale at which a design-sized layer fits wholly into a frame of another aspect.
float getLayerScale();
/// Whether getLayerScale found the design relatively wider than the frame.
bool isResWidthOutOfScreen();

/// The device's language as a code such as "en" or "zh-Hans", whatever the edition supports.
std::string getLanguageCode();

unsigned int BKDRHash(const std::string& text);
