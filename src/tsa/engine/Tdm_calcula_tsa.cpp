// unity-build: separate (its file-local names repeat those of a file beside it)
// The run driver: set-up, clearing of the date's earlier results, loading of the parameter tables,
// the walk over the selected positions, the transfer of the aggregated flows and the end.

#include "tsa/engine/Tdm_calcula_tsa.h"

#include <QLocale>
#include <QScopeGuard>
#include <QVariant>
#include <algorithm>

#include "caches/DM_FuncionesMemory.h"
#include "core/Strings.h"
#include "core/db/DbError.h"
#include "core/db/InList.h"
#include "core/db/TransactionGuard.h"
#include "core/db/WorkTable.h"
#include "investments/DM_ComunInversiones.h"
#include "investments/DM_Leer_Valor_Cambio.h"
#include "reports/progress/Mensajes_Procesos.h"
#include "reports/progress/TFrmMensajesProcesos.h"
#include "session/DM_Comun.h"
#include "session/DM_Global_Var.h"
#include "session/DM_Variables_Menu.h"
#include "session/dmBaseDatos.h"
#include "session/lookups/DM_Ayuda_Tipo_Empresas.h"
#include "session/startup/RunId.h"
#include "tsa/engine/ParameterTable.h"
#include "tsa/engine/PositionSelection.h"

namespace tsa {

namespace {

const QString kCbr = QStringLiteral("SUPERINTENDENCIA CBR");
const QString kModulo = QStringLiteral("Calculo de TSA");
const QString kTituloFinal = QStringLiteral("Cálculo del TSA");

core::Database& db() {
    return dmBaseDatos().Conexion_BaseDatos;
}

// The detail row's columns in the order insertaDetalle binds them: the statement is prepared once
// per run and each flow binds its values by position.
const core::WorkColumn kColumnasDetalle[] = {
    {"EMPRESA", core::WorkColumnKind::Text, 0, ""},
    {"CARTERA", core::WorkColumnKind::Text, 0, ""},
    {"TRANSACCION", core::WorkColumnKind::Text, 0, ""},
    {"FOLIO_INTERNO", core::WorkColumnKind::Text, 0, ""},
    {"ITEM_OMD", core::WorkColumnKind::Number, 0, ""},
    {"EMISOR", core::WorkColumnKind::Text, 0, ""},
    {"INSTRUMENTO", core::WorkColumnKind::Text, 0, ""},
    {"INSTRUMENTO_ORIGEN", core::WorkColumnKind::Text, 0, ""},
    {"SERIE", core::WorkColumnKind::Text, 0, ""},
    {"NEMOTECNICO", core::WorkColumnKind::Text, 0, ""},
    {"NOMINALES", core::WorkColumnKind::Number, 0, ""},
    {"MONEDA_INSTRUM", core::WorkColumnKind::Text, 0, ""},
    {"NRO_CUPON", core::WorkColumnKind::Number, 0, ""},
    {"TOTAL_CUPONES", core::WorkColumnKind::Number, 0, ""},
    {"INTERESES", core::WorkColumnKind::Number, 0, ""},
    {"AMORTIZACION", core::WorkColumnKind::Number, 0, ""},
    {"VALOR_FLUJO_ORIGINAL_UM", core::WorkColumnKind::Number, 0, ""},
    {"VALOR_FLUJO_ORIGINAL_MC", core::WorkColumnKind::Number, 0, ""},
    {"FACTOR_CONVERSION", core::WorkColumnKind::Number, 0, ""},
    {"PREPAGABLE", core::WorkColumnKind::Text, 0, ""},
    {"TASA_EMISION", core::WorkColumnKind::Number, 0, ""},
    {"TASA_COMPRA", core::WorkColumnKind::Number, 0, ""},
    {"TASA_MERCADO", core::WorkColumnKind::Number, 0, ""},
    {"TRAMO", core::WorkColumnKind::Number, 0, ""},
    {"VALOR_MERCADO_UM", core::WorkColumnKind::Number, 0, ""},
    {"VALOR_MERCADO_MC", core::WorkColumnKind::Number, 0, ""},
    {"CLASIF_RIESGO", core::WorkColumnKind::Text, 0, ""},
    {"PTJE_DEFAULT_GENERAL", core::WorkColumnKind::Number, 0, ""},
    {"MONTO_DEFAULT_GENERAL", core::WorkColumnKind::Number, 0, ""},
    {"CUPONES_IMPAGOS", core::WorkColumnKind::Number, 0, ""},
    {"PTJE_MOROSIDAD", core::WorkColumnKind::Number, 0, ""},
    {"MONTO_MOROSIDAD", core::WorkColumnKind::Number, 0, ""},
    {"DURATION_MOD_TASA_EMISION", core::WorkColumnKind::Number, 0, ""},
    {"PTJE_PREPAGO_GENERAL", core::WorkColumnKind::Number, 0, ""},
    {"MONTO_PREPAGO_GENERAL", core::WorkColumnKind::Number, 0, ""},
    {"MESES_RESTANTES_AL_PREPAGO", core::WorkColumnKind::Number, 0, ""},
    {"SALDO_INSOLUTO", core::WorkColumnKind::Number, 0, ""},
    {"PTJE_PREPAGO_SALINSOL", core::WorkColumnKind::Number, 0, ""},
    {"MONTO_PREPAGO_SALINSOL", core::WorkColumnKind::Number, 0, ""},
    {"MONTO_PROMEMI", core::WorkColumnKind::Number, 0, ""},
    {"PTJE_PREPAGO_PROMEMI", core::WorkColumnKind::Number, 0, ""},
    {"MONTO_PREPAGO_PROMEMI", core::WorkColumnKind::Number, 0, ""},
    {"FLUJO_AJUSTADO", core::WorkColumnKind::Number, 0, ""},
    {"CASTIGABLE", core::WorkColumnKind::Text, 0, ""},
    {"ORIGEN", core::WorkColumnKind::Text, 0, ""},
    {"SALDO_INSOLUTO_ORIGINAL_UM", core::WorkColumnKind::Number, 0, ""},
    {"SALDO_INSOLUTO_ORIGINAL_MC", core::WorkColumnKind::Number, 0, ""},
    {"SALDO_INSOLUTO_AJUSTADO", core::WorkColumnKind::Number, 0, ""},
    {"PTJE_PREPAGO_PROMPREPAG", core::WorkColumnKind::Number, 0, ""},
    {"MONTO_PREPAGO_PROMPREPAG", core::WorkColumnKind::Number, 0, ""},
    {"MONTO_PREPAGO", core::WorkColumnKind::Number, 0, ""},
    {"SALDO_INSOLUTO_PREPAGO", core::WorkColumnKind::Number, 0, ""},
    {"AMORTIZACION_ORIGINAL", core::WorkColumnKind::Number, 0, ""},
    {"FORMULA_TSA", core::WorkColumnKind::Number, 0, ""},
    {"RANGO_CASTIGO", core::WorkColumnKind::Text, 0, ""},
    {"IDENTIFICACION_PREPAGO", core::WorkColumnKind::Text, 0, ""},
    {"TASA_PREPAGO_PROMEDIO", core::WorkColumnKind::Number, 0, ""},
    {"TIPO_INCORPORACION", core::WorkColumnKind::Text, 0, ""},
    {"VALOR_RETASACION", core::WorkColumnKind::Number, 0, ""},
    {"RELACION_DEUDA_GARANTIA", core::WorkColumnKind::Number, 0, ""},
    {"MOROSIDAD_DIAS", core::WorkColumnKind::Number, 0, ""},
    {"TASA_DESCUENTO", core::WorkColumnKind::Number, 0, ""},
    {"FLUJO_DESCONTADO", core::WorkColumnKind::Number, 0, ""},
    {"TASA_SUSTIT_EMISION", core::WorkColumnKind::Number, 0, ""},
    {"FECHA_PROCESO", core::WorkColumnKind::Date, 0, ""},
    {"FECHA_FLUJO", core::WorkColumnKind::Date, 0, ""},
    {"FECHA_PREPAGO", core::WorkColumnKind::Date, 0, ""},
};
// The process family's own columns, after those.
const core::WorkColumn kColumnasDetalleProceso[] = {
    {"PROCESO", core::WorkColumnKind::Text, 0, ""},
    {"PTJE_CASTIGO_CLASIF", core::WorkColumnKind::Number, 0, ""},
    {"MONTO_CASTIGO_CLASIF", core::WorkColumnKind::Number, 0, ""},
    {"RANGO_CASTIGO_CLASIF", core::WorkColumnKind::Text, 0, ""},
};

bool& abortar() {
    return DM_Variables_Menu().Abortar;
}

QString paramProceso(const QString& proceso, const QString& parametro) {
    QString valor;
    DM_Comun().Busca_param_proceso(proceso, parametro, valor);
    return valor;
}

}  // namespace

Tdm_calcula_tsa::Tdm_calcula_tsa()
    : Desarrolla_Posicion(Desarrolla_Flujos_Posicion),
      Tramifica_Flujos([](Tdm_calcula_tsa& m, double fPorcentaje_TSA, const QString& sTasa_Base_TSA) {
          tsa::Tramifica_Flujos(m.dFecha_Proceso, m.sModulo_Ejecutado, m.Array_Resumen, fPorcentaje_TSA,
                                sTasa_Base_TSA, m.args.sProceso, m.args.bEjecuta_Proceso,
                                m.args.bCastigo_Adicional, m.baseReinversion, m.Reg_Tasa_Reinversion_Anos,
                                m.errores());
      }) {}

bool Tdm_calcula_tsa::esCbr() const {
    return DM_Variables_Menu().sLlamado_Desde == kCbr;
}

Tdm_calcula_tsa::~Tdm_calcula_tsa() = default;

void Tdm_calcula_tsa::mostrar(const QString& texto) {
    sMensaje = texto;
    Mensajes_Procesos::Mostrar_Mensaje(sMensaje, abortar());
}

void Tdm_calcula_tsa::errorRow(const QString& sRegistro, const QString& sModulo,
                               const QString& sDescripcion) {
    Mensajes_Procesos::Insertar_Registro_Errores(DM_Variables_Menu().sEmpresa_Usuario, sModulo_Ejecutado,
                                                 dFecha_Hora_Servidor, DM_Variables_Menu().sidentidad_usuario,
                                                 sRegistro, sModulo, sDescripcion);
}

void Tdm_calcula_tsa::Calcula_TSA(const QString& sOrigen_Llamada, const QString& sEmpresa_Auditoria,
                                  TDateTime dFecha_Cierre, const QString& sCartera, bool bInstrumentos,
                                  bool Castigo_Default, bool Castigo_Prepago, bool Incorpora_Flujos_Externos,
                                  bool Incorpora_RV, bool CalculoSuficienciaInSuficiencia,
                                  bool bEjecuta_Proceso, const QString& sProceso, bool bCastigo_Adicional,
                                  bool bDetalle_Flujos, bool bAporte, bool bFiltro_Folio_SVS,
                                  bool bExcluye_Instrumentos_SVS, bool bInstrum_Auditar,
                                  double fFolio_OMD_SVS, double fItem_OMD_SVS,
                                  const QString& sString_Grupos_Auditar,
                                  const QString& sString_Instrum_Auditar) {
    Calcula_TSA(ArgumentosTSA{sOrigen_Llamada,
                              sEmpresa_Auditoria,
                              dFecha_Cierre,
                              sCartera,
                              bInstrumentos,
                              Castigo_Default,
                              Castigo_Prepago,
                              Incorpora_Flujos_Externos,
                              Incorpora_RV,
                              CalculoSuficienciaInSuficiencia,
                              bEjecuta_Proceso,
                              sProceso,
                              bCastigo_Adicional,
                              bDetalle_Flujos,
                              bAporte,
                              bFiltro_Folio_SVS,
                              bExcluye_Instrumentos_SVS,
                              bInstrum_Auditar,
                              fFolio_OMD_SVS,
                              fItem_OMD_SVS,
                              sString_Grupos_Auditar,
                              sString_Instrum_Auditar});
}

void Tdm_calcula_tsa::Calcula_TSA(const ArgumentosTSA& a) {
    args = a;
    iniciaCorrida();
    DM_Global_Var().sValorizacion_Proceso = QStringLiteral("SI");
    // A conversion that fails is a row of the run's error list, not a box to close per position.
    const bool avisaPeriodos = DM_Leer_Valor_Cambio().showsPeriodErrors;
    DM_Leer_Valor_Cambio().showsPeriodErrors = false;
    const auto restauraAvisos =
        qScopeGuard([avisaPeriodos] { DM_Leer_Valor_Cambio().showsPeriodErrors = avisaPeriodos; });
    abreVentanaDeProgreso();
    valoresDeCorrida();
    if (!corre())
        return;
    DM_Global_Var().sValorizacion_Proceso = QStringLiteral("NO");
    mostrar(QStringLiteral("Proceso Finalizado"));
    Mensajes_Procesos::Termino_proceso();

    // 21. A process run whose menu context changed meanwhile closes its window quietly.
    if (a.bEjecuta_Proceso && !esCbr()) {
        if (Mensajes_Procesos::FrmMensajesProcesos) {
            Mensajes_Procesos::FrmMensajesProcesos->close();
        }
        return;
    }
    DM_Comun().MensajeBox(kTituloFinal, resultado == Resultado::Abortado
                                            ? QStringLiteral("Cálculo del TSA Abortado")
                                            : QStringLiteral("Cálculo del TSA Finalizado"));
}

// 1. Start: the run's state as a new run finds it.
void Tdm_calcula_tsa::iniciaCorrida() {
    familia.proceso = args.bEjecuta_Proceso;
    resultado = Resultado::Terminado;
    iPosiciones = 0;
    abortar() = false;
    Reg_Detalle_Flujos.clear();
    fFormula_TSA = 0;
    sRango_Castigo.clear();
    sMoneda_Nacional = DM_Comun().moneda_nacional_pais_Usuario(DM_Variables_Menu().sPais_Usuario);
}

// 2. The progress window.
void Tdm_calcula_tsa::abreVentanaDeProgreso() {
    if (args.bEjecuta_Proceso) {
        sModulo_Ejecutado = QStringLiteral("PROCESO TSA CBR");
        sCaption = QStringLiteral("Aplicando ajustes y castigos TSA CBR para Proceso : ") + args.sProceso;
    } else {
        sModulo_Ejecutado = QStringLiteral("PROCESO TSA");
        sCaption = QStringLiteral("Aplicando ajustes y castigos TSA");
    }
    auto* ventana = new TFrmMensajesProcesos;
    ventana->setAttribute(Qt::WA_DeleteOnClose);
    ventana->setWindowTitle(sCaption);
    Mensajes_Procesos::FrmMensajesProcesos = ventana;
    ventana->show();
    Mensajes_Procesos::Inicializar_Progreso(args.dFecha_Cierre, args.dFecha_Cierre);
}

// 3. Run values.
void Tdm_calcula_tsa::valoresDeCorrida() {
    dFecha_Proceso = core::DateOf(args.dFecha_Cierre);
    sCartera_TSA = args.sCartera;
    sProceso_Ext = args.sProceso;
    sProceso445 = args.sProceso;
    iTipo_castigo = 1;
}

// Steps 4 to 20 in one transaction; false when the run stopped short of its closing message.
bool Tdm_calcula_tsa::corre() {
    try {
        dFecha_Hora_Servidor = DM_Comun().fecha_hora_Servidor();
        // One transaction from the process record to the commit: the record and the portfolio list
        // name the results of the date, so a failed or killed run leaves all three as they were.
        core::TransactionGuard transaccion(db());
        // 4. Process record and scenario.
        if (!procesoYEscenario()) {
            DM_Comun().MensajeBox(QStringLiteral("Proceso TSA"),
                                  QStringLiteral("No se encontraron escenarios para Proceso '") +
                                      args.sProceso + QLatin1Char('\''));
            resultado = Resultado::Fallido;
            return false;
        }
        // 5-7.
        preparaInserts();
        if (!monedas()) {
            fallaParametro(
                QStringLiteral("No existe Moneda de Proceso en parametros de TSA, se debe ingresar "));
            return false;
        }
        empresasYCarteras();
        limpia();
        if (!cargaTablas()) {
            return false;  // the guard rolls the clearing back
        }
        monedasAdicionales();
        recorrePosiciones();
        traspasa();
        incorporaOtrosFlujos();
        mostrar(QString());
        if (args.CalculoSuficienciaInSuficiencia && !abortar()) {
            tramifica();
        }
        // 20. A cancelled run keeps the earlier results: nothing of it is committed.
        if (abortar()) {
            resultado = Resultado::Abortado;
        } else {
            transaccion.commit();
        }
    } catch (const core::DbError& e) {
        DM_Comun().ShowError(e);
        // The failure belongs to no holding: the holding's column stays empty.
        errorRow(QString(), kModulo, e.driverText());
        resultado = Resultado::Fallido;
        mostrar(QStringLiteral("Proceso Fallido"));
        Mensajes_Procesos::Termino_proceso(Mensajes_Procesos::RunEnd::Failed);
        return false;
    }
    return true;
}

void Tdm_calcula_tsa::fallaParametro(const QString& mensaje) {
    abortar() = true;
    DM_Comun().MensajeBox(sCaption, mensaje);
    // Stopped by the run itself for a missing parameter: a failure, not the user's cancel.
    Mensajes_Procesos::Termino_proceso(Mensajes_Procesos::RunEnd::Failed);
    mostrar(QStringLiteral("Proceso Finalizado"));
    DM_Comun().MensajeBox(sCaption, sCaption + QStringLiteral(". Abortado por errores"));
    resultado = Resultado::Fallido;
}

bool Tdm_calcula_tsa::procesoYEscenario() {
    {
        core::Query q(db());
        q.prepare(QStringLiteral("SELECT PROCESO FROM YQ_TSA_PROCESOS WHERE FECHA_PROCESO = :FECHA_PROCESO"));
        q.bindDate(QStringLiteral(":FECHA_PROCESO"), args.dFecha_Cierre);
        q.exec();
        const bool borrar = q.next() && !q.asString(0).trimmed().isEmpty();
        q.finish();
        if (borrar) {
            q.prepare(QStringLiteral("DELETE FROM YQ_TSA_PROCESOS WHERE FECHA_PROCESO = :FECHA_PROCESO"));
            q.bindDate(QStringLiteral(":FECHA_PROCESO"), args.dFecha_Cierre);
            q.exec();
        }
        // The company's reports check that the date's test ran under their process.
        q.prepare(
            QStringLiteral("INSERT INTO YQ_TSA_PROCESOS (FECHA_PROCESO, EMPRESA, PROCESO)"
                           " VALUES (:FECHA_PROCESO, :EMPRESA, :PROCESO)"));
        q.bindDate(QStringLiteral(":FECHA_PROCESO"), args.dFecha_Cierre);
        q.bind(QStringLiteral(":EMPRESA"), DM_Variables_Menu().sEmpresa_Usuario);
        q.bind(QStringLiteral(":PROCESO"), args.sProceso);
        q.exec();
    }
    bEquiv_Clasif_Riesgo = false;
    if (!esCbr()) {
        sEscenario_Act = sEscenario_Cre = sEscenario_Pre = sEscenario_Pas = sEscenario_TRe = sEscenario_Cla =
            sEscenario_Ori = args.sProceso;
        return true;
    }
    EscenarioTsa e;
    if (!Lee_Escenario(args.sProceso, dFecha_Proceso, e)) {
        return false;
    }
    keepScenario(e, *this);
    core::Query q(db());
    q.prepare(
        QStringLiteral("SELECT EQUIV_RIESGO FROM YQ_SUP_CBR_TASA_REINVERSION WHERE PROCESO = :PROCESO"
                       " AND FECHA_DESDE <= :FECHA AND (FECHA_HASTA >= :FECHA OR FECHA_HASTA IS NULL)"));
    q.bind(QStringLiteral(":PROCESO"), sEscenario_TRe);
    q.bindDate(QStringLiteral(":FECHA"), dFecha_Proceso);
    q.exec();
    bEquiv_Clasif_Riesgo = q.next() && q.asString(0) == QLatin1String("S");
    return true;
}

void Tdm_calcula_tsa::preparaInserts() {
    auto prepara = [](std::optional<core::Query>& q, const QString& sql) {
        q.emplace(db());
        q->prepare(sql);
    };
    prepara(Qry_Flujos_TSA, TsaFamily::insertSql(familia.flujos(), familia.columnasFlujos()));
    const QByteArray detalle = familia.detalle().toLatin1();
    core::WorkTable tabla{detalle.constData(), {std::begin(kColumnasDetalle), std::end(kColumnasDetalle)}};
    if (familia.proceso) {
        tabla.columns.insert(tabla.columns.end(), std::begin(kColumnasDetalleProceso),
                             std::end(kColumnasDetalleProceso));
    }
    Qry_Flujos_TSA_Det = std::make_unique<core::WorkTableWriter>(db(), tabla);
    prepara(Qry_TSA_Aporte, TsaFamily::insertSql(familia.aporte(), familia.columnasAporte()));
    Qry_Flujos_Incluye = std::make_unique<core::WorkTableWriter>(db(), familia.tablaIncluye());
}

bool Tdm_calcula_tsa::monedas() {
    sMon_Proces = paramProceso(QStringLiteral("CIR-188"), QStringLiteral("Mon_Proces"));
    sMon_Conver = paramProceso(QStringLiteral("CIR-188"), QStringLiteral("Mon_Conver"));
    sUtilizaProyeccion = paramProceso(QStringLiteral("CIR-188"), QStringLiteral("Utiliza_Pr"));
    return !sMon_Proces.isEmpty();
}

void Tdm_calcula_tsa::empresasYCarteras() {
    const qint64 pid = session::RunId();
    core::Query q(db());
    q.prepare(
        QStringLiteral("SELECT DISTINCT Valor FROM YQ_SYS_PARAM_PROCESO WHERE Proceso = :Proceso"
                       " AND Parametro = 'EMPRESA'"));
    q.bind(QStringLiteral(":Proceso"), QString::number(pid));
    q.exec();
    sString_Empresas.clear();
    while (q.next()) {
        if (q.isNull(0)) {
            break;
        }
        sString_Empresas << q.asString(0);
    }
    q.finish();
    if (sString_Empresas.isEmpty()) {
        sString_Empresas << DM_Variables_Menu().sEmpresa_Usuario;
    }

    sCodigo_Parametro = core::ToQDate(dFecha_Proceso).toString(QStringLiteral("ddMMyyyy"));
    const QString clave = esCbr() ? args.sProceso : QStringLiteral("TSA-TABLA1");
    q.prepare(QStringLiteral(
        "DELETE FROM YQ_SYS_PARAM_PROCESO WHERE Proceso = :Proceso AND Parametro = :Parametro"));
    q.bind(QStringLiteral(":Proceso"), clave);
    q.bind(QStringLiteral(":Parametro"), sCodigo_Parametro);
    q.exec();
    sString_Carteras.clear();
    if (args.sCartera == QLatin1String("CONSOLIDA")) {
        const core::InList empresas = core::makeInList(QStringLiteral("emp"), sString_Empresas);
        q.prepare(QStringLiteral("SELECT Cartera FROM YQ_SYS_PARAM_EMPRESA WHERE Empresa IN ") +
                  empresas.sql + QStringLiteral(" AND Pid = :Pid"));
        q.bindAll(empresas.params);
        q.bind(QStringLiteral(":Pid"), pid);
        q.exec();
        while (q.next()) {
            sString_Carteras << q.asString(0);
        }
        q.finish();
    } else {
        sString_Carteras << args.sCartera;
    }
    // Written here rather than through the parameter routine, which commits: the list belongs to
    // the run's transaction.
    q.prepare(
        QStringLiteral("INSERT INTO YQ_SYS_PARAM_PROCESO (Proceso, Parametro, Valor)"
                       " VALUES (:Proceso, :Parametro, :Valor)"));
    for (const QString& cartera : std::as_const(sString_Carteras)) {
        q.bind(QStringLiteral(":Proceso"), clave);
        q.bind(QStringLiteral(":Parametro"), sCodigo_Parametro);
        q.bind(QStringLiteral(":Valor"), cartera);
        q.exec();
    }
    sString_Instrumentos.clear();
    if (args.bInstrumentos) {
        q.prepare(
            QStringLiteral("SELECT DISTINCT Valor FROM YQ_SYS_PARAM_PROCESO WHERE Proceso = :Proceso"
                           " AND Parametro = 'STK_INST'"));
        q.bind(QStringLiteral(":Proceso"), QString::number(pid));
        q.exec();
        while (q.next()) {
            sString_Instrumentos << q.asString(0);
        }
    }
}

void Tdm_calcula_tsa::limpia() {
    const bool pr = familia.proceso;
    const QString enProceso = pr ? QStringLiteral(" AND PROCESO = :PROCESO") : QString();
    auto borra = [&](const QString& tabla, const QString& columnaInstrumento) {
        mostrar(QStringLiteral("Eliminando Proceso Anterior (%1)...").arg(tabla));
        QString sql = QStringLiteral(
                          "DELETE FROM %1 WHERE origen IN ('PREPAGO','FLUJOS_RF')"
                          " AND fecha_proceso = :fecha_proceso")
                          .arg(tabla) +
                      enProceso;
        core::InList instrumentos;
        if (!columnaInstrumento.isEmpty() && args.bInstrumentos) {
            instrumentos = core::makeInList(QStringLiteral("ins"), sString_Instrumentos);
            sql += QStringLiteral(" AND %1 IN ").arg(columnaInstrumento) + instrumentos.sql;
        }
        core::Query q(db());
        q.prepare(sql);
        q.bindDate(QStringLiteral(":fecha_proceso"), dFecha_Proceso);
        if (pr) {
            q.bind(QStringLiteral(":PROCESO"), args.sProceso);
        }
        q.bindAll(instrumentos.params);
        q.exec();
    };
    // A clearing that fails ends the run: going on would store the new flows beside the old ones.
    borra(familia.flujos(), QStringLiteral("Instrumento_origen"));
    if (detalleDeFlujos()) {
        borra(familia.detalle(), QStringLiteral("Instrumento_origen"));
    }
    borra(familia.incluye(), QStringLiteral("Instrumento"));
    if (args.bAporte) {
        borra(familia.aporte(), QString());
    }
}

bool Tdm_calcula_tsa::cargaTablas() {
    mostrar(QStringLiteral("Limpiando Array Resumen Flujos ..."));
    mostrar(QStringLiteral("Limpiando Array Detalle Flujos ..."));
    Reg_Detalle_Flujos.clear();
    if (!cargaCambios())
        return false;
    cargaMemoria();
    cargaCastigos();
    cargaPrepagos();
    cargaReinversionYClasificaciones();
    return true;
}

// The exchange values of the date and, when the run projects, the CLP to UF table.
bool Tdm_calcula_tsa::cargaCambios() {
    TDM_FuncionesMemory& mem = DM_FuncionesMemory();
    const TDateTime d = dFecha_Proceso;
    mostrar(QStringLiteral("Cargando Valores de Cambio a Memoria ..."));
    // An earlier run of the session may have read this date's values before the user corrected one.
    mem.forgetExchangeValues();
    mem.Carga_Valores_de_Cambio_Mem(QString(), d, d);
    mem.Carga_UF_Mem(d);
    mostrar(QStringLiteral("Cargando tabla de conversión de CLP a UF a Memoria ..."));
    if (sUtilizaProyeccion == QLatin1String("S")) {
        if (sMon_Conver.isEmpty()) {
            fallaParametro(
                QStringLiteral("No existe Moneda de Conversión en parametros de TSA, se debe ingresar "));
            return false;
        }
        bool ok = false;
        Carga_CLP_a_Uf(ClpUfRun{sMon_Proces, sMon_Conver, dFecha_Proceso, dFecha_Hora_Servidor},
                       dFecha_Proceso, sModulo_Ejecutado, Array_Clp_a_Uf, ok);
        if (!ok) {
            Mensajes_Procesos::Termino_proceso(Mensajes_Procesos::RunEnd::Failed);
            mostrar(QStringLiteral("Proceso Finalizado"));
            DM_Comun().MensajeBox(kTituloFinal, QStringLiteral("No Se Encuentran Tasas BCP-BCU"));
            abortar() = true;
            resultado = Resultado::Fallido;
            return false;
        }
    }
    return true;
}

void Tdm_calcula_tsa::cargaMemoria() {
    TDM_FuncionesMemory& mem = DM_FuncionesMemory();
    const TDateTime d = dFecha_Proceso;
    mostrar(QStringLiteral("Cargando Nemotecnicos Cupones Cortados ... "));
    if (DM_Variables_Menu().sImplica_NOMEM != QLatin1String("S")) {
        mem.Carga_Nemotecnicos_Mem(d);
    }
    mostrar(QStringLiteral("Cargando Cupones Impagos ... "));
    mem.Carga_Folios_Impagos_Mem(d);
    mostrar(QStringLiteral("Cargando IPC ... "));
    mem.Carga_IpcBR_Mem(d);
    mostrar(QStringLiteral("Cargando Parametros tasa base ... "));
    mem.Carga_Valores_Tasa_base_Mem();
    mem.Carga_Base_Conversion_Mem();
}

void Tdm_calcula_tsa::cargaCastigos() {
    const TDateTime d = dFecha_Proceso;
    if (args.Castigo_Prepago) {
        mostrar(QStringLiteral("Cargando Montos Promedios ... "));
        Carga_MontoPromedioEmision(d, sMon_Proces, errores(), Reg_MontoPromedioEmision);
    }
    if (args.Castigo_Default) {
        mostrar(QStringLiteral("Cargando Castigos por Clasificacion ... "));
        Carga_Castigos_ClasifDuration_New(d, sEscenario_Cre, Reg_CastClasif_Duration_New);
        mostrar(QStringLiteral("Cargando Castigos por Morosidad ... "));
        Carga_Castigos_Por_Morosidad(d, sEscenario_Cre, Reg_CastigosMorosidad);
        Carga_Tasa_Deuda_Garantia(d, sEscenario_Cre, Reg_TasaDeudaGarantia);
        if (esCbr()) {
            mostrar(QStringLiteral("Cargando Castigos por Morosidad en Relacion a Deuda/Garantia... "));
            Carga_Castigo_Factor_Capital_Morosidad_Deuda_Garantia(d, sEscenario_Cre,
                                                                  Reg_CastigosMorosidadDeuGtia);
        }
    }
}

void Tdm_calcula_tsa::cargaPrepagos() {
    TDM_FuncionesMemory& mem = DM_FuncionesMemory();
    const TDateTime d = dFecha_Proceso;
    if (DM_Variables_Menu().sImplica_NOMEM != QLatin1String("S")) {
        mostrar(QStringLiteral("Cargando Descriptores ..."));
        mem.Carga_Descriptores_Mem(d);
    }
    const QString& pre = sEscenario_Pre;
    mostrar(QStringLiteral("Cargando Prepagos por Duration ..."));
    Carga_Prepagos_Por_Duration(d, pre, Reg_PrepagoDuration);
    mostrar(QStringLiteral("Cargando Prepagos por Saldo Insoluto ..."));
    Carga_Prepagos_Por_SaldoInsoluto(d, pre, Reg_PrepagoSaldoInsoluto);
    mostrar(QStringLiteral("Cargando Prepagos por Promedio Emision ..."));
    Carga_Prepagos_Por_PromedioEmision(d, pre, Reg_PrepagoPromedioEmision);
    mostrar(QStringLiteral("Cargando Prepagos por Tasas Especiales ..."));
    Carga_Prepagos_Por_TasaEspeciales(d, pre, Reg_PrepagoTasaEspeciales);
    mostrar(QStringLiteral("Cargando Prepagos por Tasas Segun Fuente ..."));
    Carga_Prepagos_Por_TasaSegunFuent1(d, pre, Reg_PrepagoTasaSegunFuent1);
    Carga_Prepagos_Por_TasaSegunFuente(d, pre, Reg_PrepagoTasaSegunFuente);
    mostrar(QStringLiteral("Cargando Prepagos por delta tasas y meses restantes al prepago ..."));
    Carga_Prepagos_Por_Delta_Tasa_Meses_al_Prepago(d, pre, Reg_PrepagoDeltaTasas);
    mostrar(QStringLiteral("Cargando Tasa Promedio de Otorgamiento ... "));
    Carga_Tasa_Promedio_Otorgamiento(d, pre, Reg_TasaPromedioOtorgamiento);
    mostrar(QStringLiteral("Cargando Clasificacion de Riesgo ... "));
    Carga_Nro_Clasificacion_Riesgo(d, Reg_NroClasifRiesgo);
    mostrar(QStringLiteral("Cargando Tasa Mercado para Letras ... "));
    Carga_TasaMercado_Letras(d, pre, Reg_NroClasifRiesgo, Reg_TasaMercadoLetras);
    mostrar(QStringLiteral("Cargando Emisor Pagador ... "));
    mem.Carga_Emisor_Pagador_Mem(d);
}

void Tdm_calcula_tsa::cargaReinversionYClasificaciones() {
    TDM_FuncionesMemory& mem = DM_FuncionesMemory();
    const TDateTime d = dFecha_Proceso;
    // A run that does not load the table by years uses none, never an earlier run's.
    Reg_Tasa_Reinversion_Anos = {};
    const QString contexto = DM_Variables_Menu().sLlamado_Desde;
    if (esCbr() || contexto == QLatin1String("NCG188") || contexto == QLatin1String("SUPERINTENDENCIA")) {
        mostrar(QStringLiteral("Cargando Tasas de Reinversion segun Años... "));
        Carga_Tasa_Reinversion_Anos(args.sOrigen_Llamada, d, sEscenario_TRe, Reg_Tasa_Reinversion_Anos);
    }
    fNodo_MH_Comercial = 0;
    QString nodo;
    if (DM_Comun().Busca_param_proceso(QStringLiteral("MAESTROMH"), QStringLiteral("INST-CONTA"), nodo)) {
        fNodo_MH_Comercial =
            DM_ComunInversiones().Busca_NODO_Clasificacion(QStringLiteral("INST-CONTA"), nodo);
    }
    if (esCbr()) {
        mostrar(QStringLiteral("Cargando Clasificaciones de Riesgo... "));
        mem.Carga_Valores_Clasif_Riesgo_Mem(d);
        sClasificadora_Default = DM_Ayuda_Tipo_Empresas().Default_TipEmp(DM_Variables_Menu().sEmpresa_Usuario,
                                                                         1, QStringLiteral("AGENCIACLA"));
    }
}

void Tdm_calcula_tsa::monedasAdicionales() {
    mostrar(QStringLiteral("Seleccionando Registros a procesar ... "));
    core::Query q(db());
    q.exec(QStringLiteral(
        "SELECT valor FROM YQ_SYS_PARAM_PROCESO WHERE Proceso = 'CIR-188' AND Parametro = 'MON_ADIC'"));
    QStringList valores;
    while (q.next()) {
        if (q.isNull(0)) {
            break;
        }
        valores << q.asString(0);
    }
    String_Arr = {};
    if (!valores.isEmpty()) {
        DM_Comun().Separa_Campos_String(QLatin1Char(','), QLatin1Char('"'), valores.join(QLatin1Char(',')),
                                        String_Arr);
    }
}

void Tdm_calcula_tsa::recorrePosiciones() {
    SeleccionPosiciones s;
    s.dFecha_Proceso = dFecha_Proceso;
    s.sProceso = sEscenario_Act;
    s.empresas = sString_Empresas;
    s.carteras = sString_Carteras;
    s.bInstrumentos = args.bInstrumentos;
    s.instrumentos = sString_Instrumentos;
    s.bDetalle_Flujos = args.bDetalle_Flujos;
    s.pid = session::RunId();
    s.fecha_creacion = dFecha_Hora_Servidor;
    core::Query Qry_General(db());
    Qry_General.setForwardOnly(true);
    Qry_General.setDirect(true);  // one row per position, a few dozen of its columns read
    const int filas = Selecciona_Posiciones(Qry_General, s);
    Mensajes_Procesos::Inicializar_Progreso_Reg(filas);
    sNemotecnico_Anterior.clear();
    cacheDesarrollo = CacheDesarrollo{};
    sFolio_Anterior = QStringLiteral("0");
    fPeriodo = core::YearOf(dFecha_Proceso) * 100 + core::MonthOf(dFecha_Proceso);
    while (!abortar() && Qry_General.next()) {
        ++iPosiciones;
        if (Desarrolla_Posicion) {
            Desarrolla_Posicion(*this, Qry_General);
        }
        Mensajes_Procesos::Mostrar_Progreso_Reg();
        mostrar(sMensaje);
    }
    Qry_General.finish();
    Libera_Posiciones();
}

void Tdm_calcula_tsa::Inserta_Registro_TSA(const TRegistroTSA& r, QString& /*Modulo_Error*/,
                                           QString& /*String_Error*/, bool& Result) {
    Result = true;
    Reg_Detalle_Flujos.add(r.flujo);
    if (detalleDeFlujos()) {
        insertaDetalle(r);
    }
    if (!r.bincluye) {
        return;
    }
    core::WorkTableWriter& w = *Qry_Flujos_Incluye;
    int c = 0;  // in the order of TsaFamily::tablaIncluye
    w.text(c++, r.flujo.sEmpresa);
    w.text(c++, r.flujo.sCartera);
    w.text(c++, r.flujo.sOrigen);
    w.text(c++, r.sTransaccion);
    w.text(c++, r.sFolio_interno);
    w.number(c++, r.fItem_OMD);
    if (familia.proceso) {
        w.text(c++, r.flujo.sProceso);
    }
    w.date(c++, r.flujo.dFecha_Proceso);
    w.text(c++, r.flujo.sInstrumento);
    w.text(c++, r.flujo.sTipo_Incorporacion);
    w.text(c++, r.sIdentificacion_Prepago);
    w.number(c++, r.fTasa_Prepago_Promedio);
    w.exec();
}

void Tdm_calcula_tsa::insertaDetalle(const TRegistroTSA& r) {
    const TFlujoAgregable& a = r.flujo;
    const TDetalleFlujo& x = r.detalle;
    // The flow discounted to the process date at the reinvestment rate of its term.
    double dias = 0, enteros = 0, anos = 0, meses = 0;
    DM_ComunInversiones().calculo_de_dias(dFecha_Proceso, x.dFecha_Vencimiento, x.base.sTipoCalculoDias,
                                          DM_Variables_Menu().sPais_Usuario, dias, enteros, anos, meses);
    double tasa = 0;  // the flows carry no default percentage of their own
    bool existe = false;
    Busca_Tasa_Reinversion_Anos(Reg_Tasa_Reinversion_Anos, anos, tasa, existe);
    const double factor =
        x.base.sTipoInteres == QLatin1String("C")
            ? DM_ComunInversiones().Interes_Compuesto(tasa, x.base.fBase_Porcen_Tasa, dias, x.base.iBaseTasa)
            : DM_ComunInversiones().Interes_Simple(tasa, x.base.fBase_Porcen_Tasa, dias, x.base.iBaseTasa);
    const double ajustado = std::max(a.fflujo_ajustado, 0.0);
    const double descontado =
        factor != 0 ? DM_FuncionesMemory().Redondeo_moneda_Mem(x.sMoneda_Instrum, dFecha_Proceso,
                                                               (ajustado + a.fMonto_Prepago) / factor)
                    : 0;
    const bool general = a.bResult_Prepago_General || a.bResult_Prepago_Delta_Tasas_Meses;
    const double deuGarPtje = x.bResult_castigo_Morosidad_DeuGtia ? x.fptje_morosidad_DeuGar : 0.0;
    const double deuGarMonto = x.bResult_castigo_Morosidad_DeuGtia ? x.fmonto_morosidad_DeuGar : 0.0;
    core::WorkTableWriter& w = *Qry_Flujos_TSA_Det;
    int c = 0;  // in the order of kColumnasDetalle
    w.text(c++, a.sEmpresa);
    w.text(c++, a.sCartera);
    w.text(c++, r.sTransaccion);
    w.text(c++, r.sFolio_interno);
    w.number(c++, r.fItem_OMD);
    w.text(c++, x.sEmisor);
    w.text(c++, a.sInstrumento_equiv);
    w.text(c++, a.sInstrumento);
    w.text(c++, x.sSerie);
    w.text(c++, x.sNemotecnico);
    w.number(c++, x.fNominales);
    w.text(c++, x.sMoneda_Instrum);
    w.integer(c++, x.iNro_Cupon);
    w.integer(c++, x.iTotal_Cupones);
    w.number(c++, x.fIntereses);
    w.number(c++, x.fAmortizacion);
    w.number(c++, a.fvalor_flujo_original_um);
    w.number(c++, a.fvalor_flujo_original_mc);
    w.number(c++, x.ffactor_conversion);
    w.text(c++, x.sPrepagable);
    w.number(c++, x.fTasa_Emision);
    w.number(c++, x.fTasa_Compra);
    w.number(c++, x.fTasa_Mercado);
    w.number(c++, a.ftramo);
    w.number(c++, x.fvalor_mercado_um);
    w.number(c++, x.fvalor_mercado_mc);
    w.text(c++, a.sClasif_Riesgo);
    w.number(c++, a.bResult_castigo_Clasif ? x.fptje_default_general : 0.0);
    w.number(c++, a.bResult_castigo_Clasif ? a.fmonto_default_general : 0.0);
    w.number(c++, x.fNro_Cuotas_Impagas);
    w.number(c++, (a.bResult_castigo_Morosidad ? x.fptje_morosidad : 0.0) + deuGarPtje);
    w.number(c++, (a.bResult_castigo_Morosidad ? a.fmonto_morosidad : 0.0) + deuGarMonto);
    w.number(c++, x.fduration_mod_tasa_emision);
    w.number(c++, general ? x.fptje_prepago : 0.0);
    w.number(c++, general ? a.fmonto_prepago_general : 0.0);
    w.number(c++, !a.bResult_Prepago_General && a.bResult_Prepago_Delta_Tasas_Meses
                      ? x.fMESES_RESTANTES_AL_PREPAGO
                      : 0.0);
    w.number(c++, x.fSaldo_Insoluto);
    w.number(c++, a.bResult_Prepago_Saldo_Insoluto ? x.fptje_prepago : 0.0);
    w.number(c++, a.bResult_Prepago_Saldo_Insoluto ? a.fmonto_prepago_salinsol : 0.0);
    w.number(c++, x.fmonto_promemi);
    w.number(c++, a.bResult_Prepago_Promedio_Emision ? x.fptje_prepago : 0.0);
    w.number(c++, a.bResult_Prepago_Promedio_Emision ? a.fmonto_prepago_promemi : 0.0);
    w.number(c++, ajustado);
    w.text(c++, x.fCastigable);
    w.text(c++, a.sOrigen);
    w.number(c++, x.fSaldo_Insoluto_Original_um);
    w.number(c++, x.fSaldo_Insoluto_Original_mc);
    w.number(c++, x.fSaldo_Insoluto_Ajustado);
    w.number(c++, a.bResult_Prepago_TasaSegunFuente ? x.fptje_prepago : 0.0);
    w.number(c++, a.bResult_Prepago_TasaSegunFuente ? a.fMonto_Prepago_Promprepag : 0.0);
    w.number(c++, a.fMonto_Prepago);
    w.number(c++, x.fSaldo_Insoluto_Prepago);
    w.number(c++, x.fAmortizacion_Original);
    w.number(c++, fFormula_TSA);
    w.text(c++, sRango_Castigo);
    w.text(c++, r.sIdentificacion_Prepago);
    w.number(c++, r.fTasa_Prepago_Promedio);
    w.text(c++, a.sTipo_Incorporacion);
    w.number(c++, x.fValor_Retasacion);
    w.number(c++, x.frelacion_deuda_garan);
    w.number(c++, x.fmorosidad_dias);
    w.number(c++, tasa);
    w.number(c++, descontado);
    w.number(c++, x.fTasa_Prepago);
    w.date(c++, a.dFecha_Proceso);
    w.date(c++, x.dFecha_Vencimiento);
    w.date(c++, x.dFecha_Prepago);
    if (familia.proceso) {
        w.text(c++, a.sProceso);
        w.number(c++, 0.0);
        w.number(c++, 0.0);
        w.text(c++, QString());
    }
    w.exec();
}

void Tdm_calcula_tsa::traspasa() {
    mostrar(QStringLiteral("Traspasando Flujos RF a Tabla Fisica"));
    core::Query& q = *Qry_Flujos_TSA;
    for (const TDetalle_Flujos& r : Reg_Detalle_Flujos.rows()) {
        q.bind(QStringLiteral(":EMPRESA"), r.EMPRESA);
        q.bind(QStringLiteral(":CARTERA"), r.CARTERA);
        q.bind(QStringLiteral(":INSTRUMENTO"), r.INSTRUMENTO);
        q.bind(QStringLiteral(":INSTRUMENTO_ORIGEN"), r.INSTRUMENTO_ORIGEN);
        if (familia.proceso) {
            q.bind(QStringLiteral(":PROCESO"), r.PROCESO);
        }
        q.bindDate(QStringLiteral(":FECHA_PROCESO"), r.FECHA_PROCESO);
        q.bind(QStringLiteral(":TRAMO"), r.TRAMO);
        q.bind(QStringLiteral(":CLASIF_RIESGO"), r.CLASIF_RIESGO);
        q.bind(QStringLiteral(":ORIGEN"), r.ORIGEN);
        q.bind(QStringLiteral(":TIPO_INCORPORACION"), r.TIPO_INCORPORACION);
        q.bind(QStringLiteral(":VALOR_FLUJO_ORIGINAL_UM"), r.VALOR_FLUJO_ORIGINAL_UM);
        q.bind(QStringLiteral(":VALOR_FLUJO_ORIGINAL_MC"), r.VALOR_FLUJO_ORIGINAL_MC);
        q.bind(QStringLiteral(":MONTO_MOROSIDAD"), r.MONTO_MOROSIDAD);
        q.bind(QStringLiteral(":MONTO_PREPAGO_GENERAL"), r.MONTO_PREPAGO_GENERAL);
        q.bind(QStringLiteral(":MONTO_PREPAGO_SALINSOL"), r.MONTO_PREPAGO_SALINSOL);
        q.bind(QStringLiteral(":MONTO_PREPAGO_PROMEMI"), r.MONTO_PREPAGO_PROMEMI);
        q.bind(QStringLiteral(":FLUJO_AJUSTADO"), r.FLUJO_AJUSTADO);
        q.bind(QStringLiteral(":MONTO_PREPAGO_PROMPREPAG"), r.MONTO_PREPAGO_PROMPREPAG);
        q.bind(QStringLiteral(":MONTO_PREPAGO"), r.MONTO_PREPAGO);
        q.bind(QStringLiteral(":MONTO_DEFAULT_GENERAL"), r.MONTO_DEFAULT_GENERAL);
        q.exec();
    }
}

void Tdm_calcula_tsa::incorporaOtrosFlujos() {
    // Equities, other assets and liabilities: this run's own, or none of an earlier run's.
    if (args.Incorpora_RV) {
        if (!abortar()) {
            mostrar(QStringLiteral("Incorpora Flujos RV"));
            Incorpora_Flujos_RV();
        }
    } else {
        const QStringList rv{QStringLiteral("FLUJOS_RV")};
        borraOrigen(familia.flujos(), rv);
        if (args.bDetalle_Flujos)
            borraOrigen(familia.detalle(), rv);
        if (args.bAporte)
            borraOrigen(familia.aporte(), rv);
    }
    if (args.Incorpora_Flujos_Externos) {
        if (!abortar()) {
            mostrar(QStringLiteral("Incorpora Flujos Activos"));
            Incorpora_Flujos_Activos();
            mostrar(QStringLiteral("Incorpora Flujos Pasivos"));
            Incorpora_Flujos_Pasivos();
        }
    } else {
        const QStringList externos{QStringLiteral("PASIVOS"), QStringLiteral("BRAIZ"),
                                   QStringLiteral("OTROS_ACT")};
        borraOrigen(familia.flujos(), externos);
        if (args.bDetalle_Flujos)
            borraOrigen(familia.detalle(), externos);
    }
}

void Tdm_calcula_tsa::tramifica() {
    mostrar(QStringLiteral("Tramificando"));
    QString P, B;
    if (esCbr()) {
        obtiene_tasa_reinversion_cbr(sEscenario_TRe, dFecha_Proceso, P, B);
    }
    if (P == QLatin1String("0") || B.isEmpty()) {
        P = paramProceso(QStringLiteral("CIR-188"), QStringLiteral("PORCENTAJE"));
        B = paramProceso(QStringLiteral("CIR-188"), QStringLiteral("TASA_BASE"));
    }
    bool ok = false;
    double fPorcentaje_TSA = core::ParseNumber(P, QLocale().decimalPoint().at(0), &ok);
    if (!ok) {
        fPorcentaje_TSA = 0;
        errorRow(QString(), kModulo,
                 QStringLiteral("Problemas con Tasa de reinversion TSA (") + P + QLatin1Char(')'));
    }
    if (B.isEmpty()) {
        errorRow(
            QString(), kModulo,
            QStringLiteral(
                "Problemas con parametros para Calculo TSA, verifique en Parametros TSA (Tasa Base / % )"));
        return;
    }
    {
        BaseTasaTramos& b = baseReinversion;
        int mensual = 0, vigencia = 0, vigenciaMeses = 0;
        QString pais, modulo, texto, tipo, anualidad;
        double periodo = 0;
        bool ok = false;
        DM_FuncionesMemory().Obtener_Tasa_base_Mem(B, b.iBaseTasa, b.sTipoInteres, mensual,
                                                   b.sTipoCalculoDias, vigencia, vigenciaMeses, pais, modulo,
                                                   texto, ok);
        DM_FuncionesMemory().Obtener_Base_Conversion_Mem(B, tipo, periodo, anualidad, b.fBase_Porcen_Tasa,
                                                         modulo, texto, ok);
    }
    if (Tramifica_Flujos) {
        Tramifica_Flujos(*this, fPorcentaje_TSA, B);
    }
}

}  // namespace tsa
