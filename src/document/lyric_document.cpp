#include "document/lyric_document.h"

#include "document/document_settings.h"
#include "lyric/header.h"
#include "lyric/lyric_buffer.h"

namespace zv {

LyricDocument::LyricDocument(SongPlayer* player, HeaderFields* fields, Prompter* prompter,
                             DocumentSettings* settings)
    : player_(player), fields_(fields), prompter_(prompter), settings_(settings) {}

void LyricDocument::SetUp() {
  if (!settings_) return;
  StoredDocumentSettings stored = settings_->Load();
  newLineAfterModify_ = stored.newLineAfterModify;
  LyricHeader::Instance().editor = stored.author;
  if (fields_) fields_->ShowField(kEditorField, stored.author);
}

void LyricDocument::SetNewLineAfterModify(int flag) {
  newLineAfterModify_ = flag;
  if (settings_) settings_->SaveNewLineAfterModify(flag);
}

bool LyricDocument::IsModified() const {
  return editor_ && editor_->GetModify() && editor_->GetTextLength() > 0;
}

void LyricDocument::SortLyric(int mode) { sortMode_ = mode; }

}  // namespace zv
