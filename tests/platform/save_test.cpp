/*
 * Puts the save file through damage, failed writes, missing permissions and sudden death, and
 * checks that a whole committed frame can be read afterwards. SaveFrame writes one number under
 * every key and commits; WholeFrameOnDisk opens the file anew and verifies that all keys agree on
 * it. Two helpers replace system calls of SQLite for the whole process, so they live in narrow
 * scopes. Tests that need a killed game fork one and send it SIGKILL.
 */
#include <fcntl.h>
#include <gmock/gmock.h>
#include <signal.h>
#include <sqlite3.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <thread>

#include "engine/prelude.h"
#include "platform/services/data_folder.h"
#include "platform/services/sqlite_settings.h"

namespace tests {
namespace {

using namespace engine;
using platform::DataFolder;
using platform::SqliteSettings;
using testing::ElementsAre;
using testing::HasSubstr;

class SaveTest : public testing::Test {
 protected:
  // Every key of a frame holds its number, in texts long enough to span many pages.
  static void SaveFrame(StoredSettings& save, int frame) {
    // The frame number is repeated in every text, so a commit of which only a part arrived shows
    // up as keys that disagree.
    for (int key = 0; key < kKeys; ++key) save.SetString(std::to_string(key), TextOf(frame));
    save.SetInt("frame", frame);
    save.Commit();
  }

  int WholeFrameOnDisk() {
    // A second object on the file sees what was stored, not what the writer holds in memory. The
    // writer must be closed or dead by then.
    const SqliteSettings save(file);
    const int frame = save.GetInt("frame");
    for (int key = 0; key < kKeys; ++key) {
      EXPECT_TRUE(save.GetString(std::to_string(key)) == TextOf(frame)) << "frame " << frame;
    }
    return frame;
  }

  static std::string TextOf(int frame) { return frame ? fmt::format("{:900}", frame) : ""; }

  static constexpr int kKeys = 12;
  DataFolder folder{""};
  std::filesystem::path file = folder.Root() / SqliteSettings::kFile;
  List<std::string> errors;
  // The listener is declared after the list it fills, so it is gone before the list is destroyed.
  LogListener listener{[this](LogLevel level, std::string_view text) {
    if (level >= LogLevel::Error) errors.emplace_back(text);
  }};
};

// Makes SQLite's Nth write fail as on a full disk, for as long as it lives.
class FailingWrite {
 public:
  explicit FailingWrite(int n) {
    left = n;
    // Both calls are replaced and share one count, so it does not matter which of them SQLite uses
    // for a given write.
    vfs->xSetSystemCall(vfs, "pwrite64", reinterpret_cast<sqlite3_syscall_ptr>(&WriteAt));
    vfs->xSetSystemCall(vfs, "write", reinterpret_cast<sqlite3_syscall_ptr>(&Write));
  }
  // A null name puts all of SQLite's system calls back to their defaults.
  ~FailingWrite() { vfs->xSetSystemCall(vfs, nullptr, nullptr); }

  bool HasStruck() const { return left <= 0; }

 private:
  // Strikes once: with n = 3 the count goes 2, 1, 0 and the third write fails, then it turns
  // negative and later writes pass. Assigning ENOSPC, which is not zero, also makes the expression
  // true. The count is static because SQLite takes plain function pointers, which carry no object.
  static bool Strikes() { return --left == 0 && (errno = ENOSPC); }
  static ssize_t WriteAt(int file, const void* bytes, std::size_t count, off_t place) {
    return Strikes() ? -1 : pwrite(file, bytes, count, place);
  }
  static ssize_t Write(int file, const void* bytes, std::size_t count) {
    return Strikes() ? -1 : write(file, bytes, count);
  }

  sqlite3_vfs* vfs = sqlite3_vfs_find(nullptr);
  static inline int left = 0;
};

// Makes SQLite find a folder that can be read and not written, for as long as it lives.
class UnwritableFolder {
 public:
  explicit UnwritableFolder(const std::filesystem::path& folder) {
    root = folder.string();
    vfs->xSetSystemCall(vfs, "open", reinterpret_cast<sqlite3_syscall_ptr>(&Open));
  }
  ~UnwritableFolder() { vfs->xSetSystemCall(vfs, nullptr, nullptr); }

 private:
  // Also a file without the owner's write permission, as for anyone but the superuser.
  static int Open(const char* path, int flags, int mode) {
    // O_RDONLY is 0 and has no bit to test, so a wish to write is recognised by the other flags.
    // Plain reading passes through to the real open.
    const bool writes = flags & (O_WRONLY | O_RDWR | O_CREAT);
    struct stat status {};
    const bool readOnly = stat(path, &status) == 0 && !(status.st_mode & S_IWUSR);
    if (writes && (readOnly || std::string_view(path).starts_with(root))) {
      return errno = EACCES, -1;
    }
    return open(path, flags, mode);
  }

  sqlite3_vfs* vfs = sqlite3_vfs_find(nullptr);
  static inline std::string root;
};

// What the folder holds, by name.
std::map<std::string, std::string> Contents(const DataFolder& folder) {
  std::map<std::string, std::string> files;
  for (const auto& entry : std::filesystem::directory_iterator(folder.Root())) {
    const std::string name = entry.path().filename();
    // An entry that cannot be read counts as empty text, so its name still takes part in the
    // comparison.
    files[name] = folder.Read(name).value_or("");
  }
  return files;
}

TEST_F(SaveTest, CommittedValuesComeBackWithTheirKinds) {
  // The awkward kinds: a whole float that must not return as an integer, digits that must stay
  // text, a key with a quote that must not act as SQL, and bytes with a zero inside, which need
  // the explicit length of 3.
  const StoredSettings::Values kept = {{"int", -7},
                                       {"float", 0.1f},
                                       {"whole float", 2.0f},
                                       {"'; DROP TABLE settings", std::string("12")},
                                       {"bytes", std::string("a\0\xff", 3)}};
  {
    SqliteSettings save(file);
    save.SetInt("wiped", 1);
    save.Commit();
    // The wipe and the new values go into the same commit, and the value set after it is lost with
    // the object.
    save.DeleteAll();
    for (const auto& [key, value] : kept) save.Set(key, value);
    save.Commit();
    save.SetInt("never committed", 1);
  }
  const SqliteSettings save(file);
  EXPECT_EQ(save.All(), kept);
  // A value of another kind is not converted; the caller's default comes back.
  EXPECT_EQ(save.GetInt("float", 5), 5);
}

TEST_F(SaveTest, ADamagedFileIsSetAsideAndNeverOverwritten) {
  {
    SqliteSettings save(file);
    SaveFrame(save, 1);
  }
  // Read after the save is closed, when SQLite has moved its log into the main file.
  const std::string sound = *folder.Read(SqliteSettings::kFile);
  const List<std::string> damaged = {std::string(500, 'x'), sound.substr(0, sound.size() / 2)};
  for (const std::string& bytes : damaged) {
    folder.Write(SqliteSettings::kFile, bytes);
    SqliteSettings save(file);
    EXPECT_TRUE(save.All().empty());
    // Saving goes on in a new file after each damage, and the next round overwrites that one with
    // the second sort of damage. Both spoilt files have to remain under their own numbers.
    SaveFrame(save, 2);
  }
  EXPECT_THAT(errors, ElementsAre(HasSubstr("damaged-1"), HasSubstr("damaged-2")));
  EXPECT_TRUE(folder.Read("save.db.damaged-1") == damaged[0]);
  EXPECT_TRUE(folder.Read("save.db.damaged-2") == damaged[1]);
  EXPECT_EQ(WholeFrameOnDisk(), 2);
}

TEST_F(SaveTest, IntegersWiderThanTheFieldReadAsTheNearestThatFits) {
  {
    SqliteSettings save(file);
    save.SetInt("created", 1);
    save.Commit();
  }
  sqlite3* database = nullptr;
  ASSERT_EQ(sqlite3_open(file.c_str(), &database), SQLITE_OK);
  // Written by SQL because SetInt cannot hold such numbers. Cut to 32 bits, 4294967295 would read
  // as -1 and -4294967296 as 0; they have to become the largest and the smallest int instead.
  ASSERT_EQ(sqlite3_exec(database,
                         "INSERT INTO settings VALUES ('previousScore', 4294967295), "
                         "('low', -4294967296), ('edge', 2147483647), ('small', -5)",
                         nullptr, nullptr, nullptr),
            SQLITE_OK);
  sqlite3_close(database);
  const SqliteSettings save(file);
  EXPECT_EQ(save.GetInt("previousScore"), std::numeric_limits<int>::max());
  EXPECT_EQ(save.GetInt("low"), std::numeric_limits<int>::min());
  EXPECT_EQ(save.GetInt("edge"), std::numeric_limits<int>::max());
  EXPECT_EQ(save.GetInt("small"), -5);
}

TEST_F(SaveTest, ASaveThatCannotBeWrittenIsReadAndLeftAsItIs) {
  {
    SqliteSettings save(file);
    SaveFrame(save, 3);
  }
  const auto before = Contents(folder);
  // Optional, so that the same save can outlive the block in which the folder is unwritable.
  std::optional<SqliteSettings> save;
  {
    const UnwritableFolder unwritable(folder.Root());
    save.emplace(file);
    EXPECT_EQ(save->GetInt("frame"), 3);
    SaveFrame(*save, 4);
    SaveFrame(*save, 5);
    // Two frames failed, but the trouble is reported once.
    EXPECT_THAT(errors, ElementsAre(HasSubstr("Cannot save")));
    EXPECT_EQ(Contents(folder), before);
  }
  // Once the folder may be written again, saving catches up.
  save->Commit();
  // Closes the save before the file is opened again. Frame 5 was never set anew, so the commit
  // above must have written what the failed ones left over.
  save.reset();
  EXPECT_EQ(WholeFrameOnDisk(), 5);
}

TEST_F(SaveTest, AFileThatMayOnlyBeReadIsReadInAFolderThatMayNotBeWritten) {
  {
    SqliteSettings save(file);
    SaveFrame(save, 3);
  }
  namespace fs = std::filesystem;
  // Removes only the write bits, and the replaced open honours them even for the superuser, whom
  // the system itself would let through.
  fs::permissions(file, fs::perms::owner_write | fs::perms::group_write | fs::perms::others_write,
                  fs::perm_options::remove);
  const auto before = Contents(folder);
  {
    const UnwritableFolder unwritable(folder.Root());
    SqliteSettings save(file);
    EXPECT_EQ(save.GetInt("frame"), 3);
    SaveFrame(save, 4);
    EXPECT_THAT(errors, ElementsAre(HasSubstr("Cannot save")));
  }
  EXPECT_EQ(Contents(folder), before);
}

TEST_F(SaveTest, ASaveThatIsAFolderIsRefusedInPlainWords) {
  std::filesystem::create_directory(file);
  EXPECT_THAT([&] { SqliteSettings save(file); },
              testing::ThrowsMessage<Fault>(HasSubstr("is a folder, not a file")));
}

TEST_F(SaveTest, AReadOnlySaveChangesNothingOnTheDisk) {
  {
    SqliteSettings save(file);
    SaveFrame(save, 1);
  }
  const pid_t game = fork();
  ASSERT_GE(game, 0);
  if (game == 0) {
    // Killed with its last frames in the log beside the database.
    SqliteSettings save(file);
    SaveFrame(save, 2);
    // SIGKILL leaves no chance to close the database, so frame 2 stays in the log and the reader
    // has to find it there.
    kill(getpid(), SIGKILL);
  }
  waitpid(game, nullptr, 0);
  const auto before = Contents(folder);
  ASSERT_TRUE(before.contains("save.db-wal"));
  {
    SqliteSettings save(file, platform::Access::ReadOnly);
    EXPECT_EQ(save.GetInt("frame"), 2);
    // A read-only save takes new values in memory and gives them back, while the disk stays as it
    // was.
    SaveFrame(save, 3);
    EXPECT_EQ(save.GetInt("frame"), 3);
  }
  EXPECT_EQ(Contents(folder), before);

  folder.Write(SqliteSettings::kFile, std::string(500, 'x'));
  const auto damaged = Contents(folder);
  {
    const SqliteSettings save(file, platform::Access::ReadOnly);
    EXPECT_TRUE(save.All().empty());
  }
  EXPECT_THAT(errors, ElementsAre(HasSubstr("damaged")));
  // Damage is reported, but in this mode the file is not set aside either.
  EXPECT_EQ(Contents(folder), damaged);
}

TEST_F(SaveTest, SurvivesTheFailureOfEachWriteAndCatchesUp) {
  int failures = 0;
  // Pass n lets the nth write fail, and the loop ends with the first n that is never reached, so
  // every write of the two frames gets its turn.
  for (bool struck = true; struck; failures += struck) {
    for (const bool retry : {false, true}) {
      std::filesystem::remove_all(folder.Root());
      std::filesystem::create_directory(folder.Root());
      {
        // Declared before the save and so destroyed after it: the writes made on closing also go
        // through the replaced calls.
        const FailingWrite failing(failures + 1);
        SqliteSettings save(file);
        SaveFrame(save, 1);
        SaveFrame(save, 2);
        if (retry) save.Commit();
        struck = failing.HasStruck();
      }
      // Without a retry, frame 2 may be the one that failed, and frame 1 has to be there. With one
      // more commit, frame 2 must be there too.
      EXPECT_GE(WholeFrameOnDisk(), retry ? 2 : 1) << "write " << failures + 1;
    }
  }
  EXPECT_GT(failures, 10);
  EXPECT_THAT(errors, testing::Each(HasSubstr("Cannot save")));
  EXPECT_FALSE(errors.empty());
}

TEST_F(SaveTest, AKilledGameLeavesAWholeFrame) {
  RandomSource random(7);
  int latest = 0;
  // At least 30 rounds, and more while nothing has been saved yet, as a game may be killed before
  // its first commit. The limit of 500 below ends a hopeless run.
  for (int round = 0; round < 30 || latest == 0; ++round) {
    const pid_t game = fork();
    ASSERT_GE(game, 0);
    if (game == 0) {
      SqliteSettings save(file);
      while (true) SaveFrame(save, save.GetInt("frame") + 1);
    }
    std::this_thread::sleep_for(std::chrono::microseconds(random.Below(30'000)));
    kill(game, SIGKILL);
    waitpid(game, nullptr, 0);
    const int frame = WholeFrameOnDisk();
    // The exchange hands back the previous frame while storing the new one, so a committed frame
    // that vanishes in a later round fails here.
    ASSERT_GE(frame, std::exchange(latest, frame));
    ASSERT_LT(round, 500) << "nothing is ever saved";
  }
  EXPECT_THAT(errors, testing::IsEmpty());
}

// The fixture's own folder is still open on the same root, so the second is refused even within
// one process.
TEST_F(SaveTest, ASecondGameIsRefused) {
  EXPECT_THAT([&] { DataFolder second(folder.Root()); },
              testing::ThrowsMessage<Fault>(HasSubstr("already playing")));
}

TEST_F(SaveTest, FilesAreReplacedWholeAndStayInTheFolder) {
  ASSERT_TRUE(folder.Write("icons/owl.png", "old"));
  // Fails the second step at which the folder asks, part of the way through replacing the file,
  // and the old content must survive. The count passes 2 only once, so the refusals below come
  // from the paths: one climbs out of the folder, the other is absolute.
  folder.injectFault = [calls = 0]() mutable { return ++calls == 2; };
  EXPECT_FALSE(folder.Write("icons/owl.png", "new"));
  EXPECT_EQ(folder.Read("icons/owl.png"), "old");
  EXPECT_FALSE(folder.Write("../owl.png", "x"));
  EXPECT_FALSE(folder.Read("/etc/passwd"));
}

}  // namespace
}  // namespace tests
