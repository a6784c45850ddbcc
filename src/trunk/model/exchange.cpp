#include "trunk/model/exchange.h"

#include "support/decimal.h"
#include "support/format.h"
#include "trunk/model/digits.h"

namespace zarn::trunk {
namespace {

namespace record {
constexpr int kSize = 8;
constexpr support::Block kStatus{.byte = 0, .size = 2};
constexpr support::Byte kInquiryReply{2};
constexpr support::Byte kCodeReply{3};
constexpr support::Block kRevision{.byte = 4, .size = 2};
constexpr support::Block kLineEnd{.byte = 6, .size = 2};
}  // namespace record

constexpr char kBoardAbsent = '0';
constexpr char kBoardPresent = '1';
constexpr char kCodeAccepted = '2';

BoardFlag BoardFlagOf(int reply) {
  if (reply == kBoardPresent) return BoardFlag::kPresent;
  return reply == kBoardAbsent ? BoardFlag::kAbsent : BoardFlag::kUnknown;
}

// The box for a failure that the board's replies explain; empty for any other.
std::string_view ReplyBox(const CloneStatus& status, Direction direction) {
  const bool protocolFault = status.resultCode == result_code::kProtocolFault;
  if (protocolFault && status.board == BoardFlag::kAbsent) return "Enoou245";
  if (status.board != BoardFlag::kPresent || status.codeAccepted) return {};
  if (status.resultCode == result_code::kNoAnswer) return "Epwd";
  if (protocolFault) return direction == Direction::kRead ? "Enotzarn" : "Enotou245";
  return {};
}

Report ReportCloneStatus(const CloneStatus& status, Direction direction) {
  const std::string_view box = ReplyBox(status, direction);
  if (box.empty()) return ReportCloneCode(status.resultCode);
  return {.message = ReportTransferFailure(direction).message, .box = box};
}

}  // namespace

bool IsAccessCode(std::string_view text) {
  return support::Count(text) == kAccessCodeLength && IsDigitText(text);
}

std::vector<std::string> TransferArguments(Direction direction, std::string_view exchangeFile,
                                           std::string_view accessCode, int port) {
  return {std::string(exchangeFile),
          support::Format("/I%s", exchangeFile),
          direction == Direction::kRead ? "/J02" : "/J03",
          support::Format("/A%s", accessCode),
          support::Format("/C%d:9600,N,8,1", port + 1),
          "/S",
          "/B10"};
}

std::optional<CloneStatus> ReadCloneStatus(std::string_view file) {
  if (support::Count(file) < record::kSize) return std::nullopt;
  const std::vector<std::uint8_t> bytes(file.begin(), file.begin() + record::kSize);
  const support::ConstMemory fields(bytes);
  const std::string status = fields.Get(record::kStatus);
  if (!IsDigitText(status) || !IsDigitText(fields.Get(record::kRevision)) ||
      fields.Get(record::kLineEnd) != "\r\n") {
    return std::nullopt;
  }
  return CloneStatus{.resultCode = CloneResultCode(support::LeadingInteger(status)),
                     .board = BoardFlagOf(fields.Get(record::kInquiryReply)),
                     .codeAccepted = fields.Get(record::kCodeReply) == kCodeAccepted};
}

Report ReportTransferFailure(Direction direction) {
  return {.message = direction == Direction::kRead ? "Rcrerr" : "Rcwerr"};
}

support::Result<BoardMemory, Report> FinishRead(std::string_view file, const BoardText& initial) {
  if (file.empty()) return ReportTransferFailure(Direction::kRead);
  if (const auto status = ReadCloneStatus(file))
    return ReportCloneStatus(*status, Direction::kRead);
  const auto board = ReadBoardText(file, initial);
  if (board) return *board;
  const LoadFailure& failure = board.Error();
  if (failure.fault == LoadFault::kErrorReport) return ReportCloneCode(failure.resultCode);
  return Report{.message = ReportFileError(failure.fault)};
}

std::optional<Report> FinishWrite(std::string_view file) {
  if (const auto status = ReadCloneStatus(file)) {
    return ReportCloneStatus(*status, Direction::kWrite);
  }
  // A good write leaves the data alone, so anything else is the remnant of a status record.
  const BoardText sent = ParseBoardText(file);
  if (sent.failure || sent.lines == 0) return ReportTransferFailure(Direction::kWrite);
  return std::nullopt;
}

}  // namespace zarn::trunk
