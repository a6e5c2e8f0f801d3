#pragma once

#include <string>

/// Describes the shop's goods to the host, which shows and bills them.
class ProductInfo {
public:
    /// The good's record as a JSON object of strings; an assertion and "null" for an unknown identifier.
    static std::string getProductInfo(const std::string& productId);
};
