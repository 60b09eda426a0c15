#pragma once
// The adequacy-test engine (TSA, and its risk-based capital variant CBR): one call runs one
// process for one process date. A caller (a window, a test, the bench) creates the module, calls
// Calcula_TSA and frees it; the run reports through the progress window's routines and the Ui.
//
// The run's writes (its process record and portfolio list, the clearing of the date's earlier
// results, the developed flows and their transfer) share one transaction: a database error or a
// cancel rolls it back whole, so the earlier results and their bookkeeping stay as they were.

#include <QString>
#include <QStringList>
#include <functional>
#include <memory>
#include <optional>

#include "core/DateTime.h"
#include "core/db/Query.h"
#include "session/common/GeneralRoutines.h"
#include "tsa/engine/ClpUfProjection.h"
#include "tsa/engine/FlowAggregate.h"
#include "tsa/engine/MonthlyBuckets.h"
#include "tsa/engine/PositionFlows.h"
#include "tsa/engine/PrepaymentTables.h"
#include "tsa/engine/RateTables.h"
#include "tsa/engine/TsaResultTables.h"
#include "tsa/engine/WriteOffTables.h"

namespace core {
class WorkTableWriter;
}

namespace tsa {

// The 22 arguments of a run, in the entry's order.
struct ArgumentosTSA {
    QString sOrigen_Llamada;
    QString sEmpresa_Auditoria;
    TDateTime dFecha_Cierre = 0;
    QString sCartera;  // a portfolio, or "CONSOLIDA" for those chosen under the run id
    bool bInstrumentos = false;
    bool Castigo_Default = false;
    bool Castigo_Prepago = false;
    bool Incorpora_Flujos_Externos = false;
    bool Incorpora_RV = false;
    bool CalculoSuficienciaInSuficiencia = false;
    bool bEjecuta_Proceso = false;
    QString sProceso;
    bool bCastigo_Adicional = false;
    bool bDetalle_Flujos = false;
    bool bAporte = false;
    bool bFiltro_Folio_SVS = false;
    bool bExcluye_Instrumentos_SVS = false;
    bool bInstrum_Auditar = false;
    double fFolio_OMD_SVS = 0;
    double fItem_OMD_SVS = 0;
    QString sString_Grupos_Auditar;
    QString sString_Instrum_Auditar;
};

// What the detail row of one flow adds to its aggregate part (kept only when the run asks for the
// detail of flows); amounts of write-offs and prepayments not applied stay 0.
struct TDetalleFlujo {
    QString sEmisor;
    QString sSerie;
    QString sNemotecnico;
    double fNominales = 0;
    QString sMoneda_Instrum;
    int iNro_Cupon = 0;
    int iTotal_Cupones = 0;
    TDateTime dFecha_Vencimiento = 0;
    double fIntereses = 0;
    double fAmortizacion = 0;
    double ffactor_conversion = 0;
    QString sPrepagable;
    TDateTime dFecha_Prepago = 0;
    double fTasa_Emision = 0;
    double fTasa_Compra = 0;
    double fTasa_Mercado = 0;
    double fvalor_mercado_um = 0;
    double fvalor_mercado_mc = 0;
    double fptje_default_general = 0;
    double fNro_Cuotas_Impagas = 0;
    double fptje_morosidad = 0;
    double fduration_mod_tasa_emision = 0;
    double fSaldo_Insoluto = 0;
    QString fCastigable = QStringLiteral("N");
    double fSaldo_Insoluto_Original_um = 0;
    double fSaldo_Insoluto_Original_mc = 0;
    double fSaldo_Insoluto_Ajustado = 0;
    double fSaldo_Insoluto_Prepago = 0;
    double fAmortizacion_Original = 0;
    double fTasa_Prepago = 0;
    double fptje_morosidad_DeuGar = 0;
    double fmonto_morosidad_DeuGar = 0;
    bool bResult_castigo_Morosidad_DeuGtia = false;
    double fptje_prepago = 0;  // the one percentage of the four prepayment columns
    double fMESES_RESTANTES_AL_PREPAGO = 0;
    double fmonto_promemi = 0;
    double fValor_Retasacion = 0;
    double frelacion_deuda_garan = 0;
    double fmorosidad_dias = 0;
    // The position's base-rate convention, which discounts the flow.
    BaseTasaTramos base;
};

// One flow handed over by the development of a position: the aggregate's part and, when the flow's
// operation is included in the run's inclusion log, that row's values.
struct TRegistroTSA {
    TFlujoAgregable flujo;
    TDetalleFlujo detalle;
    QString sTransaccion;
    QString sFolio_interno;
    double fItem_OMD = 0;
    QString sIdentificacion_Prepago;
    double fTasa_Prepago_Promedio = 0;
    bool bincluye = false;
};

class Tdm_calcula_tsa {
  public:
    enum class Resultado { Terminado, Abortado, Fallido };

    Tdm_calcula_tsa();
    ~Tdm_calcula_tsa();
    Tdm_calcula_tsa(const Tdm_calcula_tsa&) = delete;
    Tdm_calcula_tsa& operator=(const Tdm_calcula_tsa&) = delete;

    void Calcula_TSA(const QString& sOrigen_Llamada, const QString& sEmpresa_Auditoria,
                     TDateTime dFecha_Cierre, const QString& sCartera, bool bInstrumentos,
                     bool Castigo_Default, bool Castigo_Prepago, bool Incorpora_Flujos_Externos,
                     bool Incorpora_RV, bool CalculoSuficienciaInSuficiencia, bool bEjecuta_Proceso,
                     const QString& sProceso, bool bCastigo_Adicional, bool bDetalle_Flujos, bool bAporte,
                     bool bFiltro_Folio_SVS, bool bExcluye_Instrumentos_SVS, bool bInstrum_Auditar,
                     double fFolio_OMD_SVS, double fItem_OMD_SVS, const QString& sString_Grupos_Auditar,
                     const QString& sString_Instrum_Auditar);
    void Calcula_TSA(const ArgumentosTSA& a);

    // Adds one developed flow to the aggregate, writes its detail row when the run keeps the detail
    // and, for an included operation, its inclusion-log row (a database error goes through to the
    // run: a run never ends with part of its flows).
    void Inserta_Registro_TSA(const TRegistroTSA& r, QString& Modulo_Error, QString& String_Error,
                              bool& Result);

    // Equities and fund units enter bucket 1 at their market value converted into the process
    // currency, summed per instrument; with the run's detail also one row per ticker. A selection
    // run counts only the selected holdings, each at its selected percentage.
    void Incorpora_Flujos_RV();
    // A ticker whose latest foreign-participation price on or before the date is above 60 is
    // reported with the code of investments abroad.
    bool Busca_Precio_Part_Ext(TDateTime dFecha_Proceso, const QString& sNemotecnico);
    // The scenario's flows of other assets and of liabilities, copied into the run's flows (and
    // detail) in place of the date's earlier ones.
    void Incorpora_Flujos_Activos();
    void Incorpora_Flujos_Pasivos();
    // The rate at which the item's adjusted contributions, discounted, are worth its present value
    // in the test; stored as the item's contribution row. False with the texts when none is found.
    void TIR_Ajustada(const QString& sEmpresa, const QString& sCartera, const QString& sTransaccion,
                      const QString& sFolio_interno, double fItem_omd, const QString& sOrigen,
                      const BaseTasaTramos& base, QString& sModulo_Error, QString& sString_Error,
                      bool& bResult);

    // ---- Stages of the run that other pieces of the engine supply ------------------------------
    // Develops the position the selection stands on into its flows (Inserta_Registro_TSA); never
    // moves the query. By default each position's coupons (PositionFlows); a run without one fails.
    std::function<void(Tdm_calcula_tsa&, const core::Query&)> Desarrolla_Posicion;
    // Buckets the run's flows and computes reinvestment and sufficiency, given the percentage and
    // the base-rate code. By default the monthly buckets; without it the run ends after its checks.
    std::function<void(Tdm_calcula_tsa&, double fPorcentaje_TSA, const QString& sTasa_Base_TSA)>
        Tramifica_Flujos;

    // ---- Run values ------------------------------------------------------------------------------
    ArgumentosTSA args;
    TsaFamily familia;
    TDateTime dFecha_Proceso = 0;
    TDateTime dFecha_Hora_Servidor = 0;
    QString sCartera_TSA;
    QString sProceso_Ext;
    QString sProceso445;
    QString sMoneda_Nacional;
    QString sMon_Proces;
    QString sMon_Conver;
    QString sUtilizaProyeccion;
    QStringList sString_Empresas;
    QStringList sString_Carteras;
    QStringList sString_Instrumentos;
    QString sCodigo_Parametro;
    QString sMensaje;
    QString sModulo_Ejecutado;
    QString sEscenario_Act, sEscenario_Cre, sEscenario_Pre, sEscenario_Pas, sEscenario_TRe, sEscenario_Cla,
        sEscenario_Ori;
    int iTipo_castigo = 1;
    bool bEquiv_Clasif_Riesgo = false;
    double fFormula_TSA = 0;
    QString sRango_Castigo;
    QString sNemotecnico_Anterior;
    QString sFolio_Anterior;
    double fPeriodo = 0;
    double fNodo_MH_Comercial = 0;
    QString sClasificadora_Default;
    TArray_Clp_a_Uf Array_Clp_a_Uf{};
    StringArray200 String_Arr{};
    FlowAggregate Reg_Detalle_Flujos;
    TCastigosClasif_DurationNew Reg_CastClasif_Duration_New;
    TCastigosMorosidad Reg_CastigosMorosidad;
    TCastigosMorosidadDeuGtia Reg_CastigosMorosidadDeuGtia;
    // Rate, reference and prepayment tables of the run.
    TTasa_Reinversion_Anos Reg_Tasa_Reinversion_Anos;
    TTasaDeudaGarantia Reg_TasaDeudaGarantia;
    TTasaPromedioOtorgamiento Reg_TasaPromedioOtorgamiento;
    TNroClasifRiesgo Reg_NroClasifRiesgo;
    TTasaMercadoLetras Reg_TasaMercadoLetras;
    TMontoPromedioEmision Reg_MontoPromedioEmision;
    TPrepagoDuration Reg_PrepagoDuration;
    TPrepagoSaldoInsoluto Reg_PrepagoSaldoInsoluto;
    TPrepagoPromedioEmision Reg_PrepagoPromedioEmision;
    TPrepagoTasaEspeciales Reg_PrepagoTasaEspeciales;
    TPrepagoTasaSegunFuente Reg_PrepagoTasaSegunFuente;
    TPrepagoTasaSegunFuente Reg_PrepagoTasaSegunFuent1;
    TPrepagoDeltaTasas Reg_PrepagoDeltaTasas;
    // The reinvestment base rate the buckets are computed with, and the buckets of the last run.
    BaseTasaTramos baseReinversion;
    CacheDesarrollo cacheDesarrollo;
    BaseTasaTramos basePosicion;  // of the position being developed
    TArray_Resumen Array_Resumen;
    RegistroErrores errores() const { return {sModulo_Ejecutado, dFecha_Hora_Servidor}; }
    void errorRow(const QString& sRegistro, const QString& sModulo, const QString& sDescripcion);
    bool esCbr() const;
    // The contribution of an item is read from its detail rows, so asking for it keeps them too.
    bool detalleDeFlujos() const { return args.bDetalle_Flujos || args.bAporte; }
    int iPosiciones = 0;  // positions walked by the last run
    Resultado resultado = Resultado::Terminado;

    // The line of the position being developed, kept for its error rows; the window shows it at
    // its own pace.
    void mostrar(const QString& texto);

  private:
    void iniciaCorrida();
    void abreVentanaDeProgreso();
    void valoresDeCorrida();
    bool corre();
    void insertaDetalle(const TRegistroTSA& r);
    bool procesoYEscenario();
    bool monedas();
    void empresasYCarteras();
    void preparaInserts();
    void limpia();
    bool cargaTablas();
    bool cargaCambios();
    void cargaMemoria();
    void cargaCastigos();
    void cargaPrepagos();
    void cargaReinversionYClasificaciones();
    void monedasAdicionales();
    void recorrePosiciones();
    void traspasa();
    void incorporaOtrosFlujos();
    void incorporaExternos(const QString& tabla, const QStringList& origenes, const QString& escenario,
                           const QString& columnaAjustado, bool conOriginal, const QString& texto);
    void borraOrigen(const QString& tabla, const QStringList& origenes);
    void tramifica();
    void fallaParametro(const QString& mensaje);

    std::optional<core::Query> Qry_Flujos_TSA;
    // Bound by position, in insertaDetalle's order: a flow row costs no name look-ups.
    std::unique_ptr<core::WorkTableWriter> Qry_Flujos_TSA_Det;
    std::unique_ptr<core::WorkTableWriter> Qry_Flujos_Incluye;
    std::optional<core::Query> Qry_TSA_Aporte;
    QString sCaption;
};

}  // namespace tsa
