// The trunking board's protocol. Every frame of the PC comes back as an echo before the board
// answers.
//
//   PC      FE | FE EE EF E8 20 24 00 00 | sub-command | text | FD
//   board   FE | FE EF EE E8 20 24 00 00 | payload | FD
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "transfer/dialogue.h"
#include "trunkclone/board_files.h"
#include "trunkclone/options.h"

namespace zarn::trunkclone {

class BoardDialogue : public transfer::Dialogue {
 public:
  // Only a write has lines to send.
  BoardDialogue(Options options, TrunkDataText linesToSend);

  transfer::Step Start() override;
  std::optional<transfer::Step> Take(std::string_view frame) override;
  transfer::Error TimeoutError() const override;

  // The bytes that tell the board to end after a fault, whatever state it is in.
  std::string AbortBurst() const;

  const BoardReplies& Replies() const { return replies_; }
  const TrunkDataText& LinesRead() const { return linesRead_; }

 private:
  // Named for what is awaited.
  enum class DialogueState {
    kInquiryEcho,
    kInquiryReply,
    kCodeEcho,
    kCodeReply,
    kModeEcho,
    kLineEcho,
    kLineAck,
    kFinalAck,
    kBoardLines,
    kEndEcho,
  };

  transfer::Step TakeEcho();
  transfer::Step TakePayload(std::string_view payload);
  transfer::Step TakeBoardLine(std::string_view payload);
  transfer::Step BeginMode();
  transfer::Step SendNextLine();
  transfer::Step SendEnd();
  transfer::Step Send(std::string frame, DialogueState next);
  transfer::Step Await(DialogueState next);

  Options options_;
  TrunkDataText linesToSend_;
  int nextLine_ = 0;
  DialogueState state_ = DialogueState::kInquiryEcho;
  std::string lastSent_;
  BoardReplies replies_;
  TrunkDataText linesRead_;
};

}  // namespace zarn::trunkclone
