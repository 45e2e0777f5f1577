#pragma once
// The collection service's side of a lyric upload: the request body (Base64 of
// "2%09S:artist|M:title|A:album|LRC:content") taken apart again, and the file it is kept in.
#include <optional>
#include <string>
#include <string_view>

namespace zv {

struct ReceivedLyric {
  std::string artist;  // GBK bytes, as sent
  std::string title;
  std::string album;
  std::string lyric;   // GBK bytes, with CR LF where the message had "<br>"
};

// The lyric of a body, or nullopt when the body is not valid Base64 or its message does not have
// the layout: the start "2%09S:", then "|M:", "|A:" and "|LRC:" in this order (the first of each,
// found as whole characters, so the trail byte of a double-byte character never matches), and no
// line break or zero byte anywhere.
std::optional<ReceivedLyric> ParseUploadBody(std::string_view body);

// "artist - title.lrc" in UTF-8 for the file system: a character that cannot be decoded, a "/",
// a control character or a leading "." becomes "_", and the name is cut to at most 200 bytes
// before its extension, at a character boundary.
std::string StoredFileName(const ReceivedLyric& lyric);

}  // namespace zv
