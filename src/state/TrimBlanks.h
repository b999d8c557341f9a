// The settings-file format ignores blanks around section names, key names and values.
#pragma once

#include <cctype>
#include <string_view>

namespace zelvik {

inline std::string_view TrimBlanks(std::string_view text) {
  while (!text.empty() && std::isspace(static_cast<unsigned char>(text.front()))) {
    text.remove_prefix(1);
  }
  while (!text.empty() && std::isspace(static_cast<unsigned char>(text.back()))) {
    text.remove_suffix(1);
  }
  return text;
}

}  // namespace zelvik
