#include "reduction/windows/lanzador.h"

#include "kit/mensajes.h"
#include "model/combinacion.h"
#include "reduction/lanzamiento.h"

namespace mv {

bool LanzarReduccion(QWidget* ventanaPrincipal, Modelo& modelo, const EnlacesReduccion& enlaces) {
    auto titulo = [&](const QString& t) {
        if (enlaces.titulo) enlaces.titulo(t);
    };
    auto refrescar = [&] {
        if (enlaces.refrescarCuentas) enlaces.refrescarCuentas();
    };
    auto condicionadas = [&] {
        return static_cast<std::int64_t>(modelo.ApuestasCondicionadas.size());
    };

    titulo(QString());
    // Values from a record (a base file) come into range before anything reads them.
    SanearOpciones(modelo.comb.opciones);
    // Reduce what the current base and filters give, never stale columns.
    if ((condicionadas() == 0 || modelo.cambiosFiltros) && enlaces.condicionar) {
        if (!enlaces.condicionar()) return false;
    }

    const OpcionesReduccion& o = modelo.comb.opciones;
    const RechazoReduccion rechazo = ComprobarLanzamiento(condicionadas(), o);
    switch (rechazo) {
        case RechazoReduccion::Ninguno:
            break;
        case RechazoReduccion::UnaApuesta:
            refrescar();
            Avisar(ventanaPrincipal, QString::fromUtf8(MensajeRechazo(rechazo)));
            return false;
        case RechazoReduccion::SinApuestas:
        case RechazoReduccion::ExactasExcede:
            Error(ventanaPrincipal, QString::fromUtf8(MensajeRechazo(rechazo)));
            return false;
    }

    // With external reducing columns the candidates are the whole system.
    const std::int64_t cantidad =
        o.ColumnasReductoras == 1 ? static_cast<std::int64_t>(modelo.comb.base.ColumnasSistema())
                                  : condicionadas();
    if (NecesitaConfirmacion(cantidad, o.TipoReduccion, o.MetodoReduccion) &&
        !Preguntar(ventanaPrincipal, QString::fromUtf8(kPreguntaReduccionLarga), false))
        return false;

    // While the reduction runs the reduced count shows the conditioned one.
    const bool reducidaAntes = modelo.reduccionHecha;
    modelo.reduccionHecha = false;
    refrescar();

    if (enlaces.bloquear) enlaces.bloquear(true);
    ResultadoReduccion resultado;
    {
        const EntradaReduccion entrada = EntradaDesdeModelo(modelo);
        modelo.PronosticoBase = entrada.PronosticoBase;
        frmVentanaProceso ventana(entrada, condicionadas(), ventanaPrincipal, enlaces.generador);
        ventana.FijarVerPorcentajes(enlaces.verPorcentajes);
        ventana.exec();
        resultado = ventana.Resultado();
    }
    if (enlaces.bloquear) enlaces.bloquear(false);

    titulo(QString::fromStdString(AplicarResultado(modelo, resultado)));
    using Final = ResultadoReduccion::Final;
    const bool rechazada = resultado.final == Final::EntradaNoValida;
    // A run the window refused (it has said why) leaves the bet set as it was; its count
    // must go back with it, or the counts would show the conditioned columns while the bet
    // set and NumeroApuestas still hold the earlier reduction.
    if (rechazada) modelo.reduccionHecha = reducidaAntes;
    refrescar();
    return !rechazada;
}

}  // namespace mv
