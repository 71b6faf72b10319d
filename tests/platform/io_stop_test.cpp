// The I/O stop's report: the runtime error line, the plain-words line, and
// what reaches standard output and standard error.
#include "platform/io_stop.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>

namespace platform {
namespace {

// The code is padded to three decimal digits and both halves of the place to four upper-case hex
// digits, so code 5 at {0x0002, 0x0031} gives "005 at 0002:0031". The string carries no line end.
TEST(IoStopReport, RuntimeErrorLine) {
  struct Case {
    int code;
    Place place;
    const char* line;
  };
  const Case cases[] = {
      {5, {0x0002, 0x0031}, "Runtime error 005 at 0002:0031."},
      {2, {0, 0}, "Runtime error 002 at 0000:0000."},
      {100, {0x001A, 0x00FF}, "Runtime error 100 at 001A:00FF."},
      {161, {0xFFFF, 0xABCD}, "Runtime error 161 at FFFF:ABCD."},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(RuntimeErrorLine(IoStop(c.code, c.place, "open", "X", "why")), c.line) << c.code;
  }
}

TEST(IoStopReport, PlainWordsLineNamesOperationFileAndReason) {
  EXPECT_EQ(PlainWordsLine(IoStop(5, {}, "open", "C:\\DOORS\\KESHPLAY.DAT", "it is read-only")),
            "plyedit: cannot open C:\\DOORS\\KESHPLAY.DAT: it is read-only (error 5)");
  // With an empty file name, the name and the space before it both drop out, so the colon follows
  // the operation directly.
  EXPECT_EQ(PlainWordsLine(IoStop(101, {}, "write to the screen", "", "the terminal is gone")),
            "plyedit: cannot write to the screen: the terminal is gone (error 101)");
}

TEST(IoStopReport, FileNameCannotSendControlSequences) {
  // ESC and BEL come out as the visible text \x1B and \x07. The byte C9 is escaped too, because
  // the '.' after it cannot continue a UTF-8 sequence.
  IoStop stop(2, {}, "open", "\x1B]0;owned\x07\xC9.DAT", "no such file");
  EXPECT_EQ(PlainWordsLine(stop),
            "plyedit: cannot open \\x1B]0;owned\\x07\\xC9.DAT: no such file (error 2)");
  // A name in UTF-8 is read as the operator typed it.
  EXPECT_EQ(PlainWordsLine(IoStop(2, {}, "read", "/tmp/caf\u00e9.json", "no such file")),
            "plyedit: cannot read /tmp/caf\u00e9.json: no such file (error 2)");
}

TEST(IoStopReport, ReportGoesToOutputAndErrorAndGivesTheExitCode) {
  char* outText = nullptr;
  char* errText = nullptr;
  std::size_t outSize = 0, errSize = 0;
  std::FILE* out = open_memstream(&outText, &outSize);
  std::FILE* err = open_memstream(&errText, &errSize);
  ASSERT_TRUE(out && err);
  IoStop stop(5, {0x0002, 0x0031}, "open", "KESHPLAY.DAT", "it is in use by another program");
  EXPECT_EQ(ReportIoStop(stop, out, err), 5);
  // A memory stream's pointer and size are only sure to be current after a flush or close, so both
  // streams are closed before their text is compared.
  std::fclose(out);
  std::fclose(err);
  // Standard output gets CR LF, standard error a bare LF.
  EXPECT_EQ(std::string(outText, outSize), "Runtime error 005 at 0002:0031.\r\n");
  EXPECT_EQ(std::string(errText, errSize),
            "plyedit: cannot open KESHPLAY.DAT: it is in use by another program (error 5)\n");
  // The buffers open_memstream allocates outlive fclose and belong to the caller.
  std::free(outText);
  std::free(errText);
}

}  // namespace
}  // namespace platform
