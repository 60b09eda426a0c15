#pragma once
// The state of one running maturity projection, shared by the run frame and the development of
// each holding. Lives on the run's stack from its set-up to its end.

#include <QHash>
#include <QString>
#include <optional>

#include "circular1512/Tdm_Proyeccion_Vctos.h"
#include "core/DateTime.h"
#include "core/db/Query.h"
#include "session/common/GeneralRoutines.h"

struct ProjectionRun {
    TDateTime dFecha_Proceso = 0;
    TDateTime dFecha_Hora_Servidor = 0;  // date of the error rows; the empty date until read
    TDateTime dFecha_Comienzo_Tramo_9 = 0;
    bool sEjecuta_TSA = false;
    bool bSolo_Tsa = false;
    bool bEjecuta_Proceso = false;
    QString sProceso;
    QString sOpcion_que_llama;
    TParametros Reg_Parametros;
    bool bExcluye_Prepagables_Calce = false;
    bool bFechaVig = false;  // the user's company reads dated descriptors and tables
    QString sMotivo_Swap;
    QString sAgencia_Default;
    QString sOrigen_Default;
    QString sMon_Conver;
    QString sUtilizaProyeccion;
    StringArray200 aMonedas_Adicionales{};
    bool bNominales_Cargados = false;  // the sold and repo nominals of sEmpresa_Nominales are loaded
    QString sEmpresa_Nominales;
    int iFilas_Proyeccion = 0;
    int iFilas_TSA = 0;
    // The holdings' questions on the process parameters ("PRYVCTOS"), each asked once a run.
    QHash<QString, bool> parametrosPryvctos;
    std::optional<std::pair<bool, QString>> fechaOfc868;  // found, and the value
};

namespace projection_engine {

// The error row of the run's progress window (process "PROYECCION").
void errorRow(const ProjectionRun& run, const QString& sEmpresa, const QString& sRegistro, const QString& sModulo,
              const QString& sDescripcion);

// The holding as the error rows name it: "issuer-instrument-series//ticker (folio-item)".
QString textoTenencia(const core::Query& row);

// The prepayment coupon table of a leasing series (amortisation kind "D", no issue rate) with its
// coupons' maturities from the purchase; false with the reason in texto.
bool Carga_Tabla_Prepagos(bool bFechaVig, const QString& sEmisor, const QString& sInstrumento, const QString& sSerie,
                          const QString& sNemotecnico, TDateTime dCorte, TDateTime dFecha_Operacion,
                          TDateTime dFecha_Emision, TReg_descriptor& RegDes, const TRegistro_Fechas& fechas,
                          TArray_Mem_Desarr& tabla, QString& texto);

// Reads the run's selection rows (pid) and develops each holding until the end or a cancel;
// every row written goes into the caller's transaction.
void Desarrolla_Seleccion(Tdm_Proyeccion_Vctos& dm, ProjectionRun& run, qint64 pid);
// The caches a run loads before its loop (step 11); false when the user cancelled.
bool cargaCachesProyeccion(const ProjectionRun& run);

// Develops the selection row the query stands on into its flows (projection rows or, in an
// adjusted-flow run, adequacy-test rows). Never moves the query.
void Desarrolla_Registro(Tdm_Proyeccion_Vctos& dm, ProjectionRun& run, const core::Query& row);

}  // namespace projection_engine
