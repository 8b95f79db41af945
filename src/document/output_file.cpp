// The output file: a temporary file renamed over the target, or the target
// written in place with its old bytes kept for putting back.
//
// Every failure is kept as the system's error number of its first cause
// (error_); once there is one, nothing more is written, and commit() and
// the destructor leave the target with its old content.
#include "document/output_file.h"

#include <algorithm>
#include <atomic>
#include <cerrno>
#include <csignal>
#include <cstring>
#include <filesystem>
#include <system_error>

#include "base/win32.h"

#if defined(_WIN32)
#include <fcntl.h>
#include <io.h>
#include <process.h>
#include <sys/stat.h>
#include <sys/types.h>
#else
#include <fcntl.h>
#include <signal.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>
#endif

namespace ordane {

namespace fs = std::filesystem;

namespace {

// Output is handed to the system in pieces of this size.
constexpr std::size_t write_piece = 64 * 1024;

OutputFileFaults injected_faults;
std::uint64_t output_bytes_sent = 0;  // counted against injected_faults.fail_after

// ---- System calls, one version per platform ---------------------------------

#if defined(_WIN32)

// The C library's status gives every file one link; the file system knows
// how many names a file really has.
struct FileStatus {
  struct _stat64 status;
  unsigned links;
};

unsigned count_links(const std::string& name) {
  const HANDLE file = CreateFileW(wide_file_name(name).c_str(), 0, FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE,
                                  nullptr, OPEN_EXISTING, FILE_FLAG_BACKUP_SEMANTICS, nullptr);
  if (file == INVALID_HANDLE_VALUE) return 1;
  BY_HANDLE_FILE_INFORMATION info;
  const bool known = GetFileInformationByHandle(file, &info);
  CloseHandle(file);
  return known ? static_cast<unsigned>(info.nNumberOfLinks) : 1;
}

int status_of(const std::string& name, FileStatus& status) {
  if (_stat64(name.c_str(), &status.status) != 0) return errno;
  status.links = count_links(name);
  return 0;
}
bool is_regular(const FileStatus& status) { return (status.status.st_mode & _S_IFMT) == _S_IFREG; }
unsigned link_count(const FileStatus& status) { return status.links; }
bool may_write(const std::string& name) { return _access(name.c_str(), 2) == 0; }
int open_existing(const std::string& name) { return _open(name.c_str(), _O_RDWR | _O_BINARY); }
int open_truncating(const std::string& name) {
  return _open(name.c_str(), _O_WRONLY | _O_CREAT | _O_TRUNC | _O_BINARY, _S_IREAD | _S_IWRITE);
}
int create_exclusive(const std::string& name, unsigned) {
  return _open(name.c_str(), _O_RDWR | _O_CREAT | _O_EXCL | _O_BINARY, _S_IREAD | _S_IWRITE);
}
void close_file(int descriptor) {
  if (descriptor >= 0) _close(descriptor);
}
int remove_file(const std::string& name) { return _unlink(name.c_str()) == 0 ? 0 : errno; }
int process_id() { return _getpid(); }

int write_some(int descriptor, const char* bytes, std::size_t size) {
  return _write(descriptor, bytes, static_cast<unsigned>(std::min<std::size_t>(size, 1u << 30)));
}
int read_some_at(int descriptor, std::uint64_t offset, char* bytes, std::size_t size) {
  if (_lseeki64(descriptor, static_cast<__int64>(offset), SEEK_SET) < 0) return -1;
  return _read(descriptor, bytes, static_cast<unsigned>(std::min<std::size_t>(size, 1u << 30)));
}
int write_some_at(int descriptor, std::uint64_t offset, const char* bytes, std::size_t size) {
  if (_lseeki64(descriptor, static_cast<__int64>(offset), SEEK_SET) < 0) return -1;
  return write_some(descriptor, bytes, size);
}
int set_size(int descriptor, std::uint64_t size) { return _chsize_s(descriptor, static_cast<__int64>(size)); }
int sync_file(int descriptor) { return _commit(descriptor) == 0 ? 0 : errno; }
// A rename is made durable by MOVEFILE_WRITE_THROUGH, the system has no
// call that syncs a folder.
void sync_folder(const std::string&) {}
// Windows files have no owner and mode to copy: what they have beside their
// content (attributes, access control) goes over in replace_file.
bool take_owner_and_mode(int, const FileStatus&) { return true; }
int reserve_space(int, std::uint64_t) { return 0; }
bool exceeds_size_limit(std::uint64_t) { return false; }

// Windows handles Ctrl-C and Ctrl-Break in a thread of their own, which
// would end the process while this one writes a file in place. While a
// hold lasts, the handler only notes the signal; the hold's end acts on it.
std::atomic<bool> holding_signals{false};
std::atomic<int> held_signal{0};
extern "C" void remove_pending_and_end(int signal_number);

class SignalHold {
 public:
  SignalHold() { holding_signals = true; }
  ~SignalHold() {
    holding_signals = false;
    if (const int signal_number = held_signal.exchange(0)) remove_pending_and_end(signal_number);
  }
  SignalHold(const SignalHold&) = delete;
  SignalHold& operator=(const SignalHold&) = delete;
};

int error_number_of(DWORD failure) {
  switch (failure) {
    case ERROR_ACCESS_DENIED:
    case ERROR_SHARING_VIOLATION:
    case ERROR_LOCK_VIOLATION: return EACCES;
    case ERROR_DISK_FULL:
    case ERROR_HANDLE_DISK_FULL: return ENOSPC;
    case ERROR_FILE_NOT_FOUND:
    case ERROR_PATH_NOT_FOUND: return ENOENT;
    default: return EIO;
  }
}

// The complete temporary takes the target's name. Windows renames no file
// that is open, so the temporary is closed first (the descriptor becomes -1).
// An existing target is replaced by ReplaceFileW, which gives the new file
// the old one's attributes, access control and creation time, as the owner
// and mode are kept elsewhere; it fails rather than lose them, and the
// output is then written in place. A new target is made by a rename
// written through to the disk before the call returns.
// Some implementations of ReplaceFileW take the folder from the name itself,
// so both names are made whole first.
std::wstring full_path(const std::string& name) {
  const std::wstring wide = wide_file_name(name);
  const DWORD size = GetFullPathNameW(wide.c_str(), 0, nullptr, nullptr);
  if (size == 0) return wide;
  std::wstring full(size, L'\0');
  const DWORD length = GetFullPathNameW(wide.c_str(), size, full.data(), nullptr);
  if (length == 0 || length >= size) return wide;
  full.resize(length);
  return full;
}

int replace_file(int& descriptor, const std::string& temporary, const std::string& target) {
  close_file(descriptor);
  descriptor = -1;
  const std::wstring from = full_path(temporary);
  const std::wstring to = full_path(target);
  if (ReplaceFileW(to.c_str(), from.c_str(), nullptr, 0, nullptr, nullptr)) return 0;
  const DWORD failure = GetLastError();
  if (failure != ERROR_FILE_NOT_FOUND) return error_number_of(failure);
  if (MoveFileExW(from.c_str(), to.c_str(), MOVEFILE_REPLACE_EXISTING | MOVEFILE_WRITE_THROUGH)) return 0;
  return error_number_of(GetLastError());
}

#else

using FileStatus = struct stat;

int status_of(const std::string& name, FileStatus& status) { return ::stat(name.c_str(), &status) == 0 ? 0 : errno; }
bool is_regular(const FileStatus& status) { return S_ISREG(status.st_mode); }
unsigned link_count(const FileStatus& status) { return static_cast<unsigned>(status.st_nlink); }
bool may_write(const std::string& name) { return ::access(name.c_str(), W_OK) == 0; }
int open_existing(const std::string& name) { return ::open(name.c_str(), O_RDWR | O_CLOEXEC); }
int open_truncating(const std::string& name) { return ::open(name.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0666); }
int create_exclusive(const std::string& name, unsigned mode) {
  return ::open(name.c_str(), O_RDWR | O_CREAT | O_EXCL | O_CLOEXEC, static_cast<mode_t>(mode));
}
void close_file(int descriptor) {
  if (descriptor >= 0) ::close(descriptor);
}
int remove_file(const std::string& name) { return ::unlink(name.c_str()) == 0 ? 0 : errno; }
int process_id() { return static_cast<int>(::getpid()); }

int write_some(int descriptor, const char* bytes, std::size_t size) {
  return static_cast<int>(::write(descriptor, bytes, std::min<std::size_t>(size, 1u << 30)));
}
int read_some_at(int descriptor, std::uint64_t offset, char* bytes, std::size_t size) {
  return static_cast<int>(::pread(descriptor, bytes, std::min<std::size_t>(size, 1u << 30), static_cast<off_t>(offset)));
}
int write_some_at(int descriptor, std::uint64_t offset, const char* bytes, std::size_t size) {
  return static_cast<int>(::pwrite(descriptor, bytes, std::min<std::size_t>(size, 1u << 30), static_cast<off_t>(offset)));
}
int set_size(int descriptor, std::uint64_t size) {
  return ::ftruncate(descriptor, static_cast<off_t>(size)) == 0 ? 0 : errno;
}
int sync_file(int descriptor) { return ::fsync(descriptor) == 0 ? 0 : errno; }

// The rename itself must reach the disk too, or a crash could bring back
// the old name's content. Nothing depends on it succeeding.
void sync_folder(const std::string& folder) {
  const int descriptor = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (descriptor < 0) return;
  ::fsync(descriptor);
  ::close(descriptor);
}

// The new file gets the old one's owner, group and permission bits (the
// bits last, as changing the owner clears set-user-id). False when the
// process may not give them.
bool take_owner_and_mode(int descriptor, const FileStatus& target) {
  struct stat own;
  if (::fstat(descriptor, &own) != 0) return false;
  if ((own.st_uid != target.st_uid || own.st_gid != target.st_gid) &&
      ::fchown(descriptor, target.st_uid, target.st_gid) != 0)
    return false;
  return ::fchmod(descriptor, target.st_mode & 07777) == 0;
}

// Space for the file's new length, claimed before its first byte is
// overwritten. A file system that cannot reserve is written without.
int reserve_space(int descriptor, std::uint64_t size) {
#if defined(__linux__)
  if (::fallocate(descriptor, FALLOC_FL_KEEP_SIZE, 0, static_cast<off_t>(size)) == 0) return 0;
  if (errno == ENOSPC || errno == EDQUOT || errno == EFBIG) return errno;
#else
  (void)descriptor;
  (void)size;
#endif
  return 0;
}

// Reserving does not look at the process's file-size limit, so a length
// beyond it is refused here rather than failing half-way.
bool exceeds_size_limit(std::uint64_t size) {
  struct rlimit limit;
  if (::getrlimit(RLIMIT_FSIZE, &limit) != 0 || limit.rlim_cur == RLIM_INFINITY) return false;
  return size > static_cast<std::uint64_t>(limit.rlim_cur);
}

// Holds back the signals that end the process while a file is written in
// place, so that it ends only once the file is whole again.
class SignalHold {
 public:
  SignalHold() {
    sigset_t held;
    sigemptyset(&held);
    for (const int signal_number : {SIGINT, SIGTERM, SIGHUP}) sigaddset(&held, signal_number);
    sigprocmask(SIG_BLOCK, &held, &previous_);
  }
  ~SignalHold() { sigprocmask(SIG_SETMASK, &previous_, nullptr); }
  SignalHold(const SignalHold&) = delete;
  SignalHold& operator=(const SignalHold&) = delete;

 private:
  sigset_t previous_;
};

// The descriptor stays open: the file is read back through it should the
// rename fail.
int replace_file(int&, const std::string& temporary, const std::string& target) {
  return ::rename(temporary.c_str(), target.c_str()) == 0 ? 0 : errno;
}

#endif

// ---- Whole reads and writes ------------------------------------------------

int write_all(int descriptor, std::string_view bytes) {
  while (!bytes.empty()) {
    const int written = write_some(descriptor, bytes.data(), bytes.size());
    if (written < 0 && errno == EINTR) continue;
    if (written <= 0) return written < 0 ? errno : EIO;
    bytes.remove_prefix(static_cast<std::size_t>(written));
  }
  return 0;
}

int write_all_at(int descriptor, std::uint64_t offset, std::string_view bytes) {
  while (!bytes.empty()) {
    const int written = write_some_at(descriptor, offset, bytes.data(), bytes.size());
    if (written < 0 && errno == EINTR) continue;
    if (written <= 0) return written < 0 ? errno : EIO;
    bytes.remove_prefix(static_cast<std::size_t>(written));
    offset += static_cast<std::uint64_t>(written);
  }
  return 0;
}

int read_whole(int descriptor, std::string& bytes) {
  bytes.clear();
  char piece[write_piece];
  for (;;) {
    const int got = read_some_at(descriptor, bytes.size(), piece, sizeof piece);
    if (got < 0 && errno == EINTR) continue;
    if (got < 0) return errno;
    if (got == 0) return 0;
    bytes.append(piece, static_cast<std::size_t>(got));
  }
}

// How much of a piece of output the injected faults let through; the rest
// fails with ENOSPC.
std::size_t allowed_by_faults(std::size_t size) {
  const std::uint64_t left =
      injected_faults.fail_after > output_bytes_sent ? injected_faults.fail_after - output_bytes_sent : 0;
  const std::size_t allowed = static_cast<std::size_t>(std::min<std::uint64_t>(left, size));
  output_bytes_sent += allowed;
  return allowed;
}

// Output, as opposed to old bytes being put back: the part the injected
// faults let through, then ENOSPC for the rest.
int write_output(int descriptor, std::string_view bytes) {
  const std::size_t allowed = allowed_by_faults(bytes.size());
  if (const int error = write_all(descriptor, bytes.substr(0, allowed))) return error;
  return allowed < bytes.size() ? ENOSPC : 0;
}

int write_output_at(int descriptor, std::uint64_t offset, std::string_view bytes) {
  const std::size_t allowed = allowed_by_faults(bytes.size());
  if (const int error = write_all_at(descriptor, offset, bytes.substr(0, allowed))) return error;
  return allowed < bytes.size() ? ENOSPC : 0;
}

// ---- The temporary file a signal must not leave behind ----------------------

// A signal handler may do little more than call unlink, so the name waits in
// a fixed buffer; it is set and cleared while those signals are held back
// (or not yet possible), and the flag says whether it holds a name.
char pending_name[4096];
volatile std::sig_atomic_t pending_named = 0;

void remember_pending(const std::string& name) {
  pending_named = 0;
  if (name.size() >= sizeof pending_name) return;
  std::memcpy(pending_name, name.c_str(), name.size() + 1);
  std::atomic_signal_fence(std::memory_order_seq_cst);
  pending_named = 1;
}

void forget_pending() { pending_named = 0; }

extern "C" void remove_pending_and_end(int signal_number) {
#if defined(_WIN32)
  if (holding_signals) {
    held_signal = signal_number;
    return;
  }
#endif
  if (pending_named) {
#if defined(_WIN32)
    _unlink(pending_name);
#else
    ::unlink(pending_name);
#endif
  }
  // The messages that line-by-line writing would have shown by now.
  write_standard_error_lines_at_signal();
  // The handler was reset to the default on entry, so the signal raised
  // again ends the process as it would have without the handler.
  std::raise(signal_number);
}

std::atomic<unsigned> temporary_counter{0};

std::string temporary_name(const std::string& folder) {
  const std::string file = ".ordane-" + std::to_string(process_id()) + "-" + std::to_string(temporary_counter++);
  return (fs::path(folder) / file).string();
}

// A new file in the folder that nobody else can see yet: on Linux without a
// name at all, otherwise a name no one else uses, remembered for the signal
// handler before any signal can find the file. -1 when none can be made.
int create_temporary(const std::string& folder, unsigned mode, std::string& name) {
  name.clear();
  if (injected_faults.no_temporary) return -1;
#if defined(__linux__) && defined(O_TMPFILE)
  if (!injected_faults.no_unnamed_temporary) {
    const int descriptor = ::open(folder.c_str(), O_TMPFILE | O_RDWR | O_CLOEXEC, static_cast<mode_t>(mode));
    if (descriptor >= 0) return descriptor;
  }
#endif
  for (int attempt = 0; attempt < 100; ++attempt) {
    const std::string candidate = temporary_name(folder);
    const SignalHold hold;
    const int descriptor = create_exclusive(candidate, mode);
    if (descriptor >= 0) {
      remember_pending(candidate);
      name = candidate;
      return descriptor;
    }
    if (errno != EEXIST) break;
  }
  return -1;
}

// Gives an unnamed temporary file a name in the folder; false when the
// system does not let it be linked.
bool name_unnamed(int descriptor, const std::string& folder, std::string& name) {
#if defined(__linux__) && defined(O_TMPFILE)
  const std::string self = "/proc/self/fd/" + std::to_string(descriptor);
  for (int attempt = 0; attempt < 100; ++attempt) {
    const std::string candidate = temporary_name(folder);
    const SignalHold hold;
    if (::linkat(AT_FDCWD, self.c_str(), AT_FDCWD, candidate.c_str(), AT_SYMLINK_FOLLOW) == 0 ||
        (errno != EEXIST && ::linkat(descriptor, "", AT_FDCWD, candidate.c_str(), AT_EMPTY_PATH) == 0)) {
      remember_pending(candidate);
      name = candidate;
      return true;
    }
    if (errno != EEXIST) return false;
  }
#else
  (void)descriptor;
  (void)folder;
  (void)name;
#endif
  return false;
}

// Hands what the output stream writes to its file.
class OutputFileSink final : public OutputSink {
 public:
  explicit OutputFileSink(OutputFile& file) : file_(file) {}
  void write(const unsigned char* bytes, std::size_t size) override { file_.write(bytes, size); }

 private:
  OutputFile& file_;
};

}  // namespace

void set_output_file_faults(const OutputFileFaults& faults) {
  injected_faults = faults;
  output_bytes_sent = 0;
}

void install_output_cleanup() {
#if defined(_WIN32)
  for (const int signal_number : {SIGINT, SIGTERM, SIGBREAK}) std::signal(signal_number, remove_pending_and_end);
#else
  for (const int signal_number : {SIGINT, SIGTERM, SIGHUP}) {
    struct sigaction previous{};
    sigaction(signal_number, nullptr, &previous);
    if (previous.sa_handler == SIG_IGN) continue;  // ignored by whoever started us (nohup): stays so
    struct sigaction action{};
    action.sa_handler = remove_pending_and_end;
    sigemptyset(&action.sa_mask);
    action.sa_flags = SA_RESETHAND;
    sigaction(signal_number, &action, nullptr);
  }
  std::signal(SIGXFSZ, SIG_IGN);
#endif
}

// ---- OutputFile --------------------------------------------------------------

OutputFile::~OutputFile() { discard(); }

std::unique_ptr<OutputSink> OutputFile::make_sink() { return std::make_unique<OutputFileSink>(*this); }

bool OutputFile::open(std::string_view name) {
  discard();
  error_ = 0;
  if (name.empty()) {
    error_ = ENOENT;
    return false;
  }
  fs::path target{std::string(name)};
  std::error_code ignored;
  // Write through a symbolic link to the file it names, keeping the link.
  if (fs::is_symlink(target, ignored)) {
    const fs::path resolved = fs::weakly_canonical(target, ignored);
    if (!ignored) target = resolved;
  }
  target_ = target.string();
  folder_ = target.has_parent_path() ? target.parent_path().string() : std::string(".");
  FileStatus status{};
  target_exists_ = status_of(target_, status) == 0;
  if (target_exists_ && !is_regular(status)) return keep(open_truncating(target_), method_direct);
  if (!target_exists_) return open_regular(false);

  // Renaming would replace a file we may not write to; refuse it as
  // opening it for writing would.
  if (!may_write(target_)) {
    error_ = EACCES;
    return false;
  }
  // A file with several names keeps them only when written in place.
  if (link_count(status) <= 1) {
    descriptor_ = create_temporary(folder_, 0600, temporary_);
    if (descriptor_ >= 0 && take_owner_and_mode(descriptor_, status)) {
      method_ = method_temporary;
      return true;
    }
    discard();
  }
  return open_regular(true);
}

// A new file through a temporary; an existing one, or a new one no
// temporary could be made for, written where it is.
bool OutputFile::open_regular(bool exists) {
  if (!exists) {
    descriptor_ = create_temporary(folder_, 0666, temporary_);
    if (descriptor_ >= 0) {
      method_ = method_temporary;
      return true;
    }
    // Made directly (it did not exist, so nobody loses anything), and
    // removed again should the output fail.
    created_directly_ = keep(create_exclusive(target_, 0666), method_direct);
    return created_directly_;
  }
  return keep(open_existing(target_), method_in_place);
}

bool OutputFile::keep(int descriptor, Method method) {
  descriptor_ = descriptor;
  if (descriptor < 0) {
    error_ = errno;
    return false;
  }
  method_ = method;
  return true;
}

void OutputFile::write(const unsigned char* bytes, std::size_t size) {
  if (error_ || method_ == method_none) return;
  pending_.append(reinterpret_cast<const char*>(bytes), size);
  if (method_ != method_in_place && pending_.size() >= write_piece) send(pending_);
}

void OutputFile::send(std::string_view bytes) {
  if (!error_) error_ = write_output(descriptor_, bytes);
  pending_.clear();
}

bool OutputFile::commit() {
  if (method_ == method_none) return false;
  if (method_ != method_in_place && !pending_.empty()) send(pending_);
  bool done = false;
  if (!error_) {
    switch (method_) {
      case method_none: break;
      case method_direct:
        done = true;
        break;
      case method_temporary:
        done = publish_temporary();
        break;
      case method_in_place:
        done = commit_in_place(pending_);
        break;
    }
  }
  if (!done) {
    discard();
    return false;
  }
  close_file(descriptor_);
  descriptor_ = -1;
  created_directly_ = false;
  discard();
  return true;
}

// The complete temporary file takes the target's name. Where the system
// refuses the rename (a sticky folder, a target it may not replace), the
// bytes are written into the existing target in place instead.
bool OutputFile::publish_temporary() {
  if (const int error = sync_file(descriptor_)) {
    error_ = error;
    return false;
  }
  int error = 0;
  if (temporary_.empty() && !name_unnamed(descriptor_, folder_, temporary_)) error = EPERM;
  if (!error) error = replace_file(descriptor_, temporary_, target_);
  if (!error) {
    forget_pending();
    temporary_.clear();
    sync_folder(folder_);
    return true;
  }
  if (!target_exists_) {
    error_ = error;
    return false;
  }
  // Where replacing closed the temporary, it is read back by its name.
  if (descriptor_ < 0 && !keep(open_existing(temporary_), method_temporary)) return false;
  std::string bytes;
  if (const int read_error = read_whole(descriptor_, bytes)) {
    error_ = read_error;
    return false;
  }
  discard();
  return keep(open_existing(target_), method_in_place) && commit_in_place(bytes);
}

// Overwrites the target with bytes so that a failure at any point leaves it
// as it was: the old content is read first, the space for the new length
// reserved, the file cut to the new length only after everything else was
// written, and on a failed write the old bytes go back over the new ones.
bool OutputFile::commit_in_place(std::string_view bytes) {
  std::string old;
  if (const int error = read_whole(descriptor_, old)) {
    error_ = error;
    return false;
  }
  if (bytes.size() > old.size()) {
    if (exceeds_size_limit(bytes.size())) {
      error_ = EFBIG;
      return false;
    }
    if (const int error = reserve_space(descriptor_, bytes.size())) {
      error_ = error;
      return false;
    }
  }
  const SignalHold hold;
  std::uint64_t reached = 0;  // how far new bytes may have been written
  int error = 0;
  while (!error && reached < bytes.size()) {
    const std::size_t piece = std::min<std::size_t>(write_piece, bytes.size() - static_cast<std::size_t>(reached));
    const std::uint64_t offset = reached;
    reached += piece;
    error = write_output_at(descriptor_, offset, bytes.substr(static_cast<std::size_t>(offset), piece));
  }
  if (!error && bytes.size() < old.size()) error = set_size(descriptor_, bytes.size());
  if (!error) error = sync_file(descriptor_);
  if (!error) return true;
  const std::size_t overwritten = static_cast<std::size_t>(std::min<std::uint64_t>(reached, old.size()));
  write_all_at(descriptor_, 0, std::string_view(old).substr(0, overwritten));
  set_size(descriptor_, old.size());
  sync_file(descriptor_);
  error_ = error;
  return false;
}

void OutputFile::discard() {
  if (descriptor_ >= 0) close_file(descriptor_);
  descriptor_ = -1;
  if (!temporary_.empty()) {
    remove_file(temporary_);
    forget_pending();
    temporary_.clear();
  }
  if (created_directly_) remove_file(target_);
  created_directly_ = false;
  method_ = method_none;
  pending_.clear();
  pending_.shrink_to_fit();
}

}  // namespace ordane
