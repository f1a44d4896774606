#pragma once

#include "engine/scene/Component.h"

class Image;
class Label;
struct StorePackContent;

// One cell of a bundle's card: a picture with a count or a duration.
class StorePackDisplayController : public Component {
 public:
  void Prepare(const StorePackContent& storePackContent);

  Ref<Image> contentIcon;
  Ref<Label> contentAmount;
};
