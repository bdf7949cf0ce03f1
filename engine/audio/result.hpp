#pragma once

#include <cstdint>

namespace engine::audio {

// Every middleware call answers one of these; nothing in the audio layer throws to the game
// except the project loader, which runs at content-load time.
enum class Result : std::uint8_t {
  Ok,
  ErrInvalidHandle,     // the handle's object was released or destroyed
  ErrInvalidParam,      // a bad argument (null output, bad flags, wrong mode)
  ErrEventNotFound,     // no event or snapshot with that path
  ErrBusNotFound,
  ErrVcaNotFound,
  ErrParameterNotFound,
  ErrFileNotFound,
  ErrFileBad,           // damaged data: lost page sync, checksum or decoding failure
  ErrFileEof,           // the data ends before the stream does
  ErrFormat,            // not an Ogg Vorbis stream
  ErrNotReady,          // a non-blocking sound that is still loading
  ErrOutputInit,        // the output sink could not be opened
};

// The printable name of a result, as the game writes it into its log lines.
const char* resultName(Result r);

}  // namespace engine::audio
