/*
 * Takes the text from the enumerator itself, so renaming one also changes the resource paths.
 */
#include "frame/localization/language.h"

#include "engine/util/enums.h"

namespace morvane::frame {

std::string ToString(Language language) { return std::string(EnumName(language)); }

}  // namespace morvane::frame
