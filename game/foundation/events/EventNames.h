#pragma once

// Every name on the event bus. A comment gives the payload of those that have one.
namespace events {

// Start-up.
inline constexpr char kOnCheckFinishFireBase[] = "OnCheckFinishFireBase";
inline constexpr char kOnCompletedFetch[] = "OnCompletedFetch";
inline constexpr char kNotificationHasPromotion[] = "NotificationHasPromotion";  // text: the promotion's id

// What the player owns and has set.
inline constexpr char kCoinUpdated[] = "CoinUpdated";  // int: the new balance
inline constexpr char kHeaderHeartAmount[] = "headerHeartAmount";
inline constexpr char kHeartPopupCounter[] = "heartPopupCounter";
inline constexpr char kHelperAmountText[] = "helperAmountText";
inline constexpr char kSupportAmountUpdate[] = "supportAmountUpdate";
inline constexpr char kEnergySave[] = "EnergySave";

// A level.
inline constexpr char kOnCompleteBackgroundLoad[] = "onCompleteBackgroundLoad";
inline constexpr char kOnCompleteColumnCreating[] = "onCompleteColumnCreating";
inline constexpr char kOnCompleteGridCreating[] = "onCompleteGridCreating";
inline constexpr char kOnCompletedTileLoad[] = "OnCompletedTileLoad";
inline constexpr char kOnCompleteShifting[] = "onCompleteShifting";
inline constexpr char kOnPurchaseExtraOrder[] = "onPurchaseExtraOrder";  // int: the orders granted
inline constexpr char kTrackCompleted[] = "TrackCompleted";              // text: the tracker's key
inline constexpr char kSupportStoreOpened[] = "supportStoreOpened";      // bool: false on opening, true on closing

// The store and ads.
inline constexpr char kAdFocus[] = "AdFocus";  // bool: whether a full-screen ad has the focus
inline constexpr char kPrepareAdRemovePurchaseComplete[] = "PrepareAdRemovePurchaseComplete";    // int: 1 lite, 2 all
inline constexpr char kPrepareCoinPurchaseComplete[] = "PrepareCoinPurchaseComplete";            // int: the coins
inline constexpr char kPreparePowerUpPurchaseComplete[] = "PreparePowerUpPurchaseComplete";      // int: a PowerUpType
inline constexpr char kSupportPurchaseComplete[] = "SupportPurchaseComplete";                    // int: a SupportType
inline constexpr char kPrepareStorePackPurchaseComplete[] = "PrepareStorePackPurchaseComplete";  // text: the bundle
inline constexpr char kTipBoxPurchaseComplete[] = "TipBoxPurchaseComplete";
inline constexpr char kPrepareTipBoxPurchaseComplete[] = "PrepareTipBoxPurchaseComplete";  // int: 1 the small box to 3

// Between levels.
inline constexpr char kQuestCompleted[] = "QuestCompleted";  // text: the quest's id
inline constexpr char kCheckTrophyEarns[] = "checkTrophyEarns";
inline constexpr char kTrophyDisplayUpdate[] = "trophyDisplayUpdate";
inline constexpr char kSpinWheel[] = "SpinWheel";
inline constexpr char kLuckySpinCounter[] = "luckySpinCounter";
inline constexpr char kWinPanelFacebookLogin[] = "winPanelFacebookLogin";
inline constexpr char kWinPanelFriendsWontLoad[] = "winPanelFriendsWontLoad";

}  // namespace events
