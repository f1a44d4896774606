#pragma once

#include "game/playerdata/remote/RemoteLayout.h"

// Reads the text of a remote configuration value as a T. A text that is not one throws.
namespace ExtensionMethodsForRemote {

// Anything: a number, a record, a list or a dictionary.
template <class T>
T JsonValueN(const std::string& text) {
  return RecordJson::Codec<T>::Read(RecordJson::Parse(text));
}

// One record of named fields.
template <HasLayout T>
T JsonValue(const std::string& text) {
  return JsonValueN<T>(text);
}

}  // namespace ExtensionMethodsForRemote
