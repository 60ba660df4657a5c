#pragma once

#include <set>

#include "files.h"

namespace morvane::baker {

// The folder of baked files. It remembers what each file was made from, so that only what changed is made again.
class Output {
 public:
  explicit Output(fs::path folder);

  // Whether the last bake that succeeded had these same inputs, and its files are still there.
  bool IsCurrent(std::string_view inputs) const;

  // Writes what `make` returns, unless the file is there and was made from the same recipe.
  void Make(const fs::path& name, std::string_view recipe, const std::function<std::string()>& make);
  void Write(const fs::path& name, const std::string& bytes);
  void Copy(const fs::path& name, const fs::path& source);

  // Deletes the files of earlier bakes that this one did not ask for, and records the bake.
  void Finish(std::string_view inputs);

 private:
  fs::path _folder;
  fs::path _ledger;
  std::string _inputsHash;
  boost::json::object _recipes;
  std::set<std::string> _wanted;
};

}  // namespace morvane::baker
