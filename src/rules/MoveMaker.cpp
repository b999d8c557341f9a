/*
 * Carries out moves for people and the computer. It updates the model and state store, positions
 * each stone's picture within its stack, on the bar or in a tray, spends the die used and checks
 * for a win. Stacks are spaced widely up to five stones and narrowed once a sixth arrives, and
 * sections above 12 stack in the opposite vertical direction. The Person* and CompleteComputer*
 * methods chain these steps, popping from the origin, placing, spending the die and restacking,
 * and hit a lone opposing stone on moves onto a section.
 */
#include "rules/MoveMaker.h"

#include "game/Turns.h"
#include "rules/MoveRules.h"
#include "view/BoardLayout.h"
#include "view/Feedback.h"

namespace zelvik {
namespace {

// Only stones 1..kStones index controls.Stone; any other value skips picture work.
bool ValidStone(int stone) { return stone >= 1 && stone <= kStones; }

// Distance between the levels of a stack, in columns: stacks of six or more are narrowed.
constexpr double kNormalSpacing = 0.68;
constexpr double kNarrowSpacing = 0.3;
// A narrowed stack's levels above the thirteenth close up further, so that the top stone of a
// stack of fifteen, nudged out as the top of a tall stack is, still lies in its section's drop
// window and can be taken.
constexpr int kOpenNarrowSteps = 12;
constexpr double kClosedSpacing = 0.05;

// Offset of a level from the stack's base, in columns.
double LevelOffset(int level, double spacing) {
  // Level 1 is the base, at 0. At normal spacing level 6 lies 3.4 columns out. At narrow spacing
  // level 13 lies 3.6 columns out and level 15 lies 12 × 0.3 + 2 × 0.05 = 3.7.
  const int steps = level - 1;
  if (spacing != kNarrowSpacing || steps <= kOpenNarrowSteps) return steps * spacing;
  return kOpenNarrowSteps * spacing + (steps - kOpenNarrowSteps) * kClosedSpacing;
}

}  // namespace

void MoveMaker::PlaceStone(int stone, int section) {
  const int side = ctx_.Side();
  // The click sounds only when the side moving is played by a person.
  if ((side == kLight && !ctx_.flags.LightIsComputer) ||
      (side == kDark && !ctx_.flags.DarkIsComputer)) {
    ctx_.feedback->PlaySound(kSoundClick);
  }
  if (section == kLightTray || section == kDarkTray) {
    ctx_.model.PushStone(stone, section);
    ShowInTray(stone, section);
    return;
  }
  // The bar, other non-board sections and invalid stones change only the model. Their pictures are
  // placed elsewhere, as by ShowOnBar.
  if (section < 1 || section > 24 || !ValidStone(stone)) {
    ctx_.model.PushStone(stone, section);
    return;
  }
  const BoardLayout& layout = *ctx_.layout;
  const int height = ctx_.store.GetStackHeight(section);
  // The height is read before the push, so the arrival of the sixth stone relays the five already
  // there at narrow spacing.
  if (height == 5) CompressStack(section);
  const double w = layout.ColumnWidth();
  // The new stone takes level height + 1. For example, a third stone lies 2 × 0.68 columns from
  // the base.
  double offset = w * LevelOffset(height + 1, height >= 5 ? kNarrowSpacing : kNormalSpacing);
  if (section > 12) offset = -offset;
  Control& picture = ctx_.controls.Stone[stone];
  picture.left = layout.SectionLeft(section);
  picture.top = layout.SectionBaseTop(section) + offset;
  ctx_.model.PushStone(stone, section);
  // Runs after the push, so the heights it reads include the new stone.
  MarkTallStack(stone, section);
}

void MoveMaker::CompressStack(int section) { RelayStack(section, kNarrowSpacing); }

void MoveMaker::ExpandStack(int section) { RelayStack(section, kNormalSpacing); }

void MoveMaker::RelayStack(int section, double spacing) {
  const BoardLayout& layout = *ctx_.layout;
  const double w = layout.ColumnWidth();
  const int height = ctx_.store.GetStackHeight(section);
  // Level 1 stays where it is, since its offset is always 0.
  for (int level = 2; level <= height && level <= kMaxLevel; ++level) {
    const int stone = ctx_.store.GetStoneAt(section, level);
    if (!ValidStone(stone)) continue;
    double offset = w * LevelOffset(level, spacing);
    if (section > 12) offset = -offset;
    ctx_.controls.Stone[stone].top = layout.SectionBaseTop(section) + offset;
  }
}

void MoveMaker::MarkTallStack(int stone, int section) {
  if (!ValidStone(stone)) return;
  const double h = ctx_.layout->H();
  double up = 0.3 * h / 15;
  // up is 0.02 of the board height and down is 0.025 of it. Both flip for the upper sections.
  double down = 0.025 * h;
  if (section > 12) {
    up = -up;
    down = -down;
  }
  Control& picture = ctx_.controls.Stone[stone];
  const double left = picture.left;
  const double top = picture.top;
  const int height = ctx_.store.GetStackHeight(section);
  // Above five stones, the top stone is pushed further out. Above six, the stone below it takes
  // the top's former spot drawn back by `up`.
  if (height > 5) {
    picture.left = left;
    picture.top = top + down;
  }
  if (height > 6) {
    const int below = ctx_.store.GetStoneBelowTop(section);
    if (ValidStone(below)) {
      ctx_.controls.Stone[below].left = left;
      ctx_.controls.Stone[below].top = top - up;
    }
  }
}

void MoveMaker::ShowOnBar(int stone) {
  if (!ValidStone(stone)) return;
  const BoardLayout& layout = *ctx_.layout;
  Control& picture = ctx_.controls.Stone[stone];
  picture.left = 0.42 * layout.W();
  // Bar stones stand in a column at 0.42 of the width, each free-slot step lowering the next one
  // by a twentieth of the width.
  picture.top = 0.2 * layout.H() + ctx_.store.FirstFreeBarSlot() * layout.W() / 20;
}

void MoveMaker::ShowInTray(int stone, int tray) {
  const BoardLayout& layout = *ctx_.layout;
  const int count = ctx_.store.GetStackHeightOrNone(tray);
  if (ValidStone(stone)) {
    Control& picture = ctx_.controls.Stone[stone];
    picture.left = 0.887 * layout.W();
    // The light tray fills downward from near the top and the dark tray upward from 0.798 of the
    // height, 0.022 of the height per stone already there.
    picture.top = tray == kLightTray ? 0.045 * layout.H() + 0.022 * layout.H() * count
                                     : 0.798 * layout.H() - 0.022 * layout.H() * count;
  }
  ctx_.feedback->PlaySound(kSoundClick);
}

// Callers pass the section's bottom stone as `stone`. It is recorded in a bar slot, drawn on the
// bar and popped; then the stone read at level 2 is popped and placed again so its picture is laid
// out for the section afresh.
void MoveMaker::HitStone(int section, int stone) {
  const int slot = ctx_.store.FirstFreeBarSlot();
  ctx_.store.Write(kBarSection, StateStore::Key(slot), stone);
  ShowOnBar(ctx_.store.GetBottomStone(section));
  ctx_.model.PopStone(ctx_.store.GetBottomStone(section), section);
  const int mover = ctx_.store.GetStoneAt(section, 2);
  ctx_.model.PopStone(mover, section);
  PlaceStone(mover, section);
}

void MoveMaker::RemoveFromBar(int stone) {
  // Only the first slot holding the stone is cleared. A stone not on the bar changes nothing.
  for (int slot = 1; slot <= kBarSlots; ++slot) {
    if (ctx_.store.GetBarSlot(slot) == stone) {
      ctx_.store.WriteEmpty(kBarSection, StateStore::Key(slot));
      return;
    }
  }
}

void MoveMaker::UseDie(int stone, int distance) {
  if (ctx_.flags.DoublesRolled) return;
  // Stones numbered below 16 spend dice keys 1 and 2, the others keys 3 and 4.
  const int key_a = stone < 16 ? 1 : 3;
  const int key_b = key_a + 1;
  const int a = ctx_.store.GetDie(key_a);
  const int b = ctx_.store.GetDie(key_b);
  if (!ctx_.rules->CanBearOff()) {
    // When both dice equal the distance, only key_a is spent.
    if (distance == a) {
      ctx_.store.SetDie(key_a, 0);
    } else if (distance == b) {
      ctx_.store.SetDie(key_b, 0);
    }
    return;
  }
  // For example, with dice 5 and 3 and a bear-off distance of 2, the 5 is spent.
  if (distance != a && distance != b) {
    // Borne off with a larger die: the larger one is spent.
    if (a > b) {
      ctx_.store.SetDie(key_a, 0);
    } else if (b > a) {
      ctx_.store.SetDie(key_b, 0);
    }
  } else if (distance == a) {
    ctx_.store.SetDie(key_a, 0);
  } else {
    ctx_.store.SetDie(key_b, 0);
  }
}

void MoveMaker::CheckWin() {
  // There is no win while a stone is on the bar. The side wins when none of its stones is at the
  // bottom of any of the 24 sections.
  if (ctx_.rules->HasStoneOnBar()) return;
  const int side = ctx_.Side();
  if (side != kLight && side != kDark) return;
  for (int section = 1; section <= 24; ++section) {
    const int bottom = ctx_.store.GetBottomStone(section);
    if (side == kLight ? IsLightStone(bottom) : IsDarkStone(bottom)) return;
  }
  if (side == kDark) ctx_.feedback->PlaySound(kSoundTune);
  ctx_.feedback->ShowTimedMessage(side == kLight ? kLightWins : kDarkWins);
  // Ends both turns and clears the busy state, so play stops here.
  ctx_.flags.GameOver = true;
  ctx_.flags.LightTurnRunning = false;
  ctx_.flags.DarkTurnRunning = false;
  ctx_.SetBusy(false);
}

void MoveMaker::HopStone(int stone, int section) {
  // Moves only the picture, 3.5 columns out over the target section's base. The model is
  // untouched.
  if (!ValidStone(stone) || section < 1 || section > 24) return;
  const BoardLayout& layout = *ctx_.layout;
  const double lift = 3.5 * layout.ColumnWidth();
  Control& picture = ctx_.controls.Stone[stone];
  picture.left = layout.SectionLeft(section);
  picture.top = layout.SectionBaseTop(section) + (section > 12 ? -lift : lift);
}

void MoveMaker::RestackOrigin(int origin) {
  // A height of 5 here means the stack just fell from six and regains normal spacing. A taller
  // stack gets its new top nudged again.
  const int height = ctx_.store.GetStackHeight(origin);
  if (height == 5) ExpandStack(origin);
  if (height > 5) MarkTallStack(ctx_.store.GetTopStone(origin), origin);
}

void MoveMaker::HitIfBlot(int stone, int drop) {
  // A height of 2 after placing means the section held one stone before. It is hit when its colour
  // differs from the mover's.
  if (ctx_.store.GetStackHeight(drop) != 2) return;
  const int bottom = ctx_.store.GetBottomStone(drop);
  if (!ValidStone(bottom)) return;
  if (ctx_.controls.Stone[bottom].color != ctx_.controls.Stone[stone].color) {
    HitStone(drop, bottom);
  }
}

void MoveMaker::PersonBearOff(int stone, int origin, int drop) {
  // The distance comes from the point numbers. The win is checked before the die is spent and the
  // origin restacked.
  const int distance = ctx_.model.SectionToPoint(drop) - ctx_.model.SectionToPoint(origin);
  ctx_.model.PopStone(stone, origin);
  PlaceStone(stone, drop);
  CheckWin();
  UseDie(stone, distance);
  ctx_.turns->ShowDice();
  ctx_.turns->AfterMove();
  RestackOrigin(origin);
}

void MoveMaker::PersonEnter(int stone, int drop) {
  // Entry is measured from the point of section 0.
  const int distance = ctx_.model.SectionToPoint(drop) - ctx_.model.SectionToPoint(0);
  RemoveFromBar(stone);
  PlaceStone(stone, drop);
  HitIfBlot(stone, drop);
  UseDie(stone, distance);
  ctx_.turns->ShowDice();
  ctx_.turns->AfterMove();
  ctx_.turns->ShowDice();
}

void MoveMaker::PersonNormalMove(int stone, int origin, int drop) {
  const int distance = ctx_.model.SectionToPoint(drop) - ctx_.model.SectionToPoint(origin);
  ctx_.model.PopStone(stone, origin);
  PlaceStone(stone, drop);
  UseDie(stone, distance);
  ctx_.turns->ShowDice();
  RestackOrigin(origin);
  HitIfBlot(stone, drop);
  ctx_.turns->AfterMove();
}

// The computer's stone leaves the bar or its section, spends the die its move names, and hits by
// stone ownership rather than by picture colour.
void MoveMaker::CompleteComputerArrival() {
  const int stone = ctx_.MovingStone;
  const ComputerMove& move = ctx_.computer_move;
  const int from = move.from;
  const int to = move.to;
  if (ctx_.store.IsOnBar(stone)) {
    RemoveFromBar(stone);
  } else {
    ctx_.model.PopStone(stone, from);
  }
  PlaceStone(stone, to);
  UseDie(stone, move.die);
  ctx_.turns->ShowDice();
  if (ctx_.store.GetStackHeight(to) > 5) {
    CompressStack(to);
    MarkTallStack(stone, to);
  }
  RestackOrigin(from);
  if (ctx_.store.GetStackHeight(to) == 2) {
    const int bottom = ctx_.store.GetBottomStone(to);
    const bool opposing = ctx_.Side() == kLight ? IsDarkStone(bottom) : IsLightStone(bottom);
    if (opposing) HitStone(to, bottom);
  }
  ctx_.turns->AfterMove();
  // While PairPending is set, re-enabling the PairMover timer lets the next computer move run.
  if (ctx_.flags.PairPending) ctx_.timers.PairMover->SetEnabled(true);
}

void MoveMaker::CompleteComputerBearOff() {
  const int stone = ctx_.MovingStone;
  const int from = ctx_.computer_move.from;
  const int tray = ctx_.Side() == kLight ? kLightTray : kDarkTray;
  ctx_.model.PopStone(stone, from);
  PlaceStone(stone, tray);
  ShowInTray(stone, tray);
  CheckWin();
  UseDie(stone, ctx_.computer_move.die);
  ctx_.turns->ShowDice();
  ctx_.turns->AfterMove();
  // A height of 5 means the origin just fell from six and regains normal spacing.
  if (ctx_.store.GetStackHeight(from) == 5) ExpandStack(from);
  if (ctx_.flags.PairPending) ctx_.timers.PairMover->SetEnabled(true);
}

}  // namespace zelvik
