#pragma once

#include <array>
#include <string>

#include "SharedClasses/Data/TLGameDataManager.h"

class BaseFishActorBase;
class FishNetActorBase;

/// The numbers of the fourth stage's catch rule. Fish are indexed by their level, weapons by cannon level - 1.
struct CaptureParameters {
    static constexpr int kFishLevels = 13;
    static constexpr int kWeapons = 7;
    static constexpr int kBodyParts = 5;

    std::array<double, kFishLevels> fishPercent;
    std::array<double, kFishLevels> a2;
    std::array<std::array<double, kBodyParts>, kFishLevels> fishPartPercent;
    std::array<double, kWeapons> cannonPercent;
    std::array<double, kWeapons> bulletPercent;
    std::array<double, kWeapons> netPercent;
    double b3;
    // The wave of luck that follows the coins spent.
    double b4, c4, d4, a4Start, a4Step, coinsPerJingli;
    // The correction for a player who gains more, or less, than they spend.
    double a6, minG, maxG;
};

/// Works out the chance of a catch on the fourth stage, from the parameters in "Collide.num" or built-in ones.
class TLCaptureDataManager : public TLGameDataManager {
public:
    /// Everything that the chance depends on.
    struct Attempt {
        int fishLevel = 0;
        int bodyPart = 0;
        int netLevel = 1;
        int odds = 1;
        int totalConsume = 0;
        int totalGain = 0;
    };

    static TLCaptureDataManager* sharedManager();

    TLCaptureDataManager() { getDefaultData(); }

    void readData() { readDataFromLocal(); }
    void readDataFromLocal() { readDataFromFile("Collide.num"); }
    void readDataFromFile(const std::string& name);
    /// Takes every value from the JSON text, or every default when one is missing.
    void readDataFromText(const std::string& text);
    /// Whether the JSON text holds every value.
    static bool checkData(const std::string& text);
    void getDefaultData();

    /// The chance, in 1/10000, that the net catches the fish, before the net's random scale.
    int calculateRadomNum(BaseFishActorBase* fish, FishNetActorBase* net) const;
    int chanceOf(const Attempt& attempt) const;

private:
    CaptureParameters parameters_;
};
