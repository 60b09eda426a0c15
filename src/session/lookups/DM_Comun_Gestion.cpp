#include "session/lookups/DM_Comun_Gestion.h"

#include <algorithm>

#include "core/Strings.h"
#include "session/DM_Comun.h"
#include "session/DM_Variables_Menu.h"
#include "session/ModuleRegistry.h"
#include "session/lookups/LookupSupport.h"

using session::lookups::bindValidOnDay;
using session::lookups::prepareOnMainDb;
using session::lookups::validOnDay;

TDM_Comun_Gestion& DM_Comun_Gestion() {
    return session::ModuleRegistry::get<TDM_Comun_Gestion>();
}

void TDM_Comun_Gestion::Datos_Nemotecnico(const QString& sNemotecnico, TDateTime dFecha, QString& sEmisor,
                                          QString& sInstrumento, QString& sSerie, QString& sSector,
                                          QString& sPais, QString& sRun, QString& sMoneda, bool& bResultado) {
    core::Query query = prepareOnMainDb(
        QStringLiteral("SELECT Codigo_Identidad, Codigo_Instrumento, Serie, Sector, Pais, Run, Moneda"
                       "  FROM YQ_FIN_NEM_RVARI WHERE Codigo_Nemotecnico = :Codigo_Nemotecnico AND ") +
        validOnDay(QString(), QStringLiteral("fecha")) + QStringLiteral(" ORDER BY Fecha_Desde DESC"));
    query.bind(QStringLiteral(":Codigo_Nemotecnico"), core::Trim(sNemotecnico));
    bindValidOnDay(query, QStringLiteral("fecha"), dFecha);
    query.exec();
    bResultado = query.next();
    if (!bResultado) {
        const QString absent = QStringLiteral("***");
        sEmisor = absent;
        sInstrumento = absent;
        sSerie = absent;
        sSector = absent;
        sPais.clear();
        sRun.clear();
        sMoneda.clear();
        return;
    }
    sEmisor = query.asString(QStringLiteral("Codigo_Identidad"));
    sInstrumento = query.asString(QStringLiteral("Codigo_Instrumento"));
    sSerie = query.asString(QStringLiteral("Serie"));
    sSector = query.asString(QStringLiteral("Sector"));
    sPais = query.asString(QStringLiteral("Pais"));
    sRun = query.asString(QStringLiteral("Run"));
    sMoneda = query.asString(QStringLiteral("Moneda"));
}

double TDM_Comun_Gestion::Precio_Rv(const QString& sNemotecnico, const QString& sTipo_Precio,
                                    TDateTime dFecha) {
    core::Query query =
        prepareOnMainDb(QStringLiteral("SELECT Precio FROM YQ_FIN_PRECIOS WHERE Nemotecnico = :Nemotecnico"
                                       " AND Tipo_Precio = :Tipo_Precio AND Fecha_Precio = :Fecha_Precio"));
    const auto priceOn = [&](TDateTime day, double& price) {
        query.bind(QStringLiteral(":Nemotecnico"), core::Trim(sNemotecnico));
        query.bind(QStringLiteral(":Tipo_Precio"), core::Trim(sTipo_Precio));
        query.bindDate(QStringLiteral(":Fecha_Precio"), core::DateOf(day));
        query.exec();
        const bool found = query.next();
        if (found) {
            price = query.asDouble(0);
        }
        query.finish();
        return found;
    };
    double price = 0;
    if (priceOn(dFecha, price)) {
        return price;
    }
    const TDateTime previous =
        DM_Comun().dia_habil_anterior(DM_Variables_Menu().sCodigo_Div_Geo_Usuario, core::DateOf(dFecha));
    return priceOn(previous, price) ? price : 0.0;
}

void TDM_Comun_Gestion::Fecha_Fin_Tramo(TDateTime dFecha_Inicio, const QString& sUnidad, int iNro,
                                        TDateTime& dFecha_Fin) {
    const QString unit = core::Trim(sUnidad);
    if (unit == QLatin1String("DIA")) {
        dFecha_Fin = dFecha_Inicio + iNro;
    } else if (unit == QLatin1String("ANO")) {
        dFecha_Fin = core::IncMonth(dFecha_Inicio, 12 * iNro);
    } else if (unit == QLatin1String("MES")) {
        // A day the target month lacks becomes its last day (IncMonth clamps); a start on its
        // month's last day keeps ending on the last day.
        dFecha_Fin = core::IncMonth(dFecha_Inicio, iNro);
        if (core::DateOf(dFecha_Inicio) == core::EndOfMonth(dFecha_Inicio)) {
            dFecha_Fin = core::EndOfMonth(dFecha_Fin) + (dFecha_Inicio - core::DateOf(dFecha_Inicio));
        }
    }
}

void TDM_Comun_Gestion::Fechas_Tramificacion(const QString& sCodigo_Tramifica, TDateTime dFecha_Inicio,
                                             std::vector<TDateTime>& aFechas, int& iCantidad) {
    core::Query query =
        prepareOnMainDb(QStringLiteral("SELECT Unidad_Medida, Nro_De_Veces FROM YQ_FIN_DET_TRAMOS"
                                       " WHERE Codigo_Tramifica = :Codigo_Tramifica ORDER BY Item_Orden"));
    query.bind(QStringLiteral(":Codigo_Tramifica"), core::Trim(sCodigo_Tramifica));
    query.exec();
    iCantidad = 0;
    TDateTime end = dFecha_Inicio;
    while (iCantidad < kMaxTramos && query.next()) {
        const auto times = static_cast<int>(query.asDouble(QStringLiteral("Nro_De_Veces")));
        Fecha_Fin_Tramo(end, query.asString(QStringLiteral("Unidad_Medida")), times, end);
        ++iCantidad;
        if (static_cast<int>(aFechas.size()) <= iCantidad) {
            aFechas.resize(iCantidad + 1, 0.0);
        }
        aFechas[iCantidad] = end;
    }
}

void TDM_Comun_Gestion::Diferencia_Dias(TDateTime dFecha_Inicio, TDateTime dFecha_Fin, int iTipo,
                                        double& fDias) {
    int y1 = 0, m1 = 0, d1 = 0;
    int y2 = 0, m2 = 0, d2 = 0;
    core::DecodeDate(dFecha_Inicio, y1, m1, d1);
    core::DecodeDate(dFecha_Fin, y2, m2, d2);
    if (iTipo == 1) {
        fDias = 360.0 * (y2 - y1) + 30.0 * (m2 - m1) + (std::min(d2, 30) - std::min(d1, 30));
    } else if (iTipo == 2) {
        static constexpr int daysBefore[12] = {0, 31, 59, 90, 120, 151, 181, 212, 243, 273, 304, 334};
        fDias = 365.0 * (y2 - y1) + (daysBefore[m2 - 1] + d2) - (daysBefore[m1 - 1] + d1);
    } else {
        fDias = core::DateOf(dFecha_Fin) - core::DateOf(dFecha_Inicio);
    }
}

void TDM_Comun_Gestion::Carga_Clasificaciones_Riesgos() {
    clasificaciones_.clear();
    core::Query query =
        prepareOnMainDb(QStringLiteral("SELECT Codigo FROM YQ_FIN_NRO_RIESGOS ORDER BY Nro_Riesgo"));
    query.exec();
    while (clasificaciones_.size() < kMaxClasificaciones && query.next()) {
        clasificaciones_.append(core::Trim(query.asString(0)));
    }
}

int TDM_Comun_Gestion::Valor(const QString& sClasificacion) {
    const qsizetype at = clasificaciones_.indexOf(core::Trim(sClasificacion));
    return at < 0 ? kMaxClasificaciones + 1 : static_cast<int>(at) + 1;
}
