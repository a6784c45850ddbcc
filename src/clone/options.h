// The command line of the clone transfer program.
#pragma once

#include <string>
#include <string_view>

#include "clone/radio_data.h"
#include "transfer/cloning_line.h"

namespace zarn::clone {

// Named by the letter behind "/J". Any other letter is a job that does nothing.
enum class Job : char { kIdentify = 'I', kRead = 'R', kWrite = 'W', kTiming = 'T' };

struct Options {
  std::string exchangeFile;
  Job job = Job::kWrite;
  ModelCode modelCode;
  bool waitPerBlock = true;
  transfer::LineOptions line{.portSetting = "1:1200,N,8,1"};
  bool useScreen = true;
  bool showBanner = false;  // in place of the job
};

Options ReadOptions(std::string_view commandLine);

}  // namespace zarn::clone
