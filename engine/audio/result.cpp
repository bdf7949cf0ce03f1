/*
 * Gives each Result a fixed name for log lines. The names are string literals, so the caller may
 * keep the pointer and has nothing to free.
 */
#include "engine/audio/result.hpp"

namespace engine::audio {

const char* resultName(Result r) {
  switch (r) {
    case Result::Ok: return "OK";
    case Result::ErrInvalidHandle: return "ERR_INVALID_HANDLE";
    case Result::ErrInvalidParam: return "ERR_INVALID_PARAM";
    case Result::ErrEventNotFound: return "ERR_EVENT_NOTFOUND";
    case Result::ErrBusNotFound: return "ERR_BUS_NOTFOUND";
    case Result::ErrVcaNotFound: return "ERR_VCA_NOTFOUND";
    case Result::ErrParameterNotFound: return "ERR_PARAMETER_NOTFOUND";
    case Result::ErrFileNotFound: return "ERR_FILE_NOTFOUND";
    case Result::ErrFileBad: return "ERR_FILE_BAD";
    case Result::ErrFileEof: return "ERR_FILE_EOF";
    case Result::ErrFormat: return "ERR_FORMAT";
    case Result::ErrNotReady: return "ERR_NOTREADY";
    case Result::ErrOutputInit: return "ERR_OUTPUT_INIT";
  }
  // Reached only by a value cast from outside the enum; the switch names every enumerator.
  return "ERR_UNKNOWN";
}

}  // namespace engine::audio
