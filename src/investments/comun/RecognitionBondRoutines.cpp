#include "investments/comun/RecognitionBondRoutines.h"

#include "caches/RecognitionBondTicker.h"
#include "core/Strings.h"
#include "core/db/Query.h"
#include "investments/DM_ComunInversiones.h"
#include "session/lookups/LookupSupport.h"

using session::lookups::prepareOnMainDb;

namespace {

const QString kAnyOrigin = QStringLiteral("MUL-ORIGEN");

// The curve a calculation date reads: its own when it ends its month, else the previous month's.
TDateTime curveDateOf(TDateTime dFecha_Calculo) {
    const TDateTime day = core::DateOf(dFecha_Calculo);
    return day == core::EndOfMonth(day) ? day : core::StartOfMonth(day) - 1;
}

// Before 1998 the bands were years with two decimals, from then on days.
double bandKey(TDateTime dFecha_Calculo, TDateTime dFecha_Vencimiento) {
    double days = 0, years = 0, yearFraction = 0, months = 0;
    DM_ComunInversiones().calculo_de_dias(dFecha_Calculo, dFecha_Vencimiento, QStringLiteral("EXACTOS"),
                                          QString(), days, years, yearFraction, months);
    if (core::DateOf(dFecha_Calculo) >= core::EncodeDate(1998, 1, 1)) {
        return days;
    }
    return days > 0 ? yearFraction : 0;
}

double leerTirMra(const QString& sCodigo, const QString& sNemotecnico, TDateTime dFecha_Calculo,
                  bool bBuscar_Ultima_Tasa, QString& sOrigen, QString& sTipo_TasPre) {
    const caches::RecognitionBondTicker bond = caches::decodeRecognitionBondTicker(sNemotecnico);
    if (!bond.Result) {
        return 0;
    }
    const QString wantedOrigin = core::Trim(sOrigen);
    const bool anyOrigin = wantedOrigin == kAnyOrigin;
    const QString origin = anyOrigin ? QString() : QStringLiteral(" AND Origen = :Origen");
    const QString curveDate =
        bBuscar_Ultima_Tasa
            ? QStringLiteral("(SELECT MAX(Fecha) FROM YQ_FIN_VALOR_TRAMO WHERE Codigo = :Codigo_u"
                             " AND Fecha <= :Fecha%1)")
                  .arg(anyOrigin ? QString() : QStringLiteral(" AND Origen = :Origen_u"))
            : QStringLiteral(":Fecha");
    core::Query q = prepareOnMainDb(
        QStringLiteral("SELECT Valor, Tipo, Origen FROM YQ_FIN_VALOR_TRAMO WHERE Codigo = :Codigo AND Fecha = %1%2"
                       "   AND Dias_desde <= :Clave_desde AND Dias_hasta >= :Clave_hasta"
                       " ORDER BY Origen, Dias_desde")
            .arg(curveDate, origin));
    const double key = bandKey(dFecha_Calculo, bond.dFecha_Vencimiento);
    q.bind(QStringLiteral(":Codigo"), sCodigo);
    q.bindDate(QStringLiteral(":Fecha"), curveDateOf(dFecha_Calculo));
    q.bind(QStringLiteral(":Clave_desde"), key);
    q.bind(QStringLiteral(":Clave_hasta"), key);
    if (!anyOrigin) {
        q.bind(QStringLiteral(":Origen"), wantedOrigin);
    }
    if (bBuscar_Ultima_Tasa) {
        q.bind(QStringLiteral(":Codigo_u"), sCodigo);
        if (!anyOrigin) {
            q.bind(QStringLiteral(":Origen_u"), wantedOrigin);
        }
    }
    q.exec();
    if (!q.next()) {
        return 0;
    }
    sTipo_TasPre = q.asString(1);
    sOrigen = q.asString(2);
    return q.asDouble(0);
}

}  // namespace

void RecognitionBondRoutines::Decodifica_Nemotecnico_Br(const QString& sNemotecnico, QString& sTipo_Bono,
                                                        TDateTime& dFecha_Emision, TDateTime& DFecha_Vencimiento,
                                                        QString& sModulo_Err, QString& sString_Err, bool& Result) {
    const caches::RecognitionBondTicker bond = caches::decodeRecognitionBondTicker(sNemotecnico);
    Result = bond.Result;
    sModulo_Err = bond.sModulo_Err;
    if (!bond.sTipo_Bono.isEmpty()) {
        sTipo_Bono = bond.sTipo_Bono;
    }
    if (bond.dFecha_Emision != 0) {
        dFecha_Emision = bond.dFecha_Emision;
    }
    if (bond.Result) {
        DFecha_Vencimiento = bond.dFecha_Vencimiento;
    } else {
        sString_Err = bond.sString_Err;
    }
}

double RecognitionBondRoutines::Leer_Tir_Mra(const QString& sNemotecnico, TDateTime dFecha_Calculo,
                                             bool bBuscar_Ultima_Tasa, QString& sOrigen, QString& sTipo_TasPre) {
    return leerTirMra(QStringLiteral("TIRMRA"), sNemotecnico, dFecha_Calculo, bBuscar_Ultima_Tasa, sOrigen,
                      sTipo_TasPre);
}

double RecognitionBondRoutines::Leer_Tir_Mra_2(const QString& sNemotecnico, TDateTime dFecha_Calculo,
                                               bool bBuscar_Ultima_Tasa, QString& sOrigen, QString& sTipo_TasPre) {
    return leerTirMra(QStringLiteral("TIRMRA2"), sNemotecnico, dFecha_Calculo, bBuscar_Ultima_Tasa, sOrigen,
                      sTipo_TasPre);
}
