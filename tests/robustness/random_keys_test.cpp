// Seeded random keys. ZARN_WALK_KEYS sets their number for each model, for a longer walk.
#include "platform/config.h"
#include "robustness/subject.h"
#include "support/decimal.h"

namespace zarn::robustness {
namespace {

constexpr int kKeysBetweenCheckpoints = 1000;

class RandomKeys : public Mistreated {};

TEST_P(RandomKeys, BreakNothingAndWhatIsSavedLoadsAgain) {
  const int total =
      support::LeadingInteger(platform::EnvironmentVariable("ZARN_WALK_KEYS").value_or("6000"));
  Open(true);
  for (int typed = 0; typed < total && !HasFailure();) {
    // Counted from where the last stretch ended, and a stretch is not cut short at total: 2500
    // keys asked for make three stretches of about 1000.
    const int checkpoint = typed + kKeysBetweenCheckpoints;
    while (typed < checkpoint && !HasFailure()) typed += TypeAtRandom();
    SCOPED_TRACE(typed);
    if (!HasFailure()) ExpectSavedDataToLoadAndSaveAlike();
  }
  // A failed walk has stopped early, so the sheets it missed would tell nothing.
  if (HasFailure()) return;

  const editor::FrameworkSlots& slots = pc_.Editor().environment.profile.slots;
  // Keys that never reach these sheets would prove little, so a walk too short to meet them fails.
  for (const editor::Slot slot : {slots.firstMenu, slots.question, slots.list}) {
    EXPECT_TRUE(visited_.contains(slot.sheet)) << "the walk missed sheet " << slot.sheet;
  }
  RecordProperty("sheets", support::Count(visited_));
}

INSTANTIATE_TEST_SUITE_P(Editors, RandomKeys, testing::ValuesIn(Subjects()), SubjectName);

}  // namespace
}  // namespace zarn::robustness
