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
#include "basefile/formas.h"
#include "common/texto_xml.h"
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

// The largest set-up a file can give the loader: every block the program writes in use, and
// every free text at its room, made of the character that costs a save most ("<", written
// as five bytes), every drawing list at its room of drawings so made.
Combinacion MayorCargable() {
    using prueba::detalle_maximo::Todos;
    const auto caro = [](std::size_t n) { return std::string(n, '<'); };
    Combinacion c = prueba::MontajeMaximo();
    auto& f = c.filtros;
    c.nota = caro(kCaracteresNota);
    Todos(caro(kCaracteresEquipo), c.base.equipos);
    Todos(caro(kCaracteresRuta), c.ficheroImportado, f.gruposCB.GruposCBFichero);
    Todos(caro(kCaracteresNombre), f.columnasBase.CBNombre, f.gruposGenerales.GruposGeneralesNombre,
          f.valoraciones.ValoracionesNombre);
    Todos(caro(kCaracteresCelda), f.columnasBase.CBSignos, f.cbRelacionadas.CBRelacionadasSignos,
          f.sumasCB.SumasCBSignos, f.diferencias.DiferenciasColumna1,
          f.diferencias.DiferenciasColumna2, f.ifThen.IfThenColumnaIF, f.ifThen.IfThenColumnaTHEN);
    Todos("<<-><<", f.coincidencias.CoincidenciasParejas);
    Todos(caro(3), f.secuencias.SecuenciasPatrones);
    for (auto& grupo : f.dibujos.DibujosAceptados)
        for (auto& lista : grupo) lista.assign(kDibujosPorCuenta, caro(kCaracteresDibujo));
    return c;
}

// Whatever a file gives the loader, a save writes within the caps the loader takes, and it
// loads back as it was. Files that load whole and whose save was refused or grew past the cap:
// fifteen team names of 14,000 escaped "=" each (a megabyte counted as 210,000 attributes), a team
// name of 16 MB of
// ">" (each written as five bytes), drawings of as many "&" as the file takes. Each loads,
// the program's own save of it is taken, and that save loads back the same.
TEST_F(TopesBase, WhateverAFileGivesTheLoaderASaveWritesAndLoadsBack) {
    const auto fichero = [](const std::string& relleno, std::size_t veces, bool todos) {
        Combinacion c;
        c.temporada = "2024/2025";
        for (auto& e : c.base.equipos) e = todos ? "MARCA" : "";
        c.base.equipos[0] = "MARCA";
        c.filtros.dibujos.DibujosNumeros[1][3] = 1;
        c.filtros.dibujos.DibujosAceptados[1][3] = {"DIBUJO"};
        std::string t = GenerarXMLQuinielaBase(c, "f", "h");
        std::string largo;
        for (std::size_t k = 0; k < veces; ++k) largo += relleno;
        for (std::size_t en = t.find("MARCA"); en != std::string::npos; en = t.find("MARCA", en))
            t.replace(en, 5, largo);
        return t;
    };
    std::string dibujos = fichero("", 0, false);
    std::string muchos;
    while (dibujos.size() + muchos.size() + 8 < kMaxBytesBase) muchos += "&#38;&#38;,";
    dibujos.replace(dibujos.find("DIBUJO"), 6, muchos);
    const struct {
        const char* caso;
        std::string texto;
    } casos[] = {
        {"escaped equals", fichero("&#61;", 14000, true)},
        {"a team name of '>'", fichero(">", kMaxBytesBase - 8192, false)},
        {"drawings of '&'", dibujos},
    };
    for (const auto& k : casos) {
        SCOPED_TRACE(k.caso);
        ASSERT_EQ(ExcesoBase(k.texto), "");
        Combinacion a, b;
        const ResultadoCarga r = CargarQuinielaBase(k.texto, a, {});
        ASSERT_TRUE(r.aplicado);
        EXPECT_EQ(r.informe.find("FICHERO"), std::string::npos) << r.informe;
        const std::string guardado = GenerarXMLQuinielaBase(a, "f", "h");
        std::string motivo;
        ASSERT_EQ(GuardarTextoBase(dir_ / "guardado.xml", guardado, motivo),
                  ResultadoGuardar::Guardado)
            << motivo;
        EXPECT_EQ(CargarQuinielaBaseDeFichero(dir_ / "guardado.xml", b, {}).informe, "");
        EXPECT_EQ(b, a);
    }
    // And the extreme: the largest set-up a file can give is saved within the caps the loader
    // takes, and loads back as it was.
    const std::string texto = GenerarXMLQuinielaBase(MayorCargable(), "01/01/2025", "00:00:00");
    std::size_t piezas = 0;
    while (DemasiadosElementosXML(texto, piezas)) piezas += 1000;
    std::printf(
        "el mayor fichero base de una carga: %zu bytes, menos de %zu etiquetas y "
        "atributos\n",
        texto.size(), piezas);
    EXPECT_EQ(ExcesoBase(texto), "");
    std::string motivo;
    ASSERT_EQ(GuardarTextoBase(dir_ / "mayor.xml", texto, motivo), ResultadoGuardar::Guardado)
        << motivo;
    Combinacion c;
    const ResultadoCarga r = CargarQuinielaBaseDeFichero(dir_ / "mayor.xml", c, {});
    EXPECT_EQ(r.informe, "");
    EXPECT_EQ(GenerarXMLQuinielaBase(c, "01/01/2025", "00:00:00"), texto);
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
