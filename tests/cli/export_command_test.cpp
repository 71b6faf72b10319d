// `plyedit export`: every record and field by its code name and each
// record's bytes; to standard output or a file that is replaced whole.
#include "cli/export_command.h"

#include <nlohmann/json.hpp>

#include "cli/cli_fixture.h"

namespace cli::testing {
namespace {

// Runs `plyedit export` in the fixture's directory and compares the exit status, both output
// streams and what is left on disk. Hex turns a record's raw bytes into the text expected in the
// export, so that expectation comes from the database and not from the exporter's own output. The
// first tests pin the JSON and CSV forms, the later ones how a target file is replaced or refused.
// Tests of refusals also compare file bytes or a directory listing, since an error message alone
// would not show that nothing was touched.
class ExportCommand : public CliFixture {
 protected:
  // Each byte gives two lowercase digits with a leading zero kept: 5 becomes "05", and a record of
  // 102 bytes becomes 204 digits.
  static std::string Hex(const std::vector<std::uint8_t>& bytes) {
    std::string hex;
    // Room for two digits and the null that snprintf puts after them.
    char two[3];
    for (std::uint8_t b : bytes) {
      std::snprintf(two, sizeof two, "%02x", b);
      hex += two;
    }
    return hex;
  }
};

TEST_F(ExportCommand, JsonHoldsTheFormatTheCountAndEveryRecord) {
  const Ran ran = Run({"export"});
  ASSERT_EQ(ran.status, 0) << ran;
  EXPECT_EQ(ran.err, "");
  const std::string start =
      "{\n  \"format\": \"plyedit-export\",\n  \"version\": 1,\n"
      "  \"database\": \"" +
      (dir / "KESHPLAY.DAT").string() +
      "\",\n  \"count\": 3,\n  \"records\": [\n    {\n"
      "      \"record\": 1,\n"
      "      \"RealName\": \"Tamsin Blackwood\",\n"
      "      \"GameName\": \"`!Thorn`%weaver\",\n"
      "      \"PlayerNumber\": 1,\n";
  // The raw text is compared because nlohmann::json sorts the keys of a parsed object, so the
  // document below can no longer show the order in which they were written.
  EXPECT_EQ(ran.out.substr(0, start.size()), start);
  const nlohmann::json document = nlohmann::json::parse(ran.out);
  ASSERT_EQ(document["records"].size(), 3u);
  for (std::size_t i = 0; i < 3; ++i) {
    const nlohmann::json& record = document["records"][i];
    EXPECT_EQ(record["record"], i + 1);
    EXPECT_EQ(record["bytes"], Hex(RecordBytesAt(i))) << "record " << i + 1;
    EXPECT_EQ(record.size(), 21u) << "the number, nineteen fields and the bytes";
  }
  EXPECT_EQ(document["records"][1]["RealName"], "Ren\u00e9e Falconer");
  // Both this -300 and the 7 below lie outside what an edit accepts; the export must give them as
  // stored, neither clamped nor turned into true.
  EXPECT_EQ(document["records"][1]["MaxHitPoints"], -300);
  EXPECT_EQ(document["records"][1]["FairyRescue"], 7);
  EXPECT_EQ(document["records"][2]["GameName"], "* DELETED *");
}

TEST_F(ExportCommand, CsvHasTheCodeNamesTheRecordAndTheBytes) {
  const Ran ran = Run({"export", "--format", "csv", "-"});
  ASSERT_EQ(ran.status, 0) << ran;
  const std::string header =
      "record,RealName,GameName,PlayerNumber,VisitsToday,MaxHitPoints,Strength,Defense,Charm,"
      "ForestFights,Gems,GoldCoins,WisdomPoints,Adoptions,SkillUsePoints,SearchesLeft,LayPoints,"
      "FairyRescue,KidsLost,FairyCounter,bytes\n";
  const std::string second =
      "2,Ren\u00e9e Falconer,`#Lady Falconer,3,0,-300,0,0,0,0,0,2000000000,"
      "0,0,0,0,0,7,255,0," +
      Hex(RecordBytesAt(1)) + "\n";
  EXPECT_EQ(ran.out.substr(0, header.size()), header);
  // The search begins with the line break that ends the row before, so the match has to start at
  // the beginning of a row.
  EXPECT_NE(ran.out.find("\n" + second), std::string::npos) << ran;
}

TEST_F(ExportCommand, ToAFileThatIsReplacedWhole) {
  // The old content is far longer than an export of three records, so writing over it without
  // cutting it would leave a tail of 'o' bytes.
  WriteFileBytes(dir / "backup.json", std::vector<std::uint8_t>(100000, 'o'));
  const Ran ran = Run({"export", "backup.json"});
  ASSERT_EQ(ran.status, 0) << ran;
  EXPECT_EQ(ran.out, "");
  const std::vector<std::uint8_t> written = ReadFileBytes(dir / "backup.json");
  // The second run must print the same text, so an export can hold nothing that differs from run
  // to run, such as the time.
  EXPECT_EQ(std::string(written.begin(), written.end()), Run({"export"}).out);
}

TEST_F(ExportCommand, AnExportThatCannotBeWrittenLeavesNothingHalfWritten) {
  fs::create_directory(dir / "folder");
  const Ran intoFolder = Run({"export", (dir / "folder").string()});
  EXPECT_EQ(intoFolder.status, 1);
  EXPECT_EQ(intoFolder.err, "plyedit: cannot write " + (dir / "folder").string() +
                                ": it is a directory (error 5)\n");
  const Ran nowhere = Run({"export", (dir / "nowhere" / "backup.json").string()});
  EXPECT_EQ(nowhere.status, 1);
  EXPECT_EQ(nowhere.err, "plyedit: cannot write " + (dir / "nowhere" / "backup.json").string() +
                             ": no such directory (error 3)\n");
  // The listing would show a partial or temporary file left behind; it is sorted because
  // directory_iterator promises no order.
  std::vector<std::string> names;
  for (const auto& e : fs::directory_iterator(dir)) names.push_back(e.path().filename().string());
  std::sort(names.begin(), names.end());
  EXPECT_EQ(names, (std::vector<std::string>{"KESHPLAY.DAT", "PLYEDIT.CFG", "folder"}));
  EXPECT_TRUE(fs::is_empty(dir / "folder"));
}

// A backup written over the database would lose every player; one written
// beside it under its name in another case would be found in its place next
// time (the screen and the commands would edit the export as the database).
TEST_F(ExportCommand, NeverOverTheDatabaseItselfNorItsTwinInCase) {
  const std::vector<std::uint8_t> before = DatabaseBytes();
  // The link's own name has nothing in common with the database's, so it is recognised only if the
  // target is resolved.
  fs::create_symlink(DatabaseFile(), dir / "players.json");
  for (const std::string& target :
       {DatabaseFile().string(), (dir / "." / "KESHPLAY.DAT").string(), std::string("players.json"),
        (dir / "keshplay.dat").string(), (dir / "Keshplay.Dat").string()}) {
    const Ran ran = Run({"export", target});
    EXPECT_EQ(ran.status, 1) << target;
    EXPECT_EQ(ran.err, "plyedit: " + target +
                           " is the database itself, or its name in another case; the export was "
                           "not written\n");
    EXPECT_EQ(DatabaseBytes(), before) << target;
  }
  // Where file names are case-sensitive, keshplay.dat would be a new file beside the database; the
  // byte comparison above would miss it, the listing does not.
  std::vector<std::string> names;
  for (const auto& e : fs::directory_iterator(dir)) names.push_back(e.path().filename().string());
  std::sort(names.begin(), names.end());
  EXPECT_EQ(names, (std::vector<std::string>{"KESHPLAY.DAT", "PLYEDIT.CFG", "players.json"}));
}

// An export over the journal loses every change undo could put back; one over
// PLYEDIT.CFG leaves the data directory's line a brace. Neither is written,
// whatever the case of the name, and whether or not the journal is there yet.
TEST_F(ExportCommand, NeverOverTheJournalNorTheConfiguration) {
  const std::vector<std::uint8_t> configuration = ReadFileBytes(dir / "PLYEDIT.CFG");
  // No change has been made yet, so the refusal has to rest on the name and not on an existing
  // file.
  const Ran noJournal = Run({"export", "PLYEDIT.JNL"});
  EXPECT_EQ(noJournal.status, 1);
  EXPECT_EQ(noJournal.err,
            "plyedit: PLYEDIT.JNL is the journal of changes, or its name in another case; the "
            "export was not written\n");
  EXPECT_FALSE(fs::exists(dir / "PLYEDIT.JNL"));

  ASSERT_EQ(Run({"set", "1", "GoldCoins=5"}).status, 0);
  const std::vector<std::uint8_t> journal = ReadFileBytes(dir / "PLYEDIT.JNL");
  const struct {
    std::string target;
    const char* what;
  } cases[] = {
      {"PLYEDIT.JNL", "the journal of changes"},
      {(dir / "plyedit.jnl").string(), "the journal of changes"},
      {"./PLYEDIT.CFG", "the configuration"},
      {(dir / "Plyedit.Cfg").string(), "the configuration"},
  };
  for (const auto& c : cases) {
    const Ran ran = Run({"export", c.target});
    EXPECT_EQ(ran.status, 1) << c.target;
    EXPECT_EQ(ran.err, "plyedit: " + c.target + " is " + c.what +
                           ", or its name in another case; the export was not written\n");
  }
  EXPECT_EQ(ReadFileBytes(dir / "PLYEDIT.JNL"), journal);
  EXPECT_EQ(ReadFileBytes(dir / "PLYEDIT.CFG"), configuration);
  // Undo has to read the journal, so its success shows that the journal is still usable after the
  // refused exports.
  const Ran undo = Run({"undo"});
  EXPECT_EQ(undo.status, 0) << undo;
}

}  // namespace
}  // namespace cli::testing
