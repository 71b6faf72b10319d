// The cursor's look as the presenter sends it: only a change, only what the
// terminal has, and never the terminal's own look taken for a known one.
#include "platform/terminal/presenter.h"

#include <gtest/gtest.h>

#include <string>

namespace platform {
namespace {

TerminalCapabilities Looks(const char* hidden, const char* normal, const char* block) {
  TerminalCapabilities caps;
  caps.cursorHidden = hidden;
  caps.cursorNormal = normal;
  caps.cursorBlock = block;
  return caps;
}

std::string Ask(CursorLooks& looks, CursorLook look, const TerminalCapabilities& caps) {
  std::string out;
  AskCursorLook(looks, look, caps, out);
  return out;
}

TEST(CursorLooks, EachChangeGoesOutOnce) {
  const TerminalCapabilities caps = Looks("<h>", "<n>", "<b>");
  CursorLooks looks;
  EXPECT_EQ(Ask(looks, CursorLook::Normal, caps), "<n>");  // the terminal's own may be any
  EXPECT_EQ(Ask(looks, CursorLook::Normal, caps), "");
  EXPECT_EQ(Ask(looks, CursorLook::Hidden, caps), "<h>");
  EXPECT_EQ(Ask(looks, CursorLook::Hidden, caps), "");
  EXPECT_FALSE(looks.blockShown);
  EXPECT_EQ(Ask(looks, CursorLook::Block, caps), "<b>");
  EXPECT_TRUE(looks.blockShown);
  EXPECT_EQ(Ask(looks, CursorLook::Normal, caps), "<n>");
  EXPECT_EQ(looks.shown, CursorLook::Normal);
  EXPECT_TRUE(looks.blockShown) << "the block look went out once: cnorm must undo it on leaving";
}

TEST(CursorLooks, WithoutABlockLookTheNormalOneStandsIn) {
  const TerminalCapabilities caps = Looks("<h>", "<n>", "");
  CursorLooks looks;
  EXPECT_EQ(Ask(looks, CursorLook::Hidden, caps), "<h>");
  EXPECT_EQ(Ask(looks, CursorLook::Block, caps), "<n>");
  EXPECT_EQ(looks.shown, CursorLook::Normal);
  EXPECT_FALSE(looks.blockShown);
  // Normal after a block that was shown as normal: nothing to change.
  EXPECT_EQ(Ask(looks, CursorLook::Normal, caps), "");
}

TEST(CursorLooks, ALookTheTerminalLacksLeavesTheOneItHas) {
  const TerminalCapabilities caps = Looks("", "<n>", "");
  CursorLooks looks;
  EXPECT_EQ(Ask(looks, CursorLook::Hidden, caps), "");
  EXPECT_EQ(looks.shown, CursorLook::TerminalOwn);
  EXPECT_EQ(Ask(looks, CursorLook::Normal, caps), "<n>");
  EXPECT_EQ(Ask(looks, CursorLook::Hidden, caps), "");
  EXPECT_EQ(looks.shown, CursorLook::Normal);
}

}  // namespace
}  // namespace platform
