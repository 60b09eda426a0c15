#include "circular1835/b2/registers/DM_Ayuda_Nemotecnicos_RVari.h"

#include "core/db/Database.h"
#include "core/db/Query.h"
#include "session/dialogs/TFrmBusqueda.h"
#include "session/dmBaseDatos.h"

namespace {

const QString kVigente = QStringLiteral(" AND fecha_desde <= :Fecha AND (fecha_hasta >= :Fecha OR fecha_hasta IS NULL)");

}  // namespace

TdmAyuda_Nemotecnicos_RVari& dmAyuda_Nemotecnicos_RVari() {
    static TdmAyuda_Nemotecnicos_RVari module;
    return module;
}

void TdmAyuda_Nemotecnicos_RVari::Leer_Nemotecnico_RVari(const QString& sInstrumento, const QString& sNemotecnico,
                                                         QString& sDescripcion, TDateTime dFecha, bool& bResultado) {
    sDescripcion.clear();
    bResultado = false;
    const QString nemotecnico = sNemotecnico.trimmed();
    if (nemotecnico.isEmpty()) return;
    QString sql = QStringLiteral("SELECT Codigo_Nemotecnico, Descripcion FROM YQ_FIN_NEM_RVARI"
                                 " WHERE Codigo_Nemotecnico = :Codigo_Nemotecnico") +
                  kVigente;
    const QString instrumento = sInstrumento.trimmed();
    if (!instrumento.isEmpty()) sql += QStringLiteral(" AND Codigo_Instrumento = :Codigo_Instrumento");
    core::Query q = dmBaseDatos().Conexion_BaseDatos.query();
    q.prepare(sql);
    q.bind(QStringLiteral(":Codigo_Nemotecnico"), nemotecnico);
    q.bindDate(QStringLiteral(":Fecha"), dFecha);
    if (!instrumento.isEmpty()) q.bind(QStringLiteral(":Codigo_Instrumento"), instrumento);
    q.exec();
    // A database that compares text regardless of capitals finds "sqm-b" too: only the same
    // capitals count.
    if (q.next() && q.asString(0).trimmed() == nemotecnico) {
        sDescripcion = q.asString(1).trimmed();
        bResultado = true;
    }
}

void TdmAyuda_Nemotecnicos_RVari::Ayuda_Nemotecnico_RVari(QString& sNemotecnico, const QString& sEmisor, bool& bAcepto,
                                                          TDateTime dFecha) {
    session::SearchQuery search;
    search.sql = QStringLiteral("SELECT a.Codigo_Nemotecnico AS Nemotecnico, a.Codigo_Identidad AS Emisor,"
                                " a.Codigo_Instrumento AS Instrumento, a.Serie FROM YQ_FIN_NEM_RVARI a WHERE 1 = 1"
                                " AND a.Codigo_Instrumento NOT IN (SELECT t.Codigo_Transaccion FROM YQ_SYS_TRAN_IMPLIC t"
                                " WHERE t.Implicancia = 'DIVISA' AND t.Codigo_Transaccion IS NOT NULL)");
    if (dFecha != core::kNullDate) {
        search.sql += QStringLiteral(" AND a.fecha_desde <= :Fecha AND (a.fecha_hasta >= :Fecha OR a.fecha_hasta IS NULL)");
        search.days.append({QStringLiteral(":Fecha"), dFecha});
    }
    search.caption = QStringLiteral("Nemotécnicos");
    if (!sEmisor.isEmpty() && sEmisor != QLatin1String(" ")) {
        search.sql += QStringLiteral(" AND a.Codigo_Identidad = :Codigo_Identidad");
        search.params.append({QStringLiteral(":Codigo_Identidad"), sEmisor});
        search.caption = QStringLiteral("Nemotécnicos de: ") + sEmisor;
    }
    search.sql += QStringLiteral(" ORDER BY a.Codigo_Nemotecnico");
    search.current = sNemotecnico;
    const std::optional<QVariantList> chosen = session::searchRow(search);
    bAcepto = chosen.has_value() && !chosen->isEmpty();
    if (bAcepto) sNemotecnico = chosen->at(0).toString().trimmed();
}
