// Every message that names a cap writes it as the player reads numbers: digit groups of
// three ("más de 16.384 KB"), as each reader says it for an input past its cap.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "app/equipos.h"
#include "app/importacion.h"
#include "common/cadenas.h"
#include "common/texto_xml.h"
#include "filters/cb/apuestas_cb.h"
#include "filters/cb/fichero_grupo.h"
#include "results/sorteos.h"
#include "support/carpeta_temporal.h"

namespace mv {
namespace {

class TopesMensajes : public prueba::CarpetaTemporal {};

TEST_F(TopesMensajes, EveryMessageThatNamesACapGroupsItsThousands) {
    std::string columnas;
    for (int k = 1; k <= 10001; ++k)
        columnas += "<columna n='" + std::to_string(k) + "' valor='1' aciertos='0-14'/>";
    const std::string grupo =
        "<XML><QuinielaBASE><Filtros><Filtro orden='15' nombre='GRUPODECB' activado='1'>"
        "<grupo numero='1'><nombreFicheroGrupoCB valor='a.txt' />"
        "<numeroColumnasTotalesGrupoCB valor='10000' /><aciertosMinimoGrupoCB valor='0' />"
        "<aciertosMaximoGrupoCB valor='1' /><partidosActivos valores='1' /><columnas>" +
        columnas + "</columnas></grupo></Filtro></Filtros></QuinielaBASE></XML>";
    std::string equipos;
    for (int k = 0; k <= 1000; ++k) equipos += "Equipo\n";
    LecturaApuestas lectura;
    std::string lineaLarga;
    LeerFicheroTextoApuestas(Escribir("larga.txt", std::string(5000, '1') + "\n"), {}, lectura,
                             lineaLarga);
    std::vector<FilasCB> filas;
    std::string columnasCB;
    LeerColumnasDeApuestas(Escribir("sin_fin.txt", std::string((16 << 20) + 1, '1')), 10, filas,
                           columnasCB);

    struct Caso {
        const char* nombre;
        std::string mensaje;
        const char* tope;
    };
    const Caso casos[] = {
        {"a file past its bytes", TextoDemasiadoGrande(std::size_t{16} << 20), "16.384 KB"},
        {"a file past its tags and attributes",
         ExcesoXML(std::string(200001, '<'), std::size_t{16} << 20, 200000),
         "200.000 etiquetas y atributos"},
        {"the match list of a huge file",
         LeerPartidosDeFichero(Escribir("p.xml", std::string((16 << 20) + 1, ' '))).mensaje,
         "16.384 KB"},
        {"a line of the bets import", lineaLarga, "4.096 bytes"},
        {"the CB columns of a line past the bytes", columnasCB, "16.384 KB"},
        {"the list of teams", CargarListaEquipos(Escribir("equipos.txt", equipos)).mensaje,
         "1.000 equipos"},
        {"a group file of too many columns", LeerTextoGrupoCB(grupo).error, "10.000 columnas"},
        {"a draw reply of blanks",
         LeerRespuestaSorteo("[" + std::string(70000, ' ') + "1]", ModoSorteo::Ultimo, 0.75)
             .mensaje,
         "65.536 bytes"},
        {"a draw reply of a long text",
         LeerRespuestaSorteo("[\"" + std::string(70000, 'x') + "\"]", ModoSorteo::Ultimo, 0.75)
             .mensaje,
         "65.536 bytes"},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nombre);
        EXPECT_NE(c.mensaje.find(std::string("más de ") + c.tope), std::string::npos) << c.mensaje;
    }
}

// The messages above are the ones a test can provoke; this finds every message of the sources
// that names a cap ("más de ..."), wherever it is built: the number that follows the words goes
// through the grouping, never written as the machine writes it.
TEST(TopesMensajesFuentes, NoMessageThatNamesACapWritesItsNumberUngrouped) {
    namespace fs = std::filesystem;
    int mensajes = 0;
    std::vector<std::string> sinAgrupar;
    for (const auto& e : fs::recursive_directory_iterator(MARVENTO_FUENTES)) {
        const std::string ext = e.path().extension().string();
        if (!e.is_regular_file() || (ext != ".cpp" && ext != ".h")) continue;
        std::ifstream f(e.path(), std::ios::binary);
        std::ostringstream t;
        t << f.rdbuf();
        const std::string fuente = t.str();
        for (std::size_t i = fuente.find("más de \""); i != std::string::npos;
             i = fuente.find("más de \"", i + 1)) {
            // The rest of the statement: what the message puts after the words.
            const std::string resto = fuente.substr(i, fuente.find(';', i) - i);
            ++mensajes;
            if (resto.find("std::to_string(") != std::string::npos ||
                resto.find("QString::number(") != std::string::npos)
                sinAgrupar.push_back(e.path().filename().string() + ": " + resto.substr(0, 120));
        }
    }
    EXPECT_GE(mensajes, 6) << "the sources were not read from " << MARVENTO_FUENTES;
    EXPECT_EQ(sinAgrupar, std::vector<std::string>{});
}

// The other numbers a reader's message names (a line, a column, a count) are read the same way.
TEST_F(TopesMensajes, EveryCountAReaderNamesGroupsItsThousands) {
    std::string apuestas;
    for (int k = 0; k < 1500; ++k) apuestas += "1X21X21X21X21X\r\n";
    LecturaApuestas lectura;
    std::string lineaLarga;
    LeerFicheroTextoApuestas(Escribir("larga.txt", apuestas + std::string(5000, '1') + "\r\n"), {},
                             lectura, lineaLarga);
    // A group file whose columns are counted `total` in its head and written `n`, the last one
    // numbered `ultima`.
    const auto grupo = [](int total, int n, int ultima) {
        std::string columnas;
        for (int k = 1; k <= n; ++k)
            columnas += "<columna n='" + std::to_string(k == n ? ultima : k) +
                        "' valor='1' aciertos='0-14'/>";
        return LeerTextoGrupoCB(
                   "<XML><QuinielaBASE><Filtros><Filtro orden='15' nombre='GRUPODECB' activado='1'>"
                   "<grupo numero='1'><nombreFicheroGrupoCB valor='a.txt' />"
                   "<numeroColumnasTotalesGrupoCB valor='" +
                   std::to_string(total) +
                   "' /><aciertosMinimoGrupoCB valor='0' /><aciertosMaximoGrupoCB valor='1' />"
                   "<partidosActivos valores='1' /><columnas>" +
                   columnas + "</columnas></grupo></Filtro></Filtros></QuinielaBASE></XML>")
            .error;
    };
    struct Caso {
        const char* nombre;
        std::string mensaje;
        const char* texto;
    };
    const Caso casos[] = {
        {"the line of the bets import", lineaLarga, "la línea 1.501 es demasiado larga"},
        {"a group file's repeated column", grupo(1500, 1500, 1234), "columna 1.234 repetida"},
        {"a group file's count of columns", grupo(2000, 1500, 1500),
         "el número de columnas (2.000) no coincide con las columnas del fichero (1.500)"},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nombre);
        EXPECT_NE(c.mensaje.find(c.texto), std::string::npos) << c.mensaje;
    }
}

}  // namespace
}  // namespace mv
