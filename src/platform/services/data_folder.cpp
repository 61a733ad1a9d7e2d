/*
 * Keeps the game's files in a folder that is locked against other processes, and replaces a file
 * only by renaming a finished draft over it. Write makes a Draft, appends the bytes and finishes
 * it; a Draft dropped sooner deletes its file. The constructor claims the folder before it removes
 * left drafts, so it cannot delete those of a game that holds the lock. IsPermitted sets errno
 * before each system call and LastError reads it afterwards, so nothing that changes errno may
 * come between.
 */
#include "platform/services/data_folder.h"

#include <fcntl.h>
#include <fmt/core.h>
#include <sys/file.h>
#include <unistd.h>

#include <cstring>
#include <fstream>
#include <sstream>

#include "engine/host/content_files.h"

namespace platform {
namespace {

using namespace engine;
namespace fs = std::filesystem;

constexpr const char* kDraftEnding = ".latchkey-draft";

fs::path MakeTemporaryFolder() {
  // mkdtemp writes the final name over the X's, so this string is the result too.
  std::string pattern = fs::temp_directory_path() / "latchkey-XXXXXX";
  if (!mkdtemp(pattern.data())) throw Fault("cannot make the folder " + pattern);
  return pattern;
}

}  // namespace

std::optional<std::string> ReadWholeFile(const fs::path& path) {
  std::error_code error;
  if (!fs::is_regular_file(path, error)) return std::nullopt;
  const std::ifstream file(path, std::ios::binary);
  if (!file) return std::nullopt;
  std::ostringstream bytes;
  bytes << file.rdbuf();
  return std::move(bytes).str();
}

// The draft lies beside its target because rename replaces a file in one step only within one file
// system: "save.json" is written as "save.json.latchkey-draft". The path is made from the member,
// as the parameter has been moved from.
DataFolder::Draft::Draft(const DataFolder& folder, fs::path target)
    : folder(folder), target(std::move(target)), path(this->target.string() + kDraftEnding) {
  if (folder.IsReadOnly()) {
    openError = EROFS;
    return;
  }
  std::error_code ignored;  // opening the file fails in that case too
  fs::create_directories(path.parent_path(), ignored);
  descriptor = open(path.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
  // Kept until Append has bytes to write or Finish is called, since a constructor has no result to
  // return.
  if (descriptor < 0) openError = errno;
}

DataFolder::Draft::~Draft() {
  // Finish leaves -1 here, so a draft that got its name is not touched.
  if (descriptor < 0) return;
  close(descriptor);
  unlink(path.c_str());
}

Result<> DataFolder::Draft::Append(std::string_view bytes) {
  // A write may take only part of the bytes or be interrupted by a signal. If 4 of 10 are taken,
  // the next round offers the other 6.
  while (!bytes.empty()) {
    const ssize_t written = IsPermitted() ? write(descriptor, bytes.data(), bytes.size()) : -1;
    if (written < 0 && errno != EINTR) return LastError();
    if (written > 0) bytes.remove_prefix(written);
  }
  return Done();
}

Result<> DataFolder::Draft::Finish() {
  // The flush comes before the rename; otherwise a crash could leave the target's name on a file
  // whose bytes never reached the disk.
  if (!IsPermitted() || fsync(descriptor) != 0) return LastError();
  if (!IsPermitted() || rename(path.c_str(), target.c_str()) != 0) return LastError();
  close(std::exchange(descriptor, -1));
  return Done();
}

bool DataFolder::Draft::IsPermitted() const {
  const bool faulty = folder.injectFault && folder.injectFault();
  errno = faulty ? ENOSPC : openError;
  return errno == 0;
}

Failure DataFolder::Draft::LastError() const {
  const std::string reason = std::generic_category().message(errno);
  return {fmt::format("{}: {}", target.string(), reason)};
}

// `path` is read again for `temporary`, so it must not be moved into `root`.
DataFolder::DataFolder(fs::path path, Access access)
    : root(path.empty() ? MakeTemporaryFolder() : fs::absolute(path)),
      access(access),
      temporary(path.empty()) {
  Claim();
  if (!IsReadOnly()) RemoveLeftDrafts();
}

DataFolder::~DataFolder() {
  std::error_code ignored;
  if (temporary) fs::remove_all(root, ignored);
  close(lock);
}

// The lock is on the folder itself, so it needs no free space, and it ends with the process.
void DataFolder::Claim() {
  std::error_code error;
  if (!IsReadOnly()) fs::create_directories(root, error);
  lock = open(root.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (lock < 0) {
    const std::string reason = error ? error.message() : std::strerror(errno);
    throw Fault(fmt::format("Cannot use the data folder {}: {}", root.string(), reason));
  }
  // Only a lock held elsewhere stops the start; if locking fails for another reason, the game goes
  // on without it.
  if (flock(lock, LOCK_EX | LOCK_NB) == 0 || errno != EWOULDBLOCK) return;
  // A constructor that throws runs no destructor, so the descriptor is closed here.
  close(lock);
  throw Fault(
      fmt::format("Another Latchkey is already playing with the save in {}. Close it, or "
                  "choose another folder with --data.",
                  root.string()));
}

// A game that was killed may have left some, here or one folder down.
void DataFolder::RemoveLeftDrafts() const {
  std::error_code error;
  // Collected first, so that nothing is removed from a folder while it is being walked.
  List<fs::path> drafts;
  for (fs::recursive_directory_iterator entry(root, error), end; !error && entry != end;
       entry.increment(error)) {
    if (entry.depth() > 0) entry.disable_recursion_pending();
    if (entry->path().extension() == kDraftEnding) drafts.Add(entry->path());
  }
  for (const fs::path& draft : drafts) unlink(draft.c_str());
}

bool DataFolder::Exists(const std::string& path) const {
  std::error_code error;
  return StaysBelowRoot(path) && fs::is_regular_file(root / path, error);
}

std::optional<std::string> DataFolder::Read(const std::string& path) const {
  return StaysBelowRoot(path) ? ReadWholeFile(root / path) : std::nullopt;
}

Result<> DataFolder::Write(const std::string& path, std::string_view bytes) {
  if (!StaysBelowRoot(path)) return Failure{"\"" + path + "\" is no path inside the data folder"};
  Draft draft(*this, root / path);
  const Result<> written = draft.Append(bytes);
  return written ? draft.Finish() : written;
}

}  // namespace platform
