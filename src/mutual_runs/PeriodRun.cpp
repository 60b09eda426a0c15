#include "mutual_runs/PeriodRun.h"

#include "caches/DM_FuncionesMemory.h"

namespace mutual_runs {

PeriodRun::PeriodRun(const QString& caption, const MutualPeriodInputs& in, MutualErrorList& errores,
                     core::Progress& progress)
    : MutualTableRun(caption, errores, progress), pin_(in) {
    pin_.cartera = pin_.cartera.trimmed();
}

bool PeriodRun::checks() {
    if (pin_.cartera.isEmpty())
        return refuse(QStringLiteral("Debe Seleccionar una Cartera Válida"), MutualControl::Cartera);
    if (pin_.fechaInicial == core::kNullDate)
        return refuse(QStringLiteral("Debe Seleccionar Fecha Inicial Válida"), MutualControl::FechaInicial);
    if (pin_.fechaFinal == core::kNullDate)
        return refuse(QStringLiteral("Debe Seleccionar Fecha Final Válida"), MutualControl::Fecha);
    return true;
}

RowsOfDate PeriodRun::key() const {
    return {QStringLiteral("Fecha_Inicial = :Fecha_Inicial AND Fecha_Final = :Fecha_Final"
                           " AND Empresa = :Empresa AND Cartera = :Cartera"),
            {{QStringLiteral(":Fecha_Inicial"), core::ToQDate(pin_.fechaInicial)},
             {QStringLiteral(":Fecha_Final"), core::ToQDate(pin_.fechaFinal)},
             {QStringLiteral(":Empresa"), empresa_},
             {QStringLiteral(":Cartera"), pin_.cartera}},
            QString()};
}

void PeriodRun::loadCaches() {
    DM_FuncionesMemory().Carga_Valores_Memoria_Libros_Contables(
        pin_.fechaInicial, pin_.fechaFinal, pin_.fechaFinal, false, false, false, QString(), QString());
}

core::Params PeriodRun::params() const {
    return {{QStringLiteral(":Empresa"), empresa_},
            {QStringLiteral(":Cartera"), pin_.cartera},
            {QStringLiteral(":Fecha_Inicial"), core::ToIsoText(pin_.fechaInicial)},
            {QStringLiteral(":Fecha_Final"), core::ToIsoText(pin_.fechaFinal)}};
}

}  // namespace mutual_runs
