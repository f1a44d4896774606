#pragma once

#include "engine/scene/Component.h"

class Label;

// Keeps a label on the coin balance.
class TextUpdater : public Component {
 public:
  // Only Coin has a source.
  enum class TextType { None, Coin, Heart, Hat, Pan, Mouth, Joker, Bomb };

  void OnCreate() override;
  void OnEnable() override;
  void OnDisable() override;

  void Init();
  void OnCoinUpdated(int value);
  void ChangeTextType(TextType newType);

  // The label of this object unless set.
  Ref<Label> t;
  TextType textType = TextType::Coin;

 private:
  bool HasSource() const;
};
