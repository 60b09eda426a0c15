// The memory copies the accumulated valuation resolves its days from: a rate's published values
// and the holidays of one division.

#include <QDir>

#include "core/Strings.h"
#include "core/db/Database.h"
#include "core/db/DbError.h"
#include "core/db/Query.h"
#include "session/DM_Comun.h"
#include "session/DM_Global_Var.h"
#include "session/dmBaseDatos.h"
#include "valuation/engine/AccumulatedValuation.h"

namespace Funciones_Valorizacion {

PublishedRateValues readPublishedValues(const QString& sCodigo_Tasa, TDateTime dFecha_Inicial,
                                        TDateTime dFecha_Final) {
    QVariantList fechas;
    QVariantList valores;
    try {
        core::Query q(dmBaseDatos().Conexion_BaseDatos);
        q.prepare(
            QStringLiteral("SELECT Fecha_Paridad      ,Valor_Moneda  FROM Yq_Sys_Val_Cambio"
                           " WHERE Cod_Moneda      = :Cod_Moneda   AND Tipo_De_Paridad = 'BC'"
                           "   AND Fecha_Paridad >= :Fecha_Inicial   AND Fecha_Paridad <= :Fecha_Final "
                           " ORDER BY Fecha_Paridad"));
        q.bind(QStringLiteral(":Cod_Moneda"), sCodigo_Tasa);
        q.bindDate(QStringLiteral(":Fecha_Inicial"), dFecha_Inicial);
        q.bindDate(QStringLiteral(":Fecha_Final"), dFecha_Final);
        q.exec();
        while (q.next()) {
            fechas.append(q.asDate(0));
            valores.append(q.asDouble(1));
        }
    } catch (const core::DbError& error) {
        // Without the values every day reports its missing value.
        DM_Comun().ShowError(error);
        fechas.clear();
        valores.clear();
    }
    // The arrays run from 0 to the row count: one spare entry at the end.
    fechas.append(core::kNullDate);
    valores.append(0.0);
    return {std::move(fechas), std::move(valores)};
}

void Carga_Valores_Tasa_Memory(const QString& sCodigo_Tasa, TDateTime dFecha_Inicial,
                               TDateTime dFecha_Final) {
    PublishedRateValues values = readPublishedValues(sCodigo_Tasa, dFecha_Inicial, dFecha_Final);
    DM_Global_Var().ArrayFechas = std::move(values.ArrayFechas);
    DM_Global_Var().ArrayValores = std::move(values.ArrayValores);
}

bool Busca_Valor(const QVariantList& ArrayFechas, const QVariantList& ArrayValores, TDateTime dFecha_Tasa,
                 double& dValor_Tasa) {
    for (qsizetype i = 0; i < ArrayFechas.size(); ++i) {
        if (ArrayFechas[i].toDouble() == dFecha_Tasa) {
            dValor_Tasa = i < ArrayValores.size() ? ArrayValores[i].toDouble() : 0;
            return true;
        }
    }
    return false;
}

bool Feriado_Memory(const QString& sCodigo_Division, TDateTime dFecha) {
    if (core::Trim(sCodigo_Division).isEmpty()) {
        return false;
    }
    int year = 0;
    int month = 0;
    int day = 0;
    core::DecodeDate(dFecha, year, month, day);
    const TDM_Global_Var& g = DM_Global_Var();
    // The arrays hold the holidays of one division: the division of an entry is not compared.
    for (qsizetype i = 0; i < g.Array_CodigoDivision.size(); ++i) {
        if (g.Array_MesFeriado.value(i).toInt() == month && g.Array_DiaFeriado.value(i).toInt() == day) {
            const int entryYear = g.Array_AnoFeriado.value(i).toInt();
            if (entryYear == 0 || entryYear == year) {
                return true;
            }
        }
    }
    return false;
}

QString accumulatedTracePath() {
    return QDir::tempPath() + QStringLiteral("/Valacum.txt");
}

}  // namespace Funciones_Valorizacion
