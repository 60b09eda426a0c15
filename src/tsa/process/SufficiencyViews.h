#pragma once
// The sufficiency of a run seen four ways, month by month from the run's summary and flows: as
// the test computed it ("Normativo"), with no write-off at all, with the default and delinquency
// write-offs alone, and with the prepayments alone; each with the present values of assets and
// liabilities, the sufficiency and its rate of return.

#include <QString>
#include <QVector>

#include "core/DateTime.h"

namespace tsa {

enum class PaginaSuficiencia { Normativo, SinCastigos, CastigoDefault, CastigoPrepago };

struct FilaSuficiencia {
    double Mes = 0, Monto_Pasivo = 0, Monto_Activo = 0, Monto_Activo_Castigado = 0, Diferencia = 0,
           Interes = 0, Monto_Acumulado = 0, Flujos_Disponibles = 0, tasa_descuento = 0;
    double Valor_Presente_Pasivo = 0, Valor_Presente_Activo = 0;
};

struct VistaSuficiencia {
    QVector<FilaSuficiencia> filas;  // one per month, in month order
    double vpActivos = 0, vpPasivos = 0, suficiencia = 0, tir = 0;
};

// cbr: the risk-based capital family, filtered by its process code as well.
VistaSuficiencia Seleccion_Suficiencia(PaginaSuficiencia pagina, TDateTime fecha, bool cbr,
                                       const QString& proceso);

// The rate at which the rows' month differences, discounted from the process date under the
// test's base rate, add up to zero.
double Calcula_TIR(const QVector<FilaSuficiencia>& filas, TDateTime fecha);

QString tituloSuficiencia(PaginaSuficiencia pagina);

}  // namespace tsa
