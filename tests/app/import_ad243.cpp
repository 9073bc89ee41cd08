// Import of AD243 files: 124-byte records under a header that is not trusted.
#include <gtest/gtest.h>

#include <atomic>
#include <string>

#include "app/importacion.h"
#include "support/carpeta_temporal.h"

namespace mv {
namespace {

namespace fs = std::filesystem;

// A header with the total in characters 22..27 and the records in 30..35, right-aligned.
std::string Cabecera(const std::string& total, const std::string& registros) {
    // The header is 124 blank characters, as wide as a record, so the first record starts at byte
    // 124; only the marker at 0..8 and the two number fields are written.
    std::string h(124, ' ');
    h.replace(0, 9, "CABECERA1");
    // Right-aligns the total so that its last digit lands at index 26: "120" fills 24..26.
    h.replace(27 - total.size(), total.size(), total);
    // The record count is right-aligned the same way, ending at index 34: "15" fills 33..34. The
    // empty string of the "records not a number" case inserts nothing and leaves the whole field
    // blank.
    h.replace(35 - registros.size(), registros.size(), registros);
    return h;
}
// Cabecera(0, 0) writes "0" at 26 and at 34, a well-formed header with no records after it.
std::string Cabecera(int total, int registros) {
    return Cabecera(std::to_string(total), std::to_string(registros));
}

// A bet record of the given columns (each 14 characters) and Pleno code characters.
std::string Registro(const std::vector<std::string>& columnas, const std::string& pleno = "00",
                     char n = 0) {
    // The filler '#' is neither a sign nor a digit, so unused column slots never hold anything
    // readable by accident.
    std::string r(124, '#');
    // Byte 9 is the column count. By default it is the digit of the columns given; n forces a
    // count that disagrees with them, such as '9' or 'A'.
    r[9] = n ? n : char('0' + columnas.size());
    // Column j starts at 10 + 14j. Eight columns end at 121, just before the two Pleno characters
    // at 122..123, so a ninth would not fit in the record.
    for (std::size_t j = 0; j < columnas.size(); ++j) r.replace(10 + 14 * j, 14, columnas[j]);
    r.replace(122, 2, pleno);
    return r;
}

// Every file is written under the name "AD243", which the import then keeps as ficheroImportado.
class ImportAD243 : public prueba::CarpetaTemporal {
  protected:
    fs::path Escribir(const std::string& bytes) const {
        return CarpetaTemporal::Escribir("AD243", bytes);
    }
};

TEST_F(ImportAD243, ReadsEveryColumnOfEveryRecordInFileOrder) {
    // 15 records of 8 columns give 120 bets, the total and record count that the header declares.
    std::string bytes = Cabecera(120, 15);
    std::vector<std::string> esperadas;
    for (int r = 0; r < 15; ++r) {
        std::vector<std::string> cols;
        for (int j = 0; j < 8; ++j) {
            std::string c(14, '1');
            // Each record marks a different match (r % 14), with 'X' in even columns and '2' in
            // odd ones; for r = 13 the next line overwrites the mark.
            c[r % 14] = "X2"[j % 2];
            // The last match is '1' in the first four columns and a lower-case 'x' in the other
            // four. The expected copy upper-cases it, so lower-case x must read as X.
            c[13] = j < 4 ? '1' : 'x';
            cols.push_back(c);
            for (char& ch : c)
                if (ch == 'x') ch = 'X';
            esperadas.push_back(c);
        }
        bytes += Registro(cols, "M2");
    }
    LecturaApuestas l;
    std::string error;
    std::vector<std::int64_t> avances;
    Trabajo t;
    // Records every count reported, so the check below can prove that no report is made under a
    // thousand bets.
    t.progreso = [&](const std::string&, std::int64_t h) { avances.push_back(h); };
    ASSERT_TRUE(LeerFicheroAD243(Escribir(bytes), t, l, error)) << error;
    ASSERT_EQ(l.apuestas.size(), 120u);
    for (std::size_t b = 0; b < esperadas.size(); ++b) {
        std::string s;
        for (int k = 0; k < kPartidos; ++k)
            s += CaracterSigno((l.apuestas[b].signos >> (2 * k)) & 3u);
        EXPECT_EQ(s, esperadas[b]) << "bet " << b + 1;
        EXPECT_EQ(l.apuestas[b].pleno, CodificarPlenoGoles("M2"));
    }
    EXPECT_TRUE(avances.empty());  // fewer than 1000 bets

    Modelo m;
    // true is passed in every AD243 test here, false in the text tests.
    const auto r = ImportarApuestas(m, Escribir(bytes), true, {});
    EXPECT_EQ(r.apuestas, 120);
    // The code "M2" of every record reaches the base as "M-2".
    EXPECT_EQ(m.comb.base.plenoGoles, "M-2");
    EXPECT_EQ(m.comb.ficheroImportado, "AD243");
}

TEST_F(ImportAD243, OtherCharactersReadAsOneWithoutWarning) {
    // The first column holds '?', ' ' and '-' at matches 4, 8 and 12; the second column is all
    // '1'.
    const std::string bytes = Cabecera(2, 1) + Registro({"1X2?1X2 1X2-1X", "11111111111111"});
    Modelo m;
    const auto r = ImportarApuestas(m, Escribir(bytes), true, {});
    EXPECT_EQ(r.apuestas, 2);
    // A text import warns with kAvisoCaracteres for such characters; this reader replaces them
    // silently.
    EXPECT_TRUE(r.mensajes.empty());
    // At match 4, '?' and '1' both read as '1', a single; at match 2, 'X' and '1' give the double
    // 'D'.
    EXPECT_EQ(m.comb.base.LetraPronostico(3), '1');
    EXPECT_EQ(m.comb.base.LetraPronostico(1), 'D');
}

TEST_F(ImportAD243, RecordsWithDifferentPlenoCodesWarn) {
    const std::string bytes =
        Cabecera(2, 2) + Registro({"11111111111111"}, "10") + Registro({"1111111111111X"}, "01");
    Modelo m;
    const auto r = ImportarApuestas(m, Escribir(bytes), true, {});
    ASSERT_EQ(r.mensajes.size(), 1u);
    EXPECT_EQ(r.mensajes[0].texto, kAvisoPlenos);
}

TEST_F(ImportAD243, BadFilesTakeTheErrorPathAndImportNothing) {
    const std::string col(14, '1');
    struct Caso {
        const char* nombre;
        std::string bytes;
    };
    // The cases, in order: nine columns cannot fit after byte 10; 'A' is no count; three records
    // are declared but two are present; the second record has 60 bytes; sixteen columns face a
    // total of 10; "12a" is the total; the record count is blank; the header has 50 bytes; the
    // file has no bytes.
    const Caso casos[] = {
        {"nine columns", Cabecera(9, 1) + Registro({col}, "00", '9')},
        {"column count not a digit", Cabecera(1, 1) + Registro({col}, "00", 'A')},
        {"ends before its records", Cabecera(16, 3) +
                                        Registro({col, col, col, col, col, col, col, col}) +
                                        Registro({col, col, col, col, col, col, col, col})},
        {"last record cut short", Cabecera(2, 2) + Registro({col}) + Registro({col}).substr(0, 60)},
        {"more columns than the total", Cabecera(10, 2) +
                                            Registro({col, col, col, col, col, col, col, col}) +
                                            Registro({col, col, col, col, col, col, col, col})},
        {"total not a number", Cabecera("12a", "1") + Registro({col})},
        {"records not a number", Cabecera("1", "") + Registro({col})},
        {"short header", std::string(50, ' ')},
        {"empty file", std::string()},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nombre);
        LecturaApuestas l;
        std::string error;
        EXPECT_FALSE(LeerFicheroAD243(Escribir(c.bytes), {}, l, error));
        EXPECT_FALSE(error.empty());
        EXPECT_TRUE(l.apuestas.empty());
        // The sign counters stay at zero, so nothing from records read before the failure is kept.
        EXPECT_EQ(l.contadores[0][0], 0);

        Modelo m;
        // Marks from an earlier import, there to show that the failed read still clears them.
        m.SistemaImportadoMarcas = {0, 1};
        const auto r = ImportarApuestas(m, Escribir(c.bytes), true, {});
        EXPECT_FALSE(r.fallo);  // an import of 0 bets, not a failed one
        ASSERT_EQ(r.mensajes.size(), 2u);
        EXPECT_EQ(r.mensajes[0].tipo, TipoMensaje::Error);
        // The reader's own error, wrapped by TextoErrorAD243, comes first, then the zero-bets
        // warning.
        EXPECT_EQ(r.mensajes[0].texto, TextoErrorAD243(error));
        EXPECT_EQ(r.mensajes[1].texto, kAvisoCeroApuestas);
        EXPECT_EQ(r.apuestas, 0);
        // A failed text import leaves "Sin cargar"; here the name is recorded.
        EXPECT_EQ(m.comb.ficheroImportado, "AD243");
        EXPECT_EQ(m.comb.base.NumSignos(0), 0);
        EXPECT_TRUE(m.SistemaImportadoMarcas.empty());
    }
}

TEST_F(ImportAD243, FewerColumnsThanTheHeaderImportsOnlyTheColumnsRead) {
    // The header declares 20 bets, but the records hold only 4 columns.
    const std::string bytes = Cabecera(20, 2) +
                              Registro({"11111111111111", "X1111111111111", "21111111111111"}) +
                              Registro({"1X111111111111"});
    Modelo m;
    const auto r = ImportarApuestas(m, Escribir(bytes), true, {});
    EXPECT_EQ(r.apuestas, 4);
    EXPECT_EQ(m.NumeroApuestas, 4);
    EXPECT_EQ(r.repetidas, 0);  // no invented "1" columns
    // Match 1 sees 1, X and 2, a triple; match 2 sees 1 and X, the double 'D'; every other match
    // is single, so the system has 3 × 2 = 6 columns.
    EXPECT_EQ(m.comb.base.LetraPronostico(0), 'T');
    EXPECT_EQ(m.comb.base.LetraPronostico(1), 'D');
    // With match 1 most significant and signs ordered 1, X, 2, the columns are 11, 1X, X1, XX, 21,
    // 2X. The bets hit 11, X1, 21 and 1X, indexes 0, 2, 4 and 1, which are marked 0; XX and 2X
    // were never imported and are marked 1.
    EXPECT_EQ(m.SistemaImportadoMarcas, (std::vector<std::uint8_t>{0, 0, 0, 1, 0, 1}));
}

TEST_F(ImportAD243, HeaderOfZeroBetsIsAnEmptyImport) {
    Modelo m;
    // A header of 0 bets with no records is a successful read: the only message is the zero-bets
    // warning, with no error before it.
    const auto r = ImportarApuestas(m, Escribir(Cabecera(0, 0)), true, {});
    EXPECT_EQ(r.apuestas, 0);
    ASSERT_EQ(r.mensajes.size(), 1u);
    EXPECT_EQ(r.mensajes[0].texto, kAvisoCeroApuestas);
}

TEST_F(ImportAD243, ReportsProgressEveryThousandBets) {
    std::string bytes = Cabecera(2400, 300);
    const std::string col(14, '2');
    for (int r = 0; r < 300; ++r) bytes += Registro({col, col, col, col, col, col, col, col});
    std::vector<std::int64_t> avances;
    Trabajo t;
    t.progreso = [&](const std::string& titulo, std::int64_t h) {
        if (titulo == kTituloImportando) avances.push_back(h);
    };
    LecturaApuestas l;
    std::string error;
    ASSERT_TRUE(LeerFicheroAD243(Escribir(bytes), t, l, error));
    // Progress is reported at each full thousand: 2400 bets give 1000 and 2000, never 2400.
    EXPECT_EQ(avances, (std::vector<std::int64_t>{1000, 2000}));
    EXPECT_EQ(l.apuestas.size(), 2400u);
}

// "DETENER" stops the reading at the next thousand bets; the bets read so far stay, as a
// stopped text import keeps them.
TEST_F(ImportAD243, StopKeepsTheBetsReadSoFar) {
    std::string bytes = Cabecera(2400, 300);
    const std::string col(14, '2');
    for (int r = 0; r < 300; ++r) bytes += Registro({col, col, col, col, col, col, col, col});
    std::atomic<bool> detener{false};
    Trabajo t;
    t.detener = &detener;
    t.progreso = [&](const std::string&, std::int64_t h) {
        // Stop is asked at the first report, so reading ends right after bet 1000, the 125th
        // record.
        if (h == 1000) detener = true;
    };
    Modelo m;
    const auto r = ImportarApuestas(m, Escribir(bytes), true, t);
    EXPECT_FALSE(r.fallo);
    EXPECT_TRUE(r.detenido);
    EXPECT_EQ(r.apuestas, 1000);
    // A stopped import gives the plain count, while a complete one is formatted by FormatoCuenta.
    EXPECT_EQ(r.textoApuImportadas, "1000");
    EXPECT_EQ(m.NumeroApuestas, 1000);
    // Every column is all '2', so the base derived from the kept bets is '2' on every match.
    EXPECT_EQ(m.comb.base.LetraPronostico(1), '2');
    ASSERT_FALSE(r.mensajes.empty());
    EXPECT_EQ(r.mensajes[0].texto, kAvisoDetenido);
}

}  // namespace
}  // namespace mv
