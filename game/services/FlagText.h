#pragma once

// A flag as the logs and some analytics properties spell it.
constexpr const char* FlagText(bool flag) { return flag ? "True" : "False"; }
