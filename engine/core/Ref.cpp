/*
 * Makes type names readable and reports the following of a dead Ref.
 */
#include "engine/core/Ref.h"

#include <cstdlib>
#include <stdexcept>
#include <string>

#include <cxxabi.h>

std::string TypeName(const std::type_info& type) {
  // The demangler allocates with malloc, hence std::free. It gives null on failure, and the raw
  // name then serves.
  const std::unique_ptr<char, void (*)(void*)> name(abi::__cxa_demangle(type.name(), nullptr, nullptr, nullptr),
                                                    std::free);
  return name ? name.get() : type.name();
}

void ThrowDeadRef(const std::type_info& pointerType) {
  throw std::logic_error("followed a " + TypeName(pointerType) + " that is missing or gone");
}
