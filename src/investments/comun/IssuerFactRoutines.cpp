#include "investments/comun/IssuerFactRoutines.h"

#include "core/db/Query.h"
#include "session/lookups/LookupSupport.h"

using session::lookups::bindValidOnDay;
using session::lookups::prepareOnMainDb;
using session::lookups::validOnDay;

namespace {

// The first row of a statement with its named text values and the validity at the day.
bool firstRowValidOn(core::Query& q, const QList<QPair<QString, QString>>& texts, TDateTime dFecha) {
    for (const auto& [name, value] : texts) {
        q.bind(name, value);
    }
    bindValidOnDay(q, QStringLiteral("fecha"), dFecha);
    q.exec();
    return q.next();
}

QString validAtDay() {
    return validOnDay(QString(), QStringLiteral("fecha"));
}

}  // namespace

QString IssuerFactRoutines::leer_regulador(const QString& sEmisor, const QString& sInstrumento,
                                           TDateTime dFecha) {
    const QString select =
        QStringLiteral("SELECT Emisor_Regulador FROM YQ_FIN_EMISOR_REGULADOR WHERE Codigo_Identidad = :Emisor AND ");
    core::Query forInstrument =
        prepareOnMainDb(select + QStringLiteral("Codigo_Instrumento = :Instrumento AND ") + validAtDay());
    if (firstRowValidOn(forInstrument, {{QStringLiteral(":Emisor"), sEmisor},
                                        {QStringLiteral(":Instrumento"), sInstrumento}},
                        dFecha)) {
        return forInstrument.asString(0);
    }
    core::Query anyInstrument = prepareOnMainDb(select + validAtDay());
    if (firstRowValidOn(anyInstrument, {{QStringLiteral(":Emisor"), sEmisor}}, dFecha)) {
        return anyInstrument.asString(0);
    }
    return {};
}

bool IssuerFactRoutines::Emisores_Relacionado_Cia(const QString& sEmpresa, const QString& sEmisor,
                                                  TDateTime dFecha) {
    core::Query q = prepareOnMainDb(
        QStringLiteral("SELECT Emisor FROM YQ_SUP_EMISOR_REL WHERE Empresa = :Empresa AND Emisor = :Emisor AND ") +
        validAtDay());
    return firstRowValidOn(q, {{QStringLiteral(":Empresa"), sEmpresa}, {QStringLiteral(":Emisor"), sEmisor}},
                           dFecha);
}

bool IssuerFactRoutines::Busca_Prohibicion_Emisor_Nemotecnico(const QString& sEmisor,
                                                              const QString& sNemotecnico, TDateTime dFecha) {
    const QString select = QStringLiteral("SELECT Emisor FROM YQ_FIN_PROHIBICION_EMI WHERE ");
    core::Query both = prepareOnMainDb(
        select + QStringLiteral("Emisor = :Emisor AND Nemotecnico = :Nemotecnico AND ") + validAtDay());
    if (firstRowValidOn(both, {{QStringLiteral(":Emisor"), sEmisor}, {QStringLiteral(":Nemotecnico"), sNemotecnico}},
                        dFecha)) {
        return true;
    }
    core::Query issuer = prepareOnMainDb(select + QStringLiteral("Emisor = :Emisor AND ") + validAtDay());
    if (firstRowValidOn(issuer, {{QStringLiteral(":Emisor"), sEmisor}}, dFecha)) {
        return true;
    }
    core::Query ticker = prepareOnMainDb(select + QStringLiteral("Nemotecnico = :Nemotecnico AND ") + validAtDay());
    return firstRowValidOn(ticker, {{QStringLiteral(":Nemotecnico"), sNemotecnico}}, dFecha);
}

bool IssuerFactRoutines::Tipo_Instrumento_RTPR(const QString& sInstrumento, QString& sCodigo_RTPR) {
    core::Query q = prepareOnMainDb(QStringLiteral(
        "SELECT CODIGO_RTPR FROM YQ_SUP_251_RTPR_DET WHERE Instrumento = :Instrumento ORDER BY CODIGO_RTPR"));
    q.bind(QStringLiteral(":Instrumento"), sInstrumento);
    q.exec();
    if (!q.next()) {
        return false;
    }
    sCodigo_RTPR = q.asString(0);
    return true;
}
