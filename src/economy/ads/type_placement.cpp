/*
 * Maps placements to and from the spelling of their enumerators, so renaming an enumerator also
 * changes the string that is exchanged.
 */
#include "economy/ads/type_placement.h"

#include "engine/util/enums.h"

namespace morvane::economy {

std::string_view PlacementName(TypePlacement placement) { return EnumName(placement); }

std::optional<TypePlacement> PlacementNamed(std::string_view name) { return ParseEnum<TypePlacement>(name); }

std::string_view PlacementName(BannerPlacement placement) { return EnumName(placement); }

}  // namespace morvane::economy
