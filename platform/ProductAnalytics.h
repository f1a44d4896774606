#pragma once

#include <optional>
#include <string>
#include <vector>

#include "platform/AdType.h"

enum class ProgressionStatus { Undefined, Start, Complete, Fail };
enum class ResourceFlow { Source, Sink };
enum class AdAction { Undefined, Request, Loaded, Show, FailedShow, Clicked, RewardReceived };

struct BusinessEvent {
  std::string currency;
  int cents = 0;
  std::string itemType, itemId, cartType, receipt, signature;
  // The store's transaction, by which the service tells a repeat from a new sale.
  std::string transactionId;
};

// The analytics service that measures design, progress, the economy, ads and sales. It answers only for a sale.
//
// A report that carries an id (`reportId`) is dropped when the service holds one of that id already, so that a report
// told again counts once; one with an empty id is always taken.
class ProductAnalytics {
 public:
  virtual ~ProductAnalytics() = default;

  virtual void Initialize() = 0;
  // Has the service take each impression's revenue straight from the ad mediation service.
  virtual void SubscribeToAdImpressions() = 0;

  // The parts of `path` are joined by ':'.
  virtual void Design(const std::string& path, std::optional<double> value, const std::string& reportId) = 0;
  // One to three parts.
  virtual void Progression(ProgressionStatus status, const std::vector<std::string>& parts, std::optional<int> score,
                           const std::string& reportId) = 0;
  virtual void Resource(ResourceFlow flow, const std::string& currency, int amount, const std::string& itemType,
                        const std::string& itemId, const std::string& reportId) = 0;
  virtual void Ad(AdAction action, AdType type, const std::string& network, const std::string& placement) = 0;
  // Answers whether the service holds the sale: taken now, or taken before under the same transaction id, in which case
  // this repeat is dropped. So a sale told again until it is held is counted once.
  virtual bool Business(const BusinessEvent& event) = 0;
};
