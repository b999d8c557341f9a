/*
 * Drives the dice and the order of turns: the opening roll that picks who starts, each side's
 * roll, and the hand-over after the last move. Rolls animate in RollDice and land in the store
 * through StoreDice, Light on die keys 1 and 2 and Dark on 3 and 4, with side 0 meaning the
 * opening is undecided. Human clicks and the computer's timer-driven rolls share these paths, and
 * the two turn-running flags keep one side's computer from rolling during the other's turn.
 */
#include "game/Turns.h"

#include <algorithm>

#include "computer/MovePlanner.h"
#include "game/NoMoveCheck.h"
#include "view/Feedback.h"

namespace zelvik {
namespace {

// A die shows base plus value, 11..16 for Light and 21..26 for Dark; the base alone is the face
// that asks for a roll.
constexpr int kLightRollFace = 10;
constexpr int kDarkRollFace = 20;
// Frames of the rolling animation; only the last frame's values count.
constexpr int kLightRollFrames = 65;
constexpr int kDarkRollFrames = 64;

// Keeps faces and stored values in 1..6 whatever the dice source returns, so a rolled die is never
// 0.
int ClampDie(int value) { return std::clamp(value, 1, 6); }

}  // namespace

void Turns::RollDice(std::array<int, 2>& values, std::array<Control, 3>& dice, int face_base,
                     int frames) {
  // A new roll ends any earlier no-move state of both sides.
  ctx_.flags.DoublesRolled = false;
  ctx_.flags.LightHasNoMoves = false;
  ctx_.flags.DarkHasNoMoves = false;
  for (int frame = 0; frame < frames; ++frame) {
    // Events run between frames, so timers can fire while the dice are still rolling.
    ctx_.feedback->LetEventsRun();
    const bool last = frame == frames - 1;
    const DiceFrame rolled = ctx_.platform.Dice().NextFrame(last);
    const int d1 = ClampDie(rolled.die1);
    const int d2 = ClampDie(rolled.die2);
    dice[1].picture = face_base + d1;
    dice[2].picture = face_base + d2;
    // Only the last frame is written to values: with 65 frames, frame 64.
    if (last) values = {d1, d2};
  }
}

void Turns::RollLightDice() {
  RollDice(ctx_.flags.LightDice, ctx_.controls.LightDie, kLightRollFace, kLightRollFrames);
}

void Turns::RollDarkDice() {
  RollDice(ctx_.flags.DarkDice, ctx_.controls.DarkDie, kDarkRollFace, kDarkRollFrames);
}

void Turns::StoreDice(int mode) {
  StateStore& store = ctx_.store;
  Flags& f = ctx_.flags;
  auto store_roll = [&](int key, const std::array<int, 2>& values) {
    store.SetDie(key, values[0]);
    store.SetDie(key + 1, values[1]);
    if (values[0] == values[1]) {
      f.DoublesRolled = true;
      // No doubles sound while the play number is still 0.
      if (store.GetPlayNumber() > 0) ctx_.feedback->PlaySound(kSoundDoubles);
    }
  };
  switch (mode) {
    case 1:
      store_roll(1, f.LightDice);
      break;
    case 2:
      store_roll(3, f.DarkDice);
      break;
    case 3:
      for (int die = 1; die <= 4; ++die) store.SetDie(die, 0);
      f.DoublesRolled = false;
      break;
    // Light won the opening, so it plays Dark's die 4 as its die 1 beside its own die 2, and
    // Dark's keys are emptied.
    case 4:
      // The opening's loser's value is taken from the file, which a restart keeps.
      store.SetDie(1, store.GetDie(4));
      store.SetDie(3, 0);
      store.SetDie(4, 0);
      f.DoublesRolled = false;
      f.LightTurnRunning = true;
      f.DarkTurnRunning = false;
      break;
    case 5:
      // Dark won: Light's die 2 becomes Dark's die 3 beside Dark's own die 4. Equal dice would
      // have been a tie, so this pair is never a double and the flag is cleared.
      store.SetDie(3, store.GetDie(2));
      store.SetDie(1, 0);
      store.SetDie(2, 0);
      f.DoublesRolled = false;
      f.DarkTurnRunning = true;
      f.LightTurnRunning = false;
      break;
    default:
      break;
  }
}

int Turns::OpeningRollResult(int side) const {
  const int light = ctx_.store.GetDie(2);
  const int dark = ctx_.store.GetDie(4);
  const int other = side == kLight ? dark : light;
  // Returns 0 while the other side has not rolled. Otherwise it compares only Light's die 2 with
  // Dark's die 4: 1 means Light is higher, 2 means Dark is higher, 3 means a tie.
  if (other <= 0) return 0;
  if (light > dark) return 1;
  if (dark > light) return 2;
  return 3;
}

void Turns::ShowDice() {
  const int side = ctx_.Side();
  StateStore& store = ctx_.store;
  Controls& c = ctx_.controls;
  if (side == kLight || side == kDark) {
    const bool light = side == kLight;
    auto& own = light ? c.LightDie : c.DarkDie;
    auto& other = light ? c.DarkDie : c.LightDie;
    const int first_key = light ? 1 : 3;
    const int face_base = light ? kLightRollFace : kDarkRollFace;
    for (int k = 1; k <= 2; ++k) {
      const int value = store.GetDie(first_key + k - 1);
      if (value >= 1 && value <= 6) {
        own[k].picture = face_base + value;
        own[k].visible = true;
      } else {
        own[k].visible = false;
      }
    }
    // With no dice left, the second die shows the roll face to ask for a roll.
    if (store.GetDie(first_key) == 0 && store.GetDie(first_key + 1) == 0) {
      own[2].picture = face_base;
      own[2].visible = true;
    }
    other[1].visible = false;
    other[2].visible = false;
    // After three moves of a double only one die image stays, as AfterMove leaves it.
    if (store.GetMoveCount() == 3) own[1].visible = false;
  }
  const int d1 = store.GetDie(1);
  const int d3 = store.GetDie(3);
  // The doubles flag is derived again from the stored values, which lets a restored game resume a
  // double.
  if ((d1 > 0 && d1 == store.GetDie(2)) || (d3 > 0 && d3 == store.GetDie(4))) {
    ctx_.flags.DoublesRolled = true;
  }
  ctx_.SetBusy(false);
}

bool Turns::DiceRemain() const {
  const int side = ctx_.Side();
  if (side == kLight) return ctx_.store.GetDie(1) != 0 || ctx_.store.GetDie(2) != 0;
  if (side == kDark) return ctx_.store.GetDie(3) != 0 || ctx_.store.GetDie(4) != 0;
  // With no side to move, as in the opening, this is false, so either die may be clicked.
  return false;
}

void Turns::ShowRollFaces() {
  ctx_.controls.LightDie[2].picture = kLightRollFace;
  ctx_.controls.DarkDie[2].picture = kDarkRollFace;
}

void Turns::RollAndStore(int side) {
  ctx_.feedback->PlaySound(kSoundDiceRoll);
  if (side == kLight) {
    RollLightDice();
    StoreDice(1);
  } else {
    RollDarkDice();
    StoreDice(2);
  }
}

int Turns::RollOpeningDie(int side) {
  RollAndStore(side);
  return OpeningRollResult(side);
}

void Turns::AnnounceOpeningWinner(int winner) {
  ctx_.feedback->ShowTimedMessage(winner == kLight ? kLightsMove : kDarksMove);
  ctx_.store.SetCurrentPlayer(winner);
  StoreDice(winner == kLight ? 4 : 5);
  ShowDice();
}

void Turns::AnnounceOpeningTie() {
  StoreDice(3);
  ctx_.feedback->ShowTimedMessage(kTieRollAgain);
  ShowRollFaces();
}

void Turns::RollForTurn(int side) {
  (side == kLight ? ctx_.controls.LightDie : ctx_.controls.DarkDie)[1].visible = true;
  RollAndStore(side);
}

void Turns::OnLightDieClick() {
  Flags& f = ctx_.flags;
  // Clicks are ignored while dice remain, after the game ends, or when the computer plays this
  // side.
  if (DiceRemain() || f.GameOver || f.LightIsComputer) return;
  const int side = ctx_.Side();
  if (side == 0) {
    const int result = RollOpeningDie(kLight);
    // Result 0 means Dark has not rolled yet, and Dark's click then decides.
    if (result == 1 || result == 2) AnnounceOpeningWinner(result);
    if (result == 3) AnnounceOpeningTie();
  } else if (side == kLight) {
    RollForTurn(kLight);
    ctx_.no_moves->CheckNoMoves();
  }
}

void Turns::OnDarkDieClick() {
  Flags& f = ctx_.flags;
  if (DiceRemain() || f.GameOver || f.DarkIsComputer) return;
  const int side = ctx_.Side();
  if (side == 0) {
    switch (RollOpeningDie(kDark)) {
      case 1:
        AnnounceOpeningWinner(kLight);
        // A computer Light that wins on Dark's click plans its first move at once.
        if (f.LightIsComputer) ctx_.planner->PlanPairMove();
        break;
      case 2:
        AnnounceOpeningWinner(kDark);
        break;
      case 3:
        AnnounceOpeningTie();
        if (f.LightIsComputer) ctx_.timers.LightDelay->SetEnabled(true);
        break;
      default:
        break;
    }
  } else if (side == kDark) {
    RollForTurn(kDark);
    ctx_.no_moves->CheckNoMoves();
  }
}

void Turns::LightComputerRoll() {
  Flags& f = ctx_.flags;
  if (f.GameOver || f.DarkTurnRunning || f.LightHasNoMoves) return;
  const int side = ctx_.Side();
  // In Dark's turn there is nothing to roll, and Light's turn flag would block Dark for good.
  if (side == kDark) return;
  // Set before rolling, so a DarkComputerRoll reached while the animation lets events run returns
  // at once.
  f.LightTurnRunning = true;
  if (side == 0) {
    switch (RollOpeningDie(kLight)) {
      case 1:
        AnnounceOpeningWinner(kLight);
        f.LightTurnRunning = true;
        ctx_.timers.LightAuto->SetEnabled(true);
        break;
      case 2:
        // StoreDice(5) inside this call clears LightTurnRunning and sets Dark's, so the flag set
        // above does not stay.
        AnnounceOpeningWinner(kDark);
        // When the computer plays Dark too, nothing else would start Dark's first move.
        if (f.DarkIsComputer) ctx_.timers.DarkAuto->SetEnabled(true);
        break;
      case 3:
        AnnounceOpeningTie();
        f.LightTurnRunning = false;  // undecided: no turn is under way
        if (f.LightIsComputer) ctx_.timers.LightDelay->SetEnabled(true);
        break;
      default:
        // Dark's opening die is still to come, and no turn is under way: a turn flag left set
        // here would stop Dark's computer roll for good. When the computer plays Dark, its
        // roll throws both opening dice.
        f.LightTurnRunning = false;
        if (f.DarkIsComputer) ctx_.timers.DarkDelay->SetEnabled(true);
        break;
    }
  } else if (side == kLight && !f.LightHasNoMoves && !f.DarkTurnRunning) {
    // A roll is made only when no dice remain and no double is under way; otherwise the dice still
    // stored are played.
    if (!f.DoublesRolled && !DiceRemain()) RollForTurn(kLight);
    ctx_.no_moves->CheckNoMoves();
    // The auto timer starts only when CheckNoMoves has not already passed the turn.
    if (!f.LightHasNoMoves) ctx_.timers.LightAuto->SetEnabled(true);
  }
}

void Turns::DarkComputerRoll() {
  Flags& f = ctx_.flags;
  if (f.GameOver || f.LightTurnRunning || f.DarkHasNoMoves) return;
  const int side = ctx_.Side();
  // In Light's turn there is nothing to roll, and Dark's turn flag would block Light for good.
  if (side == kLight) return;
  // Set before rolling, so LightComputerRoll returns while the animation lets events run.
  f.DarkTurnRunning = true;
  if (side == 0) {
    // The computer throws both opening dice, Dark's first.
    ctx_.feedback->PlaySound(kSoundDiceRoll);
    RollDarkDice();
    StoreDice(2);
    RollLightDice();
    StoreDice(1);
    switch (OpeningRollResult(kDark)) {
      case 1:
        AnnounceOpeningWinner(kLight);
        f.LightTurnRunning = true;
        ctx_.timers.LightAuto->SetEnabled(true);
        break;
      case 2:
        AnnounceOpeningWinner(kDark);
        f.DarkTurnRunning = true;
        ctx_.timers.DarkAuto->SetEnabled(true);
        break;
      case 3:
        AnnounceOpeningTie();
        f.DarkTurnRunning = false;  // undecided: no turn is under way
        // A tie is rolled again after Dark's delay timer.
        ctx_.timers.DarkDelay->SetEnabled(true);
        break;
      default:
        break;
    }
  } else if (side == kDark && !f.DarkHasNoMoves && !f.LightTurnRunning) {
    if (!f.DoublesRolled && !DiceRemain()) RollForTurn(kDark);
    ctx_.no_moves->CheckNoMoves();
    if (!f.DarkHasNoMoves) ctx_.timers.DarkAuto->SetEnabled(true);
  }
}

void Turns::ContinueComputerTurn() {
  const Flags& f = ctx_.flags;
  const int side = ctx_.Side();
  if (side == kLight) {
    // A pending pair half or a turn still marked running for the other side holds the auto timer
    // back.
    if (f.LightIsComputer && !f.LightHasNoMoves && !f.PairPending && !f.DarkTurnRunning) {
      ctx_.timers.LightAuto->SetEnabled(true);
    }
  } else if (side == kDark) {
    if (f.DarkIsComputer && !f.DarkHasNoMoves && !f.PairPending && !f.LightTurnRunning) {
      ctx_.timers.DarkAuto->SetEnabled(true);
    }
  }
}

void Turns::AfterMove() {
  StateStore& store = ctx_.store;
  Flags& f = ctx_.flags;
  Controls& c = ctx_.controls;
  // The count is raised before any test, so moves is the number of moves made in this turn.
  const int moves = store.GetMoveCount() + 1;
  store.SetMoveCount(moves);
  ctx_.SetBusy(false);
  if (f.GameOver) return;

  auto turn_cut_short = [&] {
    // When the remaining dice cannot be played, NoMoveOutcome has already passed the turn, so
    // nothing more is done.
    ctx_.no_moves->CheckNoMoves();
    return f.LightHasNoMoves || f.DarkHasNoMoves;
  };

  if (moves == 1) {
    if (turn_cut_short()) return;
    ContinueComputerTurn();
    return;
  }
  if (moves == 2 && f.DoublesRolled) {
    if (turn_cut_short()) return;
    const int side = ctx_.Side();
    // After two moves of a double, one die image is hidden.
    if (side == kLight) c.LightDie[1].visible = false;
    if (side == kDark) c.DarkDie[1].visible = false;
    ContinueComputerTurn();
    return;
  }
  if (moves == 3) {
    if (turn_cut_short()) return;
    const int side = ctx_.Side();
    if (side == kLight) {
      c.LightDie[1].visible = false;
      // After a double's third move its die 1 goes to 0 and the equal die 2 is left for the
      // fourth; double 4s pass the turn only at move 4, any other roll at move 2.
      store.SetDie(1, 0);
    } else if (side == kDark) {
      c.DarkDie[1].visible = false;
      store.SetDie(3, 0);
    }
    ContinueComputerTurn();
    return;
  }
  if ((moves == 2 && !f.DoublesRolled) || (moves == 4 && f.DoublesRolled)) {
    // The turn ends: all four dice go to 0 and the other side's second die shows its roll face.
    for (int die = 1; die <= 4; ++die) store.SetDie(die, 0);
    f.PairPending = false;
    f.DoublesRolled = false;
    const int side = ctx_.Side();
    if (side == kLight) {
      f.LightTurnRunning = false;
      store.SetCurrentPlayer(kDark);
      c.LightDie[1].visible = false;
      c.LightDie[2].visible = false;
      c.DarkDie[2].picture = kDarkRollFace;
      c.DarkDie[2].visible = true;
      // The next side's no-move flag is cleared because its computer roll returns while the flag
      // is set.
      f.DarkHasNoMoves = false;
      if (f.DarkIsComputer) ctx_.timers.DarkDelay->SetEnabled(true);
    } else if (side == kDark) {
      f.DarkTurnRunning = false;
      store.SetCurrentPlayer(kLight);
      c.DarkDie[1].visible = false;
      c.DarkDie[2].visible = false;
      c.LightDie[2].picture = kLightRollFace;
      c.LightDie[2].visible = true;
      f.LightHasNoMoves = false;
      if (f.LightIsComputer) ctx_.timers.LightDelay->SetEnabled(true);
    }
  }
}

}  // namespace zelvik
