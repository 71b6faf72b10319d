#include "textout/strip_codes.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "coded_fixture.h"
#include "textout/coded_text.h"

namespace textout {
namespace {

using testing::CodedScreen;

TEST(StripCodes, VisibleCharactersOnly) {
  struct Case {
    std::string text;
    bool translate;
    std::string visible;
  };
  for (const auto& [text, translate, visible] : {
           Case{"~C0FAB~Zcd~Qx", true, "ABcdQx"},
           Case{"`%Title", true, "Title"},
           Case{"`%A", false, "`%A"},
           Case{"a`bc", true, "ac"},
           Case{"``1x", true, "x"},
           Case{"a~", true, "a"},
           Case{"~~C0FA", true, "A"},
           Case{"~X05Hi~Y10!", true, "Hi!"},
           Case{"~b4x~f9y~Wz", true, "xyz"},
           Case{"~C~1E", true, "E"},  // arguments are taken whatever they are
           Case{"ab~C1", true, "ab"},
           Case{"ab~F", true, "ab"},
           Case{"~", true, ""},
           Case{"plain", true, "plain"},
       }) {
    CodedScreen s;
    s.out.TranslateBackticks = translate;
    EXPECT_EQ(StripCodes(s.out, text), visible) << text;
  }
}

TEST(StripCodes, CutAt255LikeTheRender) {
  CodedScreen s;
  EXPECT_EQ(StripCodes(s.out, "`%" + std::string(253, 'x')), std::string(251, 'x'));
  EXPECT_EQ(StripCodes(s.out, std::string(253, 'a') + "`4"), std::string(253, 'a'));
}

// Every short text over the characters that matter: what StripCodes keeps is
// exactly what the render shows. Cursor moves and clears are left out, since
// they do not lay the visible characters side by side.
TEST(StripCodes, AgreesWithTheRenderCharacterForCharacter) {
  const std::string alphabet = "~`bBcCfFzZq1%-";
  std::string text;
  auto check = [&](const std::string& t) {
    CodedScreen s;
    WriteCoded(s.out, t);
    const std::string visible = StripCodes(s.out, t);
    const int shown = s.console().column - 1;
    ASSERT_EQ(shown, static_cast<int>(visible.size())) << "\"" << t << "\"";
    ASSERT_EQ(platform::TextAt(s.console(), 1, 1, shown), visible) << "\"" << t << "\"";
  };
  std::function<void(std::size_t)> extend = [&](std::size_t depth) {
    check(text);
    if (depth == 0) return;
    for (char c : alphabet) {
      text.push_back(c);
      extend(depth - 1);
      text.pop_back();
    }
  };
  extend(4);
}

}  // namespace
}  // namespace textout
