/*
 * Runs safes that take a sequence of keys and compare their symbols with a code. A press picks a
 * key and its release enters it; once the entry has the required length it is judged, and either
 * wins or is refused with a delayed wipe. ResetFields wipes the whole entry, frees the keys and
 * then calls OnWiped. The derived safes change single steps of this path, for keys that can be
 * taken out again, for the tutorial and for the keypad hint.
 */
#include "game/level_puzzles/keypads/key_safes.h"

#include "engine/graphics/sprite.h"
#include "game/economy/hints/hint_hand_controller.h"
#include "game/level_puzzles/common/mechanics.h"
#include "game/level_puzzles/keypads/keypad_hint.h"
#include "game/shell/tutorial/tutorial_controller.h"

namespace game::keypads {
namespace {

constexpr std::string_view kKeyName = "D.1.ZZ3-Safe-Button";
constexpr int kFlashes = 3;
constexpr float kFlashSeconds = 0.1f;
constexpr float kWipeSeconds = 0.5f;
constexpr float kRedKeysSeconds = 1;

// The keys that the tutorial leads through. Each has its index in allBlocks for a symbol.
constexpr std::array kLesson{3, 5, 1, 4};
constexpr float kHandDelaySeconds = 0.3f;

// The key is registered first because the safe points at its type, by which it knows its own keys.
// The safe's setup holds a reference to that type, which must stay valid while safes are made.
template <class Safe>
void AddSafe(Registry& registry, const std::string& room) {
  const TypeInfo& keyType = registry.AddVariant<SafeKey>(
      "Safe_MG_SingleKey_" + room,
      [](SafeKey& key) { key.isTinted = std::is_same_v<Safe, ToggleKeySafe>; });
  registry.AddVariant<Safe>("Safe_MG_Controller_" + room,
                            [&keyType](Safe& safe) { safe.keyType = &keyType; });
}

}  // namespace

void AddKeySafes(Registry& registry) {
  AddSafe<ToggleKeySafe>(registry, "D_1");
  AddSafe<TutorialKeySafe>(registry, "G_1");
  AddSafe<KeySafe>(registry, "G_2");
  AddSafe<HintedKeySafe>(registry, "J_2");
}

void SafeKey::Describe(Type<SafeKey>& type) {
  type.Fields(FIELD(redColor), FIELD(greenColor), FIELD(currentPosition), FIELD(fieldID),
              FIELD(fieldState))
      .Operations(OPERATION(SelectField), OPERATION(DeSelectField), OPERATION(SetWrongState),
                  OPERATION(ResetFieldState));
}

void SafeKey::SelectField() { node->Get<Sprite>()->SetEnabled(true); }

void SafeKey::DeSelectField() { node->Get<Sprite>()->SetEnabled(false); }

void SafeKey::SetWrongState() {
  if (isTinted) node->Get<Sprite>()->color = redColor;
}

void SafeKey::ResetFieldState() {
  // Back to green now, so that a tinted key is not still red when it next lights up.
  if (isTinted) node->Get<Sprite>()->color = greenColor;
  DeSelectField();
  fieldState = false;
}

KeySafe::KeySafe() { traits = {.logs = kLogGameFinished}; }

void KeySafe::Describe(Type<KeySafe>& type) {
  type.Base<CodeLock>()
      .Fields(FIELD(indicationLights), FIELD(allBlocks), FIELD(finalCode))
      .Operations(OPERATION(ResetFields))
      .Expects([](const KeySafe& self, Expectations& expect) {
        shell::Plays(expect, {self.keySound, self.wrongSound});
        const Node* own = expect.GetNode();
        for (const Ref<SafeKey>& key :
             own ? own->GetAllBelow<SafeKey>(Inactive::Include) : List<Ref<SafeKey>>()) {
          if (key->GetType().IsA(*self.keyType)) expect.NameHas(key->node, kKeyName);
        }
      });
}

// Leaving the close-up may have stopped a flash with the lamps on.
void KeySafe::OnEnable() {
  CodeLock::OnEnable();
  SetLights(false);
}

void KeySafe::Pressed(Vec3, const Hit& hitObject) {
  const auto key = hitObject.Get<SafeKey>();
  const bool isOwn = key && key->GetType().IsA(*keyType) && HitNameHas(hitObject, kKeyName);
  tempBlock = isOwn && !blockClick ? key : nullptr;
}

void KeySafe::Released(Vec3, bool, const Hit& releasedObject) {
  const Ref<SafeKey> held = std::exchange(tempBlock, nullptr);
  if (!held || IsOver()) return;
  if (entersAnywhere) return ClickedOnField(held);
  const auto key = releasedObject.Get<SafeKey>();
  // Compared by node name, and the key entered is the one under the release.
  if (key && key->node->name == held->node->name) ClickedOnField(key);
}

void KeySafe::ClickedOnField(const Ref<SafeKey>& key) {
  if (logsKeys) Log("ClickedOnField: {} : {}", key->node->name, listOfClicked.Count());
  Enter(key);
  if (listOfClicked.Count() >= EntryLength()) CheckGameFinished();
  PlaySound(keySound);
}

void KeySafe::Enter(const Ref<SafeKey>& key) {
  key->SelectField();
  listOfClicked.Add(key);
}

bool KeySafe::IsRightAt(int place) const {
  return finalCode.HasIndex(place) && listOfClicked[place]->currentPosition == finalCode[place];
}

// Looks only at the keys entered so far: with the code A, B, C an entry of A, B passes, and so
// does an empty one. The length has to be checked first.
bool KeySafe::IsEntryRight() const {
  for (int place = 0; place < listOfClicked.Count(); ++place) {
    if (!IsRightAt(place)) return false;
  }
  return true;
}

void KeySafe::CheckGameFinished() {
  if (IsEntryRight()) return Win();
  Refuse();
}

void KeySafe::Refuse() {
  // A full entry locks the keys until the wipe. A refusal of a shorter one, which the hinted safe
  // can make, leaves them working.
  blockClick = listOfClicked.Count() >= EntryLength();
  Start(ShowIndicatoinCor());
  After(kWipeSeconds, &KeySafe::ResetFields);
}

// Three flashes of 0.1 seconds on and 0.1 off take about 0.6 seconds, so the wipe at 0.5 frees the
// keys as the last flash goes dark.
Routine KeySafe::ShowIndicatoinCor() {
  for (int flash = 0; flash < kFlashes; ++flash) {
    SetLights(true);
    if (flash == 1) PlaySound(wrongSound);
    co_await Seconds(kFlashSeconds);
    SetLights(false);
    co_await Seconds(kFlashSeconds);
  }
}

void KeySafe::SetLights(bool lit) {
  for (const auto& lamp : indicationLights) lamp->SetActive(lit);
}

// A wipe that is still pending was meant for this entry, and must spare the next.
void KeySafe::ResetFields() {
  Cancel(&KeySafe::ResetFields);
  for (const auto& key : std::exchange(listOfClicked, {})) key->ResetFieldState();
  blockClick = false;
  // Comes last, so that an override finds the entry empty and the keys unblocked.
  OnWiped();
}

void ToggleKeySafe::Enter(const Ref<SafeKey>& key) {
  // Keys keep working while a wrong entry is red, so a fifth tap wipes it early. The wipe must
  // come before the toggle: it clears the state of a key from the old entry, which then goes in as
  // the first of the new one.
  if (listOfClicked.Count() == EntryLength()) ResetFields();
  key->fieldState = !key->fieldState;
  if (key->fieldState) return KeySafe::Enter(key);
  key->DeSelectField();
  listOfClicked.Remove(key);
}

void ToggleKeySafe::Refuse() {
  for (const auto& key : listOfClicked) key->SetWrongState();
  After(kRedKeysSeconds, &KeySafe::ResetFields);
}

void TutorialKeySafe::Describe(Type<TutorialKeySafe>& type) {
  type.Base<KeySafe>().Operations(OPERATION(GuideToNextKey));
}

void TutorialKeySafe::OnEnable() {
  KeySafe::OnEnable();
  // A refusal blocks the keys until its wipe; opening the safe lifts the block even if that wipe
  // has not come.
  blockClick = false;
  GuideToNextKey();
}

void TutorialKeySafe::Enter(const Ref<SafeKey>& key) {
  KeySafe::Enter(key);
  // The key with symbol 3 is at place 0 and leads to place 1, which is index 5 in allBlocks. The
  // last place has no next key, hence place + 1 in the bound.
  for (int place = 0; place + 1 < std::ssize(kLesson); ++place) {
    if (key->currentPosition == std::to_string(kLesson[place])) Guide(place + 1);
  }
}

void TutorialKeySafe::CheckGameFinished() {
  Log("GAME FINISHED!!!! {}", BoolText(IsEntryRight()));
  KeySafe::CheckGameFinished();
}

// The tutorial can be switched off at any time, and then every key must work again.
void TutorialKeySafe::Guide(int place) {
  const bool teaching = shell::IsTutorialTeaching();
  // While the tutorial teaches, this closes every key, so it must come before the next one is
  // opened. Past the last place they all stay closed until the next call.
  for (const auto& key : allBlocks) SetTouchable(*key->node, !teaching);
  if (!teaching || place >= std::ssize(kLesson)) return;
  SetTouchable(*allBlocks[kLesson[place]]->node, true);
  Start(ShowHintOnPos(kLesson[place]));
}

Routine TutorialKeySafe::ShowHintOnPos(int index) {
  co_await Seconds(kHandDelaySeconds);
  economy::HintHandController::instance->ShowPointerClickOnPosition(allBlocks[index]->node, true);
}

HintedKeySafe::HintedKeySafe() {
  entersAnywhere = true;
  logsKeys = false;
  keySound = SoundItem::J2SafeButton;
  wrongSound = SoundItem::J2WrongCombination;
}

void HintedKeySafe::Enter(const Ref<SafeKey>& key) {
  KeySafe::Enter(key);
  const Ref<level::MinigameObject> hint = PlayingHint();
  if (!hint) return;
  // The slot belongs to the key, but right or wrong depends on the place at which it was entered.
  if (key->fieldID >= 0) return ReportSlot(key->fieldID, IsRightAt(listOfClicked.Count() - 1));
  Refuse();
  hint->ResetHints();
}

void HintedKeySafe::OnWiped() { ReopenSlots(OwnMinigame()); }

}  // namespace game::keypads
