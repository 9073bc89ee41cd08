#pragma once
// The download targets' network: libcurl's easy interface, as the HTTP client
// (src/platform/http.cpp) calls it, answered within the process by red_falsa.cpp, which the
// fuzz build links in libcurl's place. No socket, no server and no thread: what an input's
// download runs is decided by the input alone, in the thread that runs it, so that two fixed
// runs search alike.
#include <string>
#include <string_view>

namespace mv::fuzz {

// The address whose download answers `cuerpo` (status 200) from now on; any other address
// cannot be reached.
std::string Responder(std::string_view cuerpo);

}  // namespace mv::fuzz
