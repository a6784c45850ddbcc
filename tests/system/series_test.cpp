// The built series editor and the clone transfer program against the simulated radio.
#include <gmock/gmock.h>

#include "harness/editor_session.h"
#include "support/hex.h"

namespace zarn {
namespace {

using testing::HasSubstr;

// Drives the RPT4350 editor through its keys and compares what it shows, saves and prints with
// what the simulated radio then holds. The main test takes data round the whole way: from the
// radio to the sheet, into a file, through a second run of the editor and back to the radio.
// RadioBytes reads the end of that way from a snapshot of the simulator, as two hex digits a byte;
// the bench must have a radio, and the range must lie within its memory.
std::string RadioBytes(simulator::Line& line, int address, int count) {
  const simulator::Bench bench = line.Inspect();
  return support::BytesToHex(std::span(bench.radio->memory).subspan(address, count));
}

struct SeriesModel {
  const char* bench;
  const char* shown;
  int lastChannel;  // its address
};

void PrintTo(const SeriesModel& model, std::ostream* out) { *out << model.shown; }

class SeriesSystem : public testing::TestWithParam<SeriesModel> {};

TEST_P(SeriesSystem, ReadsEditsSavesReloadsPrintsAndWrites) {
  const SeriesModel& model = GetParam();
  harness::EditorSession session("RPT4350", model.bench);
  session.Start();
  session.Expect("<A-c>r", "Transfer completed.");
  session.Expect("", model.shown);
  // Sixteen pages are more than even 160 channels need at 16 rows a page, so the same keys reach
  // the last channel of a small and of a large radio.
  session.Expect("<PgDn*16>162.55<Enter><Right*2>88.5<Enter><Right*2>WEATHER<Enter>", "WEATHER");
  session.Expect("<A-f>sdepot<Enter>", "Saving completed: DEPOT.ZCF");
  session.Quit();

  // The second run starts from the file, so what is printed and written below has passed through
  // the save and the load.
  session.Start({"depot"});
  session.Expect("", "DISPATCH");
  session.Expect("<A-p>a<A-c>wy", "Transfer completed.");
  EXPECT_THAT(session.Home().Read("PRINTER.TXT"),
              HasSubstr("162.55000    <-      88.5  <-   WEATHER"));
  // Nine bytes give 18 digits. The frequency was typed once but stands here twice, as 162550 and
  // 162550, in keeping with the "<-" of the printout.
  EXPECT_EQ(RadioBytes(session.Line(), model.lastChannel, 9), "162550162550009009");
  EXPECT_EQ(RadioBytes(session.Line(), 0x1C0, 6), "155010155010");
  session.Quit();
}

INSTANTIATE_TEST_SUITE_P(Models, SeriesSystem,
                         testing::Values(SeriesModel{"lmr,small", "LMR 32 ch", 0x42C},
                                         SeriesModel{"lmr,large", "LMR 160 ch", 0x19EC},
                                         SeriesModel{"pmr,small", "PMR 32 ch", 0x42C},
                                         SeriesModel{"pmr,large", "PMR 160 ch", 0x19EC}));

// On the smallest screen, a sheet of fewer than 16 rows shows them all, under its whole caption.
TEST(SeriesSystemScreen, APmrRadiosSheetsShowAllTheirRows) {
  harness::EditorSession session("RPT4350", "pmr,small");
  session.Start();
  session.Expect("<A-c>r", "Transfer completed.");
  session.Expect("<A-s>u", "E    2109    2064   2154");
  session.Expect("<A-s>s", "Option 52.1");
  session.Expect("", "Scan time 61 │");
  session.Expect("", "║ Scan  Mode         Name    Opt║");
}

TEST(SeriesSystemFiles, ATruncatedOrForeignFileLeavesTheDataAsTheyWere) {
  harness::EditorSession session("RPT4350");
  session.Start({"/C"});
  session.Expect("", "DISPATCH");
  session.Expect("<A-f>sgood<Enter>", "Saving completed");
  const std::string good = session.Home().Read("GOOD.ZCF");
  session.Home().Write("CUT.ZCF", good.substr(0, good.size() / 2));
  // Only the first four characters change, so the length is still that of a good file.
  session.Home().Write("OTHER.ZCF", "1327" + good.substr(4));

  // Both loads have to fail, so GOOD.ZCF must be the middle one of the three entries: the first
  // Enter takes the one above it, and Down twice passes over it.
  session.Expect("<A-f>l<Enter>", "? Another Model");
  session.Expect("<Enter>", "Nothing has been loaded.");
  session.Expect("<Down*2>", "ZARN RPT4350 1.0");  // the long message covered it
  session.Expect("<Enter>", "Nothing has been loaded.");
  session.Expect("<A-f>sagain<Enter>", "Saving completed: AGAIN.ZCF");
  // Equal files show that neither failed load changed anything that a save writes.
  EXPECT_EQ(session.Home().Read("AGAIN.ZCF"), good);
}

}  // namespace
}  // namespace zarn
