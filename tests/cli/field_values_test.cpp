// The command line's values pass the dialogs' checks: every field's range,
// the text lengths, the number prompt's syntax, the player number only in
// debug mode, Fairy Rescue as yes/no or 0/1.
#include "cli/field_values.h"

#include <gtest/gtest.h>

namespace cli::testing {
namespace {

// Checks the path of a command-line value: FieldNamed finds the field's row, ReadFieldValue reads
// the text for that row, RefusalOf gives the message if the value may not be set, and StoreValue
// puts it in a record. HoldsValue asks instead whether a record already has the value. Reading and
// refusing are separate steps, so a value out of range can still be read and compared with a
// record that holds it.
TEST(FieldValues, FieldsAreNamedByCodeNameOrKeyInAnyCase) {
  struct Case {
    std::string name;
    const char* codeName;  // nullptr: no field
  };
  // Code names have to match whole: "Gold" is only a prefix and "Gold Coins" has a space, so both
  // find nothing. The one-character keys are digits and letters, "0" among them; "J" follows the
  // "I" of FairyCounter and belongs to no field.
  for (const Case& c : std::vector<Case>{{"GoldCoins", "GoldCoins"},
                                         {"goldcoins", "GoldCoins"},
                                         {"GOLDCOINS", "GoldCoins"},
                                         {"A", "GoldCoins"},
                                         {"a", "GoldCoins"},
                                         {"5", "MaxHitPoints"},
                                         {"0", "Gems"},
                                         {"i", "FairyCounter"},
                                         {"3", "PlayerNumber"},
                                         {"J", nullptr},
                                         {"Gold", nullptr},
                                         {"", nullptr},
                                         {"Gold Coins", nullptr}}) {
    const editor::FieldRow* row = FieldNamed(c.name);
    if (c.codeName) {
      // The row is dereferenced on the next line, so a null pointer has to end the test here.
      ASSERT_NE(row, nullptr) << c.name;
      EXPECT_STREQ(row->codeName, c.codeName) << c.name;
    } else {
      EXPECT_EQ(row, nullptr) << c.name;
    }
  }
}

// One value given to one field; `field` must name an existing field, because the test dereferences
// what FieldNamed returns.
struct Case {
  const char* field;
  std::string value;
  bool debug;
  std::string refusal;  // empty: accepted
};

TEST(FieldValues, EachValueIsCheckedAsItsDialogChecksIt) {
  // Limits are tried at the last accepted value and one past it, such as 16000 and 16001. A number
  // too long for an integer still gets the range message, not "not a whole number". Name length
  // counts characters, not UTF-8 bytes: the name with the three shade blocks is 17 characters in
  // 24 bytes and fits the limit of 20. An empty name is accepted although an empty number is
  // refused. The escape character is shown as \x1B in the message, so it does not reach the
  // terminal raw.
  const std::vector<Case> cases = {
      {"MaxHitPoints", "16000", false, ""},
      {"MaxHitPoints", "0", false, ""},
      {"MaxHitPoints", " +2400 ", false, ""},
      // An emptied field in the dialog is 0, but a script's empty value is far
      // likelier an empty variable than a wish to clear the field.
      {"MaxHitPoints", "", false,
       "MaxHitPoints= refused: no value; give 0 for none (the range is 0 to 16000)"},
      {"MaxHitPoints", "  ", false,
       "MaxHitPoints=   refused: no value; give 0 for none (the range is 0 to 16000)"},
      {"MaxHitPoints", "16001", false, "MaxHitPoints=16001 refused: the range is 0 to 16000"},
      {"MaxHitPoints", "-1", false, "MaxHitPoints=-1 refused: the range is 0 to 16000"},
      {"MaxHitPoints", "2,400", false,
       "MaxHitPoints=2,400 refused: not a whole number; the range is 0 to 16000"},
      {"MaxHitPoints", "$FF", false,
       "MaxHitPoints=$FF refused: not a whole number; the range is 0 to 16000"},
      {"MaxHitPoints", "99999999999999999999999", false,
       "MaxHitPoints=99999999999999999999999 refused: the range is 0 to 16000"},
      {"Adoptions", "-50", false, ""},
      {"Adoptions", "-51", false, "Adoptions=-51 refused: the range is -50 to 125"},
      {"Adoptions", "126", false, "Adoptions=126 refused: the range is -50 to 125"},
      {"GoldCoins", "2000000000", false, ""},
      {"GoldCoins", "2000000001", false,
       "GoldCoins=2000000001 refused: the range is 0 to 2000000000"},
      {"VisitsToday", "21", false, "VisitsToday=21 refused: the range is 0 to 20"},
      {"KidsLost", "255", false, ""},
      {"KidsLost", "256", false, "KidsLost=256 refused: the range is 0 to 255"},
      {"FairyCounter", "11", false, "FairyCounter=11 refused: the range is 0 to 10"},
      {"PlayerNumber", "160", true, ""},
      {"PlayerNumber", "161", true, "PlayerNumber=161 refused: the range is 0 to 160"},
      {"PlayerNumber", "7", false,
       "PlayerNumber=7 refused: the player number can be changed only with --debug (range 0 to "
       "160)"},
      {"FairyRescue", "yes", false, ""},
      {"FairyRescue", "NO", false, ""},
      {"FairyRescue", "1", false, ""},
      {"FairyRescue", "2", false, "FairyRescue=2 refused: it takes 0, 1, yes or no"},
      {"FairyRescue", "", false, "FairyRescue= refused: it takes 0, 1, yes or no"},
      {"FairyRescue", "true", false, "FairyRescue=true refused: it takes 0, 1, yes or no"},
      {"RealName", std::string(50, 'r'), false, ""},
      {"RealName", std::string(51, 'r'), false,
       "RealName=\"" + std::string(51, 'r') +
           "\" refused: 51 characters; Real Name takes at most 50"},
      {"GameName", "Ren\u00e9e \u2591\u2592\u2593 `!codes", false, ""},
      {"GameName", std::string(20, 'g'), false, ""},
      {"GameName", std::string(21, 'g'), false,
       "GameName=\"" + std::string(21, 'g') +
           "\" refused: 21 characters; MORV Name takes at most 20"},
      {"GameName", "snow\u2603", false,
       "GameName=\"snow\u2603\" refused: the PC character set has no U+2603 \"\u2603\""},
      {"GameName", "esc\x1b[2J", false,
       "GameName=\"esc\\x1B[2J\" refused: the PC character set has no U+001B"},
      {"GameName", "", false, ""},
  };
  for (const Case& c : cases) {
    const GivenValue value = ReadFieldValue(*FieldNamed(c.field), c.value);
    // Debug mode enters only here, after the value has been read, so the same player number can be
    // refused or accepted by this flag alone.
    EXPECT_EQ(RefusalOf(value, c.debug), c.refusal) << c.field << "=" << c.value;
  }
}

TEST(FieldValues, AcceptedValuesAreStoredAtTheFieldsWidth) {
  editor::PlayerRecord record;
  // This name fills its 20 characters, so whatever a shorter name leaves untouched shows up in the
  // bytes below.
  record.GameName.Set("Stonemantle the Grey");
  StoreValue(record, ReadFieldValue(*FieldNamed("C"), "-50"));
  StoreValue(record, ReadFieldValue(*FieldNamed("KidsLost"), "255"));
  StoreValue(record, ReadFieldValue(*FieldNamed("GoldCoins"), "2000000000"));
  StoreValue(record, ReadFieldValue(*FieldNamed("FairyRescue"), "yes"));
  StoreValue(record, ReadFieldValue(*FieldNamed("GameName"), "Ren\u00e9e"));
  const editor::RecordBytes bytes = editor::EncodeRecord(record);
  // Numbers are stored low byte first: -50 in 16 bits is 0xFFCE, so CE comes before FF.
  EXPECT_EQ(bytes[91], 0xCE);  // -50
  EXPECT_EQ(bytes[92], 0xFF);
  EXPECT_EQ(bytes[75], 255);
  EXPECT_EQ(bytes[93], 0x00);  // 2000000000 = 0x77359400
  EXPECT_EQ(bytes[94], 0x94);
  EXPECT_EQ(bytes[95], 0x35);
  EXPECT_EQ(bytes[96], 0x77);
  EXPECT_EQ(bytes[101], 1);
  // The new name's length and characters; the old name's tail stays behind it.
  EXPECT_EQ(std::string(bytes.begin() + 51, bytes.begin() + 72), std::string("\x05Ren\x82"
                                                                             "emantle the Grey"));
}

TEST(FieldValues, HoldsValueComparesWithTheRecordAsStored) {
  editor::PlayerRecord record;
  // Neither -300 nor the 7 below would pass RefusalOf, yet a record can hold them. They must
  // compare equal here, or a value that is merely left alone would look like a change.
  record.MaxHitPoints = -300;
  record.FairyRescue = 7;
  // The literal is split because a hex escape takes every hex digit after it; joined, the "e"
  // would become part of the escape.
  record.RealName.Set(
      "Ren\x82"
      "e");
  EXPECT_TRUE(HoldsValue(record, ReadFieldValue(*FieldNamed("MaxHitPoints"), "-300")));
  EXPECT_FALSE(HoldsValue(record, ReadFieldValue(*FieldNamed("MaxHitPoints"), "300")));
  EXPECT_TRUE(HoldsValue(record, ReadFieldValue(*FieldNamed("FairyRescue"), "7")));
  EXPECT_TRUE(HoldsValue(record, ReadFieldValue(*FieldNamed("RealName"), "Ren\u00e9e")));
  EXPECT_FALSE(HoldsValue(record, ReadFieldValue(*FieldNamed("RealName"), "Renee")));
}

}  // namespace
}  // namespace cli::testing
