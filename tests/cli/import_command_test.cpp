// `plyedit import`: an export applied back. Unchanged, it changes no byte;
// edited, it changes only the edited fields; any refusal, of any kind, leaves
// the file byte for byte as it was and lists every problem.
#include "cli/import_command.h"

#include <nlohmann/json.hpp>

#include "cli/cli_fixture.h"
#include "platform/dos/dos_test_support.h"

namespace cli::testing {
namespace {

using nlohmann::json;
using platform::testing::Call;
using platform::testing::FaultySysCalls;

// Exports the fixture's database once before each test, edits the parsed document and imports it
// again. The usual path is a change to `document`, then Import, which writes edited.json and runs
// the command, then a comparison of the messages and the database bytes. Tests that need the text
// itself, such as broken JSON or standard input, call Run directly. Where it matters that nothing
// was written at all, FaultySysCalls stands in for the system calls and counts the writes.
class ImportCommand : public CliFixture {
 protected:
  ImportCommand() {
    const Ran exported = Run({"export", "backup.json"});
    // EXPECT is used because the ASSERT macros return from the function and cannot be used in a
    // constructor.
    EXPECT_EQ(exported.status, 0) << exported;
    document = json::parse(ReadText("backup.json"));
  }

  std::string ReadText(const std::string& name) const {
    const std::vector<std::uint8_t> bytes = ReadFileBytes(dir / name);
    return std::string(bytes.begin(), bytes.end());
  }
  void WriteText(const std::string& name, const std::string& text) {
    WriteFileBytes(dir / name, std::vector<std::uint8_t>(text.begin(), text.end()));
  }
  // The document is written with its keys sorted, not in the order export uses, so the import must
  // not depend on key order. The file name is fixed, and the expected error lines rely on it.
  Ran Import(const json& edited, std::vector<std::string> more = {}) {
    WriteText("edited.json", edited.dump(2));
    std::vector<std::string> args{"import", "edited.json"};
    args.insert(args.end(), more.begin(), more.end());
    return Run(args);
  }

  // The export of the untouched database. Each test gets a fresh one, since the fixture is built
  // anew for every test.
  json document;
};

TEST_F(ImportCommand, AnUnchangedExportChangesNoByteAndWritesNothing) {
  FaultySysCalls counting;
  dos.sys = &counting;
  const std::vector<std::uint8_t> before = DatabaseBytes();
  const Ran ran = Run({"import", "backup.json"});
  EXPECT_EQ(ran.status, 0) << ran;
  EXPECT_EQ(ran.out, "imported: 0 records changed\n");
  EXPECT_EQ(DatabaseBytes(), before);
  // Equal bytes alone would not reveal a record rewritten with its own content; the count of
  // writes does. Record 2 holds -300 hit points and a Fairy Rescue of 7, so values outside the
  // ranges must pass when they are unchanged.
  EXPECT_EQ(counting.Count(Call::Pwrite), 0);
}

TEST_F(ImportCommand, OnlyTheEditedFieldsChange) {
  std::vector<std::uint8_t> expected = DatabaseBytes();
  document["records"][0]["GoldCoins"] = 5;
  // The name may change because the record still has its "bytes", which tell whose record it was
  // at export.
  document["records"][1]["GameName"] = "Zo\u00eb";
  // A JSON boolean is accepted for this field and stored as 0 or 1.
  document["records"][1]["FairyRescue"] = false;
  const Ran ran = Import(document);
  EXPECT_EQ(ran.status, 0) << ran;
  EXPECT_EQ(ran.out,
            "record 1 (Thornweaver): GoldCoins 1250000 -> 5\n"
            "record 2 (Lady Falconer): GameName \"`#Lady Falconer\" -> \"Zo\u00eb\"\n"
            "record 2 (Lady Falconer): FairyRescue 7 -> 0\n"
            "imported: 2 records changed\n");
  // Offsets count from the start of the file. Records are 102 bytes long, so record 2 begins at
  // 102, and its name's length byte is at 102 + 51.
  expected[93] = 5;  // GoldCoins of record 1
  expected[94] = 0;
  expected[95] = 0;
  expected[96] = 0;
  expected[102 + 51] = 3;  // "Zoë" over "`#L", the rest of the old name kept
  expected[102 + 52] = 'Z';
  expected[102 + 53] = 'o';
  // The single byte for "ë" in the PC character set; in the UTF-8 of the JSON file it takes two.
  expected[102 + 54] = 0x89;
  expected[102 + 101] = 0;
  EXPECT_EQ(DatabaseBytes(), expected);

  // The same edited export again: the records now hold what it asks, so it is no mismatch.
  const Ran again = Run({"import", "edited.json"});
  EXPECT_EQ(again.status, 0) << again;
  EXPECT_EQ(again.out, "imported: 0 records changed\n");
  EXPECT_EQ(DatabaseBytes(), expected);
}

TEST_F(ImportCommand, DryRunTellsTheChangesAndWritesNothing) {
  FaultySysCalls counting;
  dos.sys = &counting;
  const std::vector<std::uint8_t> before = DatabaseBytes();
  // A number given as a JSON string is read like one typed on the command line, so "12" is
  // accepted.
  document["records"][2]["Gems"] = "12";
  const Ran ran = Import(document, {"--dry-run"});
  EXPECT_EQ(ran.status, 0) << ran;
  EXPECT_EQ(ran.out,
            "record 3 (* DELETED *): Gems 0 -> 12\n"
            "dry run: 1 record would change; nothing was written\n");
  EXPECT_EQ(DatabaseBytes(), before);
  EXPECT_EQ(counting.Count(Call::Pwrite), 0);
}

// One way to spoil a good export and the messages it must bring.
struct Refusal {
  const char* name;
  // Gets a copy of the exported document and changes it in place.
  std::function<void(json&)> edit;
  std::vector<std::string> args;
  std::string err;  // every line, "edited.json: " after "plyedit: "
};

TEST_F(ImportCommand, EveryRefusalLeavesTheFileAsItWas) {
  // Two kinds of numbers appear in the messages. "record 2" is the record's number in the
  // database, counted from 1, while "records[1]" is the place in the JSON array, counted from 0,
  // used when the entry gives no usable number. The name in brackets is the one the database
  // holds, and it is left out where the number itself is the problem, as with record 9 in a file
  // of three.
  const std::vector<Refusal> cases = {
      {"out of range",
       [](json& d) { d["records"][0]["MaxHitPoints"] = 16001; },
       {},
       "record 1 (Thornweaver): MaxHitPoints=16001 refused: the range is 0 to 16000\n"},
      {"a float",
       [](json& d) { d["records"][0]["Gems"] = 2.5; },
       {},
       "record 1 (Thornweaver): Gems=2.5 refused: must be a whole number\n"},
      {"a number for a name",
       [](json& d) { d["records"][0]["RealName"] = 7; },
       {},
       "record 1 (Thornweaver): RealName=\"7\" refused: must be a JSON string\n"},
      {"a name too long",
       [](json& d) { d["records"][1]["GameName"] = std::string(21, 'g'); },
       {},
       "record 2 (Lady Falconer): GameName=\"" + std::string(21, 'g') +
           "\" refused: 21 characters; MORV Name takes at most 20\n"},
      {"the player number",
       [](json& d) { d["records"][0]["PlayerNumber"] = 5; },
       {},
       "record 1 (Thornweaver): PlayerNumber=5 refused: the player number can be changed only "
       "with --debug (range 0 to 160)\n"},
      {"an unknown field",
       [](json& d) { d["records"][0]["Goldcoins"] = 5; },
       {},
       "record 1 (Thornweaver): no field is named \"Goldcoins\"\n"},
      {"a record the file lacks",
       [](json& d) { d["records"][2]["record"] = 9; },
       {},
       "record 9: KESHPLAY.DAT now holds records 1 to 3; records were dropped since the export\n"},
      {"a record twice",
       [](json& d) { d["records"][2]["record"] = 1; },
       {},
       "record 1: given more than once\n"},
      {"no record number",
       [](json& d) { d["records"][1].erase("record"); },
       {},
       "records[1]: \"record\" is not a record number (1 or more)\n"},
      {"broken bytes",
       [](json& d) { d["records"][1]["bytes"] = "00"; },
       {},
       "record 2 (Lady Falconer): \"bytes\" is not 204 hexadecimal digits\n"},
      {"no bytes and no names",
       [](json& d) {
         // Both have to go: without "bytes" the two names together would still identify the
         // player, and the game name left here is not enough by itself.
         d["records"][1].erase("bytes");
         d["records"][1].erase("RealName");
       },
       {},
       "record 2 (Lady Falconer): it has neither \"bytes\" nor both names, so it cannot be told "
       "which player it is\n"},
      {"another export format",
       [](json& d) { d["format"] = "something"; },
       {},
       "it is no plyedit export (no \"format\": \"plyedit-export\")\n"},
      {"a later version",
       [](json& d) { d["version"] = 2; },
       {},
       "its version is 2; this plyedit reads version 1\n"},
      {"no records", [](json& d) { d.erase("records"); }, {}, "it has no \"records\" array\n"},
      {"several problems",
       [](json& d) {
         // One problem in each of three records: reading must go on after the first, and the
         // messages follow the order of the records.
         d["records"][0]["VisitsToday"] = 21;
         d["records"][1]["Adoptions"] = -51;
         d["records"][2]["Gems"] = "lots";
       },
       {},
       "record 1 (Thornweaver): VisitsToday=21 refused: the range is 0 to 20\n"
       "plyedit: edited.json: record 2 (Lady Falconer): Adoptions=-51 refused: the range is -50 to "
       "125\n"
       "plyedit: edited.json: record 3 (* DELETED *): Gems=lots refused: not a whole number; the "
       "range is 0 to 16000\n"},
  };
  const std::vector<std::uint8_t> before = DatabaseBytes();
  for (const Refusal& c : cases) {
    // A copy for each case, or the faults of earlier cases would pile up in the later ones.
    json edited = document;
    c.edit(edited);
    const Ran ran = Import(edited, c.args);
    EXPECT_EQ(ran.status, 1) << c.name;
    // No change is announced when the import is refused, not even for the records that had no
    // problem.
    EXPECT_EQ(ran.out, "") << c.name;
    // The first line gets its prefix here; a case with several lines carries the prefixes of the
    // others in its own text.
    EXPECT_EQ(ran.err, "plyedit: edited.json: " + c.err + "plyedit: nothing was written\n")
        << c.name;
    EXPECT_EQ(DatabaseBytes(), before) << c.name;
  }
}

TEST_F(ImportCommand, ThePlayerNumberChangesWithDebug) {
  document["records"][0]["PlayerNumber"] = 5;
  const Ran ran = Import(document, {"--debug"});
  EXPECT_EQ(ran.status, 0) << ran;
  // Byte 72 is the low byte of the player number, directly after the 21 bytes of the game name.
  // The same edit without --debug is among the refusals above.
  EXPECT_EQ(RecordBytesAt(0)[72], 5);
}

// The module dropped record 1 at its New Day maintenance: every record moved up.
TEST_F(ImportCommand, RecordsThatNowHoldOtherPlayersAreRefused) {
  std::vector<PlayerRecord> players = ThreePlayers();
  // Record 1 of the file is now the player exported as record 2, and record 3 no longer exists.
  // Importing by number alone would give each player the values of another.
  players.erase(players.begin());
  WriteDatabase(players);
  // Taken after the shortened database is written, since that is the state the refusal must
  // preserve.
  const std::vector<std::uint8_t> before = DatabaseBytes();
  const Ran ran = Run({"import", "backup.json"});
  EXPECT_EQ(ran.status, 1);
  EXPECT_EQ(
      ran.err,
      "plyedit: backup.json: record 1 (Lady Falconer): the file now holds Lady Falconer known "
      "as Ren\u00e9e Falconer, not Thornweaver known as Tamsin Blackwood as exported; "
      "records were dropped or moved since the export\n"
      "plyedit: backup.json: record 2 (* DELETED *): the file now holds * DELETED * known as "
      "X, not Lady Falconer known as Ren\u00e9e Falconer as exported; records were dropped "
      "or moved since the export\n"
      "plyedit: backup.json: record 3: KESHPLAY.DAT now holds records 1 to 2; records were "
      "dropped since the export\n"
      "plyedit: nothing was written\n");
  EXPECT_EQ(DatabaseBytes(), before);
}

// Without the bytes, the names in the fields say which player a record is.
TEST_F(ImportCommand, WithoutBytesTheNamesIdentifyTheRecord) {
  document["records"][1].erase("bytes");
  document["records"][1]["Gems"] = 3;
  EXPECT_EQ(Import(document).status, 0);
  // Byte 89 is the low byte of Gems, so the import was accepted on the names alone.
  EXPECT_EQ(RecordBytesAt(1)[89], 3);
  // With no "bytes" to compare, a new name cannot be told from a different player, so the import
  // is refused. In a record that keeps its "bytes" the same edit is a plain renaming.
  document["records"][1]["GameName"] = "Someone Else";
  const Ran ran = Import(document);
  EXPECT_EQ(ran.status, 1);
  EXPECT_NE(ran.err.find("record 2 (Lady Falconer): the file now holds Lady Falconer"),
            std::string::npos)
      << ran;
}

TEST_F(ImportCommand, BadJsonIsToldByLineAndColumn) {
  const std::vector<std::uint8_t> before = DatabaseBytes();
  // Cut off in the first record, before its player number.
  const std::string text = ReadText("backup.json");
  WriteText("cut.json", text.substr(0, text.find("\"PlayerNumber\"")));
  const Ran ran = Run({"import", "cut.json"});
  EXPECT_EQ(ran.status, 1);
  EXPECT_EQ(ran.err,
            "plyedit: cut.json: bad JSON at line 11, column 7: syntax error while parsing object "
            "key - unexpected end of input; expected string literal\n");
  EXPECT_EQ(DatabaseBytes(), before);
}

TEST_F(ImportCommand, FromStandardInput) {
  document["records"][0]["Charm"] = 77;
  // The second argument of Run is the text given as standard input, for which "-" stands as the
  // file name.
  const Ran ran = Run({"import", "-"}, document.dump());
  EXPECT_EQ(ran.status, 0) << ran;
  EXPECT_EQ(ran.out,
            "record 1 (Thornweaver): Charm 0 -> 77\n"
            "imported: 1 record changed\n");
  // The message names the source as "standard input", as there is no file name to give; the wrong
  // character is the second one, hence column 2.
  const Ran bad = Run({"import", "-"}, "{]");
  EXPECT_EQ(bad.err,
            "plyedit: standard input: bad JSON at line 1, column 2: syntax error while parsing "
            "object key - unexpected ']'; expected string literal\n");
}

// A write that fails part way puts back what the import already wrote.
TEST_F(ImportCommand, AWriteThatFailsPartWayUndoesTheImport) {
  // Three records are edited so that a write can fail with another before it; with one record
  // there would be nothing to put back.
  document["records"][0]["Gems"] = 1;
  document["records"][1]["Gems"] = 2;
  document["records"][2]["Gems"] = 3;
  WriteText("edited.json", document.dump());
  const std::vector<std::uint8_t> before = DatabaseBytes();
  FaultySysCalls faulty;
  // The writes that restore the records go through the same calls, so the fault must not last, or
  // the old content could not return.
  faulty.Add({Call::Pwrite, 2, ENOSPC});
  dos.sys = &faulty;
  const Ran ran = Run({"import", "edited.json"});
  EXPECT_EQ(ran.status, 1);
  // Changes are not reported before the writing has succeeded, so a failed import prints none of
  // them.
  EXPECT_EQ(ran.out, "");
  EXPECT_NE(ran.err.find("the disk is full; the records written before it were put back"),
            std::string::npos)
      << ran;
  EXPECT_EQ(DatabaseBytes(), before);
}

}  // namespace
}  // namespace cli::testing
