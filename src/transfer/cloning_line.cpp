#include "transfer/cloning_line.h"

#include <algorithm>
#include <array>
#include <optional>
#include <utility>
#include <vector>

#include "support/decimal.h"
#include "support/text.h"

namespace zarn::transfer {
namespace {

using platform::Parity;

constexpr int kFirstBaud = 9600;
constexpr std::array kSerialPortBases{0x3F8, 0x2F8, 0x3220, 0x3228, 0x4220, 0x4228, 0x5220, 0x5228};
constexpr std::pair<std::string_view, Parity> kParityLetters[] = {
    {"N", Parity::kNone}, {"E", Parity::kEven},  {"O", Parity::kOdd},
    {"M", Parity::kMark}, {"S", Parity::kSpace},
};

struct PortSetting {
  int number;
  platform::LineSetting line;
};

std::optional<Parity> ParseParity(std::string_view text) {
  for (const auto& [letter, parity] : kParityLetters) {
    if (support::UpperText(text) == letter) return parity;
  }
  return std::nullopt;
}

std::optional<PortSetting> ParsePortSetting(std::string_view text) {
  const std::vector<std::string> halves = support::Split(text, ':');
  const std::vector<std::string> fields = support::Split(halves.back(), ',');
  if (halves.size() != 2 || fields.size() != 4) return std::nullopt;

  const auto number = support::ParseInteger(halves.front());
  const auto baud = support::ParseInteger(fields[0]);
  const auto parity = ParseParity(fields[1]);
  const auto dataBits = support::ParseInteger(fields[2]);
  const auto stopBits = support::ParseInteger(fields[3]);
  if (!number || !baud || !parity || !dataBits || !stopBits) return std::nullopt;
  return PortSetting{*number, {*baud, *parity, *dataBits, *stopBits}};
}

Error OpenError(platform::PortError error) {
  return error == platform::PortError::kBadSetting ? Error::kBadName : Error::kDeviceUnavailable;
}

// Every dialogue begins with the port opened at 9600 baud and closed again.
PendingError OpenAndClose(platform::SerialPorts& ports, PortSetting setting) {
  setting.line.baud = kFirstBaud;
  const auto port = ports.Open(setting.number, setting.line);
  if (!port) return OpenError(port.Error());
  return std::nullopt;
}

}  // namespace

support::Result<std::unique_ptr<platform::SerialPort>, Error> OpenLine(
    const platform::TransferPc& pc, const LineOptions& options) {
  const std::optional<PortSetting> setting = ParsePortSetting(options.portSetting);
  if (!setting) return Error::kBadName;
  if (const PendingError error = OpenAndClose(pc.ports, *setting)) return *error;
  auto opened = pc.ports.Open(setting->number, setting->line);
  if (!opened) return OpenError(opened.Error());

  std::unique_ptr<platform::SerialPort> port = std::move(*opened);
  if (std::ranges::count(kSerialPortBases, options.portBase) > 0) port->SetDtr(false);
  WaitTwoTicks(pc.clock);
  const auto staleBytes = port->Receive(pc.clock.Now());
  if (!staleBytes) return Error::kInputOutput;
  return port;
}

void WaitTwoTicks(platform::Clock& clock) { clock.WaitTicks(2); }

}  // namespace zarn::transfer
