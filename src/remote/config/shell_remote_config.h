#pragma once

#include <any>
#include <limits>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>

namespace morvane::remote {

class BaseDataRemoteConfig;

// A remote text that is no valid value of its parameter.
class ParseRemoteDataException : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

enum class ShellType { Generic, Json };

// Holds one remote parameter. Readers see the test value if there is one, else the remote value last committed, else
// the default. A text is parsed first and committed later, so that a worker can parse while the game reads: TryParse
// may run on any one thread, and everything else belongs to the main loop.
class ShellRemoteConfig {
 public:
  ShellRemoteConfig() = default;
  ShellRemoteConfig(const ShellRemoteConfig&) = delete;
  ShellRemoteConfig& operator=(const ShellRemoteConfig&) = delete;
  virtual ~ShellRemoteConfig() = default;

  static bool IsUrl(std::string_view text) { return text.starts_with("https://"); }

  // The parameter's name at the backend, and the preference under which its raw text is kept.
  const std::string& NameKey() const { return _nameKey; }
  virtual remote::ShellType ShellType() const = 0;

  // The raw text in force, whatever the test value is.
  const std::string& ToString() const { return _text; }

  // True when the text is new and valid, and now waits for UpdateState. An invalid one is logged as a warning.
  bool TryParse(const std::string& raw) { return TryParse(raw, raw); }
  // The same for a raw text that is the address of the content.
  bool TryParse(const std::string& raw, std::string_view content);
  // Commits the value that waits, and tells whether there was one.
  bool UpdateState();

  // Throws for an invalid text, and then changes nothing. A test value outlasts commits but not the run.
  void SetTestValue(std::string_view text) { _testValue = Parse(text); }
  void RemoveTestValue() { _testValue.reset(); }

 protected:
  void Define(std::string nameKey, std::string defaultText);
  // Throws for an invalid text.
  virtual std::any Parse(std::string_view text) const = 0;
  const std::any& Current() const;

 private:
  struct Parsed {
    std::string text;
    std::any value;
  };

  std::string _nameKey;
  std::string _text;
  mutable std::any _value;  // A default is parsed when it is first read.
  std::any _testValue;
  std::optional<Parsed> _waiting;
};

// A switch, a number or a text.
template <class T>
class GenericShellRemoteConfig : public ShellRemoteConfig {
 public:
  void Define(std::string nameKey, const T& defaultValue);

  remote::ShellType ShellType() const override { return remote::ShellType::Generic; }
  T Value() const;

 protected:
  std::any Parse(std::string_view text) const override;
};

extern template class GenericShellRemoteConfig<bool>;
extern template class GenericShellRemoteConfig<int>;
extern template class GenericShellRemoteConfig<float>;
extern template class GenericShellRemoteConfig<std::string>;

using BoolShellRemoteConfig = GenericShellRemoteConfig<bool>;
using TextShellRemoteConfig = GenericShellRemoteConfig<std::string>;

// A whole number that refuses what lies outside its range. Readers get it plus the bias, which shifts the default,
// the remote value and the test value alike; the range applies to the number before the shift.
class IntShellRemoteConfig : public GenericShellRemoteConfig<int> {
 public:
  struct Range {
    int minValue = 0;
    int maxValue = std::numeric_limits<int>::max();
  };

  void Define(std::string nameKey, int defaultValue, Range range, int bias = 0);

  // Wraps round past the ends of an int, as the sum of two ints does in two's complement.
  int Value() const;

 private:
  std::any Parse(std::string_view text) const override;

  Range _range;
  int _bias = 0;
};

// A number that readers get times its multiplier, the default, the remote value and the test value alike.
class FloatShellRemoteConfig : public GenericShellRemoteConfig<float> {
 public:
  void Define(std::string nameKey, float defaultValue, float multiply = 1);

  float Value() const;

 private:
  float _multiply = 1;
};

// What the shells of all documents share. The default is the packaged resource "RemoteConfigs/<key>".
class JsonShellRemoteConfig : public ShellRemoteConfig {
 public:
  using Factory = std::shared_ptr<BaseDataRemoteConfig> (*)();

  void Define(const std::string& nameKey, Factory makeDocument);

  remote::ShellType ShellType() const override { return remote::ShellType::Json; }

 protected:
  std::shared_ptr<const BaseDataRemoteConfig> Document() const;

 private:
  std::any Parse(std::string_view text) const override;

  Factory _makeDocument = nullptr;
};

// A JSON document. Only those who call Data need the header of T.
template <class T>
class DataShellRemoteConfig : public JsonShellRemoteConfig {
 public:
  // Never null. A later commit brings a new document and leaves this one as it is.
  std::shared_ptr<const T> Data() const { return std::static_pointer_cast<const T>(Document()); }
};

}  // namespace morvane::remote
