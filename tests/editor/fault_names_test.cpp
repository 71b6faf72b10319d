// Names holding control bytes and escape characters, from the database or
// from the configuration: on the screen they are glyphs in the cells, never
// commands, and the plain-words line of a stop spells them out.
#include "editor/fault_support.h"

namespace editor::testing {
namespace {

TEST_F(FaultMatrix, ControlBytesInANameAreGlyphsOnTheScreen) {
  const std::string real =
      "\x1b]2;PWNED\x07\x1b[2J\x9b"
      "1m\x7f\x01";
  const std::string game = std::string("\x1b[H\0\x08\x0e", 6);
  players[0].RealName.Set(real);
  players[0].GameName.Set(game);
  WriteDatabase(players);
  const auto before = DatabaseBytes();
  host.recordScreens = true;
  const Outcome o = Run("Q<Enter>");
  EXPECT_EQ(o.code, 0) << o;
  ASSERT_FALSE(host.waitScreens.empty());
  const platform::Console& screen = host.waitScreens.front();
  EXPECT_EQ(platform::TextAt(screen, 22, 4, static_cast<int>(real.size())), real);
  EXPECT_EQ(platform::TextAt(screen, 22, 5, static_cast<int>(game.size())), game);
  EXPECT_EQ(DatabaseBytes(), before);
}

TEST_F(FaultMatrix, StopOnAFileWhoseNameHoldsEscapesSpellsThemOut) {
  const fs::path sub = dir / "sub\x1b[31m\x07";
  fs::create_directory(sub);
  std::vector<std::uint8_t> one;
  const auto image = EncodeRecord(players[0]);
  one.assign(image.begin(), image.end());
  WriteFileBytes(sub / "KESHPLAY.DAT", one);
  fs::permissions(sub / "KESHPLAY.DAT", fs::perms::owner_read);
  WriteConfiguration("SUB\x1b[31M\x07/\r\n");
  const Outcome o = Run("");
  EXPECT_TRUE(o.stopped);
  EXPECT_EQ(o.code, 5) << o;
  for (unsigned char c : o.plainWords + o.runtimeLine) {
    EXPECT_TRUE(c >= 0x20 && c < 0x7f) << "byte " << static_cast<int>(c) << " in " << o;
  }
  EXPECT_NE(o.plainWords.find("SUB\\x1B[31M\\x07/KESHPLAY.DAT"), std::string::npos) << o;
  fs::permissions(sub / "KESHPLAY.DAT", fs::perms::owner_read | fs::perms::owner_write);
  EXPECT_EQ(ReadFileBytes(sub / "KESHPLAY.DAT"), one);
}

}  // namespace
}  // namespace editor::testing
