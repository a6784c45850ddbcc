// The cloning cable with what is plugged into it: frames in, echoes and answers out, and every
// way in which that goes wrong. It knows no port and no time.
#pragma once

#include <deque>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "simulator/board.h"
#include "simulator/radio.h"

namespace zarn::simulator {

// Frames are counted from 0 since the bench last changed: echoes by themselves and answers by
// themselves, each over all dialogues. An editor's read thus begins with answer 0, the identity.
struct Faults {
  std::optional<int> deadFromEcho;         // nothing gets through any more; 0 is "no echo"
  std::optional<int> changedEcho;          // the last byte of this echo's payload is another
  std::optional<int> silentFromAnswer;     // 0 is silence, more is stopping midway
  std::optional<int> badChecksumInAnswer;  // the last digit of this answer is another
  std::optional<int> endlessAnswer;        // this one is repeated until the PC speaks or hangs up
  std::optional<int> vanishAtFrame;        // the port is gone; counts echoes and answers together
  bool noise = false;                      // stray bytes and a foreign frame before every frame
  bool inPieces = false;                   // frames arrive a few bytes at a time
};

struct Bench {
  std::optional<Radio> radio;
  std::optional<Board> board;
  Faults faults;
  bool paced = false;              // at 9600 baud; otherwise as fast as the host can
  std::vector<std::string> heard;  // every frame that the PC has sent, with its preamble
  int bytesCarried = 0;            // echoes and answers: all that has been on the wire
};

class Cable {
 public:
  explicit Cable(Bench bench) : bench_(std::move(bench)) {}

  const Bench& Current() const { return bench_; }
  // Also starts the counting of frames afresh, and brings back a port that has vanished.
  Bench& Change();

  void FromPc(std::string_view bytes);
  // The next frame, when there is one.
  std::optional<std::string> ToPc();
  // The PC has closed its port: what was still to be said to it is dropped.
  void HangUp();
  bool Vanished() const { return vanished_; }

 private:
  void Hear(const std::string& bytes);
  void Say(const Frames& answers);

  Bench bench_;
  std::string unfinished_;
  std::deque<std::string> waiting_;
  std::optional<std::string> repeated_;
  int echoes_ = 0;
  int answers_ = 0;
  int frames_ = 0;
  bool vanished_ = false;
};

}  // namespace zarn::simulator
