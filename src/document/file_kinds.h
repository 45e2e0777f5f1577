#pragma once
// What a file given to the editor is, by its extension: a lyric text or a song.
#include <string>

namespace zv {

enum class FileKind { Lyric, Song, Other };

// ".lrc" and ".txt" are lyrics; the formats the player plays (mp3, wma, flac, ogg, opus, m4a,
// aac, wav, ape) are songs; the extension's case does not matter.
FileKind KindOfFile(const std::string& path);

// The filter of the song dialog: the music filter first, then every audio format, then all files
// (in the Prompter's "description|patterns|...||" form).
const std::string& SongDialogFilter();

}  // namespace zv
