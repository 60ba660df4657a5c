/*
 * Turns a type's mangled name into a readable one and cuts off its namespaces.
 */
#include "engine/util/type_name.h"

#include <cxxabi.h>

#include <cstdlib>
#include <memory>

namespace morvane {

std::string TypeName(const std::type_info& type) {
  // The demangler allocates its result with malloc, hence std::free; on failure it returns null
  // and the raw name serves instead.
  const std::unique_ptr<char, decltype(&std::free)> spelled(abi::__cxa_demangle(type.name(), nullptr, nullptr, nullptr),
                                                            std::free);
  const std::string name = spelled ? spelled.get() : type.name();
  // The colon is sought backwards from the first '<', so those in template arguments don't count:
  // "a::Box<b::C>" gives "Box<b::C>". Without a colon, npos + 1 is 0 and the whole name stays.
  return name.substr(name.rfind(':', name.find('<')) + 1);
}

}  // namespace morvane
