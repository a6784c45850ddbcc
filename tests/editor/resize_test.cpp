#include "editor/framework_test.h"
#include "support/format.h"
#include "trunk/ids.h"

namespace zarn::editor {
namespace {

namespace sheet = trunk::sheet;

using support::Point;
using support::Size;

constexpr SheetId kQuestion = 12;
constexpr SheetId kBrowser = 14;
constexpr SheetId kList = 16;

class Resize : public FrameworkTest {};

// Whatever is open goes where the new size wants it, and goes on as it was.
TEST_F(Resize, LaysOutAnewWhatIsOpenAndKeepsItGoing) {
  for (int i = 10; i < 30; ++i) pc_.StartDir().Write(support::Format("F%d.ST2", i), BoardFile());
  const struct {
    const char* keys;  // at 80 by 24
    Size size;
    SheetId current;
    std::string_view text;  // where the new size wants it
    Point place;
    const char* then;
    std::string_view cell;  // at the cursor afterwards
  } cases[] = {
      {"<A-f>sone<Enter>", {90, 30}, sheet::kDialCodes, " Saving completed", {0, 29}, "", ""},
      // Below the size that the editor asks for, it stays at that size and is cut off.
      {"<A-f>stwo<Enter>", {70, 20}, sheet::kDialCodes, " Saving completed", {0, 23}, "", ""},
      {"12", {90, 30}, sheet::kDialCodes, "12  ", {20, 8}, "3<Enter>", "123"},
      {"1<Enter><A-F4>", {90, 40}, kQuestion, "Yes", {40, 19}, "<Right><Enter>", "1"},
      {"<F1>", {90, 40}, sheet::kDialCodes, "Speed dial memory 1", {13, 17}, "x6<Enter>", "6"},
      {"<A-f>l<Enter><Down*16>", {90, 30}, kBrowser, "F29 ", {8, 25}, "<Enter>", "407"},
      {"<S-PgDn><Enter>", {90, 30}, kList, "Tone 3", {53, 10}, "<Down><Enter>", "Tone 1"},
  };
  for (const auto& step : cases) {
    SCOPED_TRACE(step.keys);
    Open();
    pc_.Type(step.keys);
    pc_.Resize(step.size);
    const Size least{80, 24};
    EXPECT_EQ(pc_.Console().ShownSize(), (Size{std::max(step.size.width, least.width),
                                               std::max(step.size.height, least.height)}));
    EXPECT_EQ(CurrentId(), step.current);
    EXPECT_EQ(pc_.Find(step.text), step.place) << pc_.Picture();
    pc_.Type(step.then);
    EXPECT_EQ(pc_.CellText(), step.cell);
  }
}

}  // namespace
}  // namespace zarn::editor
