#pragma once
// The adequacy-test engine (TSA, and its risk-based capital variant CBR): one call runs one
// process for one process date. A caller (a window, a test, the bench) creates the module, calls
// Calcula_TSA and frees it; the run reports through the progress window's routines and the Ui.
//
// The run's writes (clearing of the date's earlier results, the developed flows and their
// transfer) share one transaction: a database error or a cancel rolls it back whole, so the
// earlier results stay as they were.

#include <QString>
#include <QStringList>
#include <functional>
#include <optional>

#include "core/DateTime.h"
#include "core/db/Query.h"
#include "session/common/GeneralRoutines.h"
#include "tsa/engine/ClpUfProjection.h"
#include "tsa/engine/FlowAggregate.h"
#include "tsa/engine/TsaResultTables.h"
#include "tsa/engine/WriteOffTables.h"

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

// One flow handed over by the development of a position: the aggregate's part and, when the flow's
// operation is included in the run's inclusion log, that row's values.
struct TRegistroTSA {
    TFlujoAgregable flujo;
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

    Tdm_calcula_tsa() = default;
    Tdm_calcula_tsa(const Tdm_calcula_tsa&) = delete;
    Tdm_calcula_tsa& operator=(const Tdm_calcula_tsa&) = delete;

    void Calcula_TSA(const QString& sOrigen_Llamada, const QString& sEmpresa_Auditoria, TDateTime dFecha_Cierre,
                     const QString& sCartera, bool bInstrumentos, bool Castigo_Default, bool Castigo_Prepago,
                     bool Incorpora_Flujos_Externos, bool Incorpora_RV, bool CalculoSuficienciaInSuficiencia,
                     bool bEjecuta_Proceso, const QString& sProceso, bool bCastigo_Adicional, bool bDetalle_Flujos,
                     bool bAporte, bool bFiltro_Folio_SVS, bool bExcluye_Instrumentos_SVS, bool bInstrum_Auditar,
                     double fFolio_OMD_SVS, double fItem_OMD_SVS, const QString& sString_Grupos_Auditar,
                     const QString& sString_Instrum_Auditar);
    void Calcula_TSA(const ArgumentosTSA& a);

    // Adds one developed flow to the aggregate and, for an included operation, writes its
    // inclusion-log row (a database error goes through to the run).
    void Inserta_Registro_TSA(const TRegistroTSA& r, QString& Modulo_Error, QString& String_Error, bool& Result);

    // ---- Stages of the run that other pieces of the engine supply ------------------------------
    // Develops the position the selection stands on into its flows (Inserta_Registro_TSA); never
    // moves the query. Without it the positions are walked and develop no flow.
    std::function<void(Tdm_calcula_tsa&, const core::Query&)> Desarrolla_Posicion;
    // Buckets the run's flows and computes reinvestment and sufficiency, given the percentage and
    // the base-rate code. Without it the run ends after its parameter checks.
    std::function<void(Tdm_calcula_tsa&, double fPorcentaje_TSA, const QString& sTasa_Base_TSA)> Tramifica_Flujos;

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
    int iPosiciones = 0;  // positions walked by the last run
    Resultado resultado = Resultado::Terminado;

  private:
    bool esCbr() const;
    void mostrar(const QString& texto);
    void errorRow(const QString& sRegistro, const QString& sModulo, const QString& sDescripcion);
    bool procesoYEscenario();
    bool monedas();
    void empresasYCarteras();
    void preparaInserts();
    void limpia();
    bool cargaTablas();
    void monedasAdicionales();
    void recorrePosiciones();
    void traspasa();
    void borraNoIncorporados();
    void tramifica();
    void fallaParametro(const QString& mensaje);

    std::optional<core::Query> Qry_Flujos_TSA;
    std::optional<core::Query> Qry_Flujos_TSA_Det;
    std::optional<core::Query> Qry_Flujos_Incluye;
    std::optional<core::Query> Qry_TSA_Aporte;
    QString sCaption;
};

}  // namespace tsa
