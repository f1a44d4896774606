/*
 * Posts the building of templates to the runtime, and tags each object it builds with a private
 * component by which Release knows it again.
 */
#include "engine/scene/Assets.h"

#include "engine/core/Runtime.h"

namespace {

class MadeByLoader : public Component {};

}  // namespace

void Assets::Instantiate(const AssetReference& asset, Node parent, Callback<Node> onComplete) {
  if (!asset) throw std::invalid_argument("an empty asset reference cannot be instanced");
  // Read before the move below, to tell a callback that was never given from one whose owner has
  // gone since.
  const bool hasOwner = static_cast<bool>(onComplete);
  Runtime::Current().Post([asset, parent = std::move(parent), onComplete = std::move(onComplete), hasOwner] {
    if (!parent || (hasOwner && !onComplete)) return;
    onComplete(Scenes::Spawn(parent, asset.Key(), [&](Node node) {
      node->Add<MadeByLoader>();
      asset.Build()(node);
    }));
  });
}

bool Assets::Release(const Node& instance) {
  if (!instance) return false;
  instance->Destroy();
  // Destroy only queues the object, so its components can still be asked.
  return static_cast<bool>(instance->Get<MadeByLoader>());
}
