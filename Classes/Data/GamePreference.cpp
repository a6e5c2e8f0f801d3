/*
 * Builds and initialises the shared options object on the first request; after `end`, pointers
 * handed out earlier dangle and the next request builds a new object.
 */
#include "Classes/Data/GamePreference.h"

#include <memory>

namespace {

std::unique_ptr<GamePreference> instance;

}  // namespace

GamePreference* GamePreference::sharedPreference() {
    if (!instance) {
        instance = std::make_unique<GamePreference>();
        instance->init();
    }
    return instance.get();
}

void GamePreference::end() {
    instance.reset();
}
