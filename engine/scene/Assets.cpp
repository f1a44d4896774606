#include "engine/scene/Assets.h"

#include "engine/core/Runtime.h"

namespace {

class MadeByLoader : public Component {};

// Lives in the waiting routine's frame, so the request lapses when that routine is stopped.
struct Request : Tracked {
  bool answered = false;
};

}  // namespace

void Assets::Instantiate(const AssetReference& asset, Node parent, Callback<Node> onComplete) {
  if (!asset) throw std::invalid_argument("an empty asset reference cannot be instanced");
  const bool hasOwner = static_cast<bool>(onComplete);
  Runtime::Current().Post([asset, parent = std::move(parent), onComplete = std::move(onComplete), hasOwner] {
    if (!parent || (hasOwner && !onComplete)) return;
    onComplete(Scenes::Spawn(parent, asset.Key(), [&](Node node) {
      node->Add<MadeByLoader>();
      asset.Build()(node);
    }));
  });
}

Routine Assets::InstantiateInto(Node* instance, AssetReference asset, Node parent) {
  Request request;
  Instantiate(asset, parent, Bind(&request, [&request, instance](Node made) {
                *instance = std::move(made);
                request.answered = true;
              }));
  co_await Until([&] { return request.answered || !parent; });
}

bool Assets::Release(const Node& instance) {
  if (!instance) return false;
  instance->Destroy();
  return static_cast<bool>(instance->Get<MadeByLoader>());
}
