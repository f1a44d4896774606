/*
 * Follows touches from raw input through the hit test to the handlers, buttons, toggles and
 * sliders. Probes write what they hear into one shared list, so the order between objects is
 * checked along with the messages themselves. The tests feed touches in design pixels, place the
 * board's cells in world units, and use canvases of different order to decide what lies on top.
 */
#include "engine/ui/Button.h"
#include "engine/ui/HitTest.h"
#include "engine/ui/Image.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Toggle.h"
#include "tests/support/UiTest.h"

namespace {

using testing::ElementsAre;
using testing::IsEmpty;

// Notes what it hears as "<object> <message>".
struct Probe : Component, PointerHandler {
  // Keeps a reference, so the list has to outlive the probe.
  explicit Probe(std::vector<std::string>& notes) : heard(notes) {}

  void Note(const char* message) const { heard.push_back(Object()->name + " " + message); }
  void HandlePointerDown(const PointerEvent&) override { Note("down"); }
  void HandlePointerEnter(const PointerEvent&) override { Note("enter"); }
  void HandlePointerUp(const PointerEvent&) override { Note("up"); }
  void HandleClick(const PointerEvent&) override { Note("click"); }
  bool TakesDrag(const PointerEvent&) const override { return draggable; }
  void HandleBeginDrag(const PointerEvent&) override { Note("begin"); }
  void HandleEndDrag(const PointerEvent&) override { Note("end"); }

  std::vector<std::string>& heard;
  bool draggable = false;
};

class PointerTest : public UiTest {
 protected:
  // Turns a place on the board, in world units, into the design pixels that the touch helpers
  // take.
  static Vec2 Cell(float x, float y) { return Vec2(x, y) * kPixelsPerUnit; }

  // Round cells named "00" to "33", a unit apart.
  Node SpawnBoard() {
    return Spawn([this](Node board) {
      for (int i = 0; i < 16; ++i) {
        // The name is column, then row: i = 6 gives "21" at (2, 1).
        const Node cell = board->AddChild(std::to_string(i % 4) + std::to_string(i / 4), {i % 4, i / 4});
        // A radius below 0.5 leaves a gap between neighbours, so a point halfway between cells
        // hits none.
        cell->Add<TouchArea>(0.42f);
        cell->Add<Probe>(heard);
      }
    });
  }

  static Node AddBox(const Node& parent, std::string name, Vec2 position = {}, Vec2 size = {200, 200}) {
    const Node box = parent->AddChild(std::move(name), position, size);
    // Without this flag an image is looked through, as "decoration" shows in the hit test below.
    box->Add<Image>()->catchesTouches = true;
    return box;
  }

  static std::string Hit(Vec2 design) {
    const Node hit = HitTest::At(OnScreen(design));
    return hit ? hit->name : "nothing";
  }

  std::vector<std::string> heard;
};

TEST_F(PointerTest, AFastDiagonalDragEntersEveryCellOnItsWayAndNoNeighbour) {
  SpawnBoard();
  Camera::Main().screenSize = {900, 700};
  Swipe(Cell(0, 0), Cell(3, 3), 1);
  // The cells 01 and 10 lie about 0.71 from the diagonal, outside the radius of 0.42. The lift
  // goes to the cell that was pressed, and there is no click because the finger ended over
  // another.
  EXPECT_THAT(heard, ElementsAre("00 down", "11 enter", "22 enter", "33 enter", "00 up"));
}

TEST_F(PointerTest, AMouseWithNoButtonDownTouchesNothing) {
  SpawnBoard();
  Touch(Kind::Move, Cell(1, 1));
  Touch(Kind::Up, Cell(2, 1));
  EXPECT_THAT(heard, IsEmpty());
}

TEST_F(PointerTest, EachFingerEndsItsOwnPress) {
  SpawnBoard();
  Touch(Kind::Down, Cell(0, 0), 1);
  Touch(Kind::Down, Cell(2, 0), 2);
  Touch(Kind::Up, Cell(0, 0), 1);
  // A new press by the same finger first ends the old one, with an up but no click. Finger 1 has
  // its own press and is not affected.
  Touch(Kind::Down, Cell(3, 0), 2);  // its lift was lost
  EXPECT_THAT(heard, ElementsAre("00 down", "20 down", "00 up", "00 click", "20 up", "30 down"));
}

TEST_F(PointerTest, APressEndsThoughItsObjectWasHiddenOrDestroyed) {
  const Node board = SpawnBoard();
  Input::FingerLifted().Add(Bind(board, [this](int) { heard.emplace_back("lifted"); }));
  Touch(Kind::Down, Cell(0, 0));
  board->Find("00")->SetActive(false);
  Touch(Kind::Up, Cell(0, 0));
  Touch(Kind::Down, Cell(1, 0));
  board->Find("10")->Destroy();
  Frames();
  Touch(Kind::Up, Cell(2, 0));
  // The hidden cell still hears its up, while the destroyed one hears nothing. The general signal
  // that a finger was lifted comes both times.
  EXPECT_THAT(heard, ElementsAre("00 down", "00 up", "lifted", "10 down", "20 enter", "lifted"));
  EXPECT_FALSE(Input::IsFingerDown(0));
}

TEST_F(PointerTest, TheTopmostThingThatCanBeSeenIsHit) {
  SpawnBoard();
  const Node high = SpawnCanvas([](Node canvas) { AddBox(canvas, "high"); }, 20);
  const Node low = SpawnCanvas(
      [](Node canvas) {
        AddBox(canvas, "early");
        // The picture is 200 wide in a window of 100, so it reaches past the window's edge until a
        // clip is added.
        AddBox(canvas->AddChild("window", {}, {100, 100}), "late");
        canvas->AddChild("decoration", {}, {200, 200})->Add<Image>();
      },
      10);
  EXPECT_EQ(Hit({}), "high");
  EXPECT_EQ(HitTest::PointCast({0.1f, 0}).at(0)->name, "00");
  // The middle of four cells is about 0.71 from each centre, in the gap.
  EXPECT_THAT(HitTest::PointCast({0.5f, 0.5f}), IsEmpty());

  high->Get<Canvas>()->SetEnabled(false);
  EXPECT_EQ(Hit({80, 0}), "late");
  low->Find("window")->Add<RectClip>();
  Frames();
  // The clip cuts "late" at 50, so a touch at 80 falls through to "early". The centre is still
  // inside the window.
  EXPECT_EQ(Hit({80, 0}), "early");
  EXPECT_EQ(Hit({}), "late");
  low->Find("late")->localScale = Vec3(0);
  EXPECT_EQ(Hit({}), "early");
  low->Add<CanvasGroup>()->blocksTouches = false;
  Frames();
  // The group lets touches through the whole canvas, so the board beneath it is reached.
  EXPECT_EQ(Hit({}), "00");
}

TEST_F(PointerTest, ADraggedObjectHearsItsLiftBeforeTheDragsEndAndNoClick) {
  SpawnCanvas([this](Node canvas) {
    const Node card = canvas->AddChild("card");
    // The probe sits on the parent of the picture that is touched, so messages have to reach it
    // from the child.
    card->Add<Probe>(heard)->draggable = true;
    AddBox(card, "picture");
  });
  // A few pixels are not yet a drag, so this one ends as a click. The next swipe goes far enough
  // to begin one.
  Swipe({}, {5, 5});
  Swipe({}, {60, 0});
  EXPECT_THAT(heard,
              ElementsAre("card down", "card up", "card click", "card down", "card begin", "card up", "card end"));
}

TEST_F(PointerTest, AButtonClicksOnlyWhenItRespondsAndIsStillUnderTheFinger) {
  int clicks = 0;
  Ref<Button> button;
  const Node canvas = SpawnCanvas([&](Node root) {
    root->Add<CanvasGroup>();
    button = root->AddChild("button", {}, {40, 40})->Add<Button>();
    button->minSize = {130, 130};
    button->onClick.Add(Bind(button, [&] { ++clicks; }));
  });
  // The button is 40 wide, but its least touch size of 130 reaches 65 from the centre, so 60 still
  // hits.
  Tap({60, 60});
  EXPECT_EQ(clicks, 1);

  Swipe({}, {300, 0});
  button->SetInteractable(false);
  Tap({});
  button->SetInteractable(true);
  canvas->Get<CanvasGroup>()->interactable = false;
  Tap({});
  canvas->Get<CanvasGroup>()->interactable = true;
  Touch(Kind::Down, {});
  // The popup appears between press and lift. It covers the button, so the lift no longer counts
  // as a click.
  SpawnCanvas([](Node popup) { AddBox(popup, "backdrop"); }, 1);
  Touch(Kind::Up, {});
  EXPECT_EQ(clicks, 1);
}

TEST_F(PointerTest, TogglesAndSlidersReportRealChangesOnly) {
  std::vector<float> values;
  Ref<Slider> slider;
  SpawnCanvas([&](Node canvas) {
    const auto toggle = canvas->AddChild("toggle", {0, 300}, {100, 100})->Add<Toggle>();
    toggle->onValueChanged.Add(Bind(toggle, [&](bool isOn) { values.push_back(isOn ? 100 : -100); }));
    // The toggle is already off, so this reports nothing.
    toggle->SetOn(false);
    slider = canvas->AddChild("slider", {}, {400, 100})->Add<Slider>();
    slider->maxValue = 4;
    slider->wholeNumbers = true;
    slider->handle = slider->Object()->AddChild("handle");
    slider->onValueChanged.Add(Bind(slider, [&](float value) { values.push_back(value); }));
  });
  Tap({0, 300});
  // The slider is 400 wide for 4 steps. The press at -90 is 110 from the left end, or 1.1, which
  // rounds to 1. The end at 500 is past the right edge and is held at 4.
  Swipe({-90, 0}, {500, 0}, 30);
  // NAN is taken as 0, which is a real change from 4 and so is reported.
  slider->SetValue(NAN);
  slider->SetValue(3);
  EXPECT_THAT(values, ElementsAre(100, 1, 2, 3, 4, 0, 3));
  // Value 3 of 4 lies 300 from the left end at -200, so the handle is at 100.
  EXPECT_THAT(slider->handle->LocalPosition(), IsAt(100, 0));
}

TEST_F(PointerTest, AKeyCountsForOneFrame) {
  Input::Feed({.kind = Kind::Key, .key = "Y"});
  // The fed key shows during the next frame, and the frame after that clears it.
  Frames();
  EXPECT_TRUE(Input::WasKeyPressed("Y"));
  Frames();
  EXPECT_FALSE(Input::WasKeyPressed("Y"));
}

}  // namespace
