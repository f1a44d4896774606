/*
 * Splits a string into letters with their colours. At each position ParseRichText tries an opening
 * tag, then a closing one, and otherwise takes a character; each branch removes at least a byte,
 * so the loop ends.
 */
#include "engine/ui/RichText.h"

#include <bit>
#include <charconv>

namespace {

constexpr std::string_view kOpening = "<color=#";
constexpr std::string_view kClosing = "</color>";
constexpr size_t kDigits = 6;

// Each of these removes from `text` what it has read.

char32_t TakeCharacter(std::string_view& text) {
  const auto first = static_cast<unsigned char>(text.front());
  text.remove_prefix(1);
  // The leading one bits give the length: 0xC3 starts two bytes, its mask 0x1F leaves 3, and a
  // following 0xA9 makes 3 * 64 + 0x29 = 0xE9.
  const int length = std::countl_one(first);
  if (length == 0) return first;
  if (length == 1 || length > 4) return U'?';
  char32_t character = first & (0x7FU >> length);
  for (int i = 1; i < length; ++i) {
    // The byte that does not fit stays in the text and is read as the start of the next character.
    if (text.empty() || (text.front() & 0xC0) != 0x80) return U'?';
    character = character << 6 | static_cast<char32_t>(text.front() & 0x3F);
    text.remove_prefix(1);
  }
  return character;
}

std::optional<Color> TakeOpeningTag(std::string_view& text) {
  constexpr size_t kBracket = kOpening.size() + kDigits;
  if (!text.starts_with(kOpening) || text.size() <= kBracket || text[kBracket] != '>') return {};
  uint32_t rgb = 0;
  // Parsing must stop exactly at the bracket, so fewer than six hex digits are no tag.
  if (std::from_chars(&text[kOpening.size()], &text[kBracket], rgb, 16).ptr != &text[kBracket]) return {};
  text.remove_prefix(kBracket + 1);
  return Color::Hex(rgb);
}

}  // namespace

std::vector<RichLetter> ParseRichText(std::string_view text) {
  std::vector<RichLetter> letters;
  // The entry without colour is never popped, so back() is valid and a stray closing tag stays
  // text.
  std::vector<std::optional<Color>> spans{std::nullopt};
  while (!text.empty()) {
    if (const auto color = TakeOpeningTag(text)) {
      spans.push_back(color);
    } else if (spans.size() > 1 && text.starts_with(kClosing)) {
      spans.pop_back();
      text.remove_prefix(kClosing.size());
    } else {
      letters.push_back({TakeCharacter(text), spans.back()});
    }
  }
  return letters;
}
