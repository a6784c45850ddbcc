/*
 * Talks to the simulated line through a real terminal device, as a separate program would.
 * Converse opens the device anew for each request and returns the bytes that arrive, the echo
 * first. The tests check pacing, recovery after a reader has left, and faults changed while the
 * line is running.
 */
#include "simulator/line.h"

#include <fcntl.h>
#include <gtest/gtest.h>
#include <poll.h>
#include <termios.h>
#include <unistd.h>

namespace zarn::simulator {
namespace {

using namespace std::chrono_literals;
using namespace std::string_literals;

// The s suffix keeps the zero bytes; a plain literal would end at the first one.
const std::string kIdentify = "\xFE\xFE\xEE\xEF\xE0\x13\x27\0\0\xFD"s;
const std::string kRead = "\xFE\xFE\xEE\xEF\xE2\x13\x27\0\0\xFD"s;
const std::string kIdentity = "\xFE\xFE\xEF\xEE\xE1\x13\x27\x01\0                \xFD"s;

// Opens the device as a transfer program does, and reads until it has enough or the port is gone.
std::string Converse(const Line& line, const std::string& request, std::size_t wanted) {
  pollfd port{.fd = open(line.DevicePath().c_str(), O_RDWR | O_NOCTTY), .events = POLLIN};
  std::this_thread::sleep_for(110ms);
  tcflush(port.fd, TCIFLUSH);
  EXPECT_EQ(write(port.fd, request.data(), request.size()), request.size());
  std::string received;
  char byte = 0;
  // Reading single bytes never takes more than wanted. Five silent seconds or a failed read end
  // the loop, so a dead port cannot hang the test.
  while (received.size() < wanted && poll(&port, 1, 5000) > 0 && read(port.fd, &byte, 1) == 1) {
    received += byte;
  }
  close(port.fd);
  return received;
}

TEST(SimulatedLine, IsNoFasterThan9600BaudWhenPacedAndForgetsAnAbandonedRead) {
  const Line line({.radio = Radio(RadioKind::kVariantA), .paced = true});
  const auto start = std::chrono::steady_clock::now();
  EXPECT_EQ(Converse(line, kRead, 192).size(), 192);
  // At ten bits a byte, 192 bytes take 1920 / 9600 s = 200 ms, on top of the pause in Converse.
  EXPECT_GE(std::chrono::steady_clock::now() - start, 110ms + 200ms);
  // The echo has 10 bytes and the identity 26. Nothing left of the abandoned read may come before
  // them.
  EXPECT_EQ(Converse(line, kIdentify, 36), kIdentify + kIdentity);
  EXPECT_EQ(line.Inspect().heard, (std::vector{kRead, kIdentify}));
}

TEST(SimulatedLine, OutlivesAnEndlessAnswerAndVanishesOnRequest) {
  Line line({.radio = Radio(RadioKind::kVariantA), .faults = {.endlessAnswer = 0}});
  EXPECT_EQ(Converse(line, kRead, 10'000).size(), 10'000);

  // Assigning the whole struct also clears endlessAnswer.
  line.Change([](auto& bench) { bench.faults = {.inPieces = true}; });
  EXPECT_EQ(Converse(line, kIdentify, 36), kIdentify + kIdentity);

  line.Change([](auto& bench) { bench.faults = {.vanishAtFrame = 0}; });
  EXPECT_EQ(Converse(line, kIdentify, 36), "");
}

}  // namespace
}  // namespace zarn::simulator
