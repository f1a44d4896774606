#pragma once

#include <string>

#include "engine/core/Time.h"

// "2026-03-02 12:00:00".
std::string TimeText(DateTime time, char dateSeparator = '-');
// Reads that form back. Any other text gives the clock's beginning.
DateTime ParseTimeText(const std::string& text);
