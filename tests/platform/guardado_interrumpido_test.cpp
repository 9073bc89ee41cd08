// Every save killed in the middle: a child process starts a large save over an earlier
// file and is killed at a random moment of it. The file must then be the earlier one or
// the new one, whole. Where the file system writes without a name, no temporary may stay in
// the folder right after the kill but in the one instant between naming the complete file
// and the rename; none stays once the program starts again or next saves any file there,
// even on a file system that names every temporary from the start.
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <functional>
#include <random>
#include <string>
#include <thread>
#include <vector>

#include "basefile/escritura.h"
#include "filters/cb/fichero_grupo.h"
#include "model/porcentajes.h"
#include "platform/guardado_atomico.h"
#include "results/ficheros_premios.h"
#include "results/lista_escrutinio.h"
#include "support/carpeta_temporal.h"
#include "support/plazo.h"

namespace mv {
namespace {

namespace fs = std::filesystem;

// One kind of save: the file it writes in a folder, and the save itself of one of two
// versions (0 the earlier file, 1 the new one), each large enough that a save takes a
// while. True when the save says it saved.
struct Guardado {
    const char* nombre;
    const char* fichero;
    std::function<bool(const fs::path& ruta, int version)> guardar;
};

// A text of about `bytes` bytes whose every line says which version it belongs to.
std::string Relleno(int version, std::size_t bytes) {
    const std::string linea = "version " + std::to_string(version) + " de una linea larga\r\n";
    std::string s;
    s.reserve(bytes + linea.size());
    while (s.size() < bytes) s += linea;
    return s;
}

std::vector<Guardado> Guardados() {
    return {
        {"base file", "base.xml",
         [](const fs::path& ruta, int v) {
             Combinacion c;
             c.temporada = "2024/2025";
             c.jornada = 10 + v;
             // Many conditioned CBs make a long file.
             for (int cb = 1; cb <= 400; ++cb) {
                 c.filtros.columnasBase.CBNombre[std::size_t(cb)] = Relleno(v, 2000);
                 c.filtros.columnasBase.CBAciertosNormales[std::size_t(cb)][3] = 1;
             }
             std::string motivo;
             return GuardarTextoBase(ruta, GenerarXMLQuinielaBase(c, "f", "h"), motivo) ==
                    ResultadoGuardar::Guardado;
         }},
        {"bets text", "apuestas.txt",
         [](const fs::path& ruta, int v) {
             const std::string apuesta = v == 0 ? "11111111111111" : "XXXXXXXXXXXXXX";
             std::string error;
             return GuardarApuestasComprobar(
                 ruta, std::vector<std::string>(kMaximoApuestasComprobar, apuesta), error);
         }},
        {"percentage file", "porcentajes.txt",
         [](const fs::path& ruta, int v) {
             TextosPorcentajes t = Porcentajes503020();
             for (auto& fila : t)
                 for (auto& caja : fila) caja = Relleno(v, 40000);
             return GuardarPorcentajes(ruta.string(), t).correcto;
         }},
        {"group file", "grupo.xml",
         [](const fs::path& ruta, int v) {
             GrupoCBFichero g;
             g.fichero = "apuestas" + std::to_string(v) + ".txt";
             for (int m = 1; m <= 14; ++m) g.partidos[std::size_t(m)] = 1;
             ColumnaGrupoCB col;
             col.signos.fill(std::uint8_t(v));
             col.AciertosMax = 14;
             g.columnas.assign(10000, col);
             std::string error;
             return GuardarFicheroGrupoCB(ruta, TextoFicheroGrupoCB(g, 1, 15, true, "f", "h"),
                                          error);
         }},
        {"prize file", "premios.xml",
         [](const fs::path& ruta, int v) {
             DatosFicheroPremios d;
             d.jornada = std::to_string(5 + v);
             d.temporada = "2024/2025";
             d.premios = PremiosSorteoVacios();
             // The combination is the one free text the writer's checks let through.
             d.combinacion = Relleno(v, 2400000);
             std::string error;
             return GuardarFicheroPremios(ruta, d, error);
         }},
        {"report", "marvento_INFORME.txt",
         [](const fs::path& ruta, int v) {
             // What the report viewer writes to the program folder.
             std::string error;
             return EscribirFicheroSeguro(ruta, Relleno(v, 3000000), error);
         }},
    };
}

std::string Leer(const fs::path& ruta) {
    std::ifstream f(ruta, std::ios::binary);
    return {std::istreambuf_iterator<char>(f), std::istreambuf_iterator<char>()};
}

// What the folder holds besides `fichero`.
std::vector<std::string> Sobrantes(const fs::path& dir, const std::string& fichero) {
    std::vector<std::string> r;
    for (const auto& e : fs::directory_iterator(dir))
        if (e.path().filename() != fichero) r.push_back(e.path().filename().string());
    return r;
}

// Whether the process has a file of the folder open: a save writing its temporary file,
// named or not (an unnamed one shows as the folder's "#inode (deleted)").
bool Escribiendo(pid_t proceso, const fs::path& carpeta) {
    const std::string prefijo = carpeta.string() + "/";
    std::error_code ec;
    for (fs::directory_iterator it("/proc/" + std::to_string(proceso) + "/fd", ec), fin;
         !ec && it != fin; it.increment(ec)) {
        std::error_code ecEnlace;
        const std::string destino = fs::read_symlink(it->path(), ecEnlace).string();
        if (!ecEnlace && destino.compare(0, prefijo.size(), prefijo) == 0) return true;
    }
    return false;
}

// A save of version 1 in a child process, killed after `espera`; with `alEscribir`,
// `espera` counts from the moment the child is seen writing into the folder, so that
// the kill lands inside the writing.
pid_t GuardarYMatar(const Guardado& g, const fs::path& ruta, std::chrono::microseconds espera,
                    bool alEscribir) {
    const pid_t hijo = ::fork();
    if (hijo < 0) return hijo;
    if (hijo == 0) ::_exit(g.guardar(ruta, 1) ? 0 : 1);
    if (alEscribir) {
        // Until it writes or has ended, whatever that takes here.
        const auto limite =
            std::chrono::steady_clock::now() + std::chrono::milliseconds(prueba::kPlazoEventoMs);
        while (!Escribiendo(hijo, ruta.parent_path()) &&
               std::chrono::steady_clock::now() < limite && ::waitpid(hijo, nullptr, WNOHANG) == 0)
            std::this_thread::sleep_for(std::chrono::microseconds(20));
    }
    std::this_thread::sleep_for(espera);
    ::kill(hijo, SIGKILL);
    ::waitpid(hijo, nullptr, 0);
    return hijo;
}

class GuardadoInterrumpido : public prueba::CarpetaTemporal {
  protected:
    // Each save's two versions as they land on the disk, and how long a save takes.
    struct Versiones {
        std::string antes, despues;
        std::chrono::microseconds duracion{};
    };
    Versiones Preparar(const Guardado& g) {
        Versiones v;
        const fs::path ref = dir_ / "referencia";
        fs::create_directories(ref);
        EXPECT_TRUE(g.guardar(ref / g.fichero, 1)) << g.nombre;
        v.despues = Leer(ref / g.fichero);
        const auto inicio = std::chrono::steady_clock::now();
        EXPECT_TRUE(g.guardar(ref / g.fichero, 0)) << g.nombre;
        v.duracion = std::chrono::duration_cast<std::chrono::microseconds>(
            std::chrono::steady_clock::now() - inicio);
        v.antes = Leer(ref / g.fichero);
        fs::remove_all(ref);
        EXPECT_NE(v.antes, v.despues) << g.nombre;
        return v;
    }
};

constexpr int kIntentos = 12;

// Every save names its temporary from the start while it lives, as on a file system without
// unnamed files; the saves of the forked children too.
struct SoloConNombre {
    explicit SoloConNombre(bool si) { FijarSoloTemporalesConNombre(si); }
    ~SoloConNombre() { FijarSoloTemporalesConNombre(false); }
};

TEST_F(GuardadoInterrumpido, AKilledSaveLeavesAWholeFileAndNoTemporaryOnceTheProgramGoesOn) {
    std::mt19937 azar(12345);
    for (const bool conNombre : {false, true}) {
        const SoloConNombre modo(conNombre);
        for (const Guardado& g : Guardados()) {
            SCOPED_TRACE(std::string(g.nombre) +
                         (conNombre ? ", temporaries named from the start" : ""));
            const Versiones v = Preparar(g);
            const fs::path carpeta = dir_ / "carpeta";
            fs::create_directories(carpeta);
            const fs::path ruta = carpeta / g.fichero;
            int viejo = 0, nuevo = 0, temporales = 0;
            for (int i = 0; i < kIntentos; ++i) {
                ASSERT_TRUE(g.guardar(ruta, 0));
                // Every other attempt from the moment the child writes; the others from
                // before the child has begun to after it would have finished.
                const bool alEscribir = i % 2 == 0;
                std::uniform_int_distribution<long> d(
                    0, alEscribir ? 2000 : v.duracion.count() * 3 / 2 + 1000);
                const pid_t hijo =
                    GuardarYMatar(g, ruta, std::chrono::microseconds(d(azar)), alEscribir);
                ASSERT_GT(hijo, 0);
                const std::string leido = Leer(ruta);
                ASSERT_TRUE(leido == v.antes || leido == v.despues)
                    << "attempt " << i << ": a torn file of " << leido.size() << " bytes";
                (leido == v.antes ? viejo : nuevo)++;
                const std::vector<std::string> sobrantes = Sobrantes(carpeta, g.fichero);
                temporales += !sobrantes.empty();
                if (!conNombre && !sobrantes.empty()) {
                    // Written without a name, the temporary is named only once complete and
                    // locked, just before the rename: a kill between the two is all that
                    // leaves one, the child's own, whole, with the target not yet replaced.
                    EXPECT_EQ(sobrantes,
                              std::vector<std::string>{"." + std::to_string(hijo) + ".marvento~"})
                        << "attempt " << i;
                    EXPECT_TRUE(leido == v.antes && Leer(carpeta / sobrantes[0]) == v.despues)
                        << "attempt " << i << ": " << sobrantes[0] << " left right after the kill";
                }
                // A leftover goes with the next save into the folder, whatever file it saves.
                const int paso = sobrantes.empty() ? i % 3 : 1 + i % 2;
                switch (paso) {
                    case 0:
                        // The program starts again: the clean of the program folder.
                        LimpiarTemporalesHuerfanos(carpeta);
                        break;
                    case 1:
                        // The program saves the file again (a player's folder, which the
                        // start-up clean never visits).
                        ASSERT_TRUE(g.guardar(ruta, 0));
                        EXPECT_EQ(Leer(ruta), v.antes);
                        break;
                    default: {
                        // The program saves another file there.
                        std::string error;
                        ASSERT_TRUE(EscribirFicheroSeguro(carpeta / "otro.txt", "otro", error))
                            << error;
                        fs::remove(carpeta / "otro.txt");
                    }
                }
                EXPECT_EQ(Sobrantes(carpeta, g.fichero), std::vector<std::string>{})
                    << "attempt " << i;
            }
            // Some kills landed before the rename (else the test would prove nothing); the
            // machine decides how many. Named from the start, a temporary is there from the
            // first byte written, where the kills from the moment of writing land.
            EXPECT_GT(viejo, 0);
            if (conNombre) {
                EXPECT_GT(temporales, 0);
            }
            RecordProperty(std::string(g.fichero) + (conNombre ? " named" : ""),
                           std::to_string(viejo) + " old, " + std::to_string(nuevo) + " new, " +
                               std::to_string(temporales) + " temporaries");
            fs::remove_all(carpeta);
        }
    }
}

}  // namespace
}  // namespace mv
