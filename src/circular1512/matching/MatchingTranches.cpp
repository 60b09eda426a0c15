#include "circular1512/matching/MatchingTranches.h"

#include <vector>

#include "investments/DM_Leer_Valor_Cambio.h"
#include "session/lookups/DM_Comun_Gestion.h"

namespace circular1512 {

TramosCalce tramosDeCalce(const QString& sCod_Tramifica, TDateTime dFecha_Cierre) {
    std::vector<TDateTime> fechas(TDM_Comun_Gestion::kMaxTramos + 1, 0);
    TramosCalce r;
    DM_Comun_Gestion().Fechas_Tramificacion(sCod_Tramifica, dFecha_Cierre, fechas, r.nroTramos);
    r.valido = r.nroTramos == kTramosCalce;
    if (!r.valido) {
        return r;
    }
    TDateTime inicio = dFecha_Cierre;
    for (int t = 1; t <= kTramosCalce; ++t) {
        TramoCalce& tramo = r.tramos[t - 1];
        tramo.numero = t;
        tramo.desde = inicio;
        tramo.valorCalce = t > kTramosCalce - 2;
        if (t < kTramosCalce) {
            tramo.hasta = fechas[t];
            inicio = fechas[t] + 1;
        }
    }
    return r;
}

QString codigoTramo(int numero) {
    return QStringLiteral("TRAMO") + QStringLiteral("%1").arg(numero, 2, 10, QLatin1Char('0'));
}

IndicesCalce indicesDeCalce(double activos, double pasivos, double pasivosFin) {
    const double diferencia = activos - pasivosFin;
    const double maximo = diferencia > 0 ? diferencia : 0;
    const double minimo = pasivos < maximo ? pasivos : maximo;
    IndicesCalce r;
    r.cak = activos == 0 ? 0 : minimo / activos;
    r.cpk = pasivos == 0 ? 0 : minimo / pasivos;
    if (diferencia < pasivos) {
        r.cak = 1;
    }
    r.cak *= 100;
    r.cpk *= 100;
    return r;
}

QString mensajeTramosInvalidos(const QString& sCod_Tramifica, int nroTramos) {
    return QStringLiteral("La tramificación %1 tiene %2 tramos; el cálculo de calce necesita %3")
        .arg(sCod_Tramifica)
        .arg(nroTramos)
        .arg(kTramosCalce);
}

}  // namespace circular1512

namespace circular1512 {

double montoEnMoneda(const QString& sMonedaOrigen, const QString& sMoneda, double fMonto, TDateTime dFecha,
                     QString* titulo, QString* mensaje) {
    if (sMonedaOrigen.trimmed() == sMoneda.trimmed()) {
        return fMonto;
    }
    double resultado = 0;
    QString modulo;
    QString texto;
    bool ok = false;
    DM_Leer_Valor_Cambio().conversion_unidad_mon(sMonedaOrigen.trimmed(), sMoneda.trimmed(), QStringLiteral("BC"),
                                                 dFecha, fMonto, resultado, modulo, texto, ok);
    if (ok) {
        return resultado;
    }
    if (titulo != nullptr) {
        *titulo = modulo;
    }
    if (mensaje != nullptr) {
        *mensaje = texto;
    }
    return 0;
}

}  // namespace circular1512
