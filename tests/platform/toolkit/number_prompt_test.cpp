/*
 * Drives the number prompt with scripted keys and checks the value returned and the screens on the
 * way. Text goes from the field through WholeNumberValue to the range check; a refusal at either
 * step opens a box over the prompt and leaves the text for correction. Cancelling skips both steps
 * and returns the default. Screens are picked by wait number: wait n shows the state after n keys,
 * so tests that look at a box count the keys before it.
 */
#include "platform/toolkit/number_prompt.h"

#include <gtest/gtest.h>

#include "dialog_testing.h"

namespace platform {
namespace {

using testing::DialogMachine;
using testing::FieldCells;
using testing::FieldRow;
using testing::FindText;
using testing::Shows;

// Queues the keys, then runs the prompt with the spin arrows switched on. The prompt's wording is
// fixed, so the range it mentions need not match the min and max passed in.
std::int32_t Number(DialogMachine& m, const std::string& keys, std::int32_t def, std::int32_t min,
                    std::int32_t max) {
  m.host.Type(keys);
  return PromptNumber(m.machine, 0, 0, "Enter # of Gems (0-16,000)?", " Gems Change", def, min, max,
                      true);
}

// The field's text as the dialog first showed it.
std::string FieldShown(const DialogMachine& m, std::size_t wait = 0) {
  const Console& s = m.Shown(wait);
  int row = FieldRow(s);
  auto [column, width] = FieldCells(s, row);
  // The text comes back padded with blanks to the field's width, so -7 in a field of three reads
  // "-7 ".
  return TextAt(s, column, row, width);
}

TEST(PromptNumber, TheFieldIsAsWideAsTheLongerOfMinAndMax) {
  struct Case {
    std::int32_t min, max;
    int width;
  };
  // The minus sign takes a column: -50 and 125 both need 3, and the lowest 32-bit value needs 11.
  // That value is written as a subtraction because 2147483648 does not fit an int before the minus
  // is applied.
  const Case cases[] = {
      {0, 16000, 5}, {-50, 125, 3}, {0, 2000000000, 10}, {0, 20, 2}, {-2147483647 - 1, 5, 11},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(NumberFieldWidth(c.min, c.max), c.width) << c.min << ".." << c.max;
    DialogMachine m;
    Number(m, "<Esc>", 0, c.min, c.max);
    int row = FieldRow(m.Shown());
    EXPECT_EQ(FieldCells(m.Shown(), row).second, c.width) << c.min << ".." << c.max;
  }
}

TEST(PromptNumber, HowEachWayOfClosingAnswers) {
  struct Case {
    const char* keys;
    std::int32_t result;
  };
  // Two Backspaces turn the default 1200 into 12, so 12 means the edit was accepted and 1200 that
  // it was dropped. One Tab puts the focus on OK and two on Cancel.
  const Case cases[] = {
      {"<Enter>", 1200},
      {"<Backspace><Backspace><Enter>", 12},
      {"<Backspace><Backspace><Alt+O>", 12},
      {"<Backspace><Backspace><Esc>", 1200},
      {"<Backspace><Backspace><Alt+C>", 1200},
      {"<Backspace><Backspace><Tab><Enter>", 12},
      {"<Backspace><Backspace><Tab><Tab><Enter>", 1200},
      {"<Home><Del><Del><Del><Del><Enter>", 0},  // an emptied field gives 0
      {"<Home><Del><Del><Del><Del>  <Enter>", 0},
      {"<Backspace><Backspace><Backspace><Backspace>16000<Enter>", 16000},
      {"<Home>+<Enter>", 1200},
      {"<End><Backspace>5<Enter>", 1205},
  };
  for (const auto& c : cases) {
    DialogMachine m;
    EXPECT_EQ(Number(m, c.keys, 1200, 0, 16000), c.result) << "keys: " << c.keys;
    EXPECT_TRUE(m.host.keys.empty()) << "keys left over after: " << c.keys;
  }
}

TEST(PromptNumber, ANegativeDefaultIsShownAndReturned) {
  DialogMachine esc;
  EXPECT_EQ(Number(esc, "<Esc>", -7, -50, 125), -7);
  EXPECT_EQ(FieldShown(esc), "-7 ");
  DialogMachine enter;
  EXPECT_EQ(Number(enter, "<Enter>", -7, -50, 125), -7);
  DialogMachine lowest;
  // Backspace takes just the 7 and leaves the minus sign, so typing 50 makes -50, which is also
  // the lower bound.
  EXPECT_EQ(Number(lowest, "<Backspace>50<Enter>", -7, -50, 125), -50);
}

TEST(PromptNumber, NoWholeNumberIsRefusedAndTheDialogStaysOpen) {
  for (const char* bad : {"1x", "-", "1-2", "1.5", "x"}) {
    DialogMachine m;
    // Three Backspaces empty the default 100 before the bad text is typed.
    std::string keys = "<Backspace><Backspace><Backspace>" + std::string(bad) + "<Enter>";
    // After the box: Enter closes it, the field still holds the text; fix it and accept.
    keys += "<Enter><Home><Del><Del><Del>7<Enter>";
    EXPECT_EQ(Number(m, keys, 100, 0, 250), 7) << bad;
    // Index of the wait at which the box is open. For "1x" it is 4 + 2 = 6: waits 0 to 2 take the
    // Backspaces, 3 and 4 the text, 5 the Enter, and 6 shows the box.
    std::size_t box = 4 + std::string(bad).size();
    const Console& s = m.Shown(box);
    EXPECT_TRUE(Shows(s, " Validation Error ")) << bad;
    EXPECT_TRUE(Shows(s, "Invalid number - make correction!")) << bad;
    EXPECT_TRUE(Shows(s, "   OK   ")) << bad;
    EXPECT_FALSE(Shows(m.Shown(box + 1), "Validation")) << bad;
    EXPECT_EQ(FieldShown(m, box + 1).substr(0, std::string(bad).size()), bad)
        << "the dialog stays open with the text";
    // Screen box - 1 is the prompt just before Enter and box + 1 the prompt after the box has
    // closed.
    EXPECT_EQ(m.Shown(box + 1), m.Shown(box - 1)) << "the box left the prompt as it was: " << bad;
  }
}

TEST(PromptNumber, AValueOutOfRangeIsRefusedWithTheRange) {
  struct Case {
    const char* typed;
    std::int32_t min, max;
    const char* message;
  };
  // The last but one value does not fit 32 bits, yet it gets the range message and not the one for
  // an invalid number. The comparison therefore has to be made in a wider type, before any
  // narrowing.
  const Case cases[] = {
      {"16001", 0, 16000, "Error value must be in the range 0 to 16000"},
      {"-51", -50, 125, "Error value must be in the range -50 to 125"},
      {"126", -50, 125, "Error value must be in the range -50 to 125"},
      {"2000000001", 0, 2000000000, "Error value must be in the range 0 to 2000000000"},
      {"9999999999", 0, 2000000000, "Error value must be in the range 0 to 2000000000"},
      {"21", 0, 20, "Error value must be in the range 0 to 20"},
  };
  for (const auto& c : cases) {
    DialogMachine m;
    // The first Esc closes the box and the second cancels the prompt, which returns the default 0.
    std::string keys = std::string(c.typed) + "<Enter><Esc><Esc>";
    EXPECT_EQ(Number(m, "<Backspace>" + keys, 0, c.min, c.max), 0) << c.typed;
    std::size_t box = 1 + std::string(c.typed).size() + 1;
    const Console& s = m.Shown(box);
    EXPECT_TRUE(Shows(s, " Validation Error ")) << c.typed;
    EXPECT_TRUE(Shows(s, c.message)) << c.typed;
    EXPECT_FALSE(Shows(s, std::string(c.message) + ".")) << c.typed;
    EXPECT_EQ(FieldShown(m, box + 1).substr(0, std::string(c.typed).size()), c.typed)
        << "the dialog stays open with the text";
  }
}

TEST(PromptNumber, TheBoundsThemselvesAreAccepted) {
  DialogMachine low;
  // The default is one digit, so the second Backspace meets an empty field and changes nothing.
  EXPECT_EQ(Number(low, "<Backspace><Backspace>-50<Enter>", 3, -50, 125), -50);
  DialogMachine high;
  EXPECT_EQ(Number(high, "<Backspace>2000000000<Enter>", 0, 0, 2000000000), 2000000000);
}

TEST(PromptNumber, SpinStepsByOneAndStopsAtMinAndMax) {
  DialogMachine up;
  // From 18 the four steps show 19, 20, 20, 20: at the limit a step leaves the value alone.
  EXPECT_EQ(Number(up, "<AltUp><AltUp><AltUp><AltUp><Enter>", 18, 0, 20), 20);
  EXPECT_EQ(FieldShown(up, 1), "19");
  EXPECT_EQ(FieldShown(up, 3), "20");
  EXPECT_EQ(FieldShown(up, 4), "20");

  DialogMachine down;
  EXPECT_EQ(Number(down, "<AltDown><AltDown><AltDown><Enter>", -49, -50, 125), -50);
  EXPECT_EQ(FieldShown(down, 1), "-50");

  DialogMachine back;
  // Steps refused at the limit are not saved up: 20 stays 20 on the way up, then two steps down
  // give 19 and 18.
  EXPECT_EQ(Number(back, "<AltUp><AltDown><AltDown><Enter>", 20, 0, 20), 18);

  DialogMachine typedFirst;
  // Spinning starts from the text now in the field, here 7, and not from the default.
  EXPECT_EQ(Number(typedFirst, "<Backspace><Backspace>7<AltUp><Enter>", 20, 0, 20), 8);

  DialogMachine emptied;
  // An emptied field counts as 0, so one step up gives 1.
  EXPECT_EQ(Number(emptied, "<Backspace><AltUp><Enter>", 5, 0, 20), 1);

  DialogMachine notANumber;
  // With "5x" in the field there is no number to step, so the text stays as it is and Backspace
  // restores the 5.
  EXPECT_EQ(Number(notANumber, "<End>x<AltUp><Backspace><Enter>", 5, 0, 20), 5);
}

TEST(PromptNumber, SpinArrowsStandBesideTheField) {
  DialogMachine m;
  Number(m, "<Esc>", 5, 0, 16000);
  const Console& s = m.Shown();
  int row = FieldRow(s);
  auto [column, width] = FieldCells(s, row);
  // One blank separates the field from the two arrows.
  EXPECT_EQ(TextAt(s, column + width, row, 3), " \x18\x19");

  DialogMachine plain;
  plain.host.Type("<AltUp><Enter>");
  // With the last argument false the spin keys do nothing either, so the value stays 5.
  EXPECT_EQ(PromptNumber(plain.machine, 0, 0, "P", "T", 5, 0, 16000, false), 5);
  EXPECT_FALSE(Shows(plain.Shown(), "\x18\x19"));
}

TEST(PromptNumber, AStoredValueWiderThanTheRangeIsShownWholeAndRefused) {
  DialogMachine m;
  // The default is not checked on the way in. Enter is refused because 255 is above 20, the next
  // Enter closes the box, and Esc hands back 255 although it is out of range.
  EXPECT_EQ(Number(m, "<Enter><Enter><Esc>", 255, 0, 20), 255);
  EXPECT_TRUE(Shows(m.Shown(1), "Error value must be in the range 0 to 20"));
}

TEST(WholeNumberValue, WhatCountsAsAWholeNumber) {
  struct Case {
    const char* text;
    std::optional<std::int64_t> value;
  };
  // Blanks are allowed around the number but not inside it, and blank text is 0, not a failure.
  // Values just past 32 bits come back exact. The 23 nines stop at 10 to the 18th, which fits 64
  // bits and still lies beyond any 32-bit bound, so a range check refuses it.
  const Case cases[] = {
      {"", 0},
      {"   ", 0},
      {"0", 0},
      {"42", 42},
      {" 42 ", 42},
      {"-7", -7},
      {"+7", 7},
      {"-0", 0},
      {"007", 7},
      {"-", std::nullopt},
      {"+", std::nullopt},
      {"4 2", std::nullopt},
      {"1e3", std::nullopt},
      {"--1", std::nullopt},
      {"0x10", std::nullopt},
      {"2147483648", 2147483648LL},
      {"-2147483649", -2147483649LL},
      {"99999999999999999999999", 1000000000000000000LL},
  };
  for (const auto& c : cases) EXPECT_EQ(WholeNumberValue(c.text), c.value) << "text: " << c.text;
}

}  // namespace
}  // namespace platform
