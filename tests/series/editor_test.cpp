// The series editor as a whole, with a stand-in for its transfer program.
#include <gmock/gmock.h>

#include "harness/scripted_editor.h"
#include "series/ids.h"
#include "series/program.h"
#include "series/sample_radio.h"

namespace zarn::series {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::StartsWith;

class SeriesEditor : public testing::Test {
 protected:
  // Opens a file of the model whose first channel is in use, on 150 MHz.
  void Open(Model model, bool makerMode = false) {
    SampleRadio radio(model);
    radio.Use(0);
    radio.Normalise();
    pc_.StartDir().Write("A.ZCF", WriteDataFile(radio.image, model));
    std::vector<std::string> arguments{"A"};
    if (makerMode) arguments.push_back("/" + pc_.Config().makerWord);
    pc_.Open<Program>(arguments);
    pc_.Type("<Up>");
  }

  harness::ScriptedEditor pc_{{"RPT4350.OVL", "RPT4350L.INI", "RPT4350P.INI"}};
};

class EveryModel : public SeriesEditor, public testing::WithParamInterface<int> {};

TEST_P(EveryModel, HasEveryCellListAndHelpPage) {
  Open(Model::FromIndex(GetParam()), true);
  pc_.VisitEverything();
}

INSTANTIATE_TEST_SUITE_P(Series, EveryModel, testing::Range(0, 4));

}  // namespace
}  // namespace zarn::series
