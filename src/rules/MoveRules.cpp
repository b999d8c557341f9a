/*
 * Maps a picture's corner to a board section and answers the move questions from the state file.
 * Sections become the mover's points through BoardModel, and a move's distance is the drop point
 * minus the origin point, with the tray at point 25. Light stones are 1 to 15 and dark 16 to 30;
 * light's dice are keys 1 and 2, dark's 3 and 4.
 */
#include "rules/MoveRules.h"

#include "view/BoardLayout.h"

namespace zelvik {

int MoveRules::SectionAtPosition(double left, double top) const {
  const double W = ctx_.layout->W();
  const double H = ctx_.layout->H();
  // The width splits into 15 columns, with twelve sections per row and a 0.45-column bar after the
  // sixth. A column accepts a corner strictly between 0.15 and 0.9 of its width, so a drop near an
  // edge gives 0. With W 1500, column 7 starts at 645, so a left of 700 hits section 7.
  const double w = W / 15;
  auto in_column = [&](double x0) { return left > x0 + 0.15 * w && left < x0 + w - 0.1 * w; };

  double x0 = 0;
  for (int k = 1; k <= 12; ++k) {
    if (in_column(x0) && top > 0.028 * H && top < 0.4 * H) return k;
    x0 += w;
    if (k == 6) x0 += 0.45 * w;
  }
  x0 = 0;
  for (int k = 1; k <= 12; ++k) {
    // The lower row reuses the same columns, numbered 13 to 24 from the left.
    if (in_column(x0) && top > 0.43 * H && top < 0.81 * H) return 12 + k;
    x0 += w;
    if (k == 6) x0 += 0.45 * w;
  }
  if (left > 0.85 * W && left < 0.94 * W) {
    if (top > 0.04 * H && top < 0.413 * H) return kLightTray;
    if (top > 0.413 * H && top < 0.83 * H) return kDarkTray;
  }
  return 0;
}

int MoveRules::OriginSection() const {
  return SectionAtPosition(ctx_.drag.DragOriginLeft, ctx_.drag.DragOriginTop);
}

int MoveRules::DropSection() const {
  return SectionAtPosition(ctx_.drag.DropLeft, ctx_.drag.DropTop);
}

bool MoveRules::IsDropSectionOpen() const {
  const int drop = DropSection();
  const int side = ctx_.Side();
  const int height = ctx_.store.GetStackHeight(drop);
  const int bottom = ctx_.store.GetBottomStone(drop);
  // Open when it holds at most one stone, which may be hit, or when the mover owns the bottom
  // stone.
  if (side == kLight) return height < 2 || bottom < 16;
  if (side == kDark) return height < 2 || bottom > 15;
  return false;
}

bool MoveRules::MoveUsesDie(int stone) const {
  const int distance =
      ctx_.model.SectionToPoint(DropSection()) - ctx_.model.SectionToPoint(OriginSection());
  // Backward or zero moves never use a die. For light, section 20 is point 5 and section 18 is
  // point 7, so moving from 20 to 18 needs a 2.
  if (distance <= 0) return false;
  const int first_key = stone < 16 ? 1 : 3;
  return distance == ctx_.store.GetDie(first_key) || distance == ctx_.store.GetDie(first_key + 1);
}

bool MoveRules::CanEnterAt() const {
  const int drop = DropSection();
  const int side = ctx_.Side();
  if (side != kLight && side != kDark) return false;
  const int first_key = side == kLight ? 1 : 3;
  const int die_a = ctx_.store.GetDie(first_key);
  const int die_b = ctx_.store.GetDie(first_key + 1);
  // Entry sections are 19 to 24 for light and 7 to 12 for dark, at points 6 down to 1, so a light
  // die of 4 enters at section 21.
  const int first = side == kLight ? 19 : 7;
  for (int section = first; section < first + 6; ++section) {
    const int point = BoardModel::SectionToPointFor(side, section);
    const int height = ctx_.store.GetStackHeight(section);
    const int bottom = ctx_.store.GetBottomStone(section);
    const bool open = height < 2 || (side == kLight ? bottom < 16 : bottom > 15);
    if ((point == die_a || point == die_b) && open && section == drop) return true;
  }
  return false;
}

bool MoveRules::HasStoneOnBar() const {
  const int side = ctx_.Side();
  for (int slot = 1; slot <= kBarSlots; ++slot) {
    const int stone = ctx_.store.GetBarSlot(slot);
    if (side == kLight && IsLightStone(stone)) return true;
    if (side == kDark && IsDarkStone(stone)) return true;
  }
  return false;
}

bool MoveRules::OpponentOnBar() const {
  const int side = ctx_.Side();
  for (int slot = 1; slot <= kBarSlots; ++slot) {
    const int stone = ctx_.store.GetBarSlot(slot);
    if (stone == -1) continue;
    if (side == kLight && stone > 15) return true;
    if (side == kDark && stone < 16) return true;
  }
  return false;
}

int MoveRules::MoverBarStone() const {
  const int side = ctx_.Side();
  int found = 0;
  for (int slot = 1; slot <= kBarSlots; ++slot) {
    const int stone = ctx_.store.GetBarSlot(slot);
    if (stone == -1) continue;
    // The last matching slot wins; 0 means the mover has no stone on the bar.
    if ((side == kLight && stone < 16) || (side == kDark && stone > 15)) found = stone;
  }
  return found;
}

bool MoveRules::AllHome(int side) const {
  for (int section = 1; section <= 24; ++section) {
    // Home is sections 7 to 12 for light and 19 to 24 for dark.
    const bool home = side == kLight ? section >= 7 && section <= 12 : section >= 19;
    if (home) continue;
    for (int level = 1; level <= kMaxLevel; ++level) {
      const int stone = ctx_.store.GetStoneAt(section, level, 0);
      if (side == kLight && stone >= 1 && stone <= 15) return false;
      if (side == kDark && stone >= 16 && stone <= 30) return false;
    }
  }
  return true;
}

bool MoveRules::CanBearOff() const {
  const int side = ctx_.Side();
  if ((side == kLight || side == kDark) && !AllHome(side)) return false;
  return !HasStoneOnBar();
}

bool MoveRules::OpponentReadyToBearOff() const {
  const int side = ctx_.Side();
  if (side == kLight && !AllHome(kDark)) return false;
  if (side == kDark && !AllHome(kLight)) return false;
  return !OpponentOnBar();
}

bool MoveRules::CanBearOffFrom() const {
  const int origin = OriginSection();
  const int side = ctx_.Side();
  const int distance = ctx_.model.SectionToPoint(DropSection()) - ctx_.model.SectionToPoint(origin);
  const int first_key = side == kLight ? 1 : 3;
  const int a = ctx_.store.GetDie(first_key);
  const int b = ctx_.store.GetDie(first_key + 1);
  if (distance == a || distance == b) return true;
  // Only a die larger than the distance is left here. It bears off only when no own stone sits on
  // a home section farther from the tray than the origin.
  if (distance > a && distance > b) return false;
  const int home_first = side == kLight ? 7 : 19;
  for (int section = home_first; section < origin; ++section) {
    const int bottom = ctx_.store.GetBottomStone(section);
    if (side == kLight && ctx_.store.GetStackHeight(section) > 0 && bottom < 16) return false;
    if (side == kDark && bottom > 15) return false;
  }
  // The farthest home section never gets here with a larger die (its distance is 6).
  return origin != home_first;
}

}  // namespace zelvik
