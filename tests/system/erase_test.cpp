// Erasing a data file from the File menu of each built editor.
#include <gmock/gmock.h>

#include "harness/editor_session.h"

namespace zarn {
namespace {

struct ErasingEditor {
  const char* program;
  const char* file;  // as it is saved under the name "depot"
};

void PrintTo(const ErasingEditor& editor, std::ostream* out) { *out << editor.program; }

class EraseSystem : public testing::TestWithParam<ErasingEditor> {};

// The question covers the file-name box, so it says itself which file goes.
TEST_P(EraseSystem, TheQuestionNamesTheFile) {
  const ErasingEditor& editor = GetParam();
  const std::string file = editor.file;
  harness::EditorSession session(editor.program);
  session.Start();
  session.Expect("<A-f>sdepot<Enter>", "Saving completed: " + file);
  session.Expect("<A-f><PgUp><Down*2><Enter>depot<Enter>", "Delete the file " + file + "?");
  session.Terminal().Type("y");
  EXPECT_TRUE(session.Terminal().WaitUntil([&] { return !session.Home().Exists(file); }));
}

INSTANTIATE_TEST_SUITE_P(Editors, EraseSystem,
                         testing::Values(ErasingEditor{"RPT4350", "DEPOT.ZCF"},
                                         ErasingEditor{"XK5530B", "DEPOT.ZCF"},
                                         ErasingEditor{"XK5530A", "DEPOT.ZCF"},
                                         ErasingEditor{"XK7710", "DEPOT.ST2"}));

}  // namespace
}  // namespace zarn
