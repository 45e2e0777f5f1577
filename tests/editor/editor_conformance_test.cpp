// The editor control is the LyricBuffer of the running editor: it must behave as every other.
#include "editor/syntax_rich_edit_ctrl.h"
#include "lyric/lyric_buffer_conformance.h"

namespace {

using zv::testing::LyricBufferConformance;
using zv::testing::LyricBufferFactory;

INSTANTIATE_TEST_SUITE_P(SyntaxRichEditCtrl, LyricBufferConformance,
                         ::testing::Values(LyricBufferFactory{[] { return std::make_unique<zv::CSyntaxRichEditCtrl>(); }}));

}  // namespace
