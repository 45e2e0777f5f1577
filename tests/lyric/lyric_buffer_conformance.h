#pragma once
// The behaviour every LyricBuffer must show, whatever stands behind it: the timing core, the
// sorting and the file code rely on exactly these semantics.
//
// How to use: add tests/lyric/lyric_buffer_conformance.cpp to the sources of your test runner
// (it holds the tests and no instantiation), include this header and instantiate the suite
// once with a factory of your buffer:
//
//   INSTANTIATE_TEST_SUITE_P(MyBuffer, LyricBufferConformance,
//                            ::testing::Values(zv::testing::LyricBufferFactory{
//                                [] { return std::make_unique<MyBuffer>(); }}));
//
// Each test makes a new buffer through the factory, so the factory may keep whatever the buffer
// needs (a widget's parent, an application object) alive around it.
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <ostream>
#include <string>

#include "lyric/lyric_buffer.h"

namespace zv::testing {

// Makes a new buffer of one implementation. Printed as a fixed word, so the registered test names
// stay the same from build to build.
struct LyricBufferFactory {
  std::function<std::unique_ptr<LyricBuffer>()> make;
  std::unique_ptr<LyricBuffer> operator()() const { return make(); }
  friend void PrintTo(const LyricBufferFactory&, std::ostream* out) { *out << "buffer"; }
};

class LyricBufferConformance : public ::testing::TestWithParam<LyricBufferFactory> {
 protected:
  void SetUp() override;
  void TearDown() override;

  // Replaces the whole text through StreamInText, handing the bytes over in one piece.
  void Load(const std::string& ansi);
  // The whole text, line breaks as "\r\n".
  std::string Text();
  std::string PathInTemp(const std::string& name) const;

  std::unique_ptr<LyricBuffer> buffer_;
  std::string dir_;
};

}  // namespace zv::testing
