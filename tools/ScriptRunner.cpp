/*
 * Runs a text script against the game on a headless platform. Every line is read, tokenized and
 * validated before anything runs, so a malformed line ends the run without touching the game. Each
 * command name maps to an argument range and a handler that drives the help window, the lazily
 * created board window or the platform's timers, and prints messages, sounds, control states or
 * the state file. When checking is on, board invariants are tested after each command, after each
 * timer and between the steps of a drag. An invariant failure or a missing board ends the run
 * through Stop, while a failed expectation only sets the exit code.
 */
#include "ScriptRunner.h"

#include <cmath>
#include <istream>
#include <ostream>
#include <sstream>

#include "state/BoardInvariants.h"

namespace zelvik {
namespace {

// Thrown to end the run at once with an exit code.
struct Stop {
  // Thrown by Fail and caught only in Run, which returns it as the exit code.
  int code;
};

// Accepts the text only when stoll consumes all of it: "12x" fails because used stops at 2, and
// text with no digits or out of range fails through the caught exception.
bool ParseNumber(const std::string& text, long long* value) {
  if (text.empty()) return false;
  size_t used = 0;
  try {
    *value = std::stoll(text, &used);
  } catch (...) {
    return false;
  }
  return used == text.size();
}

// Gives 0 for text that is not a number; handlers rely on Validate having range-checked their
// arguments.
long long Number(const std::string& text) {
  long long value = 0;
  ParseNumber(text, &value);
  return value;
}

// Wraps only text that contains a space, the form Tokenize reads back as one word.
std::string Quote(const std::string& text) {
  return text.find(' ') == std::string::npos ? text : "\"" + text + "\"";
}

// Where the driver grabs a stone's picture, inside the picture.
constexpr double kGrabX = 300;
// The same grab point as TestBoard's, so that the pointer offsets computed in Drag match.
constexpr double kGrabY = 270;

}  // namespace

ScriptRunner::ScriptRunner(ScriptOptions options, std::ostream& out)
    : options_(std::move(options)), out_(out) {
  // The board window is not made here; help_->Board() creates it on the first start, and until
  // then board_if_created() gives null.
  platform_ = std::make_unique<HeadlessPlatform>(options_.dir, options_.screen, options_.seed);
  platform_->on_message = [this](const std::string& text) { out_ << "message " << text << "\n"; };
  platform_->on_sound = [this](int id) { out_ << "sound " << id << "\n"; };
  // Every timer tick is checked, so a broken state during a computer's turn is reported at the
  // tick that made it.
  platform_->after_timer = [this] { CheckInvariants(); };
  platform_->SetStartNotice(options_.start_notice);
  help_ = std::make_unique<HelpWindow>(*platform_, shell_);
  RegisterCommands();
}

ScriptRunner::~ScriptRunner() = default;

// Never returns, so callers such as Board may go on to use the result as if it exists.
void ScriptRunner::Fail(int code, const std::string& text) {
  out_ << text << "\n";
  throw Stop{code};
}

// A word starting with a double quote runs up to the next quote, with no escapes, and may be
// empty; a quote inside an unquoted word stays part of it. Example: say "a b"c gives say, a b, c.
// An unclosed quote returns false.
bool ScriptRunner::Tokenize(const std::string& line, std::vector<std::string>* words) {
  words->clear();
  size_t i = 0;
  while (i < line.size()) {
    while (i < line.size() && std::isspace(static_cast<unsigned char>(line[i]))) ++i;
    if (i >= line.size()) break;
    std::string word;
    if (line[i] == '"') {
      size_t close = line.find('"', i + 1);
      if (close == std::string::npos) return false;
      word = line.substr(i + 1, close - i - 1);
      i = close + 1;
    } else {
      while (i < line.size() && !std::isspace(static_cast<unsigned char>(line[i]))) {
        word += line[i++];
      }
    }
    words->push_back(word);
  }
  return true;
}

// Whether the board exists is known only while running, so this check belongs here rather than in
// Validate.
BoardWindow& ScriptRunner::Board(const Command& command) {
  BoardWindow* board = help_->board_if_created();
  if (board == nullptr) {
    Fail(kMalformed, "line " + std::to_string(command.line) + ": " + command.words[0] +
                         ": the board window does not exist yet (use start)");
  }
  return *board;
}

// Does nothing when checking is off or before the board exists.
void ScriptRunner::CheckInvariants() {
  if (!options_.check) return;
  BoardWindow* board = help_->board_if_created();
  if (board == nullptr) return;
  std::string error = CheckBoardInvariants(board->ctx().store);
  if (!error.empty()) Fail(kInvariant, "invariant: " + error);
}

// The board is measured as fifteen units per screen pixel, so a 1024-pixel-wide screen gives the
// 15360 the tests use; the arithmetic matches TestBoard::DropLeft.
double ScriptRunner::DropLeft(int section) const {
  const double W = options_.screen.width_px * 15.0;
  const double w = W / 15;
  if (section == 0) return 0.42 * W;
  if (section == kLightTray || section == kDarkTray) return 0.895 * W;
  const int k = section > 12 ? section - 12 : section;
  const double x0 = (k - 1) * w + (k >= 7 ? 0.45 * w : 0);
  return x0 + 0.525 * w;
}

double ScriptRunner::DropTop(int section) const {
  const double H = options_.screen.height_px * 15.0;
  if (section == 0) return 0.2 * H;
  if (section == kLightTray) return (0.04 + 0.413) / 2 * H;
  if (section == kDarkTray) return (0.413 + 0.83) / 2 * H;
  return section > 12 ? (0.43 + 0.81) / 2 * H : (0.028 + 0.4) / 2 * H;
}

// Invariants are checked after the press and after the carry, because a drag changes state at each
// step; the check after the release comes from Run.
void ScriptRunner::Drag(const Command& command, int stone, double left, double top, int buttons) {
  BoardWindow& board = Board(command);
  const Control& picture = board.controls().Stone[stone];
  board.StoneMouseDown(stone, buttons, kGrabX, kGrabY);
  CheckInvariants();
  // One move carries the pointer to where the picture's corner lands on the target.
  board.StoneMouseMove(stone, buttons, kGrabX + (left - picture.left),
                       kGrabY + (top - picture.top));
  CheckInvariants();
  board.StoneMouseUp(stone, buttons, kGrabX, kGrabY);
}

// With no name, window lines come first, and Game reads absent only after launch when no game
// exists. Controls are filtered by both name and index; dice print their picture, others their
// caption, with positions rounded.
void ScriptRunner::PrintShow(const std::string& only_name, int only_index) {
  if (only_name.empty() && (launched_ || shell_.game_exists())) {
    out_ << "Game "
         << (!shell_.game_exists()                 ? "absent"
             : shell_.IsVisible(WindowKind::kGame) ? "visible"
                                                   : "hidden")
         << "\n";
    out_ << "Help " << (shell_.IsVisible(WindowKind::kHelp) ? "visible" : "hidden") << "\n";
  }
  BoardWindow* board = help_->board_if_created();
  if (board == nullptr) return;
  for (const Controls::Named& named : board->controls().All()) {
    if (!only_name.empty() && (named.name != only_name || named.index != only_index)) continue;
    const Control& c = *named.control;
    out_ << named.name;
    if (named.index != 0) out_ << " " << named.index;
    out_ << (c.visible ? " visible" : " hidden");
    if (named.name == "LightDie" || named.name == "DarkDie") {
      out_ << " picture=" << c.picture;
    } else {
      out_ << " caption=\"" << c.caption << "\"";
    }
    out_ << " left=" << std::lround(c.left) << " top=" << std::lround(c.top) << "\n";
  }
}

// Reads the file on disk, not the store's memory, so it shows only what has been committed;
// without a board it uses the path a store for the script's directory would have.
void ScriptRunner::PrintDump() {
  BoardWindow* board = help_->board_if_created();
  const IniFile file(board != nullptr ? board->ctx().store.StateFilePath()
                                      : StateStore(options_.dir).StateFilePath());
  for (const std::string& section : file.SectionNames()) {
    out_ << "[" << section << "]\n";
    for (const auto& [key, value] : file.Keys(section)) out_ << key << "=" << value << "\n";
  }
}

// Each entry holds the minimum and maximum argument count checked by Validate, then the handler.
void ScriptRunner::RegisterCommands() {
  // Narrows to int; Validate has already limited stone numbers to 1..kStones.
  auto stone_arg = [](const std::string& text) {
    long long v = Number(text);
    return static_cast<int>(v);
  };
  commands_["start"] = {0, 0, [this](const Command&) {
                          help_->Board();
                          shell_.SetVisible(WindowKind::kGame, true);
                        }};
  commands_["launch"] = {0, 0, [this](const Command&) {
                           launched_ = true;
                           help_->Launch();
                         }};
  commands_["close-help"] = {0, 0, [this](const Command&) { help_->OnCloseRequest(); }};
  // A two-word caption arrives as two words and is joined with one space, as in Show Game.
  commands_["menu"] = {1, 2, [this](const Command& c) {
                         std::string caption = c.words[1];
                         if (c.words.size() > 2) caption += " " + c.words[2];
                         help_->OnMenu(caption);
                       }};
  commands_["click"] = {1, 2, [this](const Command& c) {
                          const int index = c.words.size() > 2 ? Number(c.words[2]) : 0;
                          Board(c).Click(c.words[1], index);
                        }};
  // The click is delivered before the double-click, with an invariant check between them.
  commands_["dblclick"] = {1, 2, [this](const Command& c) {
                             const int index = c.words.size() > 2 ? Number(c.words[2]) : 0;
                             BoardWindow& board = Board(c);
                             board.Click(c.words[1], index);
                             CheckInvariants();
                             board.DoubleClick(c.words[1], index);
                           }};
  commands_["wait"] = {1, 1, [this](const Command& c) { platform_->RunFor(Number(c.words[1])); }};
  commands_["roll"] = {2, 2, [this](const Command& c) {
                         platform_->seeded_dice().QueueRoll(Number(c.words[1]), Number(c.words[2]));
                       }};
  commands_["drag"] = {2, 2, [this, stone_arg](const Command& c) {
                         const int section = Number(c.words[2]);
                         Drag(c, stone_arg(c.words[1]), DropLeft(section), DropTop(section),
                              kLeftButton);
                       }};
  commands_["drag-right"] = {2, 2, [this, stone_arg](const Command& c) {
                               const int section = Number(c.words[2]);
                               Drag(c, stone_arg(c.words[1]), DropLeft(section), DropTop(section),
                                    kRightButton);
                             }};
  commands_["dragto"] = {3, 3, [this, stone_arg](const Command& c) {
                           Drag(c, stone_arg(c.words[1]), Number(c.words[2]), Number(c.words[3]),
                                kLeftButton);
                         }};
  // Moves with no buttons held, at the grab point itself.
  commands_["hover"] = {1, 1, [this, stone_arg](const Command& c) {
                          Board(c).StoneMouseMove(stone_arg(c.words[1]), 0, kGrabX, kGrabY);
                        }};
  commands_["expect"] = {
      3, 3, [this](const Command& c) {
        BoardWindow* board = help_->board_if_created();
        // Reads the store's memory when the board exists, else the file on disk. A missing key
        // reads as -1, so an expected -1 also passes for an absent key. A mismatch is printed and
        // recorded, but the script goes on.
        const int read = board != nullptr ? board->ctx().store.Read(c.words[1], c.words[2], -1)
                                          : IniFile(StateStore(options_.dir).StateFilePath())
                                                .ReadInt(c.words[1], c.words[2], -1);
        if (read != Number(c.words[3])) {
          out_ << "line " << c.line << ": expect " << Quote(c.words[1]) << " " << Quote(c.words[2])
               << ": expected " << c.words[3] << ", read " << read << "\n";
          exit_code_ = kExpectFailed;
        }
      }};
  commands_["expect-file"] = {
      2, 2, [this](const Command& c) {
        // The file name is taken relative to the script's directory.
        const std::string path = StateStore::JoinPath(options_.dir, c.words[1]);
        const bool present = StateStore::FileExists(path);
        if (present != (c.words[2] == "present")) {
          out_ << "line " << c.line << ": expect-file " << c.words[1] << ": expected " << c.words[2]
               << ", found " << (present ? "present" : "absent") << "\n";
          exit_code_ = kExpectFailed;
        }
      }};
  commands_["dump"] = {0, 0, [this](const Command&) { PrintDump(); }};
  commands_["show"] = {0, 2, [this](const Command& c) {
                         if (c.words.size() == 1) {
                           PrintShow("", 0);
                         } else {
                           // Called only for the check: a named control needs the board, and Board
                           // fails without it.
                           Board(c);
                           PrintShow(c.words[1], c.words.size() > 2 ? Number(c.words[2]) : 0);
                         }
                       }};
  // The handler is never called, because Run prints echo lines itself; the wide range only lets
  // the words Run builds pass Validate.
  commands_["echo"] = {0, 1000, [](const Command&) {}};
}

std::string ScriptRunner::Validate(const Command& command) const {
  const std::string& name = command.words[0];
  auto it = commands_.find(name);
  if (it == commands_.end()) return "unknown command '" + name + "'";
  const size_t args = command.words.size() - 1;
  if (args < it->second.min_args || args > it->second.max_args) {
    return name + ": wrong number of arguments";
  }
  auto number_in = [&](size_t i, long long low, long long high) {
    long long value = 0;
    return ParseNumber(command.words[i], &value) && value >= low && value <= high;
  };
  // A default Controls is probed so that control names and indexes are checked before any board
  // exists; the index defaults to 0.
  if (name == "click" || name == "dblclick" || (name == "show" && args > 0)) {
    if (args == 2 && !number_in(2, 0, 1000)) return name + ": bad index '" + command.words[2] + "'";
    Controls probe;
    const int index = args == 2 ? Number(command.words[2]) : 0;
    if (probe.Find(command.words[1], index) == nullptr) {
      return name + ": no control '" + command.words[1] +
             (args == 2 ? " " + command.words[2] : "") + "'";
    }
  } else if (name == "wait") {
    if (!number_in(1, 0, 1000LL * 60 * 60 * 24 * 365)) return "wait: bad time";
  } else if (name == "roll") {
    if (!number_in(1, 1, 6) || !number_in(2, 1, 6)) return "roll: dice are 1..6";
  } else if (name == "drag" || name == "drag-right") {
    // Each check that fails returns before the next, so only the first bad argument is reported.
    if (!number_in(1, 1, kStones)) return name + ": stones are 1..30";
    if (!number_in(2, 0, kSections)) return name + ": sections are 0..26";
  } else if (name == "dragto") {
    if (!number_in(1, 1, kStones)) return "dragto: stones are 1..30";
    if (!number_in(2, -1000000, 1000000) || !number_in(3, -1000000, 1000000)) {
      return "dragto: bad position";
    }
  } else if (name == "hover") {
    if (!number_in(1, 1, kStones)) return "hover: stones are 1..30";
  } else if (name == "expect") {
    long long value = 0;
    if (!ParseNumber(command.words[3], &value)) return "expect: the value must be a number";
  } else if (name == "expect-file") {
    if (command.words[2] != "present" && command.words[2] != "absent") {
      return "expect-file: say present or absent";
    }
  } else if (name == "menu") {
    std::string caption = command.words[1];
    if (args == 2) caption += " " + command.words[2];
    if (caption != "Show Game" && caption != "Hide Game" && caption != "Show Help" &&
        caption != "Hide Help" && caption != "Exit") {
      return "menu: no item '" + caption + "'";
    }
  }
  return "";
}

// Blank lines and lines starting with # are skipped but still counted, so reported line numbers
// match the script.
int ScriptRunner::Run(std::istream& script) {
  std::vector<Command> commands;
  std::vector<std::string> echoes;
  std::string line;
  int number = 0;
  while (std::getline(script, line)) {
    ++number;
    // Drops the carriage return of a CRLF line.
    if (!line.empty() && line.back() == '\r') line.pop_back();
    size_t first = line.find_first_not_of(" \t");
    if (first == std::string::npos || line[first] == '#') continue;
    Command command;
    command.line = number;
    // An echo line is not tokenized, so its text keeps quotes and inner spacing. Example: "  echo
    // a  b" has first = 2, so the text is "a  b". Bare echo prints an empty line, and echoes is
    // tokenized as an unknown command.
    if (line.compare(first, 4, "echo") == 0 &&
        (line.size() == first + 4 || std::isspace(static_cast<unsigned char>(line[first + 4])))) {
      std::string text = line.size() > first + 5 ? line.substr(first + 5) : "";
      command.words = {"echo", text};
    } else if (!Tokenize(line, &command.words)) {
      out_ << "line " << number << ": unclosed quote\n";
      return kMalformed;
    }
    std::string error = Validate(command);
    if (!error.empty()) {
      out_ << "line " << number << ": " << error << "\n";
      return kMalformed;
    }
    commands.push_back(std::move(command));
  }

  try {
    for (const Command& command : commands) {
      // Commands after the game has quit, for instance through the Exit menu, are not run.
      if (shell_.quit()) break;
      if (command.words[0] == "echo") {
        out_ << command.words[1] << "\n";
        continue;
      }
      // at() cannot throw here, since Validate rejected unknown names.
      commands_.at(command.words[0]).handler(command);
      CheckInvariants();
    }
  } catch (const Stop& stop) {
    out_.flush();
    return stop.code;
  }
  out_.flush();
  // Without a Stop, the exit code is whatever failed expectations left in exit_code_.
  return exit_code_;
}

}  // namespace zelvik
