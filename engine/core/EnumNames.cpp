/*
 * Builds the message and throws for the ThrowOutOfRange template, which passes the enum value as
 * its number.
 */
#include "engine/core/EnumNames.h"

#include <stdexcept>

#include <fmt/core.h>

void detail::ThrowOutOfRange(std::string_view argument, int value) {
  throw std::out_of_range(fmt::format("{} is out of range: {}", argument, value));
}
