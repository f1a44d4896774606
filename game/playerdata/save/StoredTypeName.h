/*
 * Derives the stored class name from the C++ type, so that writing and reading agree on it. A
 * record answers with the kClass of its layout, while a generic type is put together from its
 * argument's name and that argument's library.
 */
#pragma once

#include <string>
#include <vector>

#include "game/playerdata/record/RecordLayout.h"

// The names under which the save file knows the record's types.

inline constexpr char kGameLibrary[] = "TamrelDumo, Version=0.0.0.0, Culture=neutral, PublicKeyToken=null";
inline constexpr char kSystemLibrary[] = "mscorlib, Version=4.0.0.0, Culture=neutral, PublicKeyToken=b77a5c561934e089";

// Declared ahead because this template and GenericTypeName call each other.
template <class T>
std::string StoredTypeName();

template <class Argument>
std::string GenericTypeName(const std::string& name) {
  const bool isSystem = std::same_as<Argument, int> || std::same_as<Argument, std::string>;
  // A list of int becomes "System.Collections.Generic.List`1[[System.Int32, mscorlib, ...]]", with
  // the library written out in full.
  return name + "`1[[" + StoredTypeName<Argument>() + ", " + (isSystem ? kSystemLibrary : kGameLibrary) + "]]";
}

template <class T>
std::string StoredTypeName() {
  if constexpr (std::same_as<T, int>) {
    return "System.Int32";
  } else if constexpr (std::same_as<T, std::string>) {
    return "System.String";
  } else if constexpr (kIsList<T>) {
    return GenericTypeName<typename T::value_type>("System.Collections.Generic.List");
  } else if constexpr (std::same_as<T, CapsuleList<int>>) {
    return GenericTypeName<int>("CapsuleList");
  } else {
    return Layout<T>::kClass;
  }
}
