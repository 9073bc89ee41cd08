// The base file's caps: the largest set-up the program saves is taken back whole, and a file
// past the bytes or the tags and attributes it may hold is refused before it is parsed, with
// a report that names the cap, by the loader and by the save alike.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <fstream>
#include <string>

#include "app/equipos.h"
#include "basefile/carga.h"
#include "basefile/escritura.h"
#include "support/carpeta_temporal.h"
#include "support/montaje_maximo.h"

namespace mv {
namespace {

std::size_t Piezas(const std::string& s) {
    return std::size_t(std::count(s.begin(), s.end(), '<') + std::count(s.begin(), s.end(), '='));
}

class TopesBase : public prueba::CarpetaTemporal {};

TEST_F(TopesBase, TheLargestSetUpSavedIsWithinTheCapsAndLoadsBack) {
    const Combinacion maximo = prueba::MontajeMaximo();
    const std::string texto = GenerarXMLQuinielaBase(maximo, "01/01/2025", "00:00:00");
    std::printf("el mayor fichero base: %zu bytes, %zu etiquetas y atributos\n", texto.size(),
                Piezas(texto));
    EXPECT_LT(texto.size(), kMaxBytesBase);
    EXPECT_LT(Piezas(texto), kMaxPiezasBase);
    std::string motivo;
    ASSERT_EQ(GuardarTextoBase(dir_ / "maximo.xml", texto, motivo), ResultadoGuardar::Guardado)
        << motivo;
    Combinacion c;
    const ResultadoCarga r = CargarQuinielaBaseDeFichero(dir_ / "maximo.xml", c, {});
    EXPECT_TRUE(r.aplicado);
    EXPECT_EQ(r.informe.find("FICHERO"), std::string::npos) << r.informe;
    EXPECT_EQ(c.filtros.columnasBase.CBNombre[400], std::string(30, '='));
    // The team-selection window reads the same files within the same caps.
    EXPECT_EQ(kMaxFicheroPartidos, kMaxBytesBase);
    EXPECT_EQ(kMaxPiezasPartidos, kMaxPiezasBase);
    EXPECT_EQ(LeerPartidosDeFichero(dir_ / "maximo.xml").estado,
              ResultadoPartidos::Estado::Correcto);
}

TEST_F(TopesBase, AFilePastACapIsRefusedNamingItAndChangesNothing) {
    const std::string inicio = "<XML>\r\n<QuinielaBASE>\r\n<Nota texto='nota'/>\r\n";
    const std::string fin = "</QuinielaBASE>\r\n</XML>\r\n";
    const std::string kPrimera =
        "FICHERO : Error al abrir el fichero con las condiciones de la quiniela.\r\n";
    std::string grande = inicio + "<!--";
    grande.append(kMaxBytesBase + 1 - grande.size() - 3 - fin.size(), 'x');
    grande += "-->" + fin;
    std::string denso = inicio;
    for (std::size_t n = Piezas(inicio) + Piezas(fin); n <= kMaxPiezasBase; ++n) denso += "<a/>";
    denso += fin;
    const std::string kGrande = kPrimera + "El fichero es demasiado grande (más de 16.384 KB).\r\n";
    const std::string kDenso = kPrimera +
                               "El fichero tiene demasiados elementos (más de 200.000 etiquetas y "
                               "atributos).\r\n";
    // A file of 16 to 32 MB, once read whole and called no base file, names the cap too.
    std::string mayor = grande;
    mayor.insert(inicio.size(), std::string(8 << 20, ' '));
    const struct {
        const char* caso;
        const std::string& texto;
        const std::string& informe;
    } casos[] = {
        {"bytes", grande, kGrande}, {"more bytes", mayor, kGrande}, {"tags", denso, kDenso}};
    for (const auto& k : casos) {
        Combinacion c;
        c.nota = "antes";
        const ResultadoCarga r = CargarQuinielaBase(k.texto, c, {});
        EXPECT_FALSE(r.aplicado) << k.caso;
        EXPECT_EQ(r.informe, k.informe) << k.caso;
        std::ofstream(dir_ / "f.xml", std::ios::binary) << k.texto;
        const ResultadoCarga d = CargarQuinielaBaseDeFichero(dir_ / "f.xml", c, {});
        EXPECT_EQ(d.informe, k.informe) << k.caso;
        EXPECT_EQ(c.nota, "antes") << k.caso;
        // Nor does a save write what the loader would refuse.
        std::string motivo;
        EXPECT_EQ(GuardarTextoBase(dir_ / "g.xml", k.texto, motivo),
                  ResultadoGuardar::TextoMalFormado)
            << k.caso;
        EXPECT_NE(k.informe.find(motivo.substr(1)), std::string::npos) << motivo;
        EXPECT_FALSE(std::filesystem::exists(dir_ / "g.xml")) << k.caso;
    }
    const ResultadoPartidos p = LeerPartidosDeFichero(dir_ / "f.xml");
    EXPECT_EQ(p.mensaje,
              "Error al abrir el fichero con los partidos (el fichero tiene demasiados elementos "
              "(más de 200.000 etiquetas y atributos))");
}

}  // namespace
}  // namespace mv
