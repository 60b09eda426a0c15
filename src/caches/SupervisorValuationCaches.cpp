#include "caches/SupervisorValuationCaches.h"

#include <cmath>

#include "core/db/Query.h"
#include "session/ModuleRegistry.h"
#include "session/dmBaseDatos.h"

void SupervisorValuationCaches::Carga_Metodos_Valuacion_Super_Mem(TDateTime dFecha) {
    core::Query q = dmBaseDatos().Conexion_BaseDatos.query();
    q.prepare(QStringLiteral(
        "SELECT PROCESO, EMPRESA, CARTERA, PAIS, EMISOR, INSTRUMENTO, SERIE, MOTIVO, VALORIZACION FROM YQ_SUP_VALUAC"
        " WHERE FECHA_DESDE <= :fecha AND (FECHA_HASTA IS NULL OR FECHA_HASTA >= :fecha) ORDER BY FECHA_DESDE DESC"));
    q.bindDate(QStringLiteral(":fecha"), std::floor(dFecha));
    q.exec();
    metodos_.clear();
    while (q.next()) {
        Metodo m;
        QString* campos[] = {&m.proceso, &m.empresa, &m.cartera,     &m.pais,        &m.emisor,
                             &m.instrumento, &m.serie, &m.motivo, &m.valorizacion};
        for (int i = 0; i < 9; ++i) *campos[i] = q.asString(i).trimmed();
        metodos_.push_back(std::move(m));
    }
}

void SupervisorValuationCaches::Busca_Valor_Super_Mem(const QString& sProceso, const QString& sEmpresa,
                                                      const QString& sCartera, const QString& sPais,
                                                      const QString& sEmisor, const QString& sInstrumento,
                                                      const QString& sSerie, const QString& sMotivo,
                                                      QString& sValorizacion) const {
    sValorizacion =
        prepareSearch(sProceso, sEmpresa, sCartera, sPais).method(sEmisor, sInstrumento, sSerie, sMotivo);
}

SupervisorValuationCaches::PreparedSearch SupervisorValuationCaches::prepareSearch(const QString& sProceso,
                                                                                  const QString& sEmpresa,
                                                                                  const QString& sCartera,
                                                                                  const QString& sPais) const {
    // A code the table never names is asked as a blank.
    const auto presente = [this](QString Metodo::*campo, const QString& valor) {
        const QString v = valor.trimmed();
        for (const Metodo& m : metodos_) {
            if (m.*campo == v) return v;
        }
        return QString();
    };
    const QString proceso = presente(&Metodo::proceso, sProceso);
    const QString empresa = presente(&Metodo::empresa, sEmpresa);
    const QString cartera = presente(&Metodo::cartera, sCartera);
    const QString pais = presente(&Metodo::pais, sPais);
    PreparedSearch busqueda;
    for (const Metodo& m : metodos_) {
        if (m.proceso == proceso && m.empresa == empresa && m.cartera == cartera && m.pais == pais) {
            busqueda.filas_.push_back(m);
        }
    }
    return busqueda;
}

QString SupervisorValuationCaches::PreparedSearch::method(const QString& sEmisor, const QString& sInstrumento,
                                                        const QString& sSerie, const QString& sMotivo) const {
    if (filas_.empty()) return {};
    const QString emisor = sEmisor.trimmed();
    const QString instrumento = sInstrumento.trimmed();
    const QString serie = sSerie.trimmed();
    const QString motivo = sMotivo.trimmed();
    // Issuer, instrument, series, motive: true compares with the input, false asks for a blank.
    static const bool intentos[][4] = {
        {true, true, true, true},    {true, true, true, false},   {true, true, false, true},
        {true, true, false, false},  {true, false, false, true},  {false, false, true, true},
        {false, true, false, true},  {false, false, true, false}, {true, false, false, false},
        {false, true, false, false}, {false, false, false, true}, {false, false, false, false},
    };
    const QString vacio;
    for (const auto& t : intentos) {
        if (t[2] && serie.isEmpty()) continue;
        const QString& e = t[0] ? emisor : vacio;
        const QString& i = t[1] ? instrumento : vacio;
        const QString& s = t[2] ? serie : vacio;
        const QString& mo = t[3] ? motivo : vacio;
        for (const Metodo& m : filas_) {
            if (m.emisor == e && m.instrumento == i && m.serie == s && m.motivo == mo) return m.valorizacion;
        }
    }
    return {};
}

SupervisorValuationCaches& DM_SupervisorValuationCaches() {
    return session::ModuleRegistry::get<SupervisorValuationCaches>();
}
