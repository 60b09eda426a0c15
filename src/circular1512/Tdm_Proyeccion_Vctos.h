#pragma once
// The projection data module: created by a caller for one projection run and freed after it. It
// holds the run's prepared writers (the result rows and, in an adjusted-flow run, the adequacy
// test's flow rows), the run's currency globals and the trace file, and the small routines the
// run's development of each holding calls.

#include <QString>
#include <memory>
#include <optional>

#include "circular1512/ProjectionRecords.h"
#include "core/DateTime.h"
#include "core/db/Query.h"
#include "core/db/WorkTable.h"
#include "records/ValuationRecords.h"

namespace core {
class AnsiTextFile;
}

class Tdm_Proyeccion_Vctos {
  public:
    Tdm_Proyeccion_Vctos();
    ~Tdm_Proyeccion_Vctos();
    Tdm_Proyeccion_Vctos(const Tdm_Proyeccion_Vctos&) = delete;
    Tdm_Proyeccion_Vctos& operator=(const Tdm_Proyeccion_Vctos&) = delete;

    // ---- The run --------------------------------------------------------------------------------

    // Projects every future flow of the selected fixed-income holdings after dFecha_Cierre. The
    // caller has set bImplica_LOG (and sArchivo_Log) and stored the company and portfolio
    // selection under the run's pid. An adjusted-flow run (bSolo_Tsa and bEjecuta_Proceso) writes
    // the process flow rows of sProceso and no projection row.
    void Proyeccion_Vencimientos(TDateTime dFecha_Cierre, bool sEjecutaTSA, bool bSolo_Tsa, bool bEjecuta_Proceso,
                                 const QString& sProceso, const QString& sOpcion_que_llama,
                                 const TParametros& Reg_Parametros);
    // Writes the run's holdings into its work table (YQ_TEMP_PROYVCTO_SUPER2 when the positions
    // are recomputed, YQ_TEMP_PROYVCTO_SUPER3 when taken from the valuation). bAbortar true: a
    // failure was reported and the run must stop.
    void Seleccion_Datos(const TParametros& Reg_Parametros, const QString& sString_Carteras,
                         const QString& sString_Instrumentos, const QString& sOpcion_que_llama,
                         bool bProcesaOpcionIncluye, bool& bAbortar);

    // ---- Result rows ---------------------------------------------------------------------------

    // Prepares Qry_Flujos, the insert into YQ_RES_PROY_VCTOS; once per run.
    void Prepara_Qry_Flujos();
    // Writes one flow. A database error is shown (box "Error SQL"), gives Result false and sets
    // bFalloEscritura; the row is then not written. Prepares the statement first when the run has not.
    void Inserta_Registro(const TFlujoProyeccion& flujo, bool& Result);

    // ---- Adequacy-test flow rows ---------------------------------------------------------------

    // Prepares Qry_Flujos_Proceso (the insert into YQ_RES_FLUJOS_PROCDET) and QryValorContable
    // (the book value of the real-estate register); once per adjusted-flow run.
    void Prepara_Qry_Flujos_Proceso();
    // A committed holding's row goes to Inserta_Registro_Proceso; any other holding gets none and
    // counts as a success. sInstrumento_Origen, sOpcion_que_llama and sTIPO_INCORPORACION leave
    // no trace; Modulo_Error and String_Error are passed on untouched.
    void Inserta_Registro_TSA(const TFlujoProcesoTSA& flujo, QString& Modulo_Error, QString& String_Error,
                              bool& Result, bool bEjecuta_Proceso, const QString& sProceso,
                              const QString& sOpcion_que_llama, const QString& sTIPO_INCORPORACION);
    // Converts the row's values into the process currency sMon_Proces (factor in Valor_Moneda)
    // and writes it. A failed conversion or book-value look-up still writes the row, with an
    // error row and Result false; a failed insert writes nothing, shows the error, gives false and
    // sets bFalloEscritura.
    void Inserta_Registro_Proceso(TFlujoProcesoTSA flujo, QString& Modulo_Error, QString& String_Error,
                                  bool& Result, bool bEjecuta_Proceso, const QString& sProceso);

    // ---- Support routines ----------------------------------------------------------------------

    // The final value of a unique instrument: the nominal itself unless the nominal type is "I";
    // else the nominal grown by the issue rate over issue to maturity on the base rate's terms,
    // and by the formula's exchange variation when it applies one.
    static void Valor_Final_Inst_Unicos(TDateTime dFecha_Proceso, const QString& sTipo_Nominales,
                                 TDateTime dFecha_Emision, TDateTime dFecha_Vencimiento,
                                 const QString& sCod_Tasa_Base, double fTasa_Emision, double fNominales,
                                 const QString& sFormula, double& fValor_Final);
    // The write-off value of the morosity matrix for the instrument and unpaid coupons; empty when
    // no row applies.
    QString Morosidad_Mdo_Cpa(const QString& sInstrumento, TDateTime dFecha_Proceso, const QString& sProceso,
                              double fNro_Cuotas_Impagas);
    // The item that holds the operation line after the re-allocations made after the date.
    void recursivo_ventas(const QString& sFolio, double fItem, const QString& sTransaccion,
                          const QString& sEmpresa, TDateTime dFecha, double& fItem_Encontrado);

    // ---- Trace file ----------------------------------------------------------------------------

    // "ProyVctos" + dd + mm + yy + ".TXT" in the folder, the date taken as typed dd/mm/yyyy.
    static QString Nombre_Archivo_Log(const QString& sDirectorio, const QString& sFecha_Corte);
    // Starts the trace (empties the file) when bImplica_LOG; the run calls it as its holding loop
    // starts. Throws TextFileError when the file cannot be opened.
    void Abre_Log();
    // The line of one step of a holding: server time, folio, item and the step text.
    void Log_Paso(const QString& sFolio, double fItem, const QString& sPaso);
    // Writes sMensaje_Log padded to 100 characters and CR LF. Throws TextFileError when the file is
    // not open for writing.
    void Escribe_Log();
    // Ends the trace and puts the file in place. Throws TextFileError when it cannot be written.
    void Cierra_Log();

    // ---- Run globals ---------------------------------------------------------------------------

    TDateTime dFecha_Proceso = 0;  // the run's cut-off date
    bool sEjecuta_TSA = false;     // the run writes the adequacy test's per-process flows
    QString sMon_Proces;      // process currency of the adequacy test
    double Valor_Moneda = 1;  // the currency factor of the last adequacy-test row
    bool bImplica_LOG = false;
    // A flow row could not be written (its error shown once): the run writes no further row and fails.
    bool bFalloEscritura = false;
    // The last run failed on a database error: its error was shown and listed, nothing of it kept.
    bool bFallido = false;
    QString sArchivo_Log;  // the trace file, named by the projection form
    QString sMensaje_Log;

  private:
    void bindFlujoProceso(const TFlujoProcesoTSA& flujo, const QString& sProceso, double fValor_UM,
                          double fValor_MC, double fFlujo_Ajustado);
    // Book value and register currency of the holding at the cut-off date; nothing when missing.
    struct ValorContable {
        double valor = 0;
        QString moneda;
    };
    std::optional<ValorContable> valorContable(const TFlujoProcesoTSA& flujo);

    std::unique_ptr<core::WorkTableWriter> Qry_Flujos;
    std::optional<core::Query> Qry_Flujos_Proceso;
    std::optional<core::Query> QryValorContable;
    std::unique_ptr<core::AnsiTextFile> F;
};
