/*
 * Builds the chef's puppet as a tree of joints under `parent` and keeps its nodes and emitters in
 * the struct's fields, for other code to move and switch. Two lambdas do the work: `part` hangs a
 * picture on a joint, and `emitter` adds particles beside the figure. Offsets add up along the
 * tree, so the head's joint is 46 + 195 = 241 above the ground and the eyes, 93 higher, are at
 * 334. Alternative poses are built here too and start hidden.
 */
#include "scenes/chef/DumoRig.h"

#include "engine/render/Painter.h"
#include "scenes/kit/Style.h"

namespace {

// A sprite at its own size, placed by its pivot, so that a part's variants can be swapped on one joint.
class Part : public Drawable {
 public:
  void Draw(Painter& painter) const override {
    // The rectangle runs from the pivot, which lies on the node's origin. A sprite 100 wide with a
    // pivot of 0.5 spans -50 to 50, and with a pivot of 0 it spans 0 to 100.
    painter.NineSlice(sprite, {-sprite->pivot * sprite->size, (1.0f - sprite->pivot) * sprite->size}, color);
  }
};

// Answers the node, so that a part can be built, hidden and stored in one expression.
Node Hidden(const Node& node) {
  node->SetActive(false);
  return node;
}

// Signs that drift up from around him.
ParticleSystem::Settings Floating(float size) {
  return {.area = {440, 80},
          .life = {0.8f, 1.1f},
          .direction = {65, 115},
          .speed = {110, 170},
          .size = {size * 0.7f, size},
          .sizeOverLife = {{0, 0}, {0.2f, 1}}};
}

}  // namespace

DumoRig::DumoRig(const Node& parent, int sortingOrder) {
  // Without a sprite the name also picks the picture: "hat" loads "chef/hat". Renaming such a part
  // therefore changes what it shows.
  const auto part = [&](const Node& joint, const std::string& name, Vec2 offset, Sprite sprite = {}) {
    const Node node = joint->AddChild(name, offset);
    const auto picture = node->Add<Part>();
    picture->sprite = sprite ? sprite : Sprite("chef/" + name);
    picture->sortingOrder = sortingOrder;
    return node;
  };
  const auto emitter = [&](Sprite sprite, Vec2 position, ParticleSystem::Settings settings) {
    return parent->AddChild("Particles", position)->Add<ParticleSystem>(sprite, std::move(settings), sortingOrder);
  };

  // Behind him, so that they never hide his face.
  hearts = emitter("chef/heart", {0, 330}, Floating(64));
  notes = emitter("chef/note", {0, 340}, Floating(56));
  sparks = emitter("fx/spark", {0, 330}, Floating(56));
  sparks->settings.tints = {kWhite, kit::kSaffron};

  figure = parent->AddChild("Figure");
  feet = part(figure, "feet", {0, 0});
  body = part(figure, "body", {0, 46});
  head = part(body, "head", {0, 195});
  face = head->AddChild("Face");
  blush = Hidden(face->AddChild("Blush"));
  // The cheeks hang on `blush`, so switching that one node shows or hides both.
  for (const float x : {-68.0f, 68.0f}) {
    const Node cheek = part(blush, "Cheek", {x, 66}, "fx/glow");
    cheek->localScale = Vec3(0.42f);
    cheek->Get<Drawable>()->color = Color::Hex(0xFF4D6A, 0.85f);
  }
  eyes = part(face, "eyes_open", {0, 93});
  lips = face->AddChild("Lips");
  mouth = part(lips, "mouth_smile", {0, 25});
  // It has the same place as the smile but hangs on `face`, not in `lips`, so it can show while
  // `lips` is hidden.
  chatter = Hidden(part(face, "mouth_open", {0, 25}));
  moustache = part(face, "moustache", {0, 59});
  hat = part(head, "hat", {0, 150});
  brows = part(head, "brows", {0, 123});
  drop = Hidden(part(head, "drop", {84, 125}));

  left = part(body, "arm_left", {-92, 165});
  right = part(body, "arm_right", {92, 165});
  heartArms = Hidden(part(body, "arms_heart", {0, 165}));
  // The jointed arm starts at the same shoulder as `right`. Its lower arm and hand are nested in
  // it, so they turn with it, and hiding this node hides them as well.
  upperArm = Hidden(part(body, "arm_upper", {92, 165}));
  lowerArm = part(upperArm, "arm_lower", {86, 0});
  hand = part(lowerArm, "hand_pinch", {90, 0});

  // These last two emitters are added after the figure, with its sorting order, so that they pass
  // in front of him.
  kiss = emitter("chef/heart", {40, 270},
                 {.life = {1, 1},
                  .direction = {12, 12},
                  .speed = {330, 330},
                  .size = {120, 120},
                  .gravity = {-160, 120},
                  .sizeOverLife = {{0, 0.2f}, {0.7f, 1}}});
  spice = emitter("fx/circle", {318, 345},
                  {.area = {14, 10},
                   .life = {0.6f, 0.8f},
                   .direction = {240, 300},
                   .speed = {40, 120},
                   .size = {9, 16},
                   .gravity = {0, -600},
                   .tints = {kit::kTomato, kit::kSaffron, kit::kLeaf}});
}
