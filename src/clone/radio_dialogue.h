// The radio's cloning protocol. Every frame of the PC comes back as an echo before the radio
// answers.
//
//   FE FE | destination | source | command | payload | FD        EE is the radio, EF the PC
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "clone/options.h"
#include "clone/radio_data.h"
#include "transfer/dialogue.h"

namespace zarn::clone {

// What a dialogue has learnt: the identity in an identify, the blocks in a read.
struct RadioAnswer {
  Identity identity;
  BlockTable blocks;
};

class RadioDialogue : public transfer::Dialogue {
 public:
  // The job is an identify, a read or a write; only a write has blocks to send.
  RadioDialogue(Options options, BlockTable blocksToSend);

  transfer::Step Start() override;
  std::optional<transfer::Step> Take(std::string_view bytes) override;
  transfer::Error TimeoutError() const override { return timeoutError_; }

  const RadioAnswer& Answer() const { return answer_; }

 private:
  // A frame without the bytes that only route it.
  struct CloneFrame {
    char command = 0;
    std::string payload;
    bool operator==(const CloneFrame&) const = default;
  };

  transfer::Step TakeRequestEcho(const CloneFrame& echo);
  transfer::Step TakeWriteEcho(const CloneFrame& echo);
  transfer::Step TakeEndEcho(const CloneFrame& echo);
  transfer::Step TakeIdentity(const CloneFrame& frame);
  transfer::Step TakeBlock(const CloneFrame& frame);
  transfer::Step TakeEnd(const CloneFrame& frame);

  std::string Send(CloneFrame frame);

  Options options_;
  BlockTable blocksToSend_;
  int nextBlock_ = 0;
  CloneFrame lastSent_;
  bool echoSeen_ = false;
  transfer::Error timeoutError_ = transfer::Error::kNoEcho;
  RadioAnswer answer_;
};

}  // namespace zarn::clone
