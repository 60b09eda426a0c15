// The par and present-value formulas and the margin parameters of present-value formulas.

#include "caches/CacheQueries.h"
#include "caches/DM_FuncionesMemory.h"
#include "core/Strings.h"

using namespace caches;

namespace {

int findFormula(const FormulaTable& t, const QString& code) {
    return findRow(t.Codigo_Formula, core::Trim(code));
}

TRegFormulaTIR presentValueFormula(const TRegFormulaPAR& p) {
    TRegFormulaTIR t;
    t.Codigo_Formula = p.Codigo_Formula;
    t.Cod_Utiliza_tasa = p.Cod_Utiliza_tasa;
    t.Cod_Utiliza_Precio = p.Cod_Utiliza_Precio;
    t.Codigo_Tasa = p.Codigo_Tasa;
    t.Tratamiento = p.Tratamiento;
    t.Spread_Operacion = p.Spread_Operacion;
    t.Spread_Factor = p.Spread_Factor;
    t.Spread_Variable = p.Spread_Variable;
    t.Valoriza_Acumulado = p.Valoriza_Acumulado;
    t.Dias_Habiles = p.Dias_Habiles;
    t.Valoriza_Sobre = p.Valoriza_Sobre;
    t.Aplica_Factor_Correccion = p.Aplica_Factor_Correccion;
    t.Mon_Ind_Correccion = p.Mon_Ind_Correccion;
    t.Fecha_Desde_Corr = p.Fecha_Desde_Corr;
    t.Fecha_Hasta_Corr = p.Fecha_Hasta_Corr;
    t.Aplica_Devengamiento = p.Aplica_Devengamiento;
    t.Tratam_Devengamiento = p.Tratam_Devengamiento;
    t.Aplica_Redondeo_UM = p.Aplica_Redondeo_UM;
    return t;
}

}  // namespace

void TDM_FuncionesMemory::Carga_Valores_Formulas_Par_Pte_Mem() {
    auto& t = descriptorTables_.formulas;
    if (t.state.loaded()) {
        return;
    }
    core::Query q = prepareQuery(QStringLiteral("SELECT * FROM YQ_FIN_FORMULAS ORDER BY Codigo_Formula"));
    q.exec();
    const auto column = [&q](const char* name) { return core::Trim(q.asString(QLatin1String(name))); };
    FormulaTable fresh;
    while (q.next()) {
        TRegFormulaPAR p;
        p.Codigo_Formula = column("Codigo_Formula");
        p.Cod_Utiliza_tasa = column("Cod_Utiliza_Tasa");
        p.Codigo_Tasa = column("Codigo_Tasa");
        p.Cod_Utiliza_Precio = column("Cod_Utiliza_Precio");
        p.Tratamiento = column("Tratamiento");
        p.Spread_Operacion = column("Spread_Operacion");
        p.Spread_Factor = q.asDouble(QStringLiteral("Spread_Factor"));
        p.Spread_Variable = column("Spread_Variable");
        p.Valoriza_Acumulado = column("Valoriza_Acumulado");
        p.Dias_Habiles = column("Dias_Habiles");
        p.Valoriza_Sobre = column("Valoriza_Sobre");
        p.Aplica_Factor_Correccion = column("Aplica_Factor_Correccion");
        p.Mon_Ind_Correccion = column("Mon_Ind_Correccion");
        p.Fecha_Desde_Corr = column("Fecha_Desde_Corr");
        p.Fecha_Hasta_Corr = column("Fecha_Hasta_Corr");
        p.Aplica_Devengamiento = column("Aplica_Devengamiento");
        p.Tratam_Devengamiento = column("Tratam_Devengamiento");
        p.Aplica_Redondeo_UM = column("Aplica_Redondeo_UM");
        p.Ajuste_Calculo_Intereses = column("Ajuste_Calculo_Intereses");
        fresh.Codigo_Formula.push_back(p.Codigo_Formula);
        fresh.Parametros.push_back(std::move(p));
    }
    sortRows([&fresh](int a, int b) { return fresh.Codigo_Formula[a] < fresh.Codigo_Formula[b]; },
             fresh.Codigo_Formula, fresh.Parametros);
    fresh.state.set(core::kNullDate);
    t = std::move(fresh);
}

void TDM_FuncionesMemory::carga_parametros_formulas_Mem(const QString& sFormula_Par,
                                                        const QString& sFormula_Tir,
                                                        TRegFormulaPAR& Reg_Formula_PAR, bool& Result,
                                                        QString& String_Err, QString& Modulo_Err,
                                                        TRegFormulaTIR& Reg_Formula_TIR) {
    Carga_Valores_Formulas_Par_Pte_Mem();
    const auto& t = descriptorTables_.formulas;
    const int par = findFormula(t, sFormula_Par);
    const int tir = par < 0 ? -1 : findFormula(t, sFormula_Tir);
    Result = par >= 0 && tir >= 0;
    if (!Result) {
        Modulo_Err = QStringLiteral("Parámetros para Formula");
        String_Err = par < 0 ? QStringLiteral("No se encontro definición Fórmula PAR :") + sFormula_Par
                             : QStringLiteral("No se encontro definición Fórmula TIR :") + sFormula_Tir;
        return;
    }
    Reg_Formula_PAR = t.Parametros[par];
    Reg_Formula_TIR = presentValueFormula(t.Parametros[tir]);
}

void TDM_FuncionesMemory::Carga_Valores_Parametros_Margen_Mem() {
    auto& t = descriptorTables_.margenes;
    if (t.state.loaded()) {
        return;
    }
    core::Query q = prepareQuery(
        QStringLiteral("SELECT * FROM YQ_FIN_MET_PMARGEN ORDER BY Cod_Formula, Fecha_Desde DESC"));
    q.exec();
    const auto column = [&q](const char* name) { return core::Trim(q.asString(QLatin1String(name))); };
    const auto number = [&q](const char* name) { return q.asDouble(QLatin1String(name)); };
    const auto date = [&q](const char* name) { return q.asDate(QLatin1String(name)); };
    MarginParameterTable fresh;
    while (q.next()) {
        TRegParamMargen p;
        p.Fecha_Aplica_1 = column("Fecha_Aplica_1");
        p.Cod_Valor1 = column("Cod_Valor1");
        p.Tasa_Base_1 = column("Tasa_Base_1");
        p.Interpolacion_1 = column("Interpolacion_1");
        p.Periodo_Aplica_D_1 = column("Periodo_Aplica_D_1");
        p.Periodo_Aplica_H_1 = column("Periodo_Aplica_H_1");
        p.Aplica_Flujo_1 = column("Aplica_Flujo_1");
        p.Fecha_Aplica_2 = column("Fecha_Aplica_2");
        p.Cod_Valor2 = column("Cod_Valor2");
        p.Tasa_Base_2 = column("Tasa_Base_2");
        p.Interpolacion_2 = column("Interpolacion_2");
        p.Periodo_Aplica_D_2 = column("Periodo_Aplica_D_2");
        p.Periodo_Aplica_H_2 = column("Periodo_Aplica_H_2");
        p.Aplica_Flujo_2 = column("Aplica_Flujo_2");
        p.Operacion = column("Operacion");
        p.Operacion_1 = column("Operacion_1");
        p.Operacion_2 = column("Operacion_2");
        p.Redondeo_Truncado = column("Redondeo_Truncado");
        p.Numero_Decimales = number("Numero_Decimales");
        p.Constante_1 = number("constante_1");
        p.Constante_2 = number("constante_2");
        p.Tasa_Conversion_1 = column("Tasa_Conversion_1");
        p.Tasa_Conversion_2 = column("Tasa_Conversion_2");
        p.Fecha_Desde = date("Fecha_Desde");
        p.Fecha_Hasta = date("Fecha_Hasta");
        p.Fecha_Carga = date("Fecha_Carga");
        fresh.Cod_Formula.push_back(column("Cod_Formula"));
        fresh.Fecha_Desde.push_back(p.Fecha_Desde);
        fresh.Fecha_Hasta.push_back(p.Fecha_Hasta);
        fresh.Parametros.push_back(std::move(p));
    }
    sortRows([&fresh](int a, int b) { return fresh.Cod_Formula[a] < fresh.Cod_Formula[b]; },
             fresh.Cod_Formula, fresh.Fecha_Desde, fresh.Fecha_Hasta, fresh.Parametros);
    fresh.state.set(core::kNullDate);
    t = std::move(fresh);
}

void TDM_FuncionesMemory::Parametros_Margen_Mem(const QString& sCod_Formula, TDateTime dFecha,
                                                TRegParamMargen& RegParamMargen, bool& Result) {
    Carga_Valores_Parametros_Margen_Mem();
    const auto& t = descriptorTables_.margenes;
    const TDateTime day = core::DateOf(dFecha);
    Result = false;
    const auto [first, last] = rowsOf(t.Cod_Formula, core::Trim(sCod_Formula));
    for (int i = first; i < last; ++i) {
        if (validOn(t.Fecha_Desde[i], t.Fecha_Hasta[i], day)) {
            RegParamMargen = t.Parametros[i];
            Result = true;
            return;
        }
    }
}
