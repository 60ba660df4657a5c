#pragma once

#include "frame/storage/storage.h"

// Declares the accessors `Name()` and `SetName(value)` of a value that lives only in the preferences, so that a class
// lists its keys as a table. The key and the default are evaluated at each call.
#define STORED_PROPERTY(Type, Name, key, defaultValue)                                   \
  Type Name() const { return ::morvane::frame::Storage::Read<Type>(key, defaultValue); } \
  void Set##Name(const Type& value) { ::morvane::frame::Storage::Write<Type>(key, value); }
