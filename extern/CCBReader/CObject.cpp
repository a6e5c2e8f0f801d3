/*
 * Passes named nodes to registered setters: member "m_title" is looked up as "setm_title".
 */
#include "extern/CCBReader/CObject.h"

CGenDynamic CObject::CObjectgd("CObject", &CObject::createInstance);

bool CObject::assignMember(const std::string& memberName, engine::Node* node) {
    const auto found = memberSetters_.find("set" + memberName);
    if (found == memberSetters_.end()) return false;
    found->second(node);
    return true;
}
