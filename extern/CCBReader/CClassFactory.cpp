/*
 * Looks up creators by class name and runs them.
 */
#include "extern/CCBReader/CClassFactory.h"

CClassFactory& CClassFactory::sharedClassFactory() {
    // Built on first use, so registrations during static initialisation find it in whatever order
    // they run.
    static CClassFactory factory;
    return factory;
}

CObject* CClassFactory::getClassByName(const std::string& name) const {
    const auto found = creators_.find(name);
    return found == creators_.end() ? nullptr : found->second();
}
