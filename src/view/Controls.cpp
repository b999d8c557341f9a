/*
 * Lists every control of the board window under the name and index that the script driver and the
 * desktop use, and finds one by walking that list. Each call to Find builds the list afresh.
 */
#include "view/Controls.h"

namespace zelvik {

std::vector<Controls::Named> Controls::All() {
  std::vector<Named> all;
  // Entry 0 of each array is skipped, so indices start at 1 as the arrays' comments say.
  for (int i = 1; i <= 30; ++i) all.push_back({"Stone", i, &Stone[i]});
  for (int i = 1; i <= 26; ++i) all.push_back({"Display", i, &Display[i]});
  for (int i = 1; i <= 2; ++i) all.push_back({"LightDie", i, &LightDie[i]});
  for (int i = 1; i <= 2; ++i) all.push_back({"DarkDie", i, &DarkDie[i]});
  all.push_back({"Reset", 0, &Reset});
  all.push_back({"Undo", 0, &Undo});
  all.push_back({"Players", 0, &Players});
  all.push_back({"Demo", 0, &Demo});
  all.push_back({"Exiter", 0, &Exiter});
  all.push_back({"Helper", 0, &Helper});
  all.push_back({"Hit", 0, &Hit});
  all.push_back({"Marker", 0, &Marker});
  all.push_back({"Hider", 0, &Hider});
  return all;
}

Control* Controls::Find(std::string_view name, int index) {
  for (const Named& named : All()) {
    // This is a linear search over 69 entries. A wrong index, such as Stone 0 or Reset 1, gives
    // nullptr.
    if (named.name == name && named.index == index) return named.control;
  }
  return nullptr;
}

}  // namespace zelvik
