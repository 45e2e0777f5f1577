#pragma once
// The one lyric document of the editor: the song and lyric paths of the work in hand, the tag
// operations on the editor text, sorting, and everything that moves lyric text between the
// editor and the disk, with the questions asked when unsaved changes are at stake.
//
// It reaches its surroundings only through interfaces: the editor text (LyricBuffer), the
// media player (SongPlayer), the four metadata fields (HeaderFields), message boxes and file
// dialogs (Prompter) and the stored settings (DocumentSettings). Every pointer is borrowed and
// must outlive the document. Settings may be null: nothing is then read or stored. Player and
// fields may be null: no song opens, no field shows anything. The prompter may be null only for
// a document whose user calls nothing that asks (loading, writing, tag operations, sorting); a
// load that fails then tells no one, and its result and LastReadStatus say why.
#include <cstdio>
#include <optional>
#include <string>

#include "document/encoding/file_encoding.h"
#include "document/lyric_reading_filter.h"
#include "lyric/sorting.h"
#include "platform/file/save_target.h"

namespace zv {

class AtomicFile;
class DocumentSettings;
class HeaderFields;
class LyricBuffer;
class PlaybackClock;
class Prompter;
class SongPlayer;

// How a save request ended.
enum class SaveResult {
  Saved,        // the file was written
  Cancelled,    // the user cancelled the save dialog
  WriteFailed,  // the file could not be written: the old file and the modified flag are kept
};

class LyricDocument {
 public:
  LyricDocument(SongPlayer* player, HeaderFields* fields, Prompter* prompter, DocumentSettings* settings);
  LyricDocument(const LyricDocument&) = delete;
  LyricDocument& operator=(const LyricDocument&) = delete;

  // Set-up, once: reads NewLineAfterModify and the author from the settings, makes the author the
  // editor value of the LyricHeader and shows it in the editor field.
  void SetUp();
  // The editor pane; null until attached. Every operation on the text does nothing without it.
  void AttachEditor(LyricBuffer* editor) { editor_ = editor; }
  LyricBuffer* Editor() const { return editor_; }

  int NewLineAfterModify() const { return newLineAfterModify_; }
  // Stores the flag and writes it to the settings at once.
  void SetNewLineAfterModify(int flag);
  int SortMode() const { return sortMode_; }
  // Milliseconds by which add and replace write the tag earlier than the playing position.
  int ReactionMs() const { return reactionMs_; }
  void SetReactionMs(int milliseconds) { reactionMs_ = milliseconds; }
  bool PreviewOn() const { return previewOn_; }
  void SetPreviewOn(bool on) { previewOn_ = on; }
  const std::string& SongPath() const { return songPath_; }
  const std::string& LyricPath() const { return lyricPath_; }
  // The modified flag is set and there is something to lose: text, or a header field edited.
  bool IsModified() const;
  // The user edited one of the four header fields: that is a change of the document, as an edit
  // of the text is (sets the modified flag). Filling the fields from a file is none.
  void HeaderFieldEdited();

  // Tag operations on the caret line, at the player's position; shifting every leading tag (one
  // undo step).
  void AddTimeTag();
  void ReplaceTimeTag();
  void DeleteTimeTag();
  void ShiftAllTimeTags(double milliseconds);
  void AdvanceCaretLine();
  // The same in word mode, on the word at the caret (see word_timestamp_editing.h): F9 and F10
  // give the word stamped, for the end that a held F9 stamps on release, at the player's
  // `position` read when the key was let go.
  std::optional<std::size_t> StampWord(bool restamp);
  void StampWordEnd(std::size_t word, double position);
  void RemoveWordTag();
  // Where the player is now; 0.0 without a song.
  double PlayingPosition();
  // Sorts the text by time: 1 compressed, 2 expanded (kSortCompressed, kSortExpanded), as one
  // undo step that puts the modified flag back; 0 only records the mode. The records written stay in the process-wide list.
  void SortLyric(int mode);
  static RecordList& SortedRecords();

  // File operations.
  void OpenSong();
  // What the song dialog does with the chosen song: opens it, then its lyric of the same name,
  // asking first when the text is modified.
  void OpenSongFile(const std::string& path);
  bool SetSong(const std::string& path);
  void OpenLyric();
  // Reads the file through the reading filter into the editor; true when it was read whole.
  // There is no file of that name: the text and flag stay, but the name becomes the lyric path
  // (where the new lyric will be written) and the header is emptied. The file is there but
  // cannot be read whole (no permission, a folder, a read error part-way, past the limit):
  // nothing changes, neither text, flag, header, fields nor lyric path, and the user is told.
  bool LoadLyric(const std::string& path);
  // LoadLyric of a stream that is already open (standard input of a tool), read as the file
  // `path`; the stream stays open.
  bool LoadLyricFrom(std::FILE* stream, const std::string& path);
  // How the last load ended.
  const LyricReadStatus& LastReadStatus() const { return readStatus_; }
  // The most bytes a lyric may have: kLyricByteLimit unless set otherwise.
  void SetReadLimit(std::size_t bytes) { readLimit_ = bytes; }
  // The encoding of the lyric file: the one it was read in, or last written in; GBK for a lyric
  // that is not on disk yet.
  FileEncoding LyricFileEncoding() const { return fileEncoding_; }
  // The encoding the next save writes: the file's own after every load, until the user picks
  // another.
  FileEncoding SaveEncoding() const { return saveEncoding_; }
  void SetSaveEncoding(FileEncoding encoding) { saveEncoding_ = encoding; }
  // Reads the following lyrics in `encoding` instead of the one detected; nothing: detect.
  void SetReadEncoding(std::optional<FileEncoding> encoding) { readEncoding_ = encoding; }
  // Saves to the lyric path, or through the save dialog when there is none.
  SaveResult SaveLyric();
  // Saves through the save dialog, proposing "artist-title.lrc". A write that fails is reported
  // to the user by both.
  SaveResult SaveLyricAs();
  // Collects the header fields and writes header block and text to path; true when written,
  // otherwise WriteFailure() says why. Stores the editor value as the configured author in every
  // case. Only a regular file is written, unless `accepted` takes a device or FIFO as well.
  bool WriteLyric(const std::string& path, AcceptedTarget accepted = AcceptedTarget::kRegularFile);
  // The same into `target` (a file or memory).
  bool WriteLyric(AtomicFile& target);
  const std::string& WriteFailure() const { return writeFailure_; }
  // The save question before the text is replaced; false means: do not go on.
  bool QuerySave();

  // The close path: in host mode the lyric is saved to its file without a question; otherwise a
  // modified text goes through the save dialog. True when the window may close: false only when
  // modified text could not be written (the user has been told). Outside host mode a cancelled
  // dialog closes. In host mode a file that cannot be written is followed by the save dialog, so
  // the text can go elsewhere; cancelling that keeps the window.
  bool SaveBeforeClose(bool hostMode);
  // The question before an upload: a modified text may be saved first. The upload follows
  // whatever the answer.
  void QuerySaveBeforeUpload();

 private:
  // The player's clock, or one that stands at 0.0 when there is no player.
  PlaybackClock& Clock();
  // Writes the lyric file; when that fails, tells the user.
  SaveResult WriteOrTell(const std::string& path);
  // Writes header block and text converted into the save encoding; true when written.
  bool WriteInFileEncoding(AtomicFile& target, const std::string& headerBlock);
  // The lyric's encodings once it is read in `encoding`, or is a new lyric (GBK).
  void TakeFileEncoding(FileEncoding encoding);
  // Records why `path` could not be read and tells the user; false.
  bool RefuseLoad(const std::string& path, const LyricReadStatus& status);

  SongPlayer* player_;
  HeaderFields* fields_;
  Prompter* prompter_;
  DocumentSettings* settings_;
  LyricBuffer* editor_ = nullptr;
  int newLineAfterModify_ = 1;
  bool previewOn_ = false;
  int sortMode_ = 0;
  int reactionMs_ = 0;
  std::string songPath_;
  std::string lyricPath_;
  bool headerEdited_ = false;  // a header field was edited since the last load or write
  std::size_t readLimit_ = kLyricByteLimit;
  LyricReadStatus readStatus_;
  std::string writeFailure_;
  FileEncoding fileEncoding_ = FileEncoding::Gbk;
  FileEncoding saveEncoding_ = FileEncoding::Gbk;
  // The encoding the text in the editor was read in. Text read from GBK and saved as GBK is
  // written as it is; any other pair goes through the conversion.
  FileEncoding textEncoding_ = FileEncoding::Gbk;
  std::optional<FileEncoding> readEncoding_;
};

}  // namespace zv
