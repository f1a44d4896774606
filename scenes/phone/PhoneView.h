#pragma once

#include <string>

#include "engine/render/Canvas.h"
#include "engine/scene/Scenes.h"
#include "scenes/Sorting.h"

// One of the phone's own views. It lies over everything, outlasts a scene change, and answers once as it goes.
template <class Answer>
class PhoneView : public Component {
 public:
  explicit PhoneView(Callback<Answer> onAnswer) : onAnswer_(std::move(onAnswer)) {}

  void OnCreate() override { Object()->MakePersistent(); }

  void Finish(Answer answer) {
    if (Object()->IsDoomed()) return;
    Object()->Destroy();
    onAnswer_(answer);
  }

 private:
  Callback<Answer> onAnswer_;
};

// Makes a view, and has `fill(canvas, view)` put its pieces on its canvas.
template <class View, class Answer>
void OpenPhoneView(std::string name, Callback<Answer> onAnswer, const auto& fill) {
  Scenes::Spawn(Scenes::Root(), std::move(name), [&](const Node& node) {
    const Ref<View> view = node->Add<View>(std::move(onAnswer));
    fill(AddCanvas(node, "Canvas", sorting::kPhone), view);
  });
}
