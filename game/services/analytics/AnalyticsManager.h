#pragma once

#include <map>
#include <optional>
#include <string>
#include <vector>

#include "engine/scene/Component.h"
#include "game/data/BoardTypes.h"
#include "game/data/GoodsTypes.h"
#include "game/data/QuestTypes.h"
#include "platform/EventAnalytics.h"
#include "platform/ProductAnalytics.h"

struct AdImpression;
struct Product;

// The one entry through which the game reports what the player does. It turns a call into events for up to three
// services, in this order: product analytics, event analytics, install attribution.
class AnalyticsManager : public Component {
 public:
  static inline Ref<AnalyticsManager> Instance;

  void OnCreate() override;
  void OnEnable() override;
  void OnDisable() override;

  // Screens, buttons, user properties and free-form events.
  void Screen(const std::string& screen, const std::string& scene = "Main");
  void PopUpClosed(const std::string& pName, const std::string& scene);
  void BtnClick(const std::string& btnName);
  void SetAUserProperty(const std::string& pName, const std::string& value);
  void SetUserEverPurchased(bool isPurchased);
  void SetUserHasNonConsumable(bool has);
  void SetUserPurchasedConsumable(bool did);
  void Select(const std::string& type, const std::string& id);
  void Login(const std::string& method);
  void Event(const std::string& eventString);
  void Event(const std::string& eventString, float eventValue);
  void Event(const std::string& eventName, const std::string& eventValue);
  void Event(const std::string& eventName, const std::string& eventParameter, const std::string& parameterValue);
  void OrderSent(const std::string& success, int wrongs, int jokers);
  void WheelReward(ConsumeType type, int amount);
  void DeepLinkOpened(const std::string& action);
  void Unlock(const std::string& unlocked, bool isEnemy);
  void CountEvent(const std::string& eventName, const std::string& countedName, int count);
  void CountEvent(const std::string& eventName, const std::string& countedName, const std::string& toolName, int count);

  // The first-play tutorial. Each of these is reported once an installation.
  void StartTutorial();
  void StepTutorial(int step);
  void SkipTutorial(int step);
  void FinishTutorial();

  // Levels. Each of `targets` reads "<kind>_<remaining count>"; `rCount` counts revives.
  void StartProgress(int lvl);
  void CompleteProgress(int lvl, int tScore, int correctCount, int wrongCount, int missedCount, int rCount = 0);
  void FailProgress(int lvl, int tScore, int correctCount, int wrongCount, int missedCount,
                    const std::vector<std::string>& targets, int rCount = 0);
  void QuitProgress(int lvl, int tScore, int correctCount, int wrongCount, int missedCount,
                    const std::vector<std::string>& targets, int rCount = 0);

  // The seasonal event, quests and trophies. `phase` is the state that the trophy held before its new tier.
  void StartSpecial(const std::string& eventName);
  void StepSpecial(const std::string& eventName, int step);
  void FinishSpecial(const std::string& eventName);
  void StartQuest(const std::string& questId);
  void CompleteQuest(const std::string& questId);
  void CompleteTrophy(const std::string& questId, TrophyStateType phase);

  // Coins, helpers and hearts.
  void AddResource(int amount, ItemType source, int percentage);
  void AddPowerup(PowerUpType powerUpType, int amount, ItemType source);
  void AddSupport(SupportType supportType, int amount, ItemType source);
  void AddHeart(int amount, ItemType source);
  void SubtractResource(int amount, ItemType source);
  void SubtractPowerup(PowerUpType powerUpType);
  void SubtractSupport(SupportType supportType);
  void SubtractHeart();

  // Ads and purchases. An interstitial has no reward.
  using Reward = std::optional<AdRewardType>;
  void AdRequest(const std::string& adNetwork, AdType adType, Reward reward = {});
  void AdLoaded(const std::string& adNetwork, AdType adType, Reward reward = {});
  void AdShown(const std::string& adNetwork, AdType adType, Reward reward = {});
  void AdReject(const std::string& adNetwork, AdType adType, AdRewardType reward);
  void AdFailed(const std::string& adNetwork, AdType adType, Reward reward, const std::string& reason);
  void AdClicked(const std::string& adNetwork, AdType adType, Reward reward = {});
  void AdRewarded(const std::string& adNetwork, AdRewardType reward);
  void AdRevenue(const AdImpression& impressionData);
  // The sale's revenue event. Answers whether the service holds it, or need not be told: tell it again until it does,
  // for the service counts it once.
  bool IAPEvent(const Product& product, const std::string& receipt, const std::string& signature);

  // While set, nothing but ad revenue is reported.
  bool DEBUG = false;

 private:
  void PrepareSocialNetwork(Callback<bool> onGameShown);
  void OnGameShown(bool shown);
  void MyStart();
  void GameStart();
  void RemoteHandler();

  // Every report goes out through these, which is what mutes it.
  void Design(const std::string& path, std::optional<double> value = {});
  void Progression(ProgressionStatus status, const std::vector<std::string>& parts, std::optional<int> score = {});
  void Resource(ResourceFlow flow, const std::string& currency, int amount, const std::string& itemType,
                const std::string& itemId);
  void LogEvent(std::string name, const EventParameters& parameters = {});
  void Attribute(const std::string& name, const std::map<std::string, std::string>& values = {});

  bool MarkOnce(const std::string& key);
  void AddHelper(const std::string& eventName, const std::string& helper, int amount, ItemType source);
  void AdEvent(AdAction action, const std::string& eventName, const std::string& adNetwork, AdType adType,
               Reward reward, const std::optional<std::string>& reason = {});
};
