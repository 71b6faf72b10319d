// Faults on PLYEDIT.CFG: a configuration that cannot be read, and one the
// installation dialog writes to a full disk. Each stops as documented; the
// next start works with what was left, and a half-written file is never
// taken for the operator's answer.
#include "editor/fault_support.h"

namespace editor::testing {
namespace {

TEST_F(FaultMatrix, ConfigurationThatIsADirectoryStops5) {
  const auto before = DatabaseBytes();
  fs::remove(dir / "PLYEDIT.CFG");
  fs::create_directory(dir / "PLYEDIT.CFG");
  const Outcome o = Run("");
  EXPECT_TRUE(o.stopped);
  EXPECT_EQ(o.code, 5) << o;
  EXPECT_EQ(o.runtimeLine, "Runtime error 005 at 0001:0040.");
  EXPECT_TRUE(fs::is_directory(dir / "PLYEDIT.CFG"));
  EXPECT_EQ(DatabaseBytes(), before);
}

// A PLYEDIT.CFG that is a FIFO (the start waited for a writer for ever), a
// link to /dev/zero (its first line never ended), a link to /dev/null or a
// socket: refused at once with 5, the thing left in place, nothing else touched.
TEST_F(FaultMatrix, ConfigurationThatIsAPipeOrADeviceStops5AtOnce) {
  using platform::testing::NotRegular;
  const auto before = DatabaseBytes();
  for (NotRegular kind : platform::testing::kNotRegularKinds) {
    fs::remove(dir / "PLYEDIT.CFG");
    ASSERT_TRUE(platform::testing::MakeNotRegular(kind, "PLYEDIT.CFG"));
    const Outcome o = Run("");
    EXPECT_TRUE(o.stopped) << KindName(kind);
    EXPECT_EQ(o.runtimeLine, "Runtime error 005 at 0001:0040.") << KindName(kind);
    EXPECT_EQ(o.plainWords, "plyedit: cannot open " + fs::current_path().string() +
                                "/PLYEDIT.CFG: it is not a regular file (a pipe or a device) "
                                "(error 5)")
        << KindName(kind);
    EXPECT_TRUE(platform::testing::IsStill(kind, "PLYEDIT.CFG")) << KindName(kind);
    EXPECT_EQ(host.waits, 0) << KindName(kind) << ": no installation ran";
    EXPECT_EQ(DatabaseBytes(), before) << KindName(kind);
  }
}

struct ConfigFault {
  const char* name;
  FaultySysCalls::Fault fault;
  int code;
};
// Shown by name in the test list.
inline void PrintTo(const ConfigFault& c, std::ostream* os) { *os << c.name; }

class FaultMatrixConfigRead : public FaultMatrix,
                              public ::testing::WithParamInterface<ConfigFault> {};

// The first open and the first read of the run are the configuration's.
TEST_P(FaultMatrixConfigRead, UnreadableConfigurationStopsAndTheNextStartWorks) {
  const ConfigFault& c = GetParam();
  const auto before = DatabaseBytes();
  const std::string config = ConfigurationBytes();
  FaultySysCalls sys;
  sys.Add(c.fault);
  machine.dos.sys = &sys;
  machine.dos.memory = &platform::NoLookUpMemory();
  const Outcome o = Run("");
  machine.dos.sys = &platform::RealSysCalls();
  EXPECT_TRUE(o.stopped);
  EXPECT_EQ(o.code, c.code) << o;
  EXPECT_EQ(ConfigurationBytes(), config);
  EXPECT_EQ(DatabaseBytes(), before);
  const Outcome next = Run("Q<Enter>");
  EXPECT_EQ(next.code, 0) << next;
  EXPECT_FALSE(next.stopped);
}

INSTANTIATE_TEST_SUITE_P(
    Kinds, FaultMatrixConfigRead,
    ::testing::Values(ConfigFault{"OpenRefused", {Call::Open, 1, EACCES}, 5},
                      ConfigFault{"ReadFault", {Call::Read, 1, EIO}, 161},
                      ConfigFault{"TooManyOpenFiles", {Call::Open, 1, EMFILE}, 4}),
    [](const ::testing::TestParamInfo<ConfigFault>& p) { return std::string(p.param.name); });

struct InstallFault {
  const char* name;
  std::vector<FaultySysCalls::Fault> faults;
};
// Shown by name in the test list.
inline void PrintTo(const InstallFault& c, std::ostream* os) { *os << c.name; }

class FaultMatrixInstall : public FaultMatrix,
                           public ::testing::WithParamInterface<InstallFault> {};

// The installation answer written to a full disk: 101, and no PLYEDIT.CFG is
// left, so the next start asks again instead of taking an empty or cut line
// for the data directory.
TEST_P(FaultMatrixInstall, ConfigurationOnAFullDiskStops101AndTheNextStartAsksAgain) {
  fs::remove(dir / "PLYEDIT.CFG");
  const auto before = DatabaseBytes();
  FaultySysCalls sys;
  for (const auto& f : GetParam().faults) sys.Add(f);
  machine.dos.sys = &sys;
  machine.dos.memory = &platform::NoLookUpMemory();
  const Outcome o = Run(".<Enter>");
  machine.dos.sys = &platform::RealSysCalls();
  EXPECT_TRUE(o.stopped);
  EXPECT_EQ(o.code, 101) << o;
  // The plain words name the directory the answer was to be written in.
  EXPECT_NE(o.plainWords.find(" " + fs::current_path().string() + "/PLYEDIT.CFG: "),
            std::string::npos)
      << o;
  EXPECT_FALSE(fs::exists(dir / "PLYEDIT.CFG"));
  EXPECT_EQ(DatabaseBytes(), before);

  host.waitScreens.clear();
  host.recordScreens = true;
  const Outcome next = Run(".<Enter>Q<Enter>");
  EXPECT_EQ(next.code, 0) << next;
  ASSERT_FALSE(host.waitScreens.empty());
  EXPECT_NE(RowWith(host.waitScreens.front(), "Enter path to MORV Keshal IGM"), 0);
  EXPECT_EQ(ConfigurationBytes(), ".\\\r\n");
  EXPECT_EQ(DatabaseBytes(), before);
}

INSTANTIATE_TEST_SUITE_P(
    Kinds, FaultMatrixInstall,
    ::testing::Values(InstallFault{"CreateFails", {{Call::Open, 1, ENOSPC}}},
                      InstallFault{"LineNotWritten", {{Call::Write, 1, ENOSPC}}},
                      InstallFault{"LineCutShort",
                                   {{Call::Write, 1, 0, 2}, {Call::Write, 2, ENOSPC}}},
                      InstallFault{"LineLostAtClose", {{Call::Close, 2, EIO}}}),
    [](const ::testing::TestParamInfo<InstallFault>& p) { return std::string(p.param.name); });

}  // namespace
}  // namespace editor::testing
