#pragma once
// The download targets' server: the tests' fake server on 127.0.0.1, started once, whose
// one address answers with the body the target set last (each input in turn). It is built
// without coverage (servidor.cpp): its threads and its port, which differ from run to run,
// never reach what libFuzzer sees.
#include <string>
#include <string_view>

namespace mv::fuzz {

// The address that answers `cuerpo` from now on.
std::string Responder(std::string_view cuerpo);

// Waits (five seconds at most) until the server has done with every request made so far,
// down to the last byte it allocated for them, so that what an input allocates and frees
// is all done within the input: libFuzzer's leak check, which runs an input once more when
// it ends with more allocations than frees, then runs the same inputs every time.
void EsperarServidor();

}  // namespace mv::fuzz
