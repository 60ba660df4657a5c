/*
 * Carries a setting from raw text to the value that readers see. TryParse turns a text into a
 * typed value and parks it, UpdateState makes it current, and Current picks between the test value
 * and the committed one. The subclasses supply only Parse, which throws to refuse a text, and
 * whatever they add to the value on reading. Values travel as std::any, so the type that Parse
 * stores must be exactly the one that the reader casts to.
 */
#include "remote/config/shell_remote_config.h"

#include <cstdint>

#include "engine/core/log.h"
#include "engine/io/resources.h"
#include "engine/util/strings.h"
#include "remote/documents/base_data_remote_config.h"

namespace morvane::remote {
namespace {

// Turns a failed conversion into the exception that TryParse logs and SetTestValue passes on to
// its caller.
template <class T>
T Required(std::optional<T> value, std::string_view kind) {
  if (!value) throw ParseRemoteDataException(fmt::format("The text is not {}.", kind));
  return *value;
}

// The start of a refused text: enough to know it again, without a whole document in the log.
std::string Excerpt(std::string_view raw) {
  constexpr size_t kShown = 160;
  if (raw.size() <= kShown) return std::string(raw);
  size_t end = kShown;
  // Not in the middle of a letter.
  while (end > 0 && (static_cast<unsigned char>(raw[end]) & 0xC0) == 0x80) --end;
  return fmt::format("{}… ({} bytes)", raw.substr(0, end), raw.size());
}

}  // namespace

void ShellRemoteConfig::Define(std::string nameKey, std::string defaultText) {
  _nameKey = std::move(nameKey);
  _text = std::move(defaultText);
}

bool ShellRemoteConfig::TryParse(const std::string& raw, std::string_view content) {
  // Compares with the latest accepted text, waiting or not. With 5 in force and 7 waiting, another
  // 7 is skipped, but a 5 is parsed again and replaces the 7. False thus means either unchanged or
  // refused.
  if (raw == (_waiting ? _waiting->text : _text)) return false;
  try {
    // Parse runs before the assignment, so a refused text leaves an earlier waiting value in
    // place.
    _waiting = Parsed{raw, Parse(content)};
    return true;
  } catch (const std::exception& error) {
    const char* place = ShellType() == ShellType::Json ? "JsonShellRemoteConfig" : "GenericShellRemoteConfig";
    log::Warning("ExceptionRemoteConfigManager {} \"{} \n\nRemoteValue:<<{}>> \n\nMessage:{}", place, _nameKey,
                 Excerpt(raw), error.what());
    return false;
  }
}

bool ShellRemoteConfig::UpdateState() {
  if (!_waiting) return false;
  _text = std::move(_waiting->text);
  _value = std::move(_waiting->value);
  _waiting.reset();
  return true;
}

const std::any& ShellRemoteConfig::Current() const {
  if (_testValue.has_value()) return _testValue;
  // A default that fails to parse throws at the reader, and does so again on each read, because
  // _value stays empty.
  if (!_value.has_value()) _value = Parse(_text);
  return _value;
}

template <class T>
void GenericShellRemoteConfig<T>::Define(std::string nameKey, const T& defaultValue) {
  if constexpr (std::same_as<T, bool>) {
    ShellRemoteConfig::Define(std::move(nameKey), defaultValue ? "True" : "False");
  } else {
    ShellRemoteConfig::Define(std::move(nameKey), fmt::to_string(defaultValue));
  }
}

template <class T>
T GenericShellRemoteConfig<T>::Value() const {
  return std::any_cast<T>(Current());
}

template <class T>
std::any GenericShellRemoteConfig<T>::Parse(std::string_view text) const {
  if constexpr (std::same_as<T, bool>) return Required(strings::ParseBool(text), "true or false");
  if constexpr (std::same_as<T, int>) return Required(strings::ParseInt(text), "a whole number");
  if constexpr (std::same_as<T, float>) return Required(strings::ParseFloat(text), "a number");
  return std::string(text);
}

// The templates are defined in this file, so a further value type needs a line here and its extern
// twin in the header.
template class GenericShellRemoteConfig<bool>;
template class GenericShellRemoteConfig<int>;
template class GenericShellRemoteConfig<float>;
template class GenericShellRemoteConfig<std::string>;

void IntShellRemoteConfig::Define(std::string nameKey, int defaultValue, Range range, int bias) {
  GenericShellRemoteConfig::Define(std::move(nameKey), defaultValue);
  _range = range;
  _bias = bias;
}

int IntShellRemoteConfig::Value() const {
  // The sum is made in unsigned numbers because signed overflow is undefined: the largest int plus
  // a bias of 1 becomes the smallest int.
  const auto sum = static_cast<uint32_t>(GenericShellRemoteConfig::Value()) + static_cast<uint32_t>(_bias);
  return static_cast<int>(sum);
}

std::any IntShellRemoteConfig::Parse(std::string_view text) const {
  // The range is checked before the bias. With a range from 1 to 10 and a bias of -1, a text of 1
  // reads as 0 and a text of 0 is refused.
  const int value = std::any_cast<int>(GenericShellRemoteConfig::Parse(text));
  if (value < _range.minValue || value > _range.maxValue) {
    throw ParseRemoteDataException(fmt::format("The number is not from {} to {}.", _range.minValue, _range.maxValue));
  }
  return value;
}

void FloatShellRemoteConfig::Define(std::string nameKey, float defaultValue, float multiply) {
  GenericShellRemoteConfig::Define(std::move(nameKey), defaultValue);
  _multiply = multiply;
}

float FloatShellRemoteConfig::Value() const { return GenericShellRemoteConfig::Value() * _multiply; }

void JsonShellRemoteConfig::Define(const std::string& nameKey, Factory makeDocument) {
  // A missing resource raises no error here. Its empty text is only parsed when the document is
  // first read without a committed or test value.
  ShellRemoteConfig::Define(nameKey, resources::Read("RemoteConfigs/" + nameKey).value_or(""));
  _makeDocument = makeDocument;
}

std::shared_ptr<const BaseDataRemoteConfig> JsonShellRemoteConfig::Document() const {
  return std::any_cast<std::shared_ptr<const BaseDataRemoteConfig>>(Current());
}

std::any JsonShellRemoteConfig::Parse(std::string_view text) const {
  const std::shared_ptr<BaseDataRemoteConfig> document = _makeDocument();
  document->Parse(Required(Json::TryParse(text), "JSON"));
  // The cast to a pointer to const is needed: Document() asks the std::any for exactly this type,
  // and any_cast does not convert.
  return std::shared_ptr<const BaseDataRemoteConfig>(document);
}

}  // namespace morvane::remote
