#pragma once

#include <string>

/// How a good is paid for and what its purchase grants: the "itemType" of the product file.
enum GoodType {
    kGoodCoinPack = 0,
    kGoodPaidProp = 1,
    kGoodStage = 2,
    kGoodGemProp = 10,
};

/// One good of the shop, copied by value between the product reader, the grid, its cells and the remote.
struct goodInfo {
    std::string productId;
    int itemType = 0;           ///< A GoodType.
    int itemId = 0;             ///< The kind of a prop.
    std::string itemName;       ///< Names the caption picture of a good that shows no count.
    int moneyAmount = 0;        ///< The coins of a pack, or the count of a prop.
    std::string typeAttribute;  ///< "GoldCoin" or "Bullet"; anything else gets no cell.
    float layoutX = 0;
    float layoutY = 0;
    float labelBaseY = 0;  ///< The base line of the cell's labels.
    float coins = 0;       ///< The price that analytics report.
    float chinaCoins = 0;  ///< The price on the cell: money, or gems for a gem prop.
    int japanCoins = 0;
    std::string imgName;      ///< The frame of the cell's face.
    std::string imgNameGray;  ///< The frame of its pressed face.
    bool desc = false;        ///< The purchase goes through the confirmation hook.
    bool supportOtherSDK = false;
    bool supportSMS = false;
    std::string gid;
    std::string DXSMSKey;  ///< "-1" when the telecom carrier cannot bill the good.
    std::string CMGCSMSKey;
    std::string CUPayCode;
};
