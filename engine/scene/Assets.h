#pragma once

#include <memory>
#include <string>

#include "engine/scene/Scenes.h"

// A loadable template: its key, and the function that builds one instance.
class AssetReference {
 public:
  AssetReference() = default;
  AssetReference(std::string key, Builder build) : key_(std::move(key)), build_(std::move(build)) {}

  explicit operator bool() const { return static_cast<bool>(build_); }
  const std::string& Key() const { return key_; }
  const Builder& Build() const { return build_; }

 private:
  std::string key_;
  Builder build_;
};

// Templates are code and always at hand, so nothing needs loading ahead of its first instance.
namespace Assets {

// Makes an instance under `parent` in the next frame; requests complete in the order they were made. A request whose
// parent, or whose callback's owner, is gone by then makes nothing.
void Instantiate(const AssetReference& asset, Node parent, Callback<Node> onComplete = {});

// Destroys the object at the end of the frame, whoever made it; none is ignored. Answers whether the loader made it.
bool Release(const Node& instance);

}  // namespace Assets
