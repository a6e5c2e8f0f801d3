#pragma once

#include <cstdint>
#include <string>

/// One day of the daily reward: a signed row of the table ZDRRECORD.
struct DRRecord {
    int id = 0;
    /// The day's local midnight, in seconds since 1970.
    std::int64_t date = 0;
    /// The day's place in the login streak, from 1.
    int continues = 0;
    int chestCount = 0;
    int chestOpenedCount = 0;
    std::string sign;
};

/// One opened chest: a row of the table ZDRRECORDDETAIL.
struct DRRecordDetail {
    int id = 0;
    int DRRecordId = 0;
    int count = 0;
    int item = 0;
};
