#pragma once

#include <optional>
#include <string>

/// Applies the server's configuration, most of it ad switches, to the game settings. There is one for the process.
class ADController {
public:
    static ADController* sharedADController();

    void checkAdSettingFromServer();
    /// Applies the cached configuration, or the defaults when there is none.
    void updateGameConfig();
    std::optional<std::string> readLocalGameConfigData() const;
    void loadGameConfigFromData(const std::string& text);
    void loadDefaultGameConfig();

    bool getbeUseInterfaceOne() const { return beUseInterfaceOne_; }
    void setbeUseInterfaceOne(bool value) { beUseInterfaceOne_ = value; }
    bool getbeInChinaese() const { return beInChinaese_; }
    void setbeInChinaese(bool value) { beInChinaese_ = value; }

private:
    bool beUseInterfaceOne_ = true;
    bool beInChinaese_ = true;
};
