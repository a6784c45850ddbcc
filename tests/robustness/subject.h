// Each editor in each of its models, ready to be mistreated, with a stand-in for its transfer.
#pragma once

#include <gtest/gtest.h>

#include <functional>
#include <random>
#include <set>
#include <string>
#include <vector>

#include "harness/scripted_editor.h"
#include "simulator/cable.h"

namespace zarn::robustness {

struct Subject {
  std::string program;
  std::string model;  // as for simulator::SampleBench
  void (harness::ScriptedEditor::*open)(std::vector<std::string>);
  std::vector<support::Block> checkedBytes;  // a file with others there is not well-formed
};

std::vector<Subject> Subjects();
std::string SubjectName(const testing::TestParamInfo<Subject>& info);

class Mistreated : public testing::TestWithParam<Subject> {
 protected:
  Mistreated();

  // Starts the editor, and reads the bench into it.
  void Open(bool makerMode = false);
  // What the transfer program would leave in the exchange file.
  std::string BenchFile() const;
  std::string IdentifyAnswer() const;

  int Random(int count) { return static_cast<int>(random_() % count); }
  // Gives the number of keys typed. An editor that is left is started again.
  int TypeAtRandom();
  // Leaves any field, box and menu.
  void GoHome();
  void ExpectSavedDataToLoadAndSaveAlike();

  harness::ScriptedEditor pc_;
  simulator::Bench bench_;
  std::string readAnswer_;
  std::string identifyAnswer_;
  std::set<editor::SheetId> visited_;

 private:
  int Transfer(const platform::Command& command);

  std::mt19937 random_;
  platform::DirRecord sandbox_;
};

}  // namespace zarn::robustness
