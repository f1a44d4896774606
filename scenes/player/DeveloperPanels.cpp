/*
 * Builds the developers' tool sheets for the main menu and for a level, and builds nothing unless
 * the configuration's developer flag is set. A wrench on its own canvas calls the panel's handler,
 * and the sheet is a closed canvas full of buttons bound to managers and test components. The
 * menu's sheet leads to a second one for quests, tip boxes and events, where the quest tools share
 * a callback that brings the shown quest up to date after a change.
 */
#include "engine/core/Runtime.h"
#include "game/foundation/shell/TestManager.h"
#include "game/meta/event/ValentinesDayEventButtonController.h"
#include "game/meta/quests/QuestDisplayManager.h"
#include "game/meta/quests/TestQuestProgress.h"
#include "game/meta/quests/trophies/AchievementController.h"
#include "game/meta/tipbox/TipBoxManager.h"
#include "game/playerdata/developer/DebugManager.h"
#include "game/playerdata/developer/DialogLocalizationTest.h"
#include "game/playerdata/developer/FrameRateDisplay.h"
#include "game/playerdata/developer/MainMenuDebugPanel.h"
#include "game/playerdata/developer/TestLocalization.h"
#include "game/playerdata/goods/ConsumeTimerManager.h"
#include "game/playerdata/hearts/HeartManager.h"
#include "game/services/social/TestFacebook.h"
#include "scenes/kit/Kit.h"
#include "scenes/player/PlayerScreens.h"

// Only developers see these screens, so their texts are not in the string tables.
namespace {

// The grid of tools on a closed canvas.
Node ToolSheet(const Node& canvas, float height, Callback<> onClose) {
  const Node body = kit::PopInBody(canvas, {}, {1000, height});
  kit::Frame(body, "");
  kit::TitleOf(body)->SetText("Developer");
  kit::CloseButton(body, std::move(onClose));
  return body;
}

// The name both labels the button and names its node. The type is set to 42 so that longer names
// have a chance to fit the width of 410.
kit::ButtonParts Tool(const Node& grid, const std::string& name, Callback<> onClick) {
  const kit::ButtonParts button =
      kit::TextButton(grid, "", {}, std::move(onClick), {.tone = kit::Tone::Wood, .size = {410, 130}});
  button.node->name = name;
  button.label->style = kit::kButtonText.Sized(42).text;
  button.label->SetText(name);
  return button;
}

// The wrench at the screen's left edge; it answers its canvas.
Node Opener(const Node& root, float y, Callback<> onClick) {
  // The wrench's canvas sorts below the sheets, which use kDeveloper + 1 and + 2, so an open sheet
  // covers it.
  const Node canvas = AddCanvas(root, "Developer", sorting::kDeveloper);
  kit::IconButton(canvas, "ui/icon_wrench", {-490, y}, std::move(onClick), 80).node->name = "Wrench";
  return canvas;
}

void AddLineBrowser(const Node& body, float y) {
  const Node card = kit::Inset(body, {0, y}, {840, 470});
  const auto lines = card->Add<DialogLocalizationTest>();
  lines->currentKeyText = kit::Label(card, kit::kSmall.Sized(30).Wrapping(false), {0, 195});
  lines->dialogText = kit::Label(card, kit::kBody.Sized(40), {0, 45}, {780, 240});
  kit::RoundButton(card, "ui/icon_left", {-320, -150}, Bind(lines, &DialogLocalizationTest::OnClick_Left));
  kit::RoundButton(card, "ui/icon_right", {320, -150}, Bind(lines, &DialogLocalizationTest::OnClick_Right));
  const kit::ButtonParts language = Tool(card, "Language", Bind(lines, &DialogLocalizationTest::OnClick_Language));
  // This button stands on a plain card and not in a grid, so it is placed by hand, between the two
  // arrows.
  language.node->anchoredPosition = {0, -150};
  lines->localeText = language;
}

void AddTutorialLineTest(const Node& body, float y) {
  const Node card = kit::Inset(body, {0, y}, {840, 320});
  const auto test = card->Add<TestLocalization>();
  test->tutorialText = kit::Label(card, kit::kBody.Sized(36), {0, 70}, {780, 150});
  const Node tools = kit::Row(card, {0, -85}, 0);
  Tool(tools, "First line", Bind(test, &TestLocalization::TestHappy, 3, std::string("(TEST)")));
  Tool(tools, "Goals line", Bind(test, &TestLocalization::TestSad));
  // Run once while building, after tutorialText is set, so the card starts as if the second button
  // had been pressed.
  test->TestSad();
}

// Creates a slider with its caption and value label, and writes the slider and the label into the
// caller's fields through the references.
void AddSlider(const Node& body, const std::string& name, float y, Ref<Slider>& slider, Ref<Label>& value,
               Callback<float> onChange) {
  kit::Label(body, kit::kSmall, {-60, y + 66})->SetText(name);
  slider = kit::Slider(body, {-60, y}, 660);
  // The range is set before onChange is added, so setting it cannot call the handler while the
  // panel is still being built.
  slider->maxValue = 10;
  slider->onValueChanged.Add(std::move(onChange));
  value = kit::Label(body, kit::kHeading, {360, y}, {100, 70});
}

// The current quest as one line. It answers what brings the line, and the quest bar behind it, up to date.
Callback<> AddQuestLine(const Node& body, float y) {
  const Node card = kit::Inset(body, {0, y}, {840, 130});
  const auto line = card->Add<AchievementController>();
  line->trophyImage = kit::Icon(card, {}, {-350, 0}, 100);
  line->trophyTitle = kit::Label(card, kit::kHeading.Sized(40).Left(), {-60, 0}, {440, 70});
  line->currentValue = kit::Label(card, kit::kHeading, {230, 0}, {100, 70});
  kit::Label(card, kit::kHeading, {290, 0})->SetText("/");
  line->neededValue = kit::Label(card, kit::kHeading, {350, 0}, {100, 70});
  // The current quest is looked up anew on each call, so after one is completed the line moves on
  // to whichever is current by then. There must be a current quest at that moment, since the
  // pointer is followed unchecked.
  return Bind(line, [line] {
    const Quest& quest = *QuestManager::Instance->CurrentQuest;
    line->Prepare(quest.GetIcon(), quest.id, quest.currentValue, quest.CurrentNeededValue());
    QuestDisplayManager::Instance->Prepare();
  });
}

void AddQuestTools(const Node& tools, const Callback<>& refresh) {
  const auto test = tools->Add<TestQuestProgress>();
  // The kind is passed as a function because the current quest, and with it the type to advance,
  // may have changed between building the button and pressing it.
  const auto step = [&](const std::string& name, const std::function<ProgressKind()>& kind) {
    // Copies kind and refresh into the handler. It is kept by the button and runs long after this
    // function's own variables are gone.
    Tool(tools, name, Bind(test, [=] {
           test->SetProgress(kind());
           refresh();
         }));
  };
  step("Quest +1", [] { return QuestManager::Instance->CurrentQuest->type; });
  step("Levels won +1", [] { return QuestType::Levels; });
  Tool(tools, "Complete quest", Bind(test, [refresh] {
         QuestManager::Instance->TEST_COMPLETE_CURRENT_QUEST();
         // The completed quest is saved at once, and the line is refreshed last so that it shows
         // the new state.
         QuestManager::Save();
         refresh();
       }));
  Tool(tools, "Log quest", Bind(QuestManager::Instance, &QuestManager::TEST_DEBUG_CURRENT_QUEST));
  Tool(tools, "Log trophies", Bind(QuestManager::Instance, &QuestManager::TEST_DEBUG_CURRENT_ACHIEVEMENTS));
}

// A second sheet, for what lies between the levels. It answers what opens it.
Callback<> BuildProgressSheet(const Node& root) {
  using Event = ValentinesDayEventButtonController;
  const Node canvas = kit::ClosedCanvas(root, "Developer progress", sorting::kDeveloper + 2);
  const auto sheet = canvas->Get<Canvas>();
  const Node body = ToolSheet(canvas, 1500, Bind(sheet, &Canvas::SetEnabled, false));
  // Comes before the tools, because they need the callback that it returns.
  const Callback<> refresh = AddQuestLine(body, 530);

  const Node tools = kit::Grid(body, 2, {0, 10}, 12);
  AddQuestTools(tools, refresh);
  Tool(tools, "Free tip box", Bind(TipBoxManager::Instance, &TipBoxManager::TEST_GET_BOOSTER, TipBoxType::Large, 5));
  Tool(tools, "Log tip rate", Bind(TipBoxManager::Instance, &TipBoxManager::TEST_DEBUG_TOTAL_PERCENT));
  // Looked up once, while building, so the event's button must already be under the root for these
  // three tools to reach it.
  const auto event = root->GetInChildren<Event>();
  Tool(tools, "Event: win all", Bind(event, &Event::Test_EventCounter_To_Finish));
  Tool(tools, "Event: finish", Bind(event, &Event::Test_Event_Finished));
  Tool(tools, "Event: beat", Bind(event, &Event::Test_Event_FirstComing));
  const auto social = body->Add<TestFacebook>();
  Tool(tools, "List friends", Bind(social, &TestFacebook::GetFacebookFriends));
  social->friends = kit::Label(kit::Inset(body, {0, -550}, {840, 200}), kit::kSmall, {}, {780, 170});

  // Refreshes before showing, so that the sheet does not open with the quest as it stood when the
  // scene was built.
  return Bind(sheet, [sheet, refresh] {
    refresh();
    sheet->SetEnabled(true);
  });
}

}  // namespace

void BuildMenuDeveloperPanel(const Node& root) {
  // Leaves before anything is added, so other players get neither the wrench nor the sheet.
  if (!Runtime::Current().Config().developer) return;
  using Panel = MainMenuDebugPanel;
  const Node canvas = kit::ClosedCanvas(root, "Developer panel", sorting::kDeveloper + 1);
  const auto panel = canvas->Add<Panel>();
  Opener(root, -760, Bind(panel, &Panel::OnClick_DebugButton));

  const Node body = ToolSheet(canvas, 1800, Bind(panel, &Panel::Close));
  const Node tools = kit::Grid(body, 2, {0, 410}, 12);
  Tool(tools, "Unlock all levels", Bind(panel, &Panel::OnClick_UnlockAllLevels));
  Tool(tools, "Lock all levels", Bind(panel, &Panel::OnClick_LockAllLevels));
  Tool(tools, "Next quest", Bind(panel, &Panel::OnClick_ChangeQuest));
  Tool(tools, "Back to intro", Bind(panel, &Panel::OnClick_IntroMenu));
  // Managers bound this way are read from Instance while the panel is built, not when the button
  // is pressed, so they must exist by now.
  Tool(tools, "Infinite hearts", Bind(HeartManager::Instance, &HeartManager::TEST_ADD_INFINITE_HEART, 5));
  Tool(tools, "Log hearts", Bind(HeartManager::Instance, &HeartManager::TEST_DEBUG_REMAIN_INFINITE_HEAR));
  Tool(tools, "Block pan ad",
       Bind(ConsumeTimerManager::Instance, &ConsumeTimerManager::TEST_ADD_BLOCK, ConsumeType::powerup_pan, 5));
  Tool(tools, "Log blocks", Bind(ConsumeTimerManager::Instance, &ConsumeTimerManager::TEST_DEBUG_BLOCKS));
  Tool(tools, "Delete save", Bind(panel, &Panel::OnClick_DeleteSave));
  // The second sheet is built right here, along with this one. The button receives the callback
  // that opens it.
  Tool(tools, "Quests and more", BuildProgressSheet(root));
  // The browser is 470 high and reaches from 30 down to -440. The next card, 320 high, starts at
  // -465, which leaves a gap of 25. Moving or resizing one means checking the other.
  AddLineBrowser(body, -205);
  AddTutorialLineTest(body, -625);
}

void BuildLevelDeveloperPanel(const Node& root) {
  if (!Runtime::Current().Config().developer) return;
  const Node canvas = kit::ClosedCanvas(root, "Developer panel", sorting::kDeveloper + 1);
  const auto debug = canvas->Add<DebugManager>();
  // One callback serves both the wrench and the sheet's close button, so opening and closing go
  // through the same method of DebugManager.
  const auto toggle = Bind(debug, &DebugManager::OnClick_DebugButton);
  debug->panelTest = canvas->Get<Canvas>();
  // The frame rate label goes on the wrench's canvas and not on the sheet, so it can stay in view
  // while the sheet is closed.
  debug->fpsShower = kit::Label(Opener(root, -1100, toggle), kit::kCaption, {420, -1140}, {200, 50})->Object();
  debug->fpsShower->Add<FrameRateDisplay>();
  // Starts hidden, but its component is already in place for when the object is activated.
  debug->fpsShower->SetActive(false);

  const Node body = ToolSheet(canvas, 1700, toggle);
  const Node tools = kit::Grid(body, 2, {0, 150}, 12);
  // The faces of these three buttons are kept, so DebugManager can reach their images later.
  debug->imageButtonFps = Tool(tools, "Frame rate", Bind(debug, &DebugManager::Toggle_Fps)).face;
  debug->imageButtonTileBackground = Tool(tools, "Plates", Bind(debug, &DebugManager::Toggle_TileBackground)).face;
  debug->buttonPostProcess = Tool(tools, "Colour filter", Bind(debug, &DebugManager::OnClick_FlipFlopPostProcess)).face;
  Tool(tools, "One more order", Bind(debug, &DebugManager::OnClick_TestFunction));
  Tool(tools, "Score +400", Bind(debug, &DebugManager::OnClick_ButtonScoreUp));
  // The button can be pressed just while the sheet is open, so the toggle closes it first and the
  // win is not played out behind it.
  Tool(tools, "Win level", Bind(debug, [debug] {
         debug->OnClick_DebugButton();
         TestManager::Instance->TEST_END_LEVEL_WITH_SUCCESS();
       }));
  // Here TestManager is looked up at the press, so it need not exist yet when the panel is built.
  Tool(tools, "Complete quest", Bind(debug, [] { TestManager::Instance->TEST_COMPLETED_AND_UPDATE_DISPLAY(); }));
  Tool(tools, "Dumo dances", Bind(debug, &DebugManager::RunDumoAnimate, DumoAnimationState::DanceHigh, true));
  Tool(tools, "Extra orders", Bind(debug, &DebugManager::OpenPopupPanel, PanelPopupType::ExtraOrder));
  Tool(tools, "Store", Bind(debug, &DebugManager::OpenPopupPanel, PanelPopupType::InGameStore));
  Tool(tools, "Purchase screen", Bind(debug, &DebugManager::OpenPanel, PanelType::StorePurchaseComplete));
  Tool(tools, "Update version", Bind(debug, &DebugManager::OnClick_UpdateVersion));
  Tool(tools, "Restart level", Bind(debug, &DebugManager::OnClick_RestartLevel));
  Tool(tools, "Delete all saves", Bind(debug, &DebugManager::OnClick_DeleteAllSave));
  // The handlers ignore the value they are passed, since DebugManager holds the slider itself and
  // its update methods take no argument.
  AddSlider(body, "Reorder health", -500, debug->sliderReOrder, debug->textValueReOrder,
            Bind(debug, [debug](float) { debug->OnUpdate_Slider_RandomizeHealth(); }));
  AddSlider(body, "Eat column health", -660, debug->sliderEatColumn, debug->textValueEatColumn,
            Bind(debug, [debug](float) { debug->OnUpdate_Slider_EatColumnHealth(); }));
}
