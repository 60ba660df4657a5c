#include "engine/text/rich_text.h"
#include "fuzz/fuzz_target.h"

// A text with tags, as translators and remote values write them.
namespace morvane::fuzz {
namespace {

void RichText(std::string_view bytes) {
  for (const text::StyledCharacter& character : text::ParseRichText(bytes, 28)) {
    if (!(character.size >= 0)) __builtin_trap();
  }
}

}  // namespace
}  // namespace morvane::fuzz

MORVANE_FUZZ_TARGET("rich_text", morvane::fuzz::RichText)
