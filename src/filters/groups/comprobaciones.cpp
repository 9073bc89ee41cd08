#include "filters/groups/comprobaciones.h"

#include <cstring>

#include "filters/groups/preparacion.h"

namespace mv {

namespace {

// What a summary of a stretch of members must carry for the quantities in use.
struct Necesita {
    bool unos = false, equis = false, cambios = false, normales = false, seguidas = false;
};
Necesita DeCantidades(const std::array<bool, 6>& usada) {
    Necesita n;
    n.unos = usada[kUnos] || usada[kVariantes] || usada[kDoses];
    n.equis = usada[kEquis] || usada[kDoses];
    n.normales = usada[kIntNormales];
    n.seguidas = usada[kIntSeguidas];
    n.cambios = n.normales || n.seguidas;
    return n;
}

// Summary of the members `miembros` within matches [desde, hasta): the counts of "1"
// and "X" (the number of members of the stretch is fixed), and for the sign changes
// the first and last member's signs, the changes inside, and the longest run of
// changes inside with the runs that open and close the stretch, which join a
// neighbouring stretch's runs through the change between the two.
void ResumirMiembros(const std::uint8_t* s, std::uint16_t miembros, int desde, int hasta,
                     const Necesita& n, std::string& r) {
    int unos = 0, equis = 0, cambios = 0, mejor = 0, actual = 0, inicial = -1;
    int primero = 3, previo = 3;
    for (int m = desde; m < hasta; ++m) {
        if (!((miembros >> m) & 1)) continue;
        unos += s[m] == 0;
        equis += s[m] == 1;
        if (previo == 3) {
            primero = s[m];
        } else if (s[m] != previo) {
            ++cambios;
            ++actual;
            mejor = std::max(mejor, actual);
        } else {
            if (inicial < 0) inicial = actual;
            actual = 0;
        }
        previo = s[m];
    }
    if (inicial < 0) inicial = actual;
    if (n.unos) r += char(unos);
    if (n.equis) r += char(equis);
    if (!n.cambios) return;
    r += char(primero);
    r += char(previo);
    if (n.normales) r += char(cambios);
    if (n.seguidas) {
        r += char(mejor);
        r += char(inicial);
        r += char(actual);
    }
}

class PruebaGrupoGeneral final : public Prueba {
  public:
    explicit PruebaGrupoGeneral(GrupoGeneralPreparado g) : g_(std::move(g)) {
        std::array<bool, 6> usada{};
        for (int q = 0; q < 6; ++q) usada[std::size_t(q)] = g_.conjuntos[std::size_t(q)].enUso;
        necesita_ = DeCantidades(usada);
    }
    bool Pasa(const std::uint8_t* s) const override { return g_.Pasa(MascarasColumna(s)); }
    void Resumen(const std::uint8_t* s, int desde, int hasta, std::string& r) const override {
        ResumirMiembros(s, g_.medidor.Miembros(), desde, hasta, necesita_, r);
    }

  private:
    GrupoGeneralPreparado g_;
    Necesita necesita_;
};

class PruebaValoracion final : public Prueba {
  public:
    explicit PruebaValoracion(ValoracionPreparada v) : v_(std::move(v)) {}
    bool Pasa(const std::uint8_t* s) const override { return v_.Pasa(s); }
    // Sums add exactly, so a stretch is summed up by its partial sums of the parts that
    // some interval constrains. Products are taken in match order: a stretch from match
    // 1 by its partial products, any other by its members' signs.
    void Resumen(const std::uint8_t* s, int desde, int hasta, std::string& r) const override {
        if (v_.tipo != kProductos) {
            Anotar(v_.Sumas(s, desde, hasta), r);
        } else if (desde == 0) {
            Anotar(v_.Productos(s, hasta), r);
        } else {
            for (int m = desde; m < hasta; ++m)
                if ((v_.miembros >> m) & 1) r += char(s[m]);
        }
    }

  private:
    template <class T>
    void Anotar(const std::array<T, 4>& partes, std::string& r) const {
        for (int p = 0; p < 4; ++p) {
            if (!v_.parteUsada[std::size_t(p)]) continue;
            char b[sizeof(T)];
            std::memcpy(b, &partes[std::size_t(p)], sizeof b);
            r.append(b, sizeof b);
        }
    }

  public:
  private:
    ValoracionPreparada v_;
};

class PruebaRelacionado final : public Prueba {
  public:
    explicit PruebaRelacionado(GrupoRelacionadoPreparado g)
        : g_(std::move(g)), necesita_(DeCantidades(g_.cantidadUsada)) {}
    bool Pasa(const std::uint8_t* s) const override { return g_.Pasa(MascarasColumna(s)); }
    void Resumen(const std::uint8_t* s, int desde, int hasta, std::string& r) const override {
        // Without a condition in use (or with more than subgroups) nothing is measured.
        if (g_.condiciones.empty() || g_.condiciones.size() > g_.subgrupos.size()) return;
        for (const MedidorGrupo& sub : g_.subgrupos)
            ResumirMiembros(s, sub.Miembros(), desde, hasta, necesita_, r);
    }

  private:
    GrupoRelacionadoPreparado g_;
    Necesita necesita_;
};

}  // namespace

Pasada PasadaGrupoGeneral(const DefGruposGenerales& d, int g) {
    Pasada p;
    GrupoGeneralPreparado prep(d, g);
    if (prep.conMiembros && prep.algunoEnUso)
        p.pruebas.push_back(std::make_unique<PruebaGrupoGeneral>(std::move(prep)));
    return p;
}

Pasada PasadaValoracion(const DefValoraciones& d, int g) {
    Pasada p;
    if (d.TieneDatos(g))
        p.pruebas.push_back(std::make_unique<PruebaValoracion>(ValoracionPreparada(d, g)));
    return p;
}

Pasada PasadaGrupoRelacionado(const DefGruposRelacionados& d, int g) {
    Pasada p;
    GrupoRelacionadoPreparado prep(d, g);
    if (!prep.subgrupos.empty())
        p.pruebas.push_back(std::make_unique<PruebaRelacionado>(std::move(prep)));
    return p;
}

std::unique_ptr<Prueba> PruebaGrupoRelacionado(const DefGruposRelacionados& d, int g) {
    return std::make_unique<PruebaRelacionado>(GrupoRelacionadoPreparado(d, g));
}

}  // namespace mv
