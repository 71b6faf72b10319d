// The system's errors as DOS error numbers: a missing file (2) told from a
// missing directory (3), the plain words of a stop, and a file size limit that
// is error 101, not a death.
#include <gtest/gtest.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include "platform/dos/dos_test_support.h"

namespace platform::testing {
namespace {

TEST_F(DosNames, MissingFileIsError2AndMissingDirectoryError3) {
  struct Case {
    const char* dosName;
    int code;
  };
  const Case cases[] = {
      {"DATA\\KESHAL\\KESHPLAY.DAT", 0},
      {"DATA\\KESHAL\\MISSING.DAT", 2},
      {"MISSING.DAT", 2},
      {"DATA\\NOPE\\KESHPLAY.DAT", 3},
      {"NOPE\\DEEPER\\KESHPLAY.DAT", 3},
      {"DATA\\KESHAL\\KESHPLAY.DAT\\X", 3},  // a file where a directory should be
      {"", 2},
  };
  for (const Case& c : cases) {
    int code = StopCode([&] {
      DosFile file = OpenTextRead(dos, c.dosName, here);
      CloseFile(file, here);
    });
    EXPECT_EQ(code, c.code) << "DOS name " << c.dosName;
  }
}

TEST_F(DosNames, StopNamesTheDosNameAndTheOperation) {
  try {
    OpenTextRead(dos, "DATA\\NOPE\\PLYEDIT.CFG", here);
    FAIL() << "no stop";
  } catch (const IoStop& stop) {
    EXPECT_EQ(stop.code(), 3);
    EXPECT_EQ(stop.place().segment, here.segment);
    EXPECT_EQ(stop.place().offset, here.offset);
    EXPECT_EQ(PlainWordsLine(stop),
              "plyedit: cannot open DATA\\NOPE\\PLYEDIT.CFG: no such directory (error 3)");
  }
}

// A real file size limit: with SIGXFSZ ignored the write fails with EFBIG
// (or stops short at the limit) and the program reports 101 instead of dying.
TEST_F(Faults, FileSizeLimitIsError101NotADeath) {
  dos.sys = &RealSysCalls();
  dos.memory = &RealLookUpMemory();
  for (std::uint32_t record : {5u, 4u}) {
    WriteBytes("KESHPLAY.DAT", Records(5));
    pid_t child = ::fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
      IgnoreFileSizeSignal();
      struct rlimit limit {};
      limit.rlim_cur = limit.rlim_max = 5 * kSize - 10;  // below the file's own end
      if (record == 5) limit.rlim_cur = limit.rlim_max = 5 * kSize;
      ::setrlimit(RLIMIT_FSIZE, &limit);
      int code = StopCode([&] {
        DosFile file = OpenRecordFile(dos, "KESHPLAY.DAT", kSize, here);
        SeekRecord(file, record, here);
        Record r;
        r.fill('z');
        WriteRecord(file, r, here);
        CloseFile(file, here);
      });
      ::_exit(code);
    }
    int status = 0;
    ASSERT_EQ(::waitpid(child, &status, 0), child);
    ASSERT_TRUE(WIFEXITED(status))
        << "record " << record << ": killed by signal " << WTERMSIG(status);
    EXPECT_EQ(WEXITSTATUS(status), 101) << "record " << record;
    // Cut short at the limit inside record 4, the write is undone.
    EXPECT_EQ(ReadBytes("KESHPLAY.DAT"), Records(5)) << "record " << record;
  }
}

}  // namespace
}  // namespace platform::testing
