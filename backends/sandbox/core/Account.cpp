#include "backends/sandbox/core/Account.h"

#include <cstdint>

#include <fmt/core.h>

#include "engine/core/Random.h"

namespace {

constexpr uint64_t kPortraits = 6;

uint64_t Fingerprint(const std::string& text) {
  uint64_t value = text.size();
  for (const unsigned char letter : text) value = RandomGenerator(value ^ letter).Next();
  return value;
}

}  // namespace

std::string Account::CloudUserId(const std::string& account) { return fmt::format("{:016x}", Fingerprint(account)); }

std::string Account::SocialId(const std::string& account) { return std::to_string(Fingerprint("social " + account)); }

Sprite Account::Picture(const std::string& account) {
  return fmt::format("order/customer_{}", Fingerprint(account) % kPortraits + 1);
}
