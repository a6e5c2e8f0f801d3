#include "libs/Orchelle/CCCoder.h"

#include "engine/Engine.h"

void CCCoder::encodeObject(const std::any& object, const std::string& key) {
    ENGINE_ASSERT(false);
}

void CCCoder::encodeCCPoint(engine::Point point, const std::string& key) {
    ENGINE_ASSERT(false);
}

void CCCoder::encodeInt(int value, const std::string& key) {
    ENGINE_ASSERT(false);
}

void CCCoder::encodeFloat(float value, const std::string& key) {
    ENGINE_ASSERT(false);
}

void CCCoder::encodeBool(bool value, const std::string& key) {
    ENGINE_ASSERT(false);
}

std::any CCCoder::decodeObjectForKey(const std::string& key) {
    ENGINE_ASSERT(false);
    return {};
}

engine::Point CCCoder::decodeCCPointForKey(const std::string& key) {
    ENGINE_ASSERT(false);
    return {};
}

int CCCoder::decodeIntForKey(const std::string& key) {
    ENGINE_ASSERT(false);
    return 0;
}

float CCCoder::decodeFloatForKey(const std::string& key) {
    ENGINE_ASSERT(false);
    return 0;
}

bool CCCoder::decodeBoolForKey(const std::string& key) {
    ENGINE_ASSERT(false);
    return false;
}
