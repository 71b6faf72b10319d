// The program's shared text rules: only "a"-"z" have an upper case, so names
// that differ in any other byte are different names.
#include "platform/text.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace platform {
namespace {

TEST(Text, SameIgnoringCaseFoldsOnlyTheAsciiLetters) {
  struct Case {
    std::string a, b;
    bool same;
  };
  for (const Case& c : std::vector<Case>{
           {"KESHPLAY.DAT", "keshplay.dat", true},
           {"GoldCoins", "GOLDCOINS", true},
           {"", "", true},
           {"yes", "yes ", false},
           {"keshal", "keshel", false},
           {"\x82", "\x90", false},  // e-acute and E-acute of the PC: DOS folds no accents
           {"[", "{", false},
       }) {
    EXPECT_EQ(SameIgnoringCase(c.a, c.b), c.same) << c.a << " / " << c.b;
  }
}

}  // namespace
}  // namespace platform
