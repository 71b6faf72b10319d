/*
 * Checks the existence test, the deletion and the line append on real files in a directory made
 * for each test. Files are prepared and read back with the standard library, while the helpers
 * under test work through dos, so a fault planted in dos.sys strikes only the helpers. A deletion
 * answers with a result byte, whereas a failed append raises an IoStop whose code tells what went
 * wrong and whose place tells at which step.
 */
#include "textout/file_helpers.h"

#include <gtest/gtest.h>
#include <stdlib.h>
#include <sys/stat.h>

#include <cerrno>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <string>

#include "platform/dos/dos_test_support.h"
#include "platform/io_stop.h"
#include "test_dirs.h"

namespace textout {
namespace {

namespace fs = std::filesystem;

// A fresh directory of the test's own, removed at its end.
class FileHelpers : public ::testing::Test {
 protected:
  void SetUp() override { dir = testdirs::MakeTestDir("textout"); }
  void TearDown() override { testdirs::RemoveTestDir(dir); }

  // The DOS name of a file in the directory.
  std::string Name(const std::string& file) const { return (dir / file).string(); }

  // Binary mode matters here and in Read: the tests compare exact bytes, "\r\n" included.
  void Write(const std::string& file, const std::string& bytes) const {
    std::ofstream(dir / file, std::ios::binary) << bytes;
  }
  std::string Read(const std::string& file) const {
    std::ifstream in(dir / file, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
  }
  void MakeReadOnly(const std::string& file) const {
    // Without a perm_options argument the bits are replaced, not added to, so every write bit
    // goes.
    fs::permissions(dir / file,
                    fs::perms::owner_read | fs::perms::group_read | fs::perms::others_read);
  }

  // The stop that f raises; fails the test when it raises none.
  static platform::IoStop StopOf(const std::function<void()>& f) {
    try {
      f();
    } catch (const platform::IoStop& stop) {
      return stop;
    }
    // ADD_FAILURE records the failure but does not leave the function, so a placeholder stop with
    // code 0 is returned and the caller's own checks still run.
    ADD_FAILURE() << "no stop";
    return platform::IoStop(0, {}, "", "", "");
  }

  fs::path dir;
  platform::Dos dos;
};

using platform::testing::Call;
using platform::testing::FaultySysCalls;

TEST_F(FileHelpers, FileExistsCountsFilesDirectoriesAndWildcards) {
  Write("PLYEDIT.CFG", "C:\\DOORS\\\r\n");
  fs::create_directory(dir / "DATA");
  struct Case {
    std::string name;
    bool exists;
  };
  // Names are matched in the DOS way: letter case is ignored and "?" stands for the "C" of "CFG".
  // "*.DAT" finds nothing although DATA exists, because that name has no extension. The last case
  // passes a wholly empty name, without the directory that Name puts in front.
  for (const auto& [name, exists] : {
           Case{Name("PLYEDIT.CFG"), true},
           Case{Name("plyedit.cfg"), true},
           Case{Name("DATA"), true},
           Case{Name("*.CFG"), true},
           Case{Name("PLYEDIT.?FG"), true},
           Case{Name("*.DAT"), false},
           Case{Name("KESHPLAY.DAT"), false},
           Case{Name("NODIR\\PLYEDIT.CFG"), false},
           Case{"", false},
       }) {
    EXPECT_EQ(FileExists(dos, name), exists) << name;
  }
}

TEST_F(FileHelpers, DeleteFileReportsAndNeverStops) {
  Write("KESHPLAY.DAX", "stale");
  Write("LOCKED.TXT", "keep");
  MakeReadOnly("LOCKED.TXT");
  fs::create_directory(dir / "DATA");
  struct Case {
    std::string file;
    std::uint8_t result;
    bool remains;
  };
  // The cases share one directory and run in order, since the second needs the first to have
  // erased the file. The result is 0 for erased, 255 for nothing there and 1 for an entry that is
  // there but stays. A POSIX system lets a read-only file be unlinked from a writable directory,
  // so the refusal for LOCKED.TXT has to come from the DOS rules.
  for (const auto& [file, result, remains] : {
           Case{"KESHPLAY.DAX", 0, false}, Case{"KESHPLAY.DAX", 255, false},  // gone by now
           Case{"MISSING.TXT", 255, false}, Case{"LOCKED.TXT", 1, true},      // read-only
           Case{"DATA", 1, true},  // a directory is never erased
       }) {
    std::uint8_t got = 0;
    EXPECT_NO_THROW(got = DeleteFile(dos, Name(file))) << file;
    EXPECT_EQ(got, result) << file;
    EXPECT_EQ(fs::exists(dir / file), remains) << file;
  }
  EXPECT_EQ(Read("LOCKED.TXT"), "keep");
}

TEST_F(FileHelpers, AppendLineToFileLeavesExactlyTheLines) {
  struct Case {
    const char* before;  // nullptr: no such file
    bool startAfresh;
    std::string line;
    std::string after;
  };
  // A null before means that the file is absent, an empty one that it exists with no bytes. The
  // append adds "\r\n" after its own line only: "no line end" plus "two" becomes "no line
  // endtwo\r\n", with nothing put in between.
  for (const auto& [before, startAfresh, line, after] : {
           Case{nullptr, true, "C:\\DOORS\\", "C:\\DOORS\\\r\n"},
           Case{"D:\\OLD\\\r\nsecond\r\n", true, "C:\\DOORS\\", "C:\\DOORS\\\r\n"},
           Case{"", true, "C:\\DOORS\\", "C:\\DOORS\\\r\n"},
           Case{nullptr, false, "first", "first\r\n"},
           Case{"one\r\n", false, "two", "one\r\ntwo\r\n"},
           Case{"no line end", false, "two", "no line endtwo\r\n"},
           Case{nullptr, true, "", "\r\n"},
           Case{nullptr, true, std::string(255, 'L'), std::string(255, 'L') + "\r\n"},
       }) {
    const std::string label =
        std::string(before ? before : "(none)") + (startAfresh ? " afresh " : " ") + line;
    // The file left by the previous case has to go first, or a case that expects no file would
    // append to it.
    std::error_code ec;
    fs::remove(dir / "PLYEDIT.CFG", ec);
    if (before) Write("PLYEDIT.CFG", before);
    EXPECT_NO_THROW(AppendLineToFile(dos, line, Name("PLYEDIT.CFG"), startAfresh)) << label;
    EXPECT_EQ(Read("PLYEDIT.CFG"), after) << label;
  }
}

TEST_F(FileHelpers, AppendLineToFileFindsTheFileInAnyCase) {
  Write("plyedit.cfg", "old\r\n");
  AppendLineToFile(dos, "new", Name("PLYEDIT.CFG"), false);
  EXPECT_EQ(Read("plyedit.cfg"), "old\r\nnew\r\n");
  // The line has to land in the existing lower-case entry; a second file would leave two entries
  // answering to one DOS name.
  EXPECT_FALSE(fs::exists(dir / "PLYEDIT.CFG"));
}

// A file that cannot be written stops the program, and is left as it was.
TEST_F(FileHelpers, AppendLineToFileStopsOnAFileItCannotWrite) {
  struct Case {
    bool startAfresh;
    platform::Place place;
  };
  // The two ways stop at different steps. A plain append finds the file and fails when opening it,
  // at 0x0118; starting afresh cannot delete the read-only file, goes on to create it and fails
  // there, at 0x0110.
  for (const auto& [startAfresh, place] :
       {Case{false, {0x0002, 0x0118}}, Case{true, {0x0002, 0x0110}}}) {
    Write("PLYEDIT.CFG", "old\r\n");
    MakeReadOnly("PLYEDIT.CFG");
    try {
      AppendLineToFile(dos, "new", Name("PLYEDIT.CFG"), startAfresh);
      ADD_FAILURE() << "no stop, startAfresh " << startAfresh;
    } catch (const platform::IoStop& stop) {
      EXPECT_EQ(stop.code(), platform::doserr::AccessDenied) << startAfresh;
      EXPECT_EQ(stop.place().segment, place.segment) << startAfresh;
      EXPECT_EQ(stop.place().offset, place.offset) << startAfresh;
    }
    EXPECT_EQ(Read("PLYEDIT.CFG"), "old\r\n") << startAfresh;
    // The next pass writes the file again through an ofstream, which needs the owner's write bit
    // back.
    fs::permissions(dir / "PLYEDIT.CFG", fs::perms::owner_write, fs::perm_options::add);
  }
}

TEST_F(FileHelpers, AppendLineToFileStopsWhenTheDirectoryIsMissing) {
  // With no file to be found, both ways go through the creation step, so both stop at 0x0110. The
  // check after the loop makes sure that no directory was made on the way.
  for (bool startAfresh : {true, false}) {
    try {
      AppendLineToFile(dos, "new", Name("NODIR\\PLYEDIT.CFG"), startAfresh);
      ADD_FAILURE() << "no stop, startAfresh " << startAfresh;
    } catch (const platform::IoStop& stop) {
      EXPECT_EQ(stop.code(), platform::doserr::PathNotFound) << startAfresh;
      EXPECT_EQ(stop.place().offset, 0x0110) << startAfresh;
    }
  }
  EXPECT_FALSE(fs::exists(dir / "NODIR"));
}

TEST_F(FileHelpers, DeleteFileOfAFileTheSystemKeepsReturnsOne) {
  Write("KESHPLAY.DAX", "stale");
  FaultySysCalls sys;
  // The file itself is writable, so the refusal comes from the planted unlink fault alone; it must
  // give the same 1 as a read-only file and raise no stop.
  sys.Add({Call::Unlink, 1, EACCES});
  dos.sys = &sys;
  dos.memory = &platform::NoLookUpMemory();
  std::uint8_t got = 0;
  EXPECT_NO_THROW(got = DeleteFile(dos, Name("KESHPLAY.DAX")));
  EXPECT_EQ(got, 1);
  EXPECT_EQ(Read("KESHPLAY.DAX"), "stale");
}

// Starting afresh leaves just the line even when the old file cannot be
// removed but can be written (a directory that refuses deletions).
TEST_F(FileHelpers, StartingAfreshEmptiesAFileTheDeletionLeft) {
  Write("PLYEDIT.CFG", "D:\\OLD\\\r\n");
  FaultySysCalls sys;
  sys.Add({Call::Unlink, 1, EACCES});
  dos.sys = &sys;
  dos.memory = &platform::NoLookUpMemory();
  // A deletion that fails does not end the call: the creation that follows has to empty the file.
  // A mere append would leave "D:\OLD\" as the first line.
  AppendLineToFile(dos, "C:\\DOORS\\", Name("PLYEDIT.CFG"), true);
  EXPECT_EQ(Read("PLYEDIT.CFG"), "C:\\DOORS\\\r\n");
}

// Starting afresh removes the old entry first: a link there goes, the file it
// named is left alone.
TEST_F(FileHelpers, StartingAfreshReplacesALinkAndSparesItsTarget) {
  Write("OTHER.TXT", "someone else's\r\n");
  fs::create_symlink(dir / "OTHER.TXT", dir / "PLYEDIT.CFG");
  // The order is what protects OTHER.TXT: creating the file while the link still stood would empty
  // the link's target.
  AppendLineToFile(dos, "C:\\DOORS\\", Name("PLYEDIT.CFG"), true);
  EXPECT_FALSE(fs::is_symlink(dir / "PLYEDIT.CFG"));
  EXPECT_EQ(Read("PLYEDIT.CFG"), "C:\\DOORS\\\r\n");
  EXPECT_EQ(Read("OTHER.TXT"), "someone else's\r\n");
}

TEST_F(FileHelpers, EachStepOfAppendLineToFileIsChecked) {
  struct Case {
    const char* what;
    bool exists;  // PLYEDIT.CFG there before
    FaultySysCalls::Fault fault;
    int code;
    std::uint16_t offset;
  };
  // The offsets name the steps in order: create 0x0110, close 0x0114, open to append 0x0118, write
  // 0x011C, close 0x0120. An existing file skips the first two, which is why the same kind of Open
  // or Close fault shows up at a different offset depending on exists. ENOSPC and EIO both come
  // out as DiskWrite, EMFILE as TooManyOpenFiles.
  for (const auto& [what, exists, fault, code, offset] : {
           Case{"create", false, {Call::Open, 1, ENOSPC}, platform::doserr::DiskWrite, 0x0110},
           Case{"close the new file",
                false,
                {Call::Close, 1, EIO},
                platform::doserr::DiskWrite,
                0x0114},
           Case{"open to append",
                true,
                {Call::Open, 1, EMFILE},
                platform::doserr::TooManyOpenFiles,
                0x0118},
           Case{"write the line",
                true,
                {Call::Write, 1, ENOSPC},
                platform::doserr::DiskWrite,
                0x011C},
           Case{"close after the line",
                true,
                {Call::Close, 1, EIO},
                platform::doserr::DiskWrite,
                0x0120},
       }) {
    std::error_code ec;
    fs::remove(dir / "PLYEDIT.CFG", ec);
    if (exists) Write("PLYEDIT.CFG", "old\r\n");
    // This object lives for one pass only, so dos.sys is pointed at the new one before dos is used
    // again.
    FaultySysCalls sys;
    sys.Add(fault);
    dos.sys = &sys;
    dos.memory = &platform::NoLookUpMemory();
    const platform::IoStop stop =
        StopOf([&] { AppendLineToFile(dos, "new", Name("PLYEDIT.CFG"), false); });
    EXPECT_EQ(stop.code(), code) << what;
    EXPECT_EQ(stop.place().segment, 0x0002) << what;
    EXPECT_EQ(stop.place().offset, offset) << what;
  }
}

}  // namespace
}  // namespace textout
