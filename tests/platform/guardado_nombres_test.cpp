// Every name the system takes is saved: a file name of up to 255 bytes, a path past the
// 4,096 bytes the system takes whole (reached a folder at a time, as the kernel reaches it),
// links whose resolution is longer still. A name the system refuses is refused with its cause,
// nothing written.
#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <string>
#include <utility>
#include <vector>

#include "platform/guardado_atomico.h"
#include "platform/guardados_del_jugador.h"
#include "support/carpeta_temporal.h"
#include "support/carpetas_hondas.h"

// Its own namespace: the platform tests are compiled as one unit, beside other tables of saves.
namespace mv::nombres {
namespace {

namespace fs = std::filesystem;

using prueba::Anidar;
using prueba::Descriptor;

Descriptor AbrirPorCarpetas(const fs::path& ruta) {
    Descriptor f = prueba::AbrirPorCarpetas(ruta);
    EXPECT_GE(f.fd, 0) << ruta;
    return f;
}

// The bytes of the file `nombre` of the folder `carpeta`.
std::string Leer(const fs::path& carpeta, const std::string& nombre) {
    const Descriptor c = AbrirPorCarpetas(carpeta);
    const Descriptor f(::openat(c.fd, nombre.c_str(), O_RDONLY | O_NOFOLLOW | O_CLOEXEC));
    if (f.fd < 0) return "(no se puede abrir)";
    std::string t;
    char buf[4096];
    for (ssize_t n; (n = ::read(f.fd, buf, sizeof buf)) > 0;) t.append(buf, std::size_t(n));
    return t;
}

std::vector<std::string> Nombres(const fs::path& carpeta) {
    return prueba::NombresEn(AbrirPorCarpetas(carpeta).fd);
}

// A name of `largo` bytes with the extension of `fichero`, which every save keeps.
std::string NombreLargo(const std::string& fichero, std::size_t largo) {
    const std::string extension = fs::path(fichero).extension().string();
    return std::string(largo - extension.size(), 'n') + extension;
}

class GuardadoNombres : public prueba::CarpetaTemporal {
  protected:
    // The deep folders go before the fixture removes the rest.
    void TearDown() override {
        EXPECT_TRUE(prueba::Vaciar(AbrirPorCarpetas(dir_).fd));
        CarpetaTemporal::TearDown();
    }
};

// Each saved twice (the second replaces the first), read back, no temporary left. Before, the
// temporary's name, the target's and 17 to 19 bytes more, and the whole resolved path handed
// to the system, refused them all with "el nombre del fichero es demasiado largo".
TEST_F(GuardadoNombres, EveryNameTheSystemTakesIsSavedAndSavedAgain) {
    // Two short links that lead through 3,015 bytes of folders each: the kernel follows them.
    const fs::path primera = Anidar(dir_, 15, 'a');
    const fs::path segunda = Anidar(primera, 15, 'b');
    ASSERT_LT(primera.string().size(), 4095u);
    ASSERT_EQ(::symlink(primera.c_str(), (dir_ / "uno").c_str()), 0);
    const fs::path relativa = segunda.lexically_relative(primera);
    ASSERT_LT(relativa.string().size(), 4095u);
    const Descriptor enPrimera = AbrirPorCarpetas(primera);
    ASSERT_EQ(::symlinkat(relativa.c_str(), enPrimera.fd, "dos"), 0);
    // A path past the system's limit, through folders.
    const fs::path honda = Anidar(dir_, 21, 'c');
    ASSERT_GT(honda.string().size(), 4096u);

    struct Caso {
        const char* nombre;
        fs::path carpeta;   // where the player's path says the file is
        fs::path real;      // where the file is
        std::size_t largo;  // of the file's name
    };
    const Caso casos[] = {
        {"a name of 255 bytes", dir_, dir_, 255},
        {"a name of 254 bytes", dir_, dir_, 254},
        {"a name of 238 bytes", dir_, dir_, 238},
        {"a path of more than 4,096 bytes", honda, honda, 255},
        {"two links that resolve past 6,000 bytes", dir_ / "uno" / "dos", segunda, 255},
    };
    for (const prueba::Guardado& g : prueba::Guardados())
        for (const Caso& c : casos) {
            SCOPED_TRACE(std::string(g.nombre) + ", " + c.nombre);
            const std::string nombre = NombreLargo(g.fichero, c.largo);
            const std::vector<std::string> antes = Nombres(c.real);
            // Asked about as it is saved (the kit asks before it replaces a file).
            EXPECT_FALSE(DestinoExiste(c.carpeta / nombre));
            EXPECT_EQ(g.guardar(c.carpeta / nombre), "");
            EXPECT_TRUE(DestinoExiste(c.carpeta / nombre));
            const std::string primero = Leer(c.real, nombre);
            EXPECT_NE(primero.find_first_not_of("\r\n"), std::string::npos) << primero;
            EXPECT_EQ(::fchmodat(AbrirPorCarpetas(c.real).fd, nombre.c_str(), 0640, 0), 0);
            EXPECT_EQ(g.guardar(c.carpeta / nombre), "");
            EXPECT_EQ(Leer(c.real, nombre), primero);
            struct stat st {};
            ASSERT_EQ(::fstatat(AbrirPorCarpetas(c.real).fd, nombre.c_str(), &st, 0), 0);
            EXPECT_EQ(st.st_mode & 07777, 0640u);
            std::vector<std::string> despues = antes;
            despues.push_back(nombre);
            std::sort(despues.begin(), despues.end());
            EXPECT_EQ(Nombres(c.real), despues);  // no temporary left
            EXPECT_EQ(::unlinkat(AbrirPorCarpetas(c.real).fd, nombre.c_str(), 0), 0);
        }
    struct stat st {};
    EXPECT_EQ(::lstat((dir_ / "uno").c_str(), &st), 0);
    EXPECT_TRUE(S_ISLNK(st.st_mode));
    EXPECT_EQ(::fstatat(enPrimera.fd, "dos", &st, AT_SYMLINK_NOFOLLOW), 0);
    EXPECT_TRUE(S_ISLNK(st.st_mode));
}

// A name longer than a folder takes, or a folder of such a name on the way, is refused with
// its cause, nothing written; so is a path past the system's limit that leads nowhere.
TEST_F(GuardadoNombres, ANameTooLongForTheSystemIsRefusedWithItsCause) {
    const fs::path honda = Anidar(dir_, 21, 'c');
    struct Caso {
        const char* nombre;
        fs::path carpeta;   // of the save
        std::size_t largo;  // of the file's name; 0: the save's usual name
        const char* causa;
    };
    const Caso casos[] = {
        {"a name of 256 bytes", dir_, 256, "el nombre del fichero es demasiado largo"},
        {"a name of 256 bytes past 4,096", honda, 256, "el nombre del fichero es demasiado largo"},
        {"a folder of 256 bytes on the way", dir_ / std::string(256, 'x'), 0,
         "el nombre del fichero es demasiado largo"},
        {"a missing folder past 4,096 bytes", honda / "no", 0, "el fichero o la carpeta no existe"},
    };
    for (const prueba::Guardado& g : prueba::Guardados())
        for (const Caso& c : casos) {
            SCOPED_TRACE(std::string(g.nombre) + ", " + c.nombre);
            const std::string nombre = c.largo ? NombreLargo(g.fichero, c.largo) : g.fichero;
            const std::string dicho = g.guardar(c.carpeta / nombre);
            EXPECT_NE(dicho.find(c.causa), std::string::npos) << dicho;
            EXPECT_EQ(Nombres(dir_), std::vector<std::string>{std::string(200, 'c')});
            EXPECT_EQ(Nombres(honda), std::vector<std::string>{});
        }
}

}  // namespace
}  // namespace mv::nombres
