#pragma once
// Writing a document to a named file so that no failure ever leaves the
// target half-written: afterwards it holds either all of the new output or
// all of its old content.
//
// A regular file, new or existing, is written as a temporary file in the
// same folder (on Linux an unnamed one, which gets a name only once it is
// complete) and renamed over the target at the end, with the target's
// permission bits, owner and group. Where a new file would differ from the
// old one in a way the user did not ask for (the file has several hard
// links, or its owner or group cannot be given to the new file), or where
// no temporary file can be made (a read-only folder holding a writable
// file, a name too long for a temporary beside it), the target is written
// in place instead: the new output is collected in memory, space for it is
// reserved, the old bytes are overwritten without truncating, the file is
// cut to its new length last, and the old bytes are put back if a write
// fails. Anything that is not a regular file (a device, a pipe) is written
// directly.

#include <cstdint>
#include <limits>
#include <memory>
#include <string>
#include <string_view>

#include "io/io.h"

namespace ordane {

class OutputFile {
 public:
  OutputFile() = default;
  OutputFile(const OutputFile&) = delete;
  OutputFile& operator=(const OutputFile&) = delete;
  ~OutputFile();  // an uncommitted output is discarded; the target stays as it was

  // Prepares to write name; false (error() says why) when it cannot be
  // written at all. Nothing of the target is changed before commit().
  bool open(std::string_view name);
  // A sink handing its bytes to write(); it must not outlive this file.
  std::unique_ptr<OutputSink> make_sink();
  void write(const unsigned char* bytes, std::size_t size);
  // Puts the output in place; false (error() says why, the target holding
  // its old content) when anything failed.
  bool commit();
  // The system's error number of the first failure, 0 when there was none.
  int error() const { return error_; }

 private:
  enum Method : std::uint8_t { method_none, method_direct, method_temporary, method_in_place };

  bool open_regular(bool exists);
  // Takes a descriptor just opened for the method; false, with the
  // system's reason, when the opening failed.
  bool keep(int descriptor, Method method);
  void send(std::string_view bytes);
  bool publish_temporary();
  bool commit_in_place(std::string_view bytes);
  void discard();

  Method method_ = method_none;
  int descriptor_ = -1;
  std::string target_;
  std::string folder_;
  std::string temporary_;        // the temporary's name; empty while it has none
  bool target_exists_ = false;
  bool created_directly_ = false;  // the direct method made the file: removed again on failure
  std::string pending_;          // bytes not yet written; in place, the whole output
  int error_ = 0;
};

// Removes the temporary file of an unfinished write when SIGINT, SIGTERM or
// SIGHUP (on Windows Ctrl-C or Ctrl-Break) ends the process, holding the
// signal back until a file written in place is whole again, and ignores
// SIGXFSZ, so that an exceeded file-size limit makes the write fail (and be
// reported and cleaned up like a full disk) instead of killing the process
// in the middle of it. The command-line program calls it once at start-up;
// the library leaves a host's signals alone.
void install_output_cleanup();

// Faults a test injects into the output code.
struct OutputFileFaults {
  bool no_temporary = false;          // no temporary file can be made beside a target
  bool no_unnamed_temporary = false;  // only a named temporary file can be made
  // Writing the output fails as on a full disk once this many bytes of it
  // have gone to files; putting old bytes back never fails.
  std::uint64_t fail_after = std::numeric_limits<std::uint64_t>::max();
};
void set_output_file_faults(const OutputFileFaults& faults);

}  // namespace ordane
