// Curses' output held back: everything the step wrote is given to the
// program, nothing of it reaches the terminal, and standard output is the
// terminal again afterwards.
#include "platform/terminal/held_curses_output.h"

#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <bitset>
#include <cstdio>
#include <string>

namespace platform {
namespace {

// More than one read's worth, through stdio's buffer and around it.
std::string StepText() {
  std::string text;
  for (int i = 0; text.size() < 10000; ++i) text += "line " + std::to_string(i) + "\n";
  return text;
}

void WriteLikeCurses() {
  const std::string text = StepText();
  const std::size_t half = text.size() / 2;
  ASSERT_EQ(::write(STDOUT_FILENO, text.data(), half), static_cast<ssize_t>(half));
  std::fwrite(text.data() + half, 1, text.size() - half, stdout);  // left in stdio's buffer
}

// Standard output on a file of the test's own, standing in for the terminal.
class OnAStandInTerminal : public ::testing::Test {
 protected:
  void SetUp() override {
    std::fflush(stdout);
    saved_ = dup(STDOUT_FILENO);
    terminal_ = std::tmpfile();
    ASSERT_NE(terminal_, nullptr);
    ASSERT_GE(dup2(fileno(terminal_), STDOUT_FILENO), 0);
  }
  void TearDown() override {
    std::fflush(stdout);
    dup2(saved_, STDOUT_FILENO);
    close(saved_);
    if (terminal_ != nullptr) std::fclose(terminal_);
  }
  std::string Terminal() {
    std::fflush(stdout);
    std::string shown;
    char buffer[4096];
    for (off_t at = 0;;) {
      const ssize_t n = pread(fileno(terminal_), buffer, sizeof buffer, at);
      if (n <= 0) break;
      shown.append(buffer, static_cast<std::size_t>(n));
      at += n;
    }
    return shown;
  }
  int saved_ = -1;
  std::FILE* terminal_ = nullptr;
};

std::bitset<256> OpenDescriptors() {
  std::bitset<256> open;
  for (int fd = 0; fd < 256; ++fd) open[fd] = fcntl(fd, F_GETFD) != -1;
  return open;
}

TEST_F(OnAStandInTerminal, TheStepsOutputIsGivenAndNotShown) {
  std::fputs("before ", stdout);  // the program's own output still buffered goes out first
  std::string held;
  ASSERT_TRUE(CursesOutputOf(WriteLikeCurses, held));
  EXPECT_EQ(held, StepText());
  std::fputs("after", stdout);
  EXPECT_EQ(Terminal(), "before after");
}

TEST_F(OnAStandInTerminal, StandardOutputIsTheTerminalAgainAndNothingIsLeftOpen) {
  struct stat before {};
  ASSERT_EQ(fstat(STDOUT_FILENO, &before), 0);
  const std::bitset<256> open = OpenDescriptors();
  std::string held;
  ASSERT_TRUE(CursesOutputOf([] { std::fputs("x", stdout); }, held));
  EXPECT_EQ(held, "x");
  struct stat after {};
  ASSERT_EQ(fstat(STDOUT_FILENO, &after), 0);
  EXPECT_EQ(after.st_ino, before.st_ino);
  EXPECT_EQ(after.st_dev, before.st_dev);
  EXPECT_EQ(OpenDescriptors(), open);
}

TEST_F(OnAStandInTerminal, AReleaseGivesWhatWasWrittenOnce) {
  HeldCursesOutput held;
  ASSERT_TRUE(held.Holding());
  std::fputs("smcup", stdout);
  EXPECT_EQ(held.Release(), "smcup");
  EXPECT_FALSE(held.Holding());
  std::fputs("ours", stdout);
  EXPECT_EQ(held.Release(), "");
  EXPECT_EQ(Terminal(), "ours");
}

}  // namespace
}  // namespace platform
