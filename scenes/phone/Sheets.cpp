// The store's sheet, the share sheet and the leaderboard.

#include "scenes/kit/Kit.h"
#include "scenes/phone/PhoneView.h"
#include "scenes/phone/PhoneViews.h"

namespace {

// Answers whether the player went ahead.
using Sheet = PhoneView<bool>;

// `fill(body, sheet)` puts the pieces inside a frame whose cross declines.
void OpenSheet(const std::string& titleKey, float height, Callback<bool> onAnswer, const auto& fill) {
  // The title key is also the name of the view's object.
  OpenPhoneView<Sheet>(titleKey, std::move(onAnswer), [&](const Node& canvas, const Ref<Sheet>& sheet) {
    const Node body = kit::PopInBody(canvas, {}, {920, height});
    kit::Frame(body, titleKey);
    // The cross gives the same answer as Cancel. Whichever button comes first decides, since
    // Finish ignores calls once the object is doomed.
    kit::CloseButton(body, Bind(sheet, &Sheet::Finish, false));
    fill(body, sheet);
  });
}

void BuildChoice(const Node& body, const Ref<Sheet>& sheet, std::string goAheadKey) {
  constexpr Vec2 kSize{360, 150};
  // Counted from the middle of the body, this is 175 above its lower edge: -385 for a height of
  // 1120, and -355 for 1060. The body must therefore have its final size by now.
  const float y = 175 - body->Size().y / 2;
  kit::TextButton(body, "Sheet_Cancel", {-190, y}, Bind(sheet, &Sheet::Finish, false), {kit::Tone::Wood, kSize});
  kit::TextButton(body, std::move(goAheadKey), {190, y}, Bind(sheet, &Sheet::Finish, true), {.size = kSize});
}

// `rank` counts from 1, since it names the medal's picture as well as being shown as a number.
void BuildLeaderboardRow(const Node& list, int rank, const LeaderboardRow& row) {
  constexpr int kMedals = 3;
  const Node card = kit::Card(list, {}, {720, 160});
  if (row.isPlayer) card->Get<Image>()->color = Color::Hex(0xFFDF8E);
  // Ranks 1 to 3 get a medal in the spot where the others get their number.
  if (rank <= kMedals) {
    kit::Icon(card, fmt::format("shop/medal_{}", rank), {-285, 8}, 112);
  } else {
    kit::Label(card, kit::kHeading, {-285, 8}, {100, 80})->SetNumber(rank);
  }
  kit::Icon(card, row.picture, {-175, 8}, 112);
  // A player's name is shown as it comes, through SetText, and isn't a key to look up as in
  // kit::Text.
  kit::Label(card, kit::kHeading.Sized(46).Left().Wrapping(), {25, 8}, {260, 104})->SetText(row.name);
  kit::Label(card, kit::kNumber.Right(), {245, 8}, {170, 80})->SetNumber(row.score);
}

}  // namespace

void PhoneViews::ShowPurchaseSheet(const Product& product, Callback<bool> onAnswer) {
  // The lambda holds `product` by reference, so the sheet has to be filled before this call
  // returns.
  OpenSheet("Sheet_Store", 1120, std::move(onAnswer), [&](const Node& body, const Ref<Sheet>& sheet) {
    const Node well = kit::Inset(body, {0, 180}, {740, 480});
    kit::Icon(well, product.definition.picture, {0, 85}, 260);
    kit::Text(well, product.definition.titleKey, kit::kHeading, {0, -85}, {680, 80});
    kit::Label(well, kit::kTitle, {0, -170})->SetText(product.localizedPriceString);
    kit::Text(body, "Sheet_NoCharge", kit::kBody, {0, -180}, {740, 190});
    BuildChoice(body, sheet, "Sheet_Buy");
  });
}

void PhoneViews::ShowShareSheet(const std::string& subject, const std::string& link, Callback<bool> onAnswer) {
  // The sheet copies nothing itself. It shows the link and answers true, and acting on that is up
  // to the receiver of the answer.
  OpenSheet("Sheet_Share", 1060, std::move(onAnswer), [&](const Node& body, const Ref<Sheet>& sheet) {
    const Node well = kit::Inset(body, {0, 155}, {740, 470});
    kit::Icon(well, "brand/icon", {0, 85}, 230);
    kit::Label(well, kit::kHeading.Sized(46), {0, -90}, {680, 80})->SetText(subject);
    kit::Label(well, kit::kSmall.Wrapping(false), {0, -165}, {680, 60})->SetText(link);
    kit::Text(body, "Sheet_ShareHint", kit::kBody, {0, -175}, {740, 150});
    BuildChoice(body, sheet, "Sheet_CopyLink");
  });
}

void PhoneViews::ShowLeaderboard(const std::vector<LeaderboardRow>& rows) {
  constexpr float kRowPitch = 172;
  // A row's pitch is the card's 160 plus the list's spacing of 12. Up to two rows give a height of
  // 364, four give 708, and from six on it stays at 966, where half a row at the edge shows that
  // the list scrolls.
  const float listHeight = kRowPitch * std::clamp(static_cast<float>(rows.size()), 2.0f, 5.5f) + 20;
  // There is nothing to decide here, so no callback is given. The extra 310 makes room for the
  // title and the line above the list.
  OpenSheet("Sheet_Leaderboard", listHeight + 310, {}, [&](const Node& body, const Ref<Sheet>&) {
    kit::Text(body, "Sheet_BestScores", kit::kBody, {0, listHeight / 2}, {740, 70});
    const Node well = kit::Inset(body, {0, -60}, {770, listHeight + 16});
    // The list below is still built when there are no rows, and simply stays empty under this
    // note.
    if (rows.empty()) {
      kit::Icon(well, "ui/icon_leaderboard", {0, 55}, 160);
      kit::Text(well, "Sheet_NoScores", kit::kBody, {0, -85});
    }
    const Node list = kit::ScrollList(well, {}, {752, listHeight}, 12).content;
    // The rank comes from the position alone and nothing is sorted here, so the rows have to
    // arrive with the best first.
    for (int rank = 0; const LeaderboardRow& row : rows) BuildLeaderboardRow(list, ++rank, row);
  });
}
