#include "circular1512/Tdm_Proyeccion_Vctos.h"
#include "core/AnsiTextFile.h"
#include "core/db/DbError.h"
#include "core/db/WorkTable.h"
#include "session/DM_Comun.h"
#include "session/dmBaseDatos.h"

Tdm_Proyeccion_Vctos::Tdm_Proyeccion_Vctos() = default;
Tdm_Proyeccion_Vctos::~Tdm_Proyeccion_Vctos() = default;

namespace {

// The flow row of YQ_RES_PROY_VCTOS as the work-table writer binds it, in its column table's order.
struct FilaFlujo {
    const TFlujoProyeccion& f;

    static const core::WorkTable& table() {
        using K = core::WorkColumnKind;
        static const core::WorkTable t{
            "YQ_RES_PROY_VCTOS",
            {{"EMPRESA", K::Text, 0, ""},          {"CARTERA", K::Text, 0, ""},         {"TRANSACCION", K::Text, 0, ""},
             {"EMISOR", K::Text, 0, ""},           {"INSTRUMENTO", K::Text, 0, ""},     {"INSTRUMENTO_EQUIV", K::Text, 0, ""},
             {"NEMOTECNICO", K::Text, 0, ""},      {"FECHA_PROCESO", K::Date, 0, ""},   {"FOLIO_INTERNO", K::Text, 0, ""},
             {"ITEM_OMD", K::Number, 0, ""},       {"NOMINALES", K::Number, 0, ""},     {"MONEDA_INSTRUM", K::Text, 0, ""},
             {"NRO_CUPON", K::Number, 0, ""},      {"TOTAL_CUPONES", K::Number, 0, ""}, {"FECHA_VENCIMIENTO", K::Date, 0, ""},
             {"INTERESES", K::Number, 0, ""},      {"AMORTIZACION", K::Number, 0, ""},  {"SALDO_INSOLUTO", K::Number, 0, ""},
             {"VALOR_VENCIMIENTO", K::Number, 0, ""}, {"Tasa_Flujo", K::Number, 0, ""}, {"ELEGIBLE", K::Text, 0, ""},
             {"FACTOR_RIESGO", K::Number, 0, ""},  {"PREPAGABLE", K::Text, 0, ""},      {"TASA_EMISION", K::Number, 0, ""},
             {"TASA_COMPRA", K::Number, 0, ""},    {"TASA_MERCADO", K::Number, 0, ""},  {"PLAZO_EMISION", K::Number, 0, ""},
             {"PLAZO_VCTO", K::Number, 0, ""},     {"CLASIF_RIESGO", K::Text, 0, ""},   {"CUPONES_IMPAGOS", K::Number, 0, ""},
             {"DURATION", K::Number, 0, ""},       {"PRIORIDAD", K::Number, 0, ""},     {"CODIGO_GRUPO", K::Text, 0, ""},
             {"CODIGO_TRAMO", K::Text, 0, ""},     {"MONEDA_CALCE", K::Text, 0, ""},    {"VALOR_CALCE", K::Number, 0, ""}}};
        return t;
    }

    void bindInto(core::WorkTableWriter& w) const {
        int c = 0;
        w.text(c++, f.sEmpresa);
        w.text(c++, f.sCartera);
        w.text(c++, f.sTransaccion);
        w.text(c++, f.sEmisor);
        w.text(c++, f.sInstrumento);
        w.text(c++, f.sInstrumento_Equiv);
        w.text(c++, f.sNemotecnico);
        w.date(c++, f.dFecha_Proceso);
        w.text(c++, f.sFolio_interno);
        w.number(c++, f.fItem_OMD);
        w.number(c++, f.fNominales);
        w.text(c++, f.sMoneda_Instrum);
        w.number(c++, f.iNro_Cupon);
        w.number(c++, f.iTotal_Cupones);
        w.date(c++, f.dFecha_Vencimiento);
        w.number(c++, f.fIntereses);
        w.number(c++, f.fAmortizacion);
        w.number(c++, f.fSaldo_Insoluto);
        w.number(c++, f.fValor_Vencimiento);
        w.number(c++, 0.0);  // Tasa_Flujo
        w.text(c++, f.sElegible);
        w.number(c++, f.fFactor_Riesgo);
        w.text(c++, f.sPrepagable);
        w.number(c++, f.fTasa_Emision);
        w.number(c++, f.fTasa_Compra);
        w.number(c++, f.fTasa_Mercado);
        w.number(c++, f.fPlazo_Emision);
        w.number(c++, f.fPlazo_Vcto);
        w.text(c++, f.sClasif_Riesgo);
        w.number(c++, f.fNro_Cuotas_Impagas);
        w.number(c++, f.fDuration);
        w.number(c++, 0.0);  // PRIORIDAD
        w.text(c++, QString());  // CODIGO_GRUPO
        w.text(c++, QString());  // CODIGO_TRAMO
        w.text(c++, f.sMoneda_Instrum);  // MONEDA_CALCE
        w.number(c++, f.fValor_Calce);
    }
};

}  // namespace

void Tdm_Proyeccion_Vctos::Prepara_Qry_Flujos() {
    Qry_Flujos = std::make_unique<core::WorkTableWriter>(dmBaseDatos().Conexion_BaseDatos, FilaFlujo::table());
}

void Tdm_Proyeccion_Vctos::Inserta_Registro(const TFlujoProyeccion& f, bool& Result) {
    Result = true;
    if (!Qry_Flujos) {
        Prepara_Qry_Flujos();
    }
    try {
        Qry_Flujos->insert(FilaFlujo{f});
    } catch (const core::DbError& e) {
        DM_Comun().ShowError(e);
        Result = false;
        bFalloEscritura = true;
    }
}
