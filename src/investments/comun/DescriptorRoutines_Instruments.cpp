// unity-build: separate (its file-local names repeat those of a file beside it)
// Definitions of instruments and tickers valued without descriptor, and cut-coupon counts.

#include "core/Strings.h"
#include "core/db/Query.h"
#include "investments/comun/DescriptorRoutines.h"
#include "session/dmBaseDatos.h"

namespace {

core::Database& database() {
    return dmBaseDatos().Conexion_BaseDatos;
}

bool noCode(const QString& code) {
    return code.isEmpty() || code == QLatin1String(" ");
}

}  // namespace

void DescriptorRoutines::Leer_Instrumento(const QString& sInstrumento, QString& sSi_No_Descriptor,
                                          QString& sTasa_Base_Par, QString& sTasa_Base_Tir,
                                          QString& sFormula_Par, QString& sFormula_Tir, bool& Result) {
    Result = true;
    if (noCode(sInstrumento)) {
        Result = false;
        return;
    }
    core::Query q(database());
    q.prepare(
        QStringLiteral("SELECT SI_NO_DESCRIPTOR, TIP_TAS_VALOR_PAR, TIP_TAS_VALOR_PTE, COD_CALC_PAR_INS,"
                       "       COD_CALC_PTE_INS"
                       "  FROM YQ_FIN_INSTRUM WHERE Cod_Instrumento = :codigo"));
    q.bind(QStringLiteral(":codigo"), core::Trim(sInstrumento));
    q.exec();
    if (!q.next()) {
        Result = false;
        return;
    }
    // Trimmed like the instruments cache, so both give the same codes.
    sSi_No_Descriptor = core::Trim(q.asString(0));
    sTasa_Base_Par = core::Trim(q.asString(1));
    sTasa_Base_Tir = core::Trim(q.asString(2));
    sFormula_Par = core::Trim(q.asString(3));
    sFormula_Tir = core::Trim(q.asString(4));
}

// Of several validity rows the latest is read.
void DescriptorRoutines::Leer_Nemotecnico_Sin_Descriptor(const QString& sNemotecnico, QString& sTasa_Base,
                                                         QString& sFormula, QString& sEmisor, bool& Result) {
    Result = true;
    if (noCode(sNemotecnico)) {
        Result = false;
        return;
    }
    core::Query q(database());
    q.prepare(
        QStringLiteral("SELECT Tasa_Base, Formula, Codigo_Identidad FROM YQ_FIN_NEM_RVARI"
                       " WHERE Codigo_Nemotecnico = :nemotecnico ORDER BY Fecha_Desde DESC"));
    q.bind(QStringLiteral(":nemotecnico"), core::Trim(sNemotecnico));
    q.exec();
    if (!q.next()) {
        Result = false;
        return;
    }
    sTasa_Base = q.asString(0);
    sFormula = q.asString(1);
    sEmisor = q.asString(2);
}

// Of several versions the latest is read, a version without date last.
double DescriptorRoutines::Cupones_Cortados_Nemotecnico(const QString& sNemotecnico) {
    return Cupones_Cortados_Nemotecnico(sNemotecnico, core::Date());
}

double DescriptorRoutines::Cupones_Cortados_Nemotecnico(const QString& sNemotecnico, TDateTime dFecha) {
    core::Query q(database());
    q.prepare(
        QStringLiteral("SELECT Cupones_Cortados FROM YQ_FIN_NEM_RFIJA WHERE Codigo_Nemotecnico = :nemotecnico"
                       "   AND (Fecha_Vig IS NULL OR Fecha_Vig < :dia_siguiente)"
                       " ORDER BY CASE WHEN Fecha_Vig IS NULL THEN 1 ELSE 0 END, Fecha_Vig DESC"));
    q.bind(QStringLiteral(":nemotecnico"), sNemotecnico);
    // A version dated later on the day itself is in force that day: the day compares, not the time.
    q.bindDate(QStringLiteral(":dia_siguiente"), core::DateOf(dFecha) + 1);
    q.exec();
    return q.next() ? q.asDouble(0) : 0;
}

double DescriptorRoutines::Cupones_Cortados_Nemotecnico_Vig(const QString& sNemotecnico,
                                                            TDateTime dFecha_vig) {
    const core::Dialect& dialect = database().dialect();
    core::Query q(database());
    q.prepare(QStringLiteral("SELECT Cupones_Cortados FROM YQ_FIN_NEM_RFIJA"
                             " WHERE Codigo_Nemotecnico = :nemotecnico"
                             "   AND %1 = (SELECT MAX(%2) FROM YQ_FIN_NEM_RFIJA v"
                             "              WHERE v.Codigo_Nemotecnico = :nemotecnico2 AND %2 <= :fecha)")
                  .arg(dialect.dateToDay(QStringLiteral("Fecha_Vig")),
                       dialect.dateToDay(QStringLiteral("v.Fecha_Vig"))));
    q.bind(QStringLiteral(":nemotecnico"), sNemotecnico);
    q.bind(QStringLiteral(":nemotecnico2"), sNemotecnico);
    q.bindDate(QStringLiteral(":fecha"), core::DateOf(dFecha_vig));
    q.exec();
    return q.next() ? q.asDouble(0) : 0;
}
