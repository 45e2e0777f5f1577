/*
 * Implements the document's settings, modified state and editing commands. Each tag, word or sort
 * command passes the attached editor to the lyric editing functions and does nothing when no
 * editor is attached. Stamping reads the player through Clock(), wrapped in a
 * ReactionCompensatedClock with reactionMs_. With no player, a static clock standing at 0.0 is
 * used. Shifting and sorting each run inside a ScopedUndoStep.
 */
#include "document/lyric_document.h"

#include "document/document_settings.h"
#include "document/song_player.h"
#include "lyric/header.h"
#include "lyric/lyric_buffer.h"
#include "lyric/reaction_clock.h"
#include "lyric/sorting.h"
#include "lyric/timestamp_editing.h"
#include "lyric/word_timestamp_editing.h"

namespace zv {
namespace {

// The playing position without a player: no song is open.
class NoSongClock : public PlaybackClock {
 public:
  double CurrentPosition() override { return 0.0; }
};

}  // namespace

LyricDocument::LyricDocument(SongPlayer* player, HeaderFields* fields, Prompter* prompter,
                             DocumentSettings* settings)
    : player_(player), fields_(fields), prompter_(prompter), settings_(settings) {}

void LyricDocument::SetUp() {
  // Without settings nothing is loaded, and newLineAfterModify_ keeps its default of 1.
  if (!settings_) return;
  StoredDocumentSettings stored = settings_->Load();
  newLineAfterModify_ = stored.newLineAfterModify;
  // The stored author goes into the process-wide header and into the editor field, so the field
  // shows the value the header holds.
  LyricHeader::Instance().editor = stored.author;
  if (fields_) fields_->ShowField(kEditorField, stored.author);
}

void LyricDocument::SetNewLineAfterModify(int flag) {
  newLineAfterModify_ = flag;
  if (settings_) settings_->SaveNewLineAfterModify(flag);
}

bool LyricDocument::IsModified() const {
  // With the flag set but the text empty, the document counts as modified only when a header field
  // was edited.
  return editor_ && editor_->GetModify() && (editor_->GetTextLength() > 0 || headerEdited_);
}

void LyricDocument::HeaderFieldEdited() {
  if (!editor_) return;
  editor_->SetModify(true);
  headerEdited_ = true;
}

PlaybackClock& LyricDocument::Clock() {
  static NoSongClock noSong;
  // The cast gives both branches the same type. The static noSong lives for the whole process, so
  // the returned reference stays valid.
  return player_ ? static_cast<PlaybackClock&>(*player_) : noSong;
}

void LyricDocument::AddTimeTag() {
  ReactionCompensatedClock clock(Clock(), reactionMs_);
  if (editor_) zv::AddTimeTag(*editor_, clock, newLineAfterModify_ != 0);
}

void LyricDocument::ReplaceTimeTag() {
  ReactionCompensatedClock clock(Clock(), reactionMs_);
  if (editor_) zv::ReplaceTimeTag(*editor_, clock, newLineAfterModify_ != 0);
}

void LyricDocument::DeleteTimeTag() {
  if (editor_) zv::DeleteTimeTag(*editor_, newLineAfterModify_ != 0);
}

std::optional<std::size_t> LyricDocument::StampWord(bool restamp) {
  ReactionCompensatedClock clock(Clock(), reactionMs_);
  return editor_ ? StampCaretWord(*editor_, clock, restamp) : std::nullopt;
}

void LyricDocument::StampWordEnd(std::size_t word, double position) {
  // The reaction clock here wraps a clock built from the release position, not the live player
  // clock.
  PositionReadBefore released(Clock(), position);
  ReactionCompensatedClock clock(released, reactionMs_);
  if (editor_) StampCaretLineWordEnd(*editor_, clock, word);
}

double LyricDocument::PlayingPosition() { return Clock().CurrentPosition(); }

void LyricDocument::RemoveWordTag() {
  if (editor_) RemoveCaretWordTag(*editor_);
}

void LyricDocument::ShiftAllTimeTags(double milliseconds) {
  if (!editor_) return;
  ScopedUndoStep step(*editor_);
  zv::ShiftAllTimeTags(*editor_, milliseconds);
}

void LyricDocument::AdvanceCaretLine() {
  if (editor_) zv::AdvanceCaretLine(*editor_, newLineAfterModify_ != 0);
}

RecordList& LyricDocument::SortedRecords() {
  // A function-local static: one list shared by every document in the process, made on first use.
  static RecordList records;
  return records;
}

void LyricDocument::SortLyric(int mode) {
  sortMode_ = mode;
  if (editor_) {
    ScopedUndoStep step(*editor_);
    zv::SortLyric(*editor_, mode, SortedRecords());
  } else {
    // The mode is still recorded without an editor, and the list is emptied so that no records of
    // an earlier text remain.
    SortedRecords().clear();
  }
}

}  // namespace zv
