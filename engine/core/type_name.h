#pragma once

#include <string>
#include <typeinfo>

namespace qv {

// The type's name as written, without namespaces, for messages.
std::string TypeName(const std::type_info& type);

}  // namespace qv
