#pragma once

#include "game/level_puzzles/keypads/code_lock.h"

// The safes that open when their keys are pressed in the right order.
namespace game::keypads {

// A key of such a safe. The sprite on its node is its light.
class SafeKey : public Component {
 public:
  static void Describe(Type<SafeKey>& type);

  void SelectField();
  void DeSelectField();
  void SetWrongState();
  void ResetFieldState();

  std::string currentPosition;  // its symbol
  int fieldID = 0;              // its slot in the keypad hint; negative if it is not in the code
  bool fieldState = false;      // it is part of the entry
  bool isTinted = false;        // it shows a wrong entry by its colour

 private:
  Color redColor{1, 0, 0, 1};
  Color greenColor{0, 1, 0, 1};
};

// Judges an entry once it is as long as the code. A wrong one flashes the lamps, and no key works
// until it has been wiped.
class KeySafe : public CodeLock {
 public:
  KeySafe();
  static void Describe(Type<KeySafe>& type);

  void Pressed(Vec3 position, const Hit& hitObject) override;
  void Released(Vec3 position, bool isClick, const Hit& releasedObject) override;
  void ResetFields();

  const TypeInfo* keyType = &TypeOf<SafeKey>();  // it leaves other kinds of key alone

 protected:
  void OnEnable() override;
  virtual void Enter(const Ref<SafeKey>& key);
  virtual int EntryLength() const { return finalCode.Count(); }
  virtual void CheckGameFinished();
  virtual void Refuse();
  virtual void OnWiped() {}

  bool IsRightAt(int place) const;
  bool IsEntryRight() const;

  List<Ref<SafeKey>> allBlocks;
  List<Ref<SafeKey>> listOfClicked;
  bool blockClick = false;

  bool entersAnywhere = false;  // a key counts even if the finger has slid off it
  bool logsKeys = true;
  SoundItem keySound = SoundItem::C2LockButton;
  SoundItem wrongSound = SoundItem::G2NiepoprawnaKombinacja;

 private:
  void ClickedOnField(const Ref<SafeKey>& key);
  Routine ShowIndicatoinCor();
  void SetLights(bool lit);

  List<std::string> finalCode;
  List<Ref<Node>> indicationLights;
  Ref<SafeKey> tempBlock;  // the one that is held
};

// Four keys, each of which a second tap takes out again. A wrong entry turns red.
class ToggleKeySafe : public KeySafe {
  void Enter(const Ref<SafeKey>& key) override;
  int EntryLength() const override { return 4; }
  void Refuse() override;
};

// While the tutorial teaches, only the right key works, and the hand points at it.
class TutorialKeySafe : public KeySafe {
 public:
  TutorialKeySafe() { traits.logs.win = {}; }
  static void Describe(Type<TutorialKeySafe>& type);

  // Any touch sends the tutorial's hand away, so a repeated hint has to call it back.
  void GuideToNextKey() { Guide(listOfClicked.Count()); }

 private:
  void OnEnable() override;
  void Enter(const Ref<SafeKey>& key) override;
  void CheckGameFinished() override;
  void OnWiped() override { Guide(0); }
  void Guide(int place);
  Routine ShowHintOnPos(int index);
};

// Takes part in the keypad hint, with a slot for each key of the code.
class HintedKeySafe : public KeySafe {
 public:
  HintedKeySafe();

 private:
  void Enter(const Ref<SafeKey>& key) override;
  void OnWiped() override;
};

// Registers each room's safe and its key, under their own two names.
void AddKeySafes(Registry& registry);

}  // namespace game::keypads
