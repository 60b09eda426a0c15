// Currencies and their rounding rules.

#include "core/Rounding.h"
#include "core/Ui.h"
#include "core/db/Database.h"
#include "session/common/DatabaseRoutines.h"
#include "session/dmBaseDatos.h"

namespace {

const QString kNoDisponible = QStringLiteral("NO DISPONIBLE");
const QString kTituloMonedaNacional = QStringLiteral("Moneda Nacional");

}  // namespace

int CommonDatabaseRoutines::decimales_moneda(const QString& sCod_Moneda, TDateTime dFecha) {
    // Each currency's rule in force is the one with its latest start date not after the date; a
    // blank code asks for the most decimals any currency uses.
    const bool allCurrencies = sCod_Moneda.trimmed().isEmpty();
    QString sql = QStringLiteral(
        "SELECT MAX(a.Decimal_Ajuste) FROM YQ_SYS_MON_REDON a"
        " WHERE a.Fecha_Desde_Ajuste = (SELECT MAX(b.Fecha_Desde_Ajuste) FROM YQ_SYS_MON_REDON b"
        "                                WHERE b.Cod_Moneda = a.Cod_Moneda"
        "                                  AND b.Fecha_Desde_Ajuste <= :fecha)");
    if (!allCurrencies) {
        sql += QStringLiteral(" AND a.Cod_Moneda = :moneda");
    }
    core::Query q(dmBaseDatos().Conexion_BaseDatos);
    q.prepare(sql);
    q.bindDate(QStringLiteral(":fecha"), dFecha);
    if (!allCurrencies) {
        q.bind(QStringLiteral(":moneda"), sCod_Moneda);
    }
    q.exec();
    return q.next() ? q.asInt(0) : 0;
}

std::optional<CommonDatabaseRoutines::RoundingRule> CommonDatabaseRoutines::roundingRuleInDatabase(
    const QString& sCod_Moneda, TDateTime dFecha) {
    core::Query q(dmBaseDatos().Conexion_BaseDatos);
    q.prepare(QStringLiteral(
        "SELECT Tipo_Ajuste_Mon, Decimal_Ajuste FROM YQ_SYS_MON_REDON"
        " WHERE Cod_Moneda = :moneda"
        "   AND Fecha_Desde_Ajuste = (SELECT MAX(Fecha_Desde_Ajuste) FROM YQ_SYS_MON_REDON"
        "                              WHERE Cod_Moneda = :moneda_regla AND Fecha_Desde_Ajuste <= :fecha)"));
    q.bind(QStringLiteral(":moneda"), sCod_Moneda);
    q.bind(QStringLiteral(":moneda_regla"), sCod_Moneda);
    q.bindDate(QStringLiteral(":fecha"), dFecha);
    q.exec();
    if (!q.next()) {
        return std::nullopt;
    }
    return RoundingRule{q.asString(0).trimmed(), q.asInt(1)};
}

void CommonDatabaseRoutines::Leer_MonRedon(const QString& sCod_Moneda, TDateTime dFecha,
                                           QString& sTipo_Ajuste, int& iDecimales) {
    const std::optional<RoundingRule> rule = roundingRuleInDatabase(sCod_Moneda, dFecha);
    sTipo_Ajuste = rule ? rule->type : QString();
    iDecimales = rule ? rule->decimals : 0;
}

double CommonDatabaseRoutines::redondeo_moneda(const QString& sCod_Moneda, double fValor, TDateTime dFecha) {
    if (roundingCache_) {
        if (const std::optional<double> cached = roundingCache_(sCod_Moneda, fValor, dFecha)) {
            return *cached;
        }
    }
    // Only a code without a rule keeps its value: a rule whose type is blank or NULL truncates.
    const std::optional<RoundingRule> rule = roundingRuleInDatabase(sCod_Moneda, dFecha);
    return rule ? core::RoundByAdjustment(rule->type, rule->decimals, fValor) : fValor;
}

void CommonDatabaseRoutines::moneda_nacional(QString& sCod_Moneda) {
    core::Query q(dmBaseDatos().Conexion_BaseDatos);
    q.prepare(QStringLiteral(
        "SELECT m.Cod_Moneda FROM YQ_SYS_MONEDAS m, YQ_SYS_PAIS p"
        " WHERE m.nacion_moneda = p.Cod_Pais AND p.Nacion_Pais = :nacional AND m.Tipo_Moneda = :tipo"
        " ORDER BY m.Cod_Moneda"));
    q.bind(QStringLiteral(":nacional"), QStringLiteral("N"));
    q.bind(QStringLiteral(":tipo"), QStringLiteral("M"));
    q.exec();
    sCod_Moneda = q.next() ? q.asString(0).trimmed() : QString();
    if (sCod_Moneda.isEmpty()) {
        MensajeBox(kTituloMonedaNacional, QStringLiteral("No se encontro definición de moneda nacional"));
        sCod_Moneda = kNoDisponible;
    }
}

QString CommonDatabaseRoutines::moneda_nacional() {
    QString code;
    moneda_nacional(code);
    return code;
}

void CommonDatabaseRoutines::moneda_nacional_pais_Usuario(const QString& sPais, QString& sCod_Moneda) {
    core::Query q(dmBaseDatos().Conexion_BaseDatos);
    q.prepare(QStringLiteral(
        "SELECT Cod_Moneda FROM YQ_SYS_MONEDAS WHERE Tipo_Moneda = :tipo AND nacion_moneda = :pais"
        " ORDER BY Cod_Moneda"));
    q.bind(QStringLiteral(":tipo"), QStringLiteral("M"));
    q.bind(QStringLiteral(":pais"), sPais);
    q.exec();
    sCod_Moneda = q.next() ? q.asString(0).trimmed() : QString();
    if (sCod_Moneda.isEmpty()) {
        MensajeBox(kTituloMonedaNacional,
                   QStringLiteral("No se encontro definición de moneda nacional para país: ") + sPais);
        sCod_Moneda = kNoDisponible;
    }
}

QString CommonDatabaseRoutines::moneda_nacional_pais_Usuario(const QString& sPais) {
    QString code;
    moneda_nacional_pais_Usuario(sPais, code);
    return code;
}

void CommonDatabaseRoutines::Pais_MonInd(const QString& sCodigo, QString& sPais, QString& sTitulo,
                                         bool& bEncontro, QString& sMensaje) {
    sTitulo.clear();
    sMensaje.clear();
    core::Query q(dmBaseDatos().Conexion_BaseDatos);
    q.prepare(QStringLiteral("SELECT Nacion_Moneda FROM YQ_SYS_MONEDAS WHERE Cod_Moneda = :codigo"));
    q.bind(QStringLiteral(":codigo"), sCodigo);
    q.exec();
    sPais = q.next() ? q.asString(0).trimmed() : QString();
    bEncontro = !sPais.isEmpty();
    if (!bEncontro) {
        sTitulo = QStringLiteral("Busca país Moneda / Tasa / Indice");
        sMensaje = QStringLiteral("Error en definición de país para: ") + sCodigo + QStringLiteral(".");
    }
}
