// Reading and replacing the game's files in hostile places: nothing blocks, nothing outside the
// directory is written or removed, and a reader never sees half a file.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "state/FileAccess.h"

namespace zelvik {
namespace {

namespace fs = std::filesystem;

class FileAccessTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // mkdtemp overwrites the six X's in place with a unique suffix and creates the directory, so
    // the name must be a writable array and not a string literal.
    char name[] = "/tmp/zelvik-file-access-XXXXXX";
    // A fatal failure in SetUp skips the test body, so no test ever runs with an empty dir_.
    ASSERT_NE(::mkdtemp(name), nullptr);
    dir_ = name;
  }
  void TearDown() override { fs::remove_all(dir_); }

  std::string Path(const std::string& name) const { return dir_ + "/" + name; }
  // The temporary stream is closed at the end of the statement, so the text is on disk before the
  // next line runs; binary mode keeps every byte as given.
  void Write(const std::string& name, const std::string& text) const {
    std::ofstream(Path(name), std::ios::binary) << text;
  }
  std::string Read(const std::string& path) const {
    std::ifstream in(path, std::ios::binary);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
  }
  // Only the top level is listed, and the names are sorted so that comparisons against expected
  // vectors do not depend on directory order.
  std::vector<std::string> Names() const {
    std::vector<std::string> names;
    for (const auto& entry : fs::directory_iterator(dir_)) {
      names.push_back(entry.path().filename().string());
    }
    std::sort(names.begin(), names.end());
    return names;
  }

  std::string dir_;
};

TEST_F(FileAccessTest, OnlyRegularFilesOfBoundedSizeAreReadAndNothingBlocks) {
  Write("game", "[Dice]\n1=5\n");
  ASSERT_EQ(::mkfifo(Path("fifo").c_str(), 0600), 0);
  fs::create_directory(Path("directory"));
  fs::create_symlink(Path("game"), Path("link-to-game"));
  fs::create_symlink("/dev/zero", Path("link-to-device"));
  fs::create_symlink(Path("fifo"), Path("link-to-fifo"));
  // Sparse: a size far past the bound costs no disk and must cost no reading.
  Write("huge", "");
  // truncate grows the empty file into a 100 MiB hole, so its reported size is far past the bound
  // and the read must be refused from the size alone.
  ASSERT_EQ(::truncate(Path("huge").c_str(), 100LL * 1024 * 1024), 0);
  // This file and the next one show that the bound is inclusive: exactly kMaxGameFileBytes is
  // accepted and one byte more is refused.
  Write("at-bound", std::string(kMaxGameFileBytes, 'x'));
  Write("past-bound", std::string(kMaxGameFileBytes + 1, 'x'));

  // Every name is relative to dir_, and ReadGameFile and ProbeGameFile must both report the same
  // status for each one.
  const struct {
    const char* name;
    ReadStatus status;
  } kCases[] = {
      {"game", ReadStatus::kOk},
      {"missing", ReadStatus::kMissing},
      {"game/below-a-file", ReadStatus::kMissing},
      {"fifo", ReadStatus::kNotRegular},
      {"link-to-fifo", ReadStatus::kNotRegular},
      {"directory", ReadStatus::kNotRegular},
      {"link-to-device", ReadStatus::kNotRegular},
      {"link-to-game", ReadStatus::kOk},
      {"huge", ReadStatus::kTooLarge},
      {"at-bound", ReadStatus::kOk},
      {"past-bound", ReadStatus::kTooLarge},
  };
  for (const auto& c : kCases) {
    const FileText file = ReadGameFile(Path(c.name));
    EXPECT_EQ(file.status, c.status) << c.name;
    EXPECT_EQ(ProbeGameFile(Path(c.name)), c.status) << c.name;
    // Any failed read must give empty text, never a partial one.
    if (c.status != ReadStatus::kOk) {
      EXPECT_EQ(file.text, "") << c.name;
    }
  }
  EXPECT_EQ(ReadGameFile(Path("link-to-game")).text, "[Dice]\n1=5\n");
  EXPECT_EQ(ReadGameFile(Path("at-bound")).text.size(), kMaxGameFileBytes);
}

TEST_F(FileAccessTest, FileWithoutReadPermissionIsUnreadableForAnUnprivilegedReader) {
  Write("game", "[Dice]\n1=5\n");
  // Mode 0 clears every permission bit on the file.
  ASSERT_EQ(::chmod(Path("game").c_str(), 0), 0);
  ASSERT_EQ(::chmod(dir_.c_str(), 0755), 0);  // the file's own mode is what stops the reader
  // Root reads any file; the reader is made an ordinary user in a child process.
  const pid_t child = ::fork();
  ASSERT_GE(child, 0);
  // The child leaves with _exit so that the atexit handlers and stdio buffers copied from the
  // parent are not run a second time.
  if (child == 0) {
    // The group is dropped before the user, because once a process is no longer root it cannot
    // change its group. Exit code 2 marks a failed drop, and 1 marks a wrong result.
    if (::geteuid() == 0 && (::setgid(65534) != 0 || ::setuid(65534) != 0)) ::_exit(2);
    const bool ok = ReadGameFile(Path("game")).status == ReadStatus::kUnreadable &&
                    ProbeGameFile(Path("game")) == ReadStatus::kUnreadable;
    ::_exit(ok ? 0 : 1);
  }
  int status = 0;
  ASSERT_EQ(::waitpid(child, &status, 0), child);
  // WIFEXITED is false if the child was killed by a signal, and that counts as a failure too.
  ASSERT_TRUE(WIFEXITED(status));
  EXPECT_EQ(WEXITSTATUS(status), 0);
}

TEST_F(FileAccessTest, ReplacingNeverWritesThroughALinkAndLeavesNoTemporaryFile) {
  Write("decoy", "not the game's");
  // The timestamp is checked as well, so a rewrite with the same content would still be caught.
  const auto decoy_time = fs::last_write_time(Path("decoy"));
  fs::create_symlink(Path("decoy"), Path("Zelvik.ini"));
  // The names a fixed temporary scheme would use, pointing at the decoy.
  fs::create_symlink(Path("decoy"), Path("Zelvik.ini.tmp"));
  // A FIFO at another likely temporary name would block any writer that opened it.
  ASSERT_EQ(::mkfifo(Path("Zelvik.ini.tmp2").c_str(), 0600), 0);

  ASSERT_TRUE(ReplaceGameFile(Path("Zelvik.ini"), "[Dice]\n1=5\n", true));

  EXPECT_EQ(Read(Path("decoy")), "not the game's");
  EXPECT_EQ(fs::last_write_time(Path("decoy")), decoy_time);
  EXPECT_FALSE(fs::is_symlink(Path("Zelvik.ini")));
  EXPECT_EQ(Read(Path("Zelvik.ini")), "[Dice]\n1=5\n");
  // The decoy links stay in place untouched, and no extra temporary file is left, so there are
  // exactly four names.
  EXPECT_EQ(Names(),
            (std::vector<std::string>{"Zelvik.ini", "Zelvik.ini.tmp", "Zelvik.ini.tmp2", "decoy"}));
}

TEST_F(FileAccessTest, FailedReplacementKeepsTheOldStateAndLeavesNothingBehind) {
  // Renaming a file over a directory fails, so this replacement cannot succeed.
  fs::create_directory(Path("Zelvik.ini"));  // cannot be replaced by a file
  EXPECT_FALSE(ReplaceGameFile(Path("Zelvik.ini"), "text", false));
  // This one fails because the parent directory "gone" does not exist.
  EXPECT_FALSE(ReplaceGameFile(Path("gone/Zelvik.ini"), "text", false));
  EXPECT_TRUE(fs::is_directory(Path("Zelvik.ini")));
  EXPECT_EQ(Names(), std::vector<std::string>{"Zelvik.ini"});
}

// Two programs replacing the same file at once, and a third reading it: every read sees one
// whole text, never an empty or a partial one.
TEST_F(FileAccessTest, ConcurrentWritersNeverShowAReaderHalfAFile) {
  // The two texts have different lengths, so a mix of them or a cut-off copy of either matches
  // neither.
  const std::string first(1500, 'a');
  const std::string second(1700, 'b');
  // The file exists before the readers start, so any kMissing status later counts as torn.
  ASSERT_TRUE(ReplaceGameFile(Path("Zelvik.ini"), first, false));
  std::vector<pid_t> writers;
  for (const std::string* text : {&first, &second}) {
    const pid_t child = ::fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
      bool ok = true;
      // The call comes before && ok, so every one of the 1500 replacements still runs after a
      // failure.
      for (int i = 0; i < 1500; ++i) ok = ReplaceGameFile(Path("Zelvik.ini"), *text, false) && ok;
      ::_exit(ok ? 0 : 1);
    }
    writers.push_back(child);
  }
  int torn = 0;
  for (int i = 0; i < 1500; ++i) {
    const FileText read = ReadGameFile(Path("Zelvik.ini"));
    // A read is torn unless its status is kOk and its text is exactly first or exactly second.
    if (read.status != ReadStatus::kOk || (read.text != first && read.text != second)) ++torn;
  }
  for (pid_t writer : writers) {
    int status = 0;
    ASSERT_EQ(::waitpid(writer, &status, 0), writer);
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << "a writer failed";
  }
  EXPECT_EQ(torn, 0);
  // Once all writers have finished, no temporary file from any of them is left.
  EXPECT_EQ(Names(), std::vector<std::string>{"Zelvik.ini"});
}

// Moves holds one regular file "2", a link "3" that points outside, a subdirectory "4" and a FIFO
// "5"; Linked is a link to the directory outside.
TEST_F(FileAccessTest, DirectoryFunctionsListAndRemoveOnlyRegularFilesInsideARealDirectory) {
  fs::create_directory(Path("outside"));
  std::ofstream(Path("outside/1")) << "decoy";
  fs::create_directory(Path("Moves"));
  Write("Moves/2", "snapshot");
  fs::create_symlink(Path("outside/1"), Path("Moves/3"));
  fs::create_directory(Path("Moves/4"));
  ASSERT_EQ(::mkfifo(Path("Moves/5").c_str(), 0600), 0);
  fs::create_symlink(Path("outside"), Path("Linked"));

  EXPECT_EQ(RegularFilesIn(Path("Moves"), 100), std::vector<std::string>{"2"});
  // Listing through a linked directory gives nothing, even though its target holds a regular file.
  EXPECT_TRUE(RegularFilesIn(Path("Linked"), 100).empty());
  EXPECT_TRUE(RegularFilesIn(Path("missing"), 100).empty());
  EXPECT_TRUE(IsRealDirectory(Path("Moves")));
  EXPECT_FALSE(IsRealDirectory(Path("Linked")));
  // MakeRealDirectory refuses an existing link and an existing regular file, and it succeeds only
  // for a new name.
  EXPECT_FALSE(MakeRealDirectory(Path("Linked")));
  EXPECT_FALSE(MakeRealDirectory(Path("Moves/2")));
  EXPECT_TRUE(MakeRealDirectory(Path("New")));

  // Names that are not regular files, and names that climb out through "..", are refused.
  for (const char* name : {"3", "4", "5", "../outside/1", ".."}) {
    EXPECT_FALSE(RemoveRegularFileIn(Path("Moves"), name)) << name;
  }
  EXPECT_FALSE(RemoveRegularFileIn(Path("Linked"), "1"));
  EXPECT_TRUE(RemoveRegularFileIn(Path("Moves"), "2"));
  EXPECT_FALSE(fs::exists(Path("Moves/2")));
  EXPECT_EQ(Read(Path("outside/1")), "decoy");
  // The link is left in place, and the outside file it pointed to keeps its text.
  EXPECT_TRUE(fs::is_symlink(Path("Moves/3")));
}

}  // namespace
}  // namespace zelvik
