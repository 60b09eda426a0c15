// The ticker search dialogs of the ticker look-up module.

#include "core/Strings.h"
#include "core/db/SqlName.h"
#include "session/DM_Comun.h"
#include "session/dialogs/TFrmBusqueda.h"
#include "session/lookups/DM_Ayuda_Nemotecnicos.h"
#include "session/lookups/LookupSupport.h"

using session::lookups::isAnyMarker;

namespace {

const QString kTickerCaption = QStringLiteral("Nemotécnicos");

// One part of a ticker union over a table whose ticker, issuer, instrument and series columns are
// named here; the filters apply where given.
QString tickerPart(const QString& table, const QStringList& cols, const QString& where, int part,
                   const QString& sEmisor, const QString& sInstrumento, core::Params& params) {
    QString sql = QStringLiteral("SELECT %1 AS Nemotecnico, %2 AS Emisor, %3 AS Instrumento, %4 AS Serie"
                                 " FROM %5 WHERE %1 IS NOT NULL")
                      .arg(cols[0], cols[1], cols[2], cols[3], table);
    if (!where.isEmpty()) {
        sql += QStringLiteral(" AND ") + where;
    }
    session::andEqualsWhenGiven(sql, params, cols[1], QStringLiteral("emisor%1").arg(part), sEmisor);
    session::andEqualsWhenGiven(sql, params, cols[2], QStringLiteral("instrumento%1").arg(part), sInstrumento);
    return sql;
}

const QStringList kFixedIncome = {QStringLiteral("Codigo_Nemotecnico"), QStringLiteral("Codigo_Identidad"),
                                  QStringLiteral("Codigo_Instrumento"), QStringLiteral("Serie")};
const QStringList kOperations = {QStringLiteral("Nemotecnico"), QStringLiteral("Emisor"),
                                 QStringLiteral("Instrumento"), QStringLiteral("Serie")};

QString finish(const QStringList& parts) {
    return parts.join(QStringLiteral(" UNION ")) + QStringLiteral(" ORDER BY 1");
}

}  // namespace

void TDM_Ayuda_Nemotecnicos::Ayuda_Nemotecnico(QString& sNemotecnico, const QString& sEmisor, bool& ok) {
    Q_UNUSED(sEmisor);
    ok = false;
    QString table = QStringLiteral("YQ_FIN_NEM_RFIJA");
    if (!DM_Comun().tableOwnerChecked(table)) return;
    session::SearchQuery search;
    search.caption = kTickerCaption;
    // The latest version of each ticker comes first and is the one kept.
    search.sql = QStringLiteral(
                   "SELECT Codigo_Nemotecnico, Codigo_Identidad, Codigo_Instrumento, Serie, Fecha_Emision,"
                   " Fecha_Vencimiento, Cupones_Cortados, Emision_Implicita FROM %1"
                   " ORDER BY Codigo_Nemotecnico, Fecha_Vig DESC")
                   .arg(core::requireSqlTableName(table, "ticker table"));
    search.dateColumns = {QStringLiteral("Fecha_Emision"), QStringLiteral("Fecha_Vencimiento")};
    search.firstColumnKeyed = true;
    search.current = sNemotecnico;
    ok = session::takeCode(session::searchRow(search), sNemotecnico);
}

bool TDM_Ayuda_Nemotecnicos::Ayuda_Nemotecnico(QString& sNemotecnico, const QString& sEmisor) {
    bool ok = false;
    Ayuda_Nemotecnico(sNemotecnico, sEmisor, ok);
    return ok;
}

void TDM_Ayuda_Nemotecnicos::Ayuda_Nemotecnico2(QString& sNemotecnico, const QString& sEmisor, bool& ok) {
    Ayuda_Nemotecnico_Instrumento(sNemotecnico, sEmisor, QString(), ok);
}

void TDM_Ayuda_Nemotecnicos::Ayuda_Nemotecnico_Instrumento(QString& sNemotecnico, const QString& sEmisor,
                                                           const QString& sInstrumento, bool& ok) {
    session::SearchQuery search;
    search.caption = kTickerCaption;
    search.sql = finish({
        tickerPart(QStringLiteral("YQ_FIN_NEM_RFIJA"), kFixedIncome, {}, 1, sEmisor, sInstrumento, search.params),
        tickerPart(QStringLiteral("YQ_TRA_OMD_DET_RF"), kOperations, {}, 2, sEmisor, sInstrumento, search.params),
        tickerPart(QStringLiteral("YQ_FIN_NEM_RVARI"), kFixedIncome, {}, 3, sEmisor, sInstrumento, search.params),
    });
    search.firstColumnKeyed = true;
    search.current = sNemotecnico;
    ok = session::takeCode(session::searchRow(search), sNemotecnico);
}

void TDM_Ayuda_Nemotecnicos::Ayuda_Nemotecnico4(QString& sNemotecnico, const QString& sEmisor, bool& bEncontro) {
    session::SearchQuery search;
    search.caption = kTickerCaption;
    search.sql = finish({
        tickerPart(QStringLiteral("YQ_TRA_OMD_DET_RF"), kOperations, QStringLiteral("Tipo_Instrum NOT IN ('S', 'R', 'B')"),
                   1, sEmisor, QString(), search.params),
        tickerPart(QStringLiteral("YQ_FIN_NEM_RVARI"), kFixedIncome, {}, 2, QString(), QString(), search.params),
    });
    search.firstColumnKeyed = true;
    search.current = sNemotecnico;
    bEncontro = session::takeCode(session::searchRow(search), sNemotecnico);
}
