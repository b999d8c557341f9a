// Where the game is kept: beside the program when it may write there, else in the per-user
// directory (always for an installed program, root included), with the game found beside the
// program carried over, a game that cannot be read left alone, and one program per game.
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

#include "state/GameDirectory.h"

namespace zelvik {
namespace {

namespace fs = std::filesystem;

constexpr const char* kGame = "[Current Player]\nPlayer=1\nMoves=0\nPlay Number=12\n";

class GameDirectoryTest : public ::testing::Test {
 protected:
  void SetUp() override {
    char name[] = "/tmp/zelvik-game-dir-XXXXXX";
    ASSERT_NE(::mkdtemp(name), nullptr);
    root_ = name;
    program_ = root_ + "/program";
    user_ = root_ + "/data/zelvik";
    fs::create_directory(program_);
  }
  void TearDown() override { fs::remove_all(root_); }

  static void Write(const std::string& path, const std::string& text) {
    std::ofstream(path, std::ios::binary) << text;
  }
  static std::string Read(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
  }
  static std::vector<std::string> Names(const std::string& dir) {
    std::vector<std::string> names;
    std::error_code error;
    for (const auto& entry : fs::directory_iterator(dir, error)) {
      names.push_back(entry.path().filename().string());
    }
    std::sort(names.begin(), names.end());
    return names;
  }
  GameDirectory::Places Places(const std::string& installed = "") const {
    return {program_, installed, user_};
  }

  std::string root_, program_, user_;
};

TEST_F(GameDirectoryTest, WritableProgramDirectoryKeepsTheGameAndIsLocked) {
  Write(program_ + "/Zelvik.ini", kGame);
  const GameDirectory chosen(Places());
  EXPECT_EQ(chosen.outcome(), GameDirectory::Outcome::kReady);
  EXPECT_EQ(chosen.path(), program_);
  EXPECT_EQ(chosen.problem(), ReadStatus::kOk);
  EXPECT_FALSE(fs::exists(user_));
  // Nothing but the lock file is made beside the game.
  EXPECT_EQ(Names(program_), (std::vector<std::string>{"Zelvik.ini", "Zelvik.lock"}));
}

TEST_F(GameDirectoryTest, ProgramDirectoryThatCannotBeWrittenGivesTheCreatedUserDirectory) {
  // A directory nothing can be made in, even by root: a path below a plain file.
  Write(root_ + "/plain", "");
  const GameDirectory chosen({root_ + "/plain/bin", "", user_});
  EXPECT_EQ(chosen.outcome(), GameDirectory::Outcome::kReady);
  EXPECT_EQ(chosen.path(), user_);
  EXPECT_TRUE(GameDirectory::CanWriteIn(user_));
  EXPECT_FALSE(chosen.copied());
}

// The installed program never keeps its game beside itself, not even when it could write
// there (root); the game found there the first time goes on in the user's directory.
TEST_F(GameDirectoryTest, InstalledProgramUsesTheUserDirectoryAndCarriesTheGameOverOnce) {
  Write(program_ + "/Zelvik.ini", kGame);
  fs::create_directory(program_ + "/Moves");
  Write(program_ + "/Moves/11", "[Current Player]\nPlay Number=11\n");
  Write(root_ + "/decoy", "not a snapshot");
  fs::create_symlink(root_ + "/decoy", program_ + "/Moves/10");
  const auto before = Names(program_);
  // Snapshots of no game, left in the user's directory without a state file.
  fs::create_directories(user_ + "/Moves");
  Write(user_ + "/Moves/30", "stale");

  {
    const GameDirectory chosen(Places(program_));
    EXPECT_EQ(chosen.outcome(), GameDirectory::Outcome::kReady);
    EXPECT_EQ(chosen.path(), user_);
    EXPECT_TRUE(chosen.copied());
    EXPECT_EQ(Read(user_ + "/Zelvik.ini"), kGame);
    EXPECT_EQ(Names(user_ + "/Moves"), std::vector<std::string>{"11"});
    EXPECT_EQ(Names(program_), before) << "nothing is written beside an installed program";
  }
  // The user's game goes on from then on; the old one is not copied over it again.
  Write(user_ + "/Zelvik.ini", "[Current Player]\nPlay Number=40\n");
  const GameDirectory again(Places(program_));
  EXPECT_FALSE(again.copied());
  EXPECT_EQ(Read(user_ + "/Zelvik.ini"), "[Current Player]\nPlay Number=40\n");
}

TEST_F(GameDirectoryTest, SavedGameThatCannotBeReadIsLeftAndToldAbout) {
  const struct {
    const char* name;
    std::function<void(const std::string&)> make;
    ReadStatus problem;
  } kCases[] = {
      {"a FIFO", [](const std::string& path) { ASSERT_EQ(::mkfifo(path.c_str(), 0600), 0); },
       ReadStatus::kNotRegular},
      {"a directory", [](const std::string& path) { fs::create_directory(path); },
       ReadStatus::kNotRegular},
      {"20 MB",
       [](const std::string& path) {
         Write(path, "");
         ASSERT_EQ(::truncate(path.c_str(), 20 * 1024 * 1024), 0);
       },
       ReadStatus::kTooLarge},
  };
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.name);
    fs::remove_all(program_);
    fs::remove_all(user_);
    fs::create_directories(program_ + "/Moves");
    Write(program_ + "/Moves/3", "snapshot");
    c.make(program_ + "/Zelvik.ini");
    const auto before = Names(program_);

    const GameDirectory chosen(Places());
    EXPECT_EQ(chosen.outcome(), GameDirectory::Outcome::kReady);
    EXPECT_EQ(chosen.path(), user_);
    EXPECT_EQ(chosen.problem(), c.problem);
    EXPECT_FALSE(chosen.copied());
    EXPECT_EQ(Names(program_), before);
    EXPECT_EQ(Read(program_ + "/Moves/3"), "snapshot");
  }
}

TEST_F(GameDirectoryTest, NoPlaceWhenTheUserDirectoryCannotKeepTheGameEither) {
  fs::create_directories(user_);
  ASSERT_EQ(::mkfifo((user_ + "/Zelvik.ini").c_str(), 0600), 0);
  const GameDirectory chosen(Places(program_));
  EXPECT_EQ(chosen.outcome(), GameDirectory::Outcome::kNoPlace);
  EXPECT_TRUE(fs::is_fifo(user_ + "/Zelvik.ini"));
}

TEST_F(GameDirectoryTest, SecondProgramOnTheSameGameIsRefusedUntilTheFirstEnds) {
  std::optional<GameDirectory> first(std::in_place, Places());
  ASSERT_EQ(first->outcome(), GameDirectory::Outcome::kReady);
  {
    const GameDirectory second(Places());
    EXPECT_EQ(second.outcome(), GameDirectory::Outcome::kAlreadyOpen);
    EXPECT_EQ(second.path(), program_);
    EXPECT_FALSE(fs::exists(user_)) << "a refused program does not go elsewhere";
  }
  first.reset();
  const GameDirectory third(Places());
  EXPECT_EQ(third.outcome(), GameDirectory::Outcome::kReady);
}

TEST_F(GameDirectoryTest, LockFileThatIsNotARegularFileIsNeverOpened) {
  ASSERT_EQ(::mkfifo((program_ + "/Zelvik.lock").c_str(), 0600), 0);
  const GameDirectory chosen(Places());
  EXPECT_EQ(chosen.outcome(), GameDirectory::Outcome::kReady);
  EXPECT_EQ(chosen.path(), user_);
}

TEST(GameDirectoryPlacesTest, InstalledLocationsAndTheUserDirectory) {
  EXPECT_TRUE(GameDirectory::IsInstalledLocation("/usr/games", ""));
  EXPECT_TRUE(GameDirectory::IsInstalledLocation("/usr/local/bin", ""));
  EXPECT_TRUE(GameDirectory::IsInstalledLocation("/tmp/", "/tmp"));
  EXPECT_FALSE(GameDirectory::IsInstalledLocation("/tmp", "/opt/zelvik/games"));

  const char* saved_data = std::getenv("XDG_DATA_HOME");
  const std::string saved = saved_data != nullptr ? saved_data : "";
  ::setenv("XDG_DATA_HOME", "/somewhere/data", 1);
  EXPECT_EQ(GameDirectory::UserDataDirectory(), "/somewhere/data/zelvik");
  ::setenv("XDG_DATA_HOME", "relative/data", 1);  // not absolute: ignored
  const std::string home = std::getenv("HOME") != nullptr ? std::getenv("HOME") : "";
  if (!home.empty() && home[0] == '/') {
    EXPECT_EQ(GameDirectory::UserDataDirectory(), home + "/.local/share/zelvik");
  }
  if (saved_data != nullptr) {
    ::setenv("XDG_DATA_HOME", saved.c_str(), 1);
  } else {
    ::unsetenv("XDG_DATA_HOME");
  }
}

}  // namespace
}  // namespace zelvik
