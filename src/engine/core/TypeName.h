#pragma once

#include <string>
#include <typeinfo>

namespace hexfront {

/// A type's bare name for messages: no namespace, and no star when it is a pointer.
std::string TypeName(const std::type_info& type);

}  // namespace hexfront
