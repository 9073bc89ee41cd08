#include "platform/proceso.h"

#include <fcntl.h>
#include <gtest/gtest.h>
#include <unistd.h>

#include <string>

#include "support/plazo.h"

using namespace mv;

namespace {

// What the desktop's program is given of this one: no descriptor beyond its three, even one
// this program left open across programs (a file being saved, a lock held), which whatever it
// starts would keep past this program's end; and of what it writes, the cap.
TEST(ProcesoDeSesion, GetsNoDescriptorOfTheProgramAndItsOutputIsKeptToTheCap) {
    const int abierto = ::open("/dev/null", O_RDONLY);  // inherited by a plain exec
    ASSERT_GE(abierto, 0);
    constexpr int kNumero = 77;
    ASSERT_EQ(::dup2(abierto, kNumero), kNumero);
    ProcesoDeSesion p("/bin/sh",
                      {"-c",
                       "if [ -e /proc/$$/fd/77 ]; then echo heredado; fi\n"
                       "head -c 10000 /dev/zero | tr '\\000' x\n"},
                      true, 100);
    ::close(kNumero);
    ::close(abierto);
    ASSERT_TRUE(p.Iniciado());
    ASSERT_TRUE(p.Esperar(prueba::kPlazoEventoMs)) << "the program did not end";
    EXPECT_EQ(p.Codigo(), 0);
    EXPECT_EQ(p.Salida(), std::string(100, 'x'));
    EXPECT_TRUE(p.SalidaDesbordada());
}

}  // namespace
