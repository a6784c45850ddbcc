/*
 * Checks windows by what they leave on a small scripted console: covering, moving, colours,
 * scrolling, limits of memory, and the size of the screen itself. Text goes into a window's own
 * buffer, and RefreshScreen composes the buffers into what the console shows. Some tests therefore
 * read Buffer and others the console, and the difference between the two is itself under test.
 * Picture refreshes first, so it gives the current state.
 */
#include "screen/window.h"

#include <gtest/gtest.h>

#include "harness/scripted_console.h"
#include "screen/markup.h"
#include "screen/screen.h"
#include "screen/thumb.h"

namespace zarn::screen {
namespace {

// White on blue; entry f is a red background and entry e a yellow foreground.
const ColourRecord kColours = DecodeColourCodes("GH8FEK", ColourForm::kCodes);

class WindowTest : public testing::Test {
 protected:
  // The buffer gets the size of the place, so nothing is hidden by the window's own edge. The
  // result is empty when the screen refuses the window.
  WindowPtr Create(Rect place, FrameStyle frame = FrameStyle::kNone) {
    return screen.CreateWindow({place, {place.width, place.height}, frame}, kColours);
  }
  std::string Picture() {
    screen.RefreshScreen();
    return console.Picture();
  }

  harness::ScriptedClock clock;
  harness::ScriptedConsole console{{8, 4}, clock};
  Screen screen{console, {.maxRows = 50, .windows = 4, .heapBytes = 200}};
};

// The frame lies outside the place, so the box round columns 0 to 2 has its right side in column 3
// and its left side off the screen. Moving upper by one column and one row takes the attached z
// from 5,2 to 6,3. X then lies under the raised frame's corner, and resetting upper removes z as
// well.
TEST_F(WindowTest, WindowsCoverEachOtherAndUncoverWhenTheyGo) {
  screen.PaintDesktop(ScreenCell{'.', 8});
  const WindowPtr framed = Create({0, 1, 3, 1}, FrameStyle::kBox);
  framed->WindowPrint("abc");
  WindowPtr upper = Create({2, 1, 2, 1});
  upper->WindowPrint("XY");
  upper->AttachWindow(Create({5, 2, 1, 1}))->WindowPrint("z");
  EXPECT_EQ(Picture(), "---+....\nabXY....\n---+.z..\n........\n");

  screen.RaiseWindow(*framed);
  upper->MoveWindow({3, 2});
  EXPECT_EQ(Picture(), "---+....\nabc|....\n---+Y...\n......z.\n");

  upper.reset();
  EXPECT_EQ(Picture(), "---+....\nabc|....\n---+....\n........\n");
}

// A hundred cells do not fit the heap of 200 bytes, while 97 do and leave room for two single
// ones. With these three open, even a window without cells is refused. Dropping the large one
// makes room for its size again, although the two later ones are still there.
TEST_F(WindowTest, PoolAndHeapRefuseWhatDoesNotFitAndGetItBack) {
  EXPECT_FALSE(Create({0, 0, 100, 1}));
  WindowPtr large = Create({0, 0, 97, 1});
  const WindowPtr second = Create({0, 0, 1, 1});
  const WindowPtr third = Create({0, 0, 1, 1});
  ASSERT_TRUE(large && second && third);
  EXPECT_FALSE(Create({0, 0, 0, 0}));
  large.reset();
  EXPECT_TRUE(Create({0, 0, 97, 1}));
}

// The f ends up in the second row after def has run over the edge and scrolled the a away: bcd
// above ef. PutLine then writes X over the d and drops YZ, as only one column is left.
TEST_F(WindowTest, TextRunsOnAndScrollsButALineIsCutOff) {
  const WindowPtr window = Create({0, 0, 3, 2});
  window->WindowPrint("a\nbcdef");
  window->PutLine({2, 0}, "XYZ");
  EXPECT_EQ(window->Buffer().Text({0, 0}, 3) + window->Buffer().Text({0, 1}, 3), "bcXef ");
}

// Starting from 0x1F, the code 4 changes the low half to give 0x14, and K the high half to give
// 0x44. Z brings back both, f sets the high half to 4 and e the low half to E. A doubled backquote
// prints one, so six cells are visible.
TEST_F(WindowTest, MarkupSetsOneHalfOfTheAttribute) {
  const std::string_view text = "`4a`Kb`Zc`fd`e```x";
  const WindowPtr window = Create({0, 0, 8, 1});
  window->WindowPrint(text);
  const std::vector<ScreenCell> expected = {{'a', 0x14}, {'b', 0x44}, {'c', 0x1F},
                                            {'d', 0x4F}, {'`', 0x4E}, {'x', 0x4E}};
  for (int x = 0; x < 6; ++x) EXPECT_EQ(window->Buffer().At({x, 0}), expected[x]) << x;
  EXPECT_EQ(VisibleLength(text), 6);
  EXPECT_EQ(VisibleText(EscapeMarkup(text)), text);
}

// The same entry 0 acts on different halves: in the attribute form it clears the foreground, 0x1F
// to 0x10, and in the code form the background, 0x1F to 0x0F.
TEST(ColourRecord, AttributeFormTakesABlackBackgroundForAForeground) {
  const ColourRecord record = DecodeColourCodes("GH8FEK", ColourForm::kAttributes);
  EXPECT_EQ(record.WindowAttr(), 0x1F);
  EXPECT_EQ(record.Apply(5, 0x1F), 0x4F);
  EXPECT_EQ(record.Apply(0, 0x1F), 0x10);
  EXPECT_EQ(kColours.Apply(0, 0x1F), 0x0F);
}

// A cell in the window's own 0x1F is marked as 0x70, but the red one, 0x4F, gets its top bit set
// and becomes 0xCF. Unmarking has to undo both ways.
TEST_F(WindowTest, HighlightComesOffWithoutATrace) {
  const WindowPtr window = Create({0, 0, 2, 1});
  window->WindowPrint("a`fb");
  window->MarkCells({0, 0}, 2);
  EXPECT_EQ(window->Buffer().At({0, 0}).attribute, 0x70);
  EXPECT_EQ(window->Buffer().At({1, 0}).attribute, 0xCF);
  window->UnmarkCells({0, 0}, 2);
  EXPECT_EQ(window->Buffer().At({0, 0}).attribute, 0x1F);
  EXPECT_EQ(window->Buffer().At({1, 0}).attribute, 0x4F);
}

// The override comes first and the map works on its result: 0x27 has foreground 7, which becomes
// 15 and gives 0x2F. The buffer keeps 0x1F, so both can be taken off again.
TEST_F(WindowTest, OverrideAndColourMapChangeOnlyWhatIsShown) {
  const WindowPtr window = Create({0, 0, 1, 1});
  window->SetWindowOverrideAttr(0x27);
  ColourMap map;
  map.foreground[7] = 15;
  screen.SetColourMap(map);
  screen.RefreshScreen();
  EXPECT_EQ(console.At({0, 0}).attribute, 0x2F);
  EXPECT_EQ(window->Buffer().At({0, 0}).attribute, 0x1F);
}

// With 20 of 160 in view the last offset is 140. Offset 1 already leaves the top and 138 still
// stops at 16; 140 gives 17, where the three cells reach the end of the 20.
TEST(Thumb, TouchesAnEndOnlyThere) {
  EXPECT_EQ(VerticalThumb(20, 20, 160, 0), (Thumb{0, 3}));
  EXPECT_EQ(VerticalThumb(20, 20, 160, 1), (Thumb{1, 3}));
  EXPECT_EQ(VerticalThumb(20, 20, 160, 138), (Thumb{16, 3}));
  EXPECT_EQ(VerticalThumb(20, 20, 160, 140), (Thumb{17, 3}));
  EXPECT_EQ(VerticalThumb(3, 1, 3, 1), (Thumb{1, 2}));
  EXPECT_EQ(HorizontalThumb(60, 120, 1), (Thumb{1, 31}));
}

TEST(Screen, IsCappedAndCascadesWindowsWithoutAPlace) {
  harness::ScriptedClock clock;
  harness::ScriptedConsole console({132, 60}, clock);
  Screen screen(console, {.maxRows = 50, .windows = 50, .heapBytes = 65000});
  EXPECT_EQ(screen.Extent(), (Size{128, 50}));
  const WindowSpec spec{{-1, 0, 1, 1}, {1, 1}};
  // The window is gone at the end of this statement, yet the next one is placed a further step on,
  // at 8,6.
  EXPECT_EQ(screen.CreateWindow(spec, kColours)->Place(), (Rect{4, 3, 1, 1}));
  EXPECT_EQ(screen.CreateWindow(spec, kColours)->Place(), (Rect{8, 6, 1, 1}));
}

// Between the least size and the build's caps it takes the console's, and is painted anew.
TEST(Screen, FollowsTheConsoleWithinItsLimits) {
  harness::ScriptedClock clock;
  harness::ScriptedConsole console({80, 24}, clock);
  Screen screen(console, {.maxRows = 50, .windows = 50, .heapBytes = 65000});
  screen.KeepAtLeast({80, 24});
  screen.PaintDesktop(ScreenCell{'.', 8});
  screen.RefreshScreen();
  int layouts = 0;
  screen.OnResize([&] { ++layouts; });
  const struct {
    Size console;
    bool followed;
    Size extent;
    int layouts;
  } steps[] = {
      {{80, 24}, false, {80, 24}, 0}, {{100, 30}, true, {100, 30}, 1},
      {{70, 20}, true, {80, 24}, 2},  {{79, 25}, true, {80, 25}, 3},
      {{75, 25}, true, {80, 25}, 3},  {{200, 70}, true, {128, 50}, 4},
  };
  // A step may be followed without a new layout: from 79 to 75 columns the extent stays at 80 by
  // 25, so the count stays at 3, but the screen is still painted once more. An unchanged console
  // must cause no refresh.
  for (const auto& step : steps) {
    console.ScriptResize(step.console);
    console.WaitForInput(std::nullopt);
    EXPECT_EQ(screen.FollowConsole(), step.followed);
    EXPECT_EQ(layouts, step.layouts);
    const int refreshes = console.Refreshes();
    screen.RefreshScreen();
    EXPECT_EQ(console.Refreshes(), refreshes + (step.followed ? 1 : 0));
    EXPECT_EQ(console.ShownSize(), step.extent);
    EXPECT_EQ(console.Row(step.extent.height - 1), std::string(step.extent.width, '.'));
  }
}

}  // namespace
}  // namespace zarn::screen
