#pragma once

#include <string>
#include <string_view>

// Small values by key that survive a restart. Changes reach the disk at the end of their frame. A key that is missing
// or holds another kind gives the fallback. A damaged file is set aside.
namespace Prefs {

bool Has(std::string_view key);
int GetInt(std::string_view key, int fallback = 0);
float GetFloat(std::string_view key, float fallback = 0);
std::string GetText(std::string_view key, const std::string& fallback = "");
void SetInt(std::string_view key, int value);
void SetFloat(std::string_view key, float value);
void SetText(std::string_view key, const std::string& value);
void Delete(std::string_view key);
void DeleteAll();
// Writes any changes, and answers whether the file holds them all. While writes fail, a flush tries only when
// Retries finds a try due, and answers false otherwise; changes that could not be written wait for such a flush.
bool Flush();
// Whether the file holds every change.
bool IsWritten();

}  // namespace Prefs
