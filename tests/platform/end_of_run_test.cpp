// The lines a run leaves to say at its end: one per source, the latest of
// each, in the order the sources first spoke.
#include "platform/end_of_run.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <string>

namespace platform {
namespace {

std::string Printed(const EndOfRunLines& end) {
  char* text = nullptr;
  std::size_t size = 0;
  std::FILE* err = open_memstream(&text, &size);
  PrintEndOfRunLines(end, err);
  std::fclose(err);
  std::string printed(text, size);
  std::free(text);
  return printed;
}

TEST(EndOfRunLines, EachSourceSaysItsLatestLineOnceInTheOrderItFirstSpoke) {
  EndOfRunLines end;
  EXPECT_EQ(Printed(end), "");
  SayAtEndOfRun(end, "journal", "plyedit: 1 change was not journaled");
  SayAtEndOfRun(end, "other", "plyedit: something else");
  SayAtEndOfRun(end, "journal", "plyedit: 2 changes were not journaled");
  EXPECT_EQ(Printed(end), "plyedit: 2 changes were not journaled\nplyedit: something else\n");
}

}  // namespace
}  // namespace platform
