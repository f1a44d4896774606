#pragma once

#include <optional>

#include "engine/core/Callback.h"

// A place in a routine for a service's answer. An answer that comes after the routine has ended is dropped.
//
//   Awaited<CloudRead> read;
//   Service<CloudDatabase>().Read(path, read.Receiver());
//   while (!read.HasArrived()) co_await NextFrame();
template <class Answer>
class Awaited : public Tracked {
 public:
  Callback<Answer> Receiver() {
    return Bind(this, [this](Answer answer) { answer_ = std::move(answer); });
  }
  bool HasArrived() const { return answer_.has_value(); }
  // Throws until the answer has arrived.
  const Answer& Value() const { return answer_.value(); }

 private:
  std::optional<Answer> answer_;
};
