#include "backends/sandbox/core/Account.h"

#include <array>
#include <cstdint>

#include <fmt/core.h>

#include "engine/core/Random.h"

namespace {

constexpr std::array kPortraits{"avatar/bear", "avatar/cat",   "avatar/chick",
                                "avatar/frog", "avatar/panda", "avatar/rabbit"};

uint64_t Fingerprint(const std::string& text) {
  uint64_t value = text.size();
  for (const unsigned char letter : text) value = RandomGenerator(value ^ letter).Next();
  return value;
}

}  // namespace

std::string Account::CloudUserId(const std::string& account) { return fmt::format("{:016x}", Fingerprint(account)); }

std::string Account::SocialId(const std::string& account) { return std::to_string(Fingerprint("social " + account)); }

Sprite Account::Picture(const std::string& account) { return kPortraits[Fingerprint(account) % kPortraits.size()]; }
