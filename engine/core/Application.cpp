/*
 * Keeps a pointer to the application object and, independent of it, the device's language.
 */
#include "engine/core/Application.h"

namespace engine {
namespace {

Application* application = nullptr;
Language deviceLanguage = Language::English;

}  // namespace

Application::Application() {
    application = this;
}

Application::~Application() {
    // An older object that dies late must not unregister the one that replaced it.
    if (application == this) application = nullptr;
}

Application* Application::current() {
    return application;
}
Language Application::getCurrentLanguage() {
    return deviceLanguage;
}
void Application::setCurrentLanguage(Language language) {
    deviceLanguage = language;
}

}  // namespace engine
