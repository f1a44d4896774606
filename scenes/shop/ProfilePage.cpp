/*
 * Builds the profile page as one framed sheet with four parts: portrait, level, connection and
 * sharing. The ProfileDisplayManager on the sheet holds the portrait, name and share parts and
 * handles the buttons' clicks. It also points to the connection display, while the level display
 * works from its own well. The manager has to exist before the sections that bind to it are built.
 */
#include "game/meta/profile/ProfileConnectionDisplay.h"
#include "game/meta/profile/ProfileDisplayManager.h"
#include "game/meta/profile/ProfileLevelDisplay.h"
#include "scenes/kit/Kit.h"
#include "scenes/shop/ShopScreens.h"

namespace {

constexpr float kWidth = 840;
// Shared by the sections so that their buttons and notes line up. The button spans -175 to 385,
// clear of the picture that ends at -205 and within the card's half width of 420.
constexpr Vec2 kButtonPlace{105, -68}, kButtonSize{560, 140};

void AddPortrait(const Node& sheet, ProfileDisplayManager& profile) {
  const Node banner = kit::Picture(sheet, "shop/card_turquoise", {0, 450}, {kWidth, 540})->Object();
  kit::Picture(banner, "fx/rays", {0, 50}, Vec2(480), kit::kCream.WithAlpha(0.8f));
  kit::Icon(banner, "shop/portrait_frame", {0, 56}, 340);
  // Added after the frame so that it lies over it. At 276 against 340 it leaves 32 of the frame
  // showing on each side.
  profile.profilePicture = kit::Icon(banner, "ui/icon_avatar", {0, 56}, 276);
  profile.usernameText = kit::Label(banner, kit::kTitle.Sized(72), {0, -180}, {740, 100});
}

void AddLevel(const Node& sheet) {
  const Node well = kit::Inset(sheet, {0, 50}, {kWidth, 210});
  // This display is not handed to the profile manager; it gets the level label and the bar's fill
  // here.
  const auto display = well->Add<ProfileLevelDisplay>();
  const kit::Parts star = kit::Badge(well, "ui/star", {-300, 4}, 180);
  star.label->style = kit::kNumber.Sized(60).text;
  star.label->Object()->anchoredPosition.y = -6;
  display->levelText = star;
  kit::Text(well, "Profile_Level", kit::kHeading.Sized(44).Left(), {105, 44}, {550, 60});
  const Node bar = kit::Picture(well, "ui/bar_back", {105, -34}, {560, 60})->Object();
  // The fill is smaller than the bar by 16 both ways, which leaves a rim of 8 all round.
  display->fillImage = kit::Picture(bar, "ui/bar_fill_green", {}, {544, 44});
}

// A card with a picture on its left, and room for two lines over a button.
Node AddSection(const Node& sheet, float y, Sprite picture) {
  const Node card = kit::Card(sheet, {0, y}, {kWidth, 330});
  kit::Icon(card, picture, {-300, 8}, 190);
  return card;
}

// The note stands over the button, with the same centre and width.
Ref<Label> AddNote(const Node& card, std::string key) {
  return kit::Text(card, std::move(key), kit::kBody.Sized(40), {kButtonPlace.x, 78}, {kButtonSize.x, 116});
}

void AddConnection(const Node& sheet, const Ref<ProfileDisplayManager>& profile) {
  constexpr float kY = -250;
  // The display is kept by the profile manager as well, while the two sections below go to the
  // display alone.
  const auto display = profile->profileConnectionDisplay = sheet->Add<ProfileConnectionDisplay>();
  const Node signIn = display->signInObject = AddSection(sheet, kY, "ui/icon_friends");
  AddNote(signIn, "Profile_ConnectHint");
  display->facebookSignObject =
      kit::TextButton(signIn, "Profile_Connect", kButtonPlace,
                      Bind(profile, &ProfileDisplayManager::OnClick_SignInFacebook), {.size = kButtonSize});

  // Stands at the same height as the sign-in section and covers it, so the two are alternatives:
  // only one should be active at a time.
  const Node logOut = display->logOutObject = AddSection(sheet, kY, "ui/icon_friends");
  kit::Icon(logOut, "ui/icon_check", {-240, -58}, 96);
  AddNote(logOut, "Profile_Connected");
  display->facebookLogoutObject =
      kit::TextButton(logOut, "Profile_LogOut", kButtonPlace,
                      Bind(profile, &ProfileDisplayManager::OnClick_LogoutFacebook), {kit::Tone::Wood, kButtonSize});
}

void AddShare(const Node& sheet, const Ref<ProfileDisplayManager>& profile) {
  const Node card = AddSection(sheet, -600, "shop/gift");
  AddNote(card, "Profile_ShareHint");
  const kit::ButtonParts button =
      kit::TextButton(card, "Profile_Share", kButtonPlace, Bind(profile, &ProfileDisplayManager::OnClick_ShareButton),
                      {.size = kButtonSize, .icon = "ui/icon_share"});
  // The icon's parent is the row inside the button. Children added to it line up with the icon and
  // the label, where children of the button itself would need places of their own.
  const Node row = button.icon->Object()->Parent();
  const kit::Style style = kit::kButtonText.Sized(58);
  profile->shareTextInButton = button.label;
  // A second caption with the same text, beside the button's own label. It comes before the coin
  // and the amount, so that it reads as one line with the reward. The manager holds both captions,
  // to show the one that fits.
  profile->shareText = kit::Text(row, "Profile_Share", style);
  profile->shareRewardIcon = kit::Icon(row, "ui/coin", {}, 76);
  profile->shareRewardAmount = kit::Label(row, style);
}

}  // namespace

void BuildProfilePage(const Node& page) {
  const Node sheet = page->AddChild("Profile", {0, -30}, {1000, 1700});
  const auto profile = sheet->Add<ProfileDisplayManager>();
  kit::Frame(sheet, "Profile_Title");
  AddPortrait(sheet, *profile);
  AddLevel(sheet);
  AddConnection(sheet, profile);
  AddShare(sheet, profile);
}
