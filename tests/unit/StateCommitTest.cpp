// Committing the state file: one whole-file write per event, a failed write told once and
// healed by the next commit, and a file torn by another program read as damaged input.

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "TestBoard.h"
#include "state/BoardInvariants.h"
#include "state/FileAccess.h"
#include "view/Feedback.h"

namespace zelvik {
namespace {

using testing::TestBoard;

std::string FileText(const std::string& path) {
  std::ifstream in(path);
  std::stringstream text;
  text << in.rdbuf();
  return text.str();
}

// Counts the commits that reach the sink, and writes them to the disk as the game does.
struct CountingSink {
  explicit CountingSink(StateStore& store) {
    store.SetCommitSink(
        [this, disk = StateStore::DiskSink(store.StateFilePath())](const std::string& text) {
          ++writes;
          return disk(text);
        });
  }
  int writes = 0;
};

TEST(StateCommitTest, ChangesReachTheDiskWholeWhenCommittedAndOnlyThen) {
  TestBoard t;
  t.StartNew();
  StateStore& store = t.store();
  const std::string path = store.StateFilePath();
  const std::string committed = FileText(path);
  EXPECT_EQ(committed, store.file().Serialize());

  CountingSink sink(store);
  store.SetDie(1, 5);
  store.SetMoveCount(2);
  EXPECT_EQ(store.GetDie(1), 5);  // reads answer what was written
  EXPECT_EQ(FileText(path), committed);
  EXPECT_TRUE(store.Commit());
  EXPECT_EQ(FileText(path), store.file().Serialize());
  EXPECT_TRUE(store.Commit());  // nothing changed: nothing written
  EXPECT_EQ(sink.writes, 1);
  // No temporary file is left beside it.
  int files = 0;
  for (const auto& entry : std::filesystem::directory_iterator(t.dir())) {
    files += entry.is_regular_file() ? 1 : 0;
  }
  EXPECT_EQ(files, 1);
}

TEST(StateCommitTest, EachEventWritesTheFileOnceAtMost) {
  TestBoard t;
  testing::Position p;
  p.player = kDark;
  p.dice = {0, 0, 6, 5};
  p.sections = {
      {24, {1, 2}},   {13, {3, 4, 5, 6, 7}},     {5, {8, 9, 10}},    {7, {11, 12, 13, 14, 15}},
      {12, {16, 17}}, {1, {18, 19, 20, 21, 22}}, {17, {23, 24, 25}}, {19, {26, 27, 28, 29, 30}}};
  t.Start(p);
  CountingSink sink(t.store());
  t.Drag(17, 6);  // press, carry and drop: a whole move
  EXPECT_EQ(t.store().GetStackHeight(6), 1);
  EXPECT_EQ(sink.writes, 1);
  EXPECT_EQ(FileText(t.store().StateFilePath()), t.store().file().Serialize());

  // The computer's turn: never more writes than events.
  int events = 0;
  t.platform().after_timer = [&events] { ++events; };
  t.board().Click("Demo");
  ++events;
  t.platform().RunFor(60 * 1000);
  EXPECT_GT(sink.writes, 3);
  EXPECT_LE(sink.writes, events + 1);
}

TEST(StateCommitTest, AFailedCommitIsToldOnceAndTheNextGoodOneWritesTheWholeGame) {
  TestBoard t;
  t.StartNew();
  const std::string path = t.store().StateFilePath();
  // The directory goes away under the game: nothing can be written.
  std::filesystem::remove_all(t.dir());
  t.transcript.clear();
  t.board().Click("LightDie", 2);  // the opening's first die: a change to save
  t.board().Click("Hit");          // events that change nothing retry the commit
  t.board().Click("Marker");
  EXPECT_FALSE(t.store().writes_ok());
  EXPECT_EQ(
      std::count(t.transcript.begin(), t.transcript.end(), std::string("message ") + kCannotSave),
      1);
  EXPECT_FALSE(std::filesystem::exists(path));

  // Room again: the next event writes the whole state and says nothing.
  std::filesystem::create_directories(t.dir());
  t.transcript.clear();
  t.board().Click("Hit");
  EXPECT_TRUE(t.store().writes_ok());
  EXPECT_EQ(FileText(path), t.store().file().Serialize());
  EXPECT_GT(t.store().GetDie(2), 0);
  for (const std::string& line : t.transcript)
    EXPECT_EQ(line.rfind("message", 0), std::string::npos) << line;
}

TEST(StateCommitTest, AFailedCommitBeforeAGameMessageShowsBothBoxesInTurn) {
  TestBoard t;
  t.StartNew();
  bool disk_full = true;
  t.store().SetCommitSink([&disk_full, disk = StateStore::DiskSink(t.store().StateFilePath())](
                              const std::string& text) { return !disk_full && disk(text); });
  t.platform().seeded_dice().QueueRoll(1, 5);  // Light's opening die
  t.platform().seeded_dice().QueueRoll(1, 3);  // Dark's: Light starts
  t.transcript.clear();
  t.board().Click("LightDie", 2);
  t.board().Click("DarkDie", 2);
  std::vector<std::string> messages;
  for (const std::string& line : t.transcript) {
    if (line.rfind("message ", 0) == 0) messages.push_back(line.substr(8));
  }
  EXPECT_EQ(messages, (std::vector<std::string>{kCannotSave, kLightsMove}));
  // Each box closed itself; the game goes on from memory.
  EXPECT_EQ(t.platform().OpenMessageBoxes(), 0);
  EXPECT_FALSE(t.ctx().timers.Message->Enabled());
  EXPECT_EQ(t.store().GetCurrentPlayer(), kLight);
  EXPECT_EQ(t.store().GetDie(1), 3);

  disk_full = false;
  t.board().Click("Hit");
  EXPECT_EQ(FileText(t.store().StateFilePath()), t.store().file().Serialize());
}

TEST(StateCommitTest, AFileTornByAnotherProgramIsReadAsDamagedInput) {
  // A game under way, written whole; then every prefix of it, as a writer killed midway by
  // another program would leave it.
  std::string whole;
  {
    TestBoard t;
    t.StartNew();
    t.board().Click("Demo");
    t.platform().RunFor(90 * 1000);
    whole = FileText(t.store().StateFilePath());
  }
  ASSERT_GT(whole.size(), 200u);
  for (size_t cut = 0; cut < whole.size(); cut += 7) {
    TestBoard t;
    t.StartWithText(whole.substr(0, cut));
    // Restored without a crash, every stone the file still names in one place only and every
    // stack without a gap. (A cut can drop stones, or shorten a stone's number to another
    // side's stone: those stay as the file says.)
    const std::string error = CheckBoardInvariants(t.store());
    EXPECT_TRUE(error.empty() || error.find("nowhere") != std::string::npos ||
                error.find("both sides") != std::string::npos)
        << "cut at " << cut << ": " << error;
    EXPECT_EQ(FileText(t.store().StateFilePath()), t.store().file().Serialize());
  }
}

}  // namespace
}  // namespace zelvik
