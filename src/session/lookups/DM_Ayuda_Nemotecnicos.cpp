#include "session/lookups/DM_Ayuda_Nemotecnicos.h"

#include "core/Strings.h"
#include "session/ModuleRegistry.h"
#include "session/lookups/LookupSupport.h"

using session::lookups::isAnyMarker;
using session::lookups::prepareOnMainDb;

namespace {

// Does "SELECT 1 FROM <table> WHERE <ticker column> = :ticker [AND <issuer column> = :issuer]"
// return a row? Table and column names are constants of this file.
bool anyRow(const QString& table, const QString& tickerColumn, const QString& issuerColumn,
            const QString& ticker, const QString& issuer) {
    const bool byIssuer = !isAnyMarker(issuer);
    QString sql = QStringLiteral("SELECT 1 FROM %1 WHERE %2 = :ticker").arg(table, tickerColumn);
    if (byIssuer) {
        sql += QStringLiteral(" AND %1 = :issuer").arg(issuerColumn);
    }
    core::Query query = prepareOnMainDb(sql);
    query.bind(QStringLiteral(":ticker"), ticker);
    if (byIssuer) {
        query.bind(QStringLiteral(":issuer"), core::Trim(issuer));
    }
    query.exec();
    return query.next();
}

// The latest version of a fixed-income ticker whose issuer is known.
core::Query fixedIncomeTicker(const QString& ticker, const QString& issuer) {
    const bool byIssuer = !isAnyMarker(issuer);
    QString sql = QStringLiteral(
        "SELECT Codigo_Identidad, Codigo_Instrumento, Serie, Fecha_Emision, Emision_Implicita"
        "  FROM YQ_FIN_NEM_RFIJA WHERE Codigo_Nemotecnico = :Codigo_Nemotecnico AND Codigo_Identidad IS NOT "
        "NULL");
    if (byIssuer) {
        sql += QStringLiteral(" AND Codigo_Identidad = :Codigo_Identidad");
    }
    sql += QStringLiteral(" ORDER BY Fecha_Vig DESC");
    core::Query query = prepareOnMainDb(sql);
    query.bind(QStringLiteral(":Codigo_Nemotecnico"), ticker);
    if (byIssuer) {
        query.bind(QStringLiteral(":Codigo_Identidad"), core::Trim(issuer));
    }
    query.exec();
    return query;
}

}  // namespace

TDM_Ayuda_Nemotecnicos& DM_Ayuda_Nemotecnicos() {
    return session::ModuleRegistry::get<TDM_Ayuda_Nemotecnicos>();
}

bool TDM_Ayuda_Nemotecnicos::Existe_Nemotecnico(const QString& sNemotecnico, const QString& sEmisor) {
    const QString ticker = core::Trim(sNemotecnico);
    if (ticker.isEmpty()) {
        return false;
    }
    return anyRow(QStringLiteral("YQ_FIN_NEM_RFIJA"), QStringLiteral("Codigo_Nemotecnico"),
                  QStringLiteral("Codigo_Identidad"), ticker, sEmisor) ||
           anyRow(QStringLiteral("YQ_TRA_OMD_DET_RF"), QStringLiteral("Nemotecnico"),
                  QStringLiteral("Emisor"), ticker, sEmisor);
}

bool TDM_Ayuda_Nemotecnicos::Existe_Nemotecnico_RV(const QString& sNemotecnico, const QString& sEmisor) {
    const QString ticker = core::Trim(sNemotecnico);
    return !ticker.isEmpty() &&
           anyRow(QStringLiteral("YQ_FIN_NEM_RVARI"), QStringLiteral("Codigo_Nemotecnico"),
                  QStringLiteral("Codigo_Identidad"), ticker, sEmisor);
}

void TDM_Ayuda_Nemotecnicos::Leer_Nemotecnico(const QString& sNemotecnico, const QString& sEmisor,
                                              bool& Result, QString& sCodigo_Identidad, QString& sInstrumento,
                                              QString& sSerie, TDateTime& dFecha_Emision) {
    QString flag;
    Result = Leer_Nemotecnico_Emision_Implicita(sNemotecnico, sEmisor, dFecha_Emision, sCodigo_Identidad,
                                                sInstrumento, sSerie, flag);
}

bool TDM_Ayuda_Nemotecnicos::Leer_Nemotecnico_Emision_Implicita(
    const QString& sNemotecnico, const QString& sEmisor, TDateTime& dFecha_Emision,
    QString& sCodigo_Identidad, QString& sInstrumento, QString& sSerie, QString& sEmision_Implicita) {
    const QString ticker = core::Trim(sNemotecnico);
    if (ticker.isEmpty()) {
        return false;
    }
    core::Query query = fixedIncomeTicker(ticker, sEmisor);
    if (!query.next()) {
        return false;
    }
    sCodigo_Identidad = core::Trim(query.asString(QStringLiteral("Codigo_Identidad")));
    sInstrumento = core::Trim(query.asString(QStringLiteral("Codigo_Instrumento")));
    sSerie = core::Trim(query.asString(QStringLiteral("Serie")));
    dFecha_Emision = query.asDate(QStringLiteral("Fecha_Emision"));
    sEmision_Implicita = query.isNull(QStringLiteral("Emision_Implicita"))
                             ? QStringLiteral("N")
                             : query.asString(QStringLiteral("Emision_Implicita"));
    return true;
}
