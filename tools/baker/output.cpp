/*
 * Keeps a ledger of the recipe hash behind each baked file and skips files whose recipe is
 * unchanged. A bake asks IsCurrent, then calls Make, Write or Copy for every file it wants, even
 * unchanged ones, since Finish deletes the rest.
 */
#include "output.h"

#include <algorithm>
#include <boost/json/serialize.hpp>

namespace morvane::baker {

Output::Output(fs::path folder) : _folder(std::move(folder)), _ledger(_folder / ".ledger.json") {
  // With no ledger the stored hash stays empty and matches no input, so everything is made.
  if (!fs::exists(_ledger)) return;
  const boost::json::object ledger = ReadJson(_ledger);
  _inputsHash = ledger.at("inputs").as_string().c_str();
  _recipes = ledger.at("recipes").as_object();
}

bool Output::IsCurrent(std::string_view inputs) const {
  return _inputsHash == Hash(inputs) &&
         std::ranges::all_of(_recipes, [&](const auto& file) { return fs::exists(_folder / file.key_c_str()); });
}

void Output::Make(const fs::path& name, std::string_view recipe, const std::function<std::string()>& make) {
  // Checked before the recipe, so that two sources clash even when the file is up to date.
  if (!_wanted.insert(name).second) Fail("two sources make {}", name.string());
  const std::string hash = Hash(recipe);
  boost::json::value& known = _recipes[name.string()];
  // A new name has just been inserted as null, which equals no hash.
  if (known == hash.c_str() && fs::exists(_folder / name)) return;
  const std::string bytes = make();
  // Should the bake stop half way, the next one must not trust a ledger that no longer describes the files.
  fs::remove(_ledger);
  WriteFile(_folder / name, bytes);
  // Set only after the write, so a failure leaves the old hash in place.
  known = hash;
}

void Output::Write(const fs::path& name, const std::string& bytes) {
  Make(name, bytes, [&] { return bytes; });
}

void Output::Copy(const fs::path& name, const fs::path& source) {
  Make(name, Fingerprint(source), [&] { return ReadFile(source); });
}

void Output::Finish(std::string_view inputs) {
  boost::json::object kept;
  for (const auto& [name, hash] : _recipes) {
    if (_wanted.contains(name)) {
      kept[name] = hash;
    } else {
      fs::remove(_folder / std::string(name));
    }
  }
  // Written last, so that a ledger with these inputs stands for a bake that reached its end.
  WriteFile(_ledger, boost::json::serialize(boost::json::object{{"inputs", Hash(inputs)}, {"recipes", kept}}));
}

}  // namespace morvane::baker
