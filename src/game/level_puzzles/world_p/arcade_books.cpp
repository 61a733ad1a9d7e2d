/*
 * Runs two puzzles: an arcade of popping figures, and a bookshelf opened by three right books. In
 * the arcade, the controller's frame timer starts waves, and each figure then rises, waits and
 * sinks by its own tweens and timer. A tap comes back through Pressed, which asks the figure
 * whether it was up and adds the answer to the count. The figure's up and down flags are the
 * shared state: waves draw from figures that are down, and hits count on those that are up. In
 * both puzzles canClick gates taps, and it is cleared before Win is called.
 */
#include "game/level_puzzles/world_p/arcade_books.h"

namespace game::world_p {
namespace {

using shell::SoundManager;

constexpr float kStaySeconds = 0.9f;
constexpr float kInOutSeconds = 0.5f;
constexpr float kFadeSeconds = 0.2f;
constexpr float kBigLightSeconds = 0.2f;
constexpr float kSmallLightSeconds = 0.1f;
constexpr float kBooksBackSeconds = 0.5f;
constexpr int kBooksInATry = 3;

// Lets a scene leave a lamp or picture unset: a null node is passed over.
void Show(const Ref<Node>& node, bool shown) {
  if (node) node->SetActive(shown);
}

}  // namespace

void P_3_MG_Figure::Describe(Type<P_3_MG_Figure>& type) {
  type.Fields(FIELD(front), FIELD(down), FIELD(up), FIELD(stayTimer), FIELD(stayTime),
              FIELD(inOutTime))
      .Operations(OPERATION(Sink), OPERATION(Up), OPERATION(Down), OPERATION(Playing))
      .Expects([](const P_3_MG_Figure&, Expectations& expect) {
        shell::Plays(expect, {SoundItem::P3HitToy});
      });
}

// The times are stored even when the figure is not down and the pop itself is ignored, so they
// also apply to a stay already under way.
void P_3_MG_Figure::Pop(float stay, float inOut) {
  stayTime = stay;
  inOutTime = inOut;
  if (down) MoveTo(UpHeight(), &P_3_MG_Figure::Up);
}

// The return value is added straight to the hit count. Rest clears the up flag at once, so a
// second tap on the same figure scores 0.
int P_3_MG_Figure::Push() {
  if (!up) return 0;
  PlaySound(SoundItem::P3HitToy);
  Rest();
  return 1;
}

// A figure that is still rising turns back where it is.
void P_3_MG_Figure::Sink() { MoveTo(DownHeight(), &P_3_MG_Figure::Down); }

void P_3_MG_Figure::Up() {
  up = true;
  down = false;
}

void P_3_MG_Figure::Down() {
  down = true;
  up = false;
}

// Runs on each step of a move, so a figure in motion is neither up nor down: it can't be hit, and
// no wave can draw it.
void P_3_MG_Figure::Playing() {
  down = false;
  up = false;
}

// The time spent up carries over a hit, so a figure hit early in its stay is up less next time.
void P_3_MG_Figure::OnFrame() {
  if (!up) return;
  // With a stay of 0.9, a figure hit after 0.6 seconds keeps 0.6 here, and its next stay lasts
  // about 0.3.
  stayTimer += DeltaTime();
  if (stayTimer < stayTime) return;
  Sink();
  // The up flag falls only when the sinking tween steps, so a timer left at its limit could start
  // the sinking again on the next frame.
  stayTimer = 0;
}

// Both tweens are killed first, so that one at most drives the node and an abandoned move can't
// set its flag later. The arrival method also picks which tween is stored.
void P_3_MG_Figure::MoveTo(float height, void (P_3_MG_Figure::*arrived)()) {
  movingUp.Kill();
  movingDown.Kill();
  const Vec3 at = node->LocalPosition();
  Tween& move = arrived == &P_3_MG_Figure::Up ? movingUp : movingDown;
  move = TweenLocalMove(node, Vec3(at.x, height, at.z), inOutTime)
             .OnStep(this, &P_3_MG_Figure::Playing)
             .OnDone(this, arrived);
}

// With the tweens gone no arrival call will come, so the flag is set by hand.
void P_3_MG_Figure::Rest() {
  movingUp.Kill();
  movingDown.Kill();
  const Vec3 at = node->LocalPosition();
  node->SetLocalPosition(Vec3(at.x, DownHeight(), at.z));
  Down();
}

P_3_MG_ArcadeController::P_3_MG_ArcadeController()
    : LevelPuzzle({.id = "Cell_N1_mouse", .mutesMusic = true, .winSound = SoundItem::None}) {}

void P_3_MG_ArcadeController::Describe(Type<P_3_MG_ArcadeController>& type) {
  type.Base<LevelPuzzle>()
      .Fields(FIELD(figures), FIELD(numbers), FIELD(smallLower), FIELD(smallCenter),
              FIELD(smallHigher), FIELD(lights1), FIELD(lights2), FIELD(currentFigure),
              FIELD(canClick), FIELD(figuresToWin), FIELD(figuresCount), FIELD(timer), FIELD(delay))
      .Operations(OPERATION(PopFigures), OPERATION(NoAvailableFigures), OPERATION(HideAllFigures),
                  OPERATION(AllLightsOn))
      .Expects([](const P_3_MG_ArcadeController& self, Expectations& expect) {
        shell::Plays(expect, {SoundItem::P3MinigameMusic});
        // Pictures are indexed by hits still needed, from 15 down to 0, so 15 hits need 16
        // pictures.
        if (self.numbers.Count() != self.figuresToWin + 1) {
          expect.Mistake("the counter needs a picture for each number of hits still needed");
        }
      });
}

void P_3_MG_ArcadeController::OnEnable() {
  LevelPuzzle::OnEnable();
  // After a win or a skip the close-up opens without the tune, and the lamps stay as AllLightsOn
  // left them.
  if (!canClick) return;
  SoundManager::instance->FadeInSound(SoundItem::P3MinigameMusic, kFadeSeconds, true, 1);
  // The chains stop with the close-up, and blink again when it opens.
  smallLights = Start(AnimateSmallLights());
  bigLights = Start(AnimateBigLights());
}

void P_3_MG_ArcadeController::OnDisable() {
  LevelPuzzle::OnDisable();
  if (SoundManager::instance)
    SoundManager::instance->FadeOutSound(SoundItem::P3MinigameMusic, kFadeSeconds);
}

void P_3_MG_ArcadeController::OnFrame() {
  if (!canClick) return;
  timer += DeltaTime();
  if (timer < delay) return;
  PopFigures();
  timer = 0;
}

// Below 3 hits a wave is one figure, from 3 to 9 it is two, and from 10 it is one again, with a
// new delay of 0.25 to 0.75 seconds drawn for the wave after it.
void P_3_MG_ArcadeController::PopFigures() {
  if (figuresCount >= figuresToWin) return;
  if (figuresCount >= 10) delay = Random().Float(0.25f, 0.75f);
  const int first = GetAvailableFigure(-1);
  PopFigure(first);
  // The first figure may still be flagged down, since its flag clears when its tween steps, so it
  // is excluded by index.
  if (figuresCount >= 3 && figuresCount < 10) PopFigure(GetAvailableFigure(first));
}

int P_3_MG_ArcadeController::GetAvailableFigure(int exclude) {
  const auto free = [&](int index) {
    return figures[index] && figures[index]->down && index != exclude;
  };
  List<int> resting;
  for (int index = 0; index < figures.Count(); ++index) {
    if (free(index)) resting.Add(index);
  }
  // The loop below redraws until it meets a free figure, and would never end if there were none.
  // PopFigure ignores the -1.
  if (resting.empty()) return -1;
  int drawn = Random().Below(figures.Count());
  while (!free(drawn)) drawn = Random().Below(figures.Count());
  return drawn;
}

// A figure always stays up and moves for the same times, whatever is asked.
void P_3_MG_ArcadeController::PopFigure(int index, float /*stayTime*/, float /*inOutTime*/) {
  if (!figures.HasIndex(index) || !figures[index]) return;
  figures[index]->Pop(kStaySeconds, kInOutSeconds);
}

bool P_3_MG_ArcadeController::NoAvailableFigures() const {
  return !figures.Any([](const Ref<P_3_MG_Figure>& figure) { return figure && figure->down; });
}

// Takes the hits of one tap, 0 or 1. On the third hit 12 are left, so picture 13 is hidden and
// picture 12 shown.
void P_3_MG_ArcadeController::UpdateNumbers(int figure) {
  if (figure != 1) return;
  const int left = figuresToWin - figuresCount;
  if (numbers.HasIndex(left + 1)) Show(numbers[left + 1], false);
  if (numbers.HasIndex(left)) Show(numbers[left], true);
}

void P_3_MG_ArcadeController::Pressed(Vec3 /*position*/, const Hit& hit) {
  if (!canClick) return;
  currentFigure = hit ? hit.GetNode()->Get<P_3_MG_Figure>() : nullptr;
  if (currentFigure && figures.Contains(currentFigure)) {
    BlockExit();
    const int hits = currentFigure->Push();
    figuresCount += hits;
    UpdateNumbers(hits);
    if (figuresCount == figuresToWin) {
      canClick = false;
      Win();
    }
  }
  // Reached by misses and by the winning hit too, so an exit blocked above is always followed by
  // this call.
  FreeExitSoon();
}

void P_3_MG_ArcadeController::HideAllFigures() {
  for (const Ref<P_3_MG_Figure>& figure : figures) {
    if (figure) figure->Sink();
  }
}

void P_3_MG_ArcadeController::AllLightsOn() {
  // The chains must stop before the lamps are lit, or their next step would put some out again.
  smallLights.Stop();
  bigLights.Stop();
  for (const Ref<Node>& lamp : {lights1, lights2, smallCenter, smallHigher, smallLower}) {
    Show(lamp, true);
  }
}

void P_3_MG_ArcadeController::OnWon() { ShutDown(); }

void P_3_MG_ArcadeController::OnSkipped() {
  // Stops taps and new waves at once, while the lamps and figures wait for the skip delay.
  canClick = false;
  After(traits.skipDelay, &P_3_MG_ArcadeController::ShutDown);
}

void P_3_MG_ArcadeController::ShutDown() {
  AllLightsOn();
  HideAllFigures();
}

Routine P_3_MG_ArcadeController::AnimateBigLights() {
  while (true) {
    Show(lights1, true);
    co_await Seconds(kBigLightSeconds);
    Show(lights1, false);
    Show(lights2, true);
    co_await Seconds(kBigLightSeconds);
    Show(lights2, false);
    co_await Seconds(kBigLightSeconds);
  }
}

Routine P_3_MG_ArcadeController::AnimateSmallLights() {
  while (true) {
    Show(smallLower, true);
    co_await Seconds(kSmallLightSeconds);
    Show(smallLower, false);
    Show(smallCenter, true);
    co_await Seconds(kSmallLightSeconds);
    Show(smallCenter, false);
    Show(smallHigher, true);
    co_await Seconds(kSmallLightSeconds);
    Show(smallHigher, false);
    co_await Seconds(kSmallLightSeconds);
  }
}

void P_3_MG_Book::Describe(Type<P_3_MG_Book>& type) {
  type.Fields(FIELD(correct))
      .Operations(OPERATION(SetActive))
      .Expects([](const P_3_MG_Book&, Expectations& expect) { expect.Children(1); });
}

// Only the child is switched; the book's own node is left as it is.
void P_3_MG_Book::SetActive(bool status) {
  if (node->ChildCount() > 0) node->Child(0)->SetActive(status);
}

P_3_MG_BookshelfController::P_3_MG_BookshelfController()
    : LevelPuzzle({.id = "Cell_P3_books",
                   .exitDelay = 0.55f,
                   .winSound = SoundItem::None,
                   .skipSound = SoundItem::None,
                   .closeSound = SoundItem::E3Correct}) {}

void P_3_MG_BookshelfController::Describe(Type<P_3_MG_BookshelfController>& type) {
  type.Base<LevelPuzzle>()
      .Fields(FIELD(books), FIELD(currentBook), FIELD(canClick), FIELD(activeBooks))
      .Operations(OPERATION(GameCompleted), OPERATION(ResetBooks))
      .Expects([](const P_3_MG_BookshelfController& self, Expectations& expect) {
        shell::Plays(expect, {SoundItem::P3BookshelfMechanism, SoundItem::P1NumberChange});
        const auto right = [](const Ref<P_3_MG_Book>& book) { return book && book->correct; };
        if (std::count_if(self.books.begin(), self.books.end(), right) < kBooksInATry) {
          expect.Mistake("the shelf needs three right books to open");
        }
      });
}

void P_3_MG_BookshelfController::Pressed(Vec3 /*position*/, const Hit& hit) {
  if (!canClick) return;
  currentBook = hit ? hit.GetNode()->Get<P_3_MG_Book>() : nullptr;
  if (currentBook && books.Contains(currentBook)) {
    BlockExit();
    // A book counts once in a try, so the three in the list are distinct, and a second tap on one
    // doesn't put it back.
    if (!activeBooks.Contains(currentBook)) {
      currentBook->SetActive(true);
      activeBooks.Add(currentBook);
      if (activeBooks.Count() == kBooksInATry) {
        if (GameCompleted()) {
          canClick = false;
          Win();
        } else {
          ResetBooks();
          // The try is emptied at once, though the books stay out for another half second;
          // canClick is off meanwhile, so no new pick can mix with them.
          activeBooks.clear();
        }
      }
      PlaySound(SoundItem::P3BookshelfMechanism);
    }
  }
  FreeExitSoon();
}

bool P_3_MG_BookshelfController::GameCompleted() const {
  return activeBooks.All([](const Ref<P_3_MG_Book>& book) { return book->correct; });
}

// A delayed call, not a routine, so that the books come back even if the close-up shuts meanwhile.
void P_3_MG_BookshelfController::ResetBooks() {
  canClick = false;
  After(kBooksBackSeconds, &P_3_MG_BookshelfController::BooksBack);
}

// A skip during the pause keeps the shelf shut to taps.
void P_3_MG_BookshelfController::BooksBack() {
  for (const Ref<P_3_MG_Book>& book : books) {
    if (book) book->SetActive(false);
  }
  canClick = !IsOver();
  PlaySound(SoundItem::P1NumberChange);
}

void P_3_MG_BookshelfController::OnSkipped() { canClick = false; }

}  // namespace game::world_p
