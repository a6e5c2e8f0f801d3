#pragma once

#include <string>
#include <vector>

#include "SharedClasses/Player/PlayerEntity_Wrapper.h"

/// The database's player rows. Each device gets one, which is written once; the saves go to the key-value store.
class PlayerEntityManager {
public:
    static bool isUserExist(const std::string& userId);
    /// This device's rows.
    static std::vector<PlayerEntity_Wrapper> getPlayerEntities();
    /// The user id of the last row, or empty text.
    static std::string getPlayerId();
    static void insertNewRecord();
};
