/*
 * Tests RequestReader, which collects one request fed in arbitrary pieces: a kind byte, and for
 * Handover and Open a text ending in NUL. CurrentStatus stays NeedMore until the request is whole,
 * becomes Complete, or Refused for an unknown kind or more than kMaxRequestBytes. The text read so
 * far is visible through HandoverText even while more is needed.
 */
#include "platform/instance/core/instance_request.h"

#include <gtest/gtest.h>

#include <vector>

namespace zv {
namespace {

using Status = RequestReader::Status;

// Feeds the pieces in order and returns the reader.
RequestReader Read(const std::vector<std::string>& pieces) {
  RequestReader reader;
  // One Feed per piece, in order, so each case mimics separate reads from a socket.
  for (const std::string& piece : pieces) reader.Feed(piece.data(), piece.size());
  return reader;
}

TEST(InstanceRequest, RequestsArriveWholeOrInPieces) {
  struct Case {
    std::vector<std::string> pieces;
    Status status;
    RequestKind kind;
    std::string text;
  };
  // Front and Close are complete with their kind byte alone; bytes after the NUL are ignored, as
  // "Ha|b\0more" yields "a|b"; with nothing fed the kind reads as Front.
  const Case cases[] = {
      {{"F"}, Status::Complete, RequestKind::Front, ""},
      {{"Q"}, Status::Complete, RequestKind::Close, ""},
      {{EncodeRequest(RequestKind::Handover, "a.mp3|a.lrc")}, Status::Complete, RequestKind::Handover, "a.mp3|a.lrc"},
      {{"H", "a.mp", "3|a.l", "rc", std::string(1, '\0')}, Status::Complete, RequestKind::Handover, "a.mp3|a.lrc"},
      {{std::string("Ha|b\0more", 9), "and more"}, Status::Complete, RequestKind::Handover, "a|b"},
      {{"H", "a|b"}, Status::NeedMore, RequestKind::Handover, "a|b"},
      {{EncodeRequest(RequestKind::Open, "/x/a.lrc")}, Status::Complete, RequestKind::Open, "/x/a.lrc"},
      {{"O", "/x/a.lrc"}, Status::NeedMore, RequestKind::Open, "/x/a.lrc"},
      {{}, Status::NeedMore, RequestKind::Front, ""},
      {{"X"}, Status::Refused, RequestKind::Front, ""},
      {{std::string(1, '\0')}, Status::Refused, RequestKind::Front, ""},
      {{"Xa|b", std::string(1, '\0')}, Status::Refused, RequestKind::Front, ""},
  };
  for (const Case& c : cases) {
    const RequestReader reader = Read(c.pieces);
    ASSERT_EQ(reader.CurrentStatus(), c.status) << ::testing::PrintToString(c.pieces);
    // A refused request carries no text worth checking, and the kind is only settled once
    // complete.
    if (c.status == Status::Refused) continue;
    if (c.status == Status::Complete) {
      EXPECT_EQ(reader.Kind(), c.kind);
    }
    EXPECT_EQ(reader.HandoverText(), c.text);
  }
}

TEST(InstanceRequest, NothingAboveTheLimitIsTaken) {
  // The limit counts the kind byte and the NUL: text of kMaxRequestBytes - 2 fills it exactly, and
  // one more byte is refused.
  const std::string largest(kMaxRequestBytes - 2, 'a');  // with the kind byte and the NUL
  EXPECT_EQ(Read({EncodeRequest(RequestKind::Handover, largest)}).CurrentStatus(), Status::Complete);
  EXPECT_EQ(Read({EncodeRequest(RequestKind::Handover, largest + "a")}).CurrentStatus(), Status::Refused);

  RequestReader endless;
  const std::string chunk(4096, 'a');
  endless.Feed("H", 1);
  // Up to 100 chunks of 4096 bytes, stopping as soon as the reader refuses; what it kept must stay
  // within the limit.
  for (int i = 0; i < 100 && endless.CurrentStatus() == Status::NeedMore; ++i) endless.Feed(chunk.data(), chunk.size());
  EXPECT_EQ(endless.CurrentStatus(), Status::Refused);
  EXPECT_LE(endless.HandoverText().size(), kMaxRequestBytes);
}

}  // namespace
}  // namespace zv
