// unity-build: separate (its file-local names repeat those of a file beside it)
// The maturity projection run: set-up, deletion of earlier results, caches, selection, the loop
// over the holdings and the end of the run. The development of one holding is in
// FlowDevelopment.cpp.

#include <QStringList>
#include <functional>
#include <vector>

#include "caches/DM_FuncionesMemory.h"
#include "circular1512/ProjectionEngineRun.h"
#include "circular1512/Tdm_Proyeccion_Vctos.h"
#include "core/Strings.h"
#include "core/db/DbError.h"
#include "core/db/InList.h"
#include "core/db/TransactionGuard.h"
#include "investments/DM_Leer_Valor_Cambio.h"
#include "reports/progress/Mensajes_Procesos.h"
#include "reports/progress/TFrmMensajesProcesos.h"
#include "session/DM_Comun.h"
#include "session/DM_Global_Var.h"
#include "session/DM_Variables_Menu.h"
#include "session/dmBaseDatos.h"
#include "session/lookups/DM_Ayuda_Tipo_Empresas.h"
#include "session/lookups/DM_Codigos_generales.h"
#include "session/lookups/DM_Comun_Gestion.h"
#include "session/lookups/DM_Paises.h"
#include "session/startup/RunId.h"
#include "valuation/coupons/CouponLoaders.h"

namespace {

const QString kProceso = QStringLiteral("PROYECCION");
const QString kModulo = QStringLiteral("Proyeccion de Vencimientos");

core::Database& db() { return dmBaseDatos().Conexion_BaseDatos; }

bool& abortar() { return DM_Variables_Menu().Abortar; }

// "Show" of the run: the progress text, which is also the cancel poll.
void mostrar(const QString& texto) { Mensajes_Procesos::Mostrar_Mensaje(texto, abortar()); }

QString paramProceso(const QString& proceso, const QString& parametro) {
    QString valor;
    DM_Comun().Busca_param_proceso(proceso, parametro, valor);
    return valor;
}

// The last day of the month n months before the date's month.
TDateTime finDeMesAnterior(TDateTime fecha, int meses) { return core::EndOfMonth(core::IncMonth(core::StartOfMonth(fecha), -meses)); }

bool esFinDeMes(TDateTime fecha) { return core::DateOf(fecha) == core::EndOfMonth(fecha); }

struct Retencion {
    bool bConservar = false;
    bool bSolo_dia = false;
    TDateTime dFecha = 0;

    // "(Fecha_Proceso = :Fecha_Proceso1 OR Fecha_Proceso < :Fecha_Proceso2)"; empty without retention.
    QString condicion(const QString& prefijo) const {
        if (!bConservar) {
            return {};
        }
        QString c = QStringLiteral("Fecha_Proceso = :Fecha_Proceso1");
        if (!bSolo_dia) {
            c += QStringLiteral(" OR Fecha_Proceso < :Fecha_Proceso2");
        }
        return prefijo + QStringLiteral("(") + c + QStringLiteral(")");
    }
    void bind(core::Query& q, TDateTime corte) const {
        if (!bConservar) {
            return;
        }
        q.bindDate(QStringLiteral(":Fecha_Proceso1"), corte);
        if (!bSolo_dia) {
            q.bindDate(QStringLiteral(":Fecha_Proceso2"), dFecha);
        }
    }
};

// The codes as the selection's statements take them: quoted, quotes doubled, in parentheses.
QString listaSql(const QStringList& codigos) {
    QStringList quoted;
    for (const QString& c : codigos) {
        quoted << QLatin1Char('\'') + core::Trim(c).replace(QLatin1Char('\''), QStringLiteral("''")) + QLatin1Char('\'');
    }
    return QLatin1Char('(') + quoted.join(QLatin1Char(',')) + QLatin1Char(')');
}

QStringList carterasDelPid(qint64 pid) {
    core::Query q = db().query();
    q.prepare(QStringLiteral("SELECT Cartera FROM YQ_SYS_PARAM_EMPRESA WHERE Pid = :Pid"));
    q.bind(QStringLiteral(":Pid"), pid);
    q.exec();
    QStringList carteras;
    bool primera = true;
    while (q.next()) {
        if (primera && q.isNull(0)) {
            return {};
        }
        primera = false;
        carteras << q.asString(0);
    }
    return carteras;
}

struct Instrumentos {
    QStringList propios;  // the codes chosen
    // The codes selected and deleted, one list for both so that a rerun replaces exactly what it
    // writes: the codes chosen and, for one whose equivalence is "MH", the three "MH" codes.
    QStringList sql;
};

Instrumentos instrumentosDelPid(qint64 pid, TDateTime corte) {
    core::Query q = db().query();
    q.prepare(QStringLiteral("SELECT Valor FROM YQ_SYS_PARAM_PROCESO WHERE Parametro = 'STK_INST' AND Proceso = :Proceso"));
    q.bind(QStringLiteral(":Proceso"), QString::number(pid));
    q.exec();
    Instrumentos r;
    while (q.next()) {
        const QString propio = q.asString(0);
        QString equiv = propio;
        bool encontro = false;
        DM_FuncionesMemory().Busca_Equivalencia_Mem(QStringLiteral("SVS-1835"), QStringLiteral("INSTRUM"), propio, corte,
                                                    equiv, encontro);
        r.propios << propio;
        r.sql << propio;
        if (equiv == QLatin1String("MH")) {
            r.sql << QStringLiteral("MH") << QStringLiteral("MHA") << QStringLiteral("MHB");
        }
    }
    r.sql.removeDuplicates();
    return r;
}

// The supervisor's code of an instrument, the own code when it has none.
QString equivalenciaSvs(const QString& instrumento, TDateTime corte) {
    QString equiv = instrumento;
    bool encontro = false;
    DM_FuncionesMemory().Busca_Equivalencia_Mem(QStringLiteral("SVS-1835"), QStringLiteral("INSTRUM"), instrumento, corte,
                                                equiv, encontro);
    return equiv;
}

bool borraConDelete() { return DM_FuncionesMemory().transaccion_implica_Mem(QStringLiteral("VCTOS"), QStringLiteral("DELETE")); }

// Runs inside the run's transaction, so that a run that fails or is interrupted leaves the earlier
// results as they were. A failed deletion throws: the run stops there.
void borraResultadosAnteriores(const ProjectionRun& run, const Retencion& ret, bool bProcesaOpcionIncluye,
                               const QStringList& carteras, const Instrumentos& instrumentos) {
    const TParametros& p = run.Reg_Parametros;
    const QString empresa = core::Trim(DM_Variables_Menu().sEmpresa_Usuario);
    const QString incluidos = QStringLiteral(
        " EXISTS (SELECT 1 FROM YQ_SUP_PVCTO_INCLUYE i WHERE i.Empresa = %1.Empresa AND i.Transaccion = %1.Transaccion"
        " AND i.Folio_Interno = %1.Folio_Interno AND i.Item_Omd = %1.Item_Omd)");
    if (bProcesaOpcionIncluye && !p.bRecalcula_Posicion) {
        core::Query q = db().query();
        if (!run.bEjecuta_Proceso) {
            q.prepare(QStringLiteral("DELETE FROM YQ_RES_PROY_VCTOS WHERE Empresa = :Empresa AND") +
                      incluidos.arg(QStringLiteral("YQ_RES_PROY_VCTOS")) + ret.condicion(QStringLiteral(" AND ")));
            q.bind(QStringLiteral(":Empresa"), DM_Variables_Menu().sEmpresa_Usuario);
            ret.bind(q, run.dFecha_Proceso);
        } else {
            q.prepare(QStringLiteral("DELETE FROM YQ_RES_FLUJOS_PROCDET WHERE") +
                      incluidos.arg(QStringLiteral("YQ_RES_FLUJOS_PROCDET")));
        }
        q.exec();
        return;
    }
    if (!run.bEjecuta_Proceso) {
        core::Query q = db().query();
        if (p.bInstrumentos) {
            QString sql = QStringLiteral("DELETE FROM YQ_RES_PROY_VCTOS WHERE Empresa = :Empresa") +
                          ret.condicion(QStringLiteral(" AND "));
            core::Params params;
            if (p.bCarteras) {
                const core::InList in = core::makeInList(QStringLiteral("car"), carteras);
                sql += QStringLiteral(" AND cartera IN ") + in.sql;
                params += in.params;
            }
            const core::InList ins = core::makeInList(QStringLiteral("ins"), instrumentos.sql);
            sql += QStringLiteral(" AND Instrumento in ") + ins.sql;
            params += ins.params;
            q.prepare(sql);
            q.bindAll(params);
            q.bind(QStringLiteral(":Empresa"), empresa);
            ret.bind(q, run.dFecha_Proceso);
        } else if (borraConDelete() || ret.bConservar) {
            q.prepare(QStringLiteral("DELETE FROM YQ_RES_PROY_VCTOS WHERE Empresa = :Empresa") +
                      ret.condicion(QStringLiteral(" AND ")));
            q.bind(QStringLiteral(":Empresa"), empresa);
            ret.bind(q, run.dFecha_Proceso);
        } else {
            // Without the "DELETE" implication the company empties the whole table; with a retention
            // period the company's rows are deleted as above instead, so that kept months survive.
            q.prepare(QStringLiteral("DELETE FROM YQ_RES_PROY_VCTOS"));
        }
        q.exec();
        return;
    }
    mostrar(QStringLiteral("Borrando Tabla YQ_RES_FLUJOS_PROCDET ....."));
    if (p.bInstrumentos) {
        for (int i = 0; i < std::min<qsizetype>(100, instrumentos.propios.size()); ++i) {
            const QString instrumento = instrumentos.propios.at(i);
            if (core::Trim(instrumento).isEmpty()) {
                continue;
            }
            QString codigo = equivalenciaSvs(instrumento, run.dFecha_Proceso);
            if (codigo == QLatin1String("MH")) {
                codigo = QStringLiteral("MH%");
            }
            QStringList codigos{codigo};
            if (codigo == QLatin1String("DPC")) {
                codigos << QStringLiteral("DPL");
            }
            for (int c = 0; c < std::min<qsizetype>(100, carteras.size()); ++c) {
                if (core::Trim(carteras.at(c)).isEmpty()) {
                    continue;
                }
                for (const QString& cod : codigos) {
                    core::Query q = db().query();
                    q.prepare(QStringLiteral("DELETE FROM YQ_RES_FLUJOS_PROCDET WHERE Instrumento LIKE :Instrumento"
                                             " AND Cartera = :Cartera AND Fecha_Proceso = :Fecha_Proceso"));
                    q.bind(QStringLiteral(":Instrumento"), cod);
                    q.bind(QStringLiteral(":Cartera"), carteras.at(c));
                    q.bindDate(QStringLiteral(":Fecha_Proceso"), run.dFecha_Proceso);
                    q.exec();
                }
            }
        }
    } else {
        core::Query q = db().query();
        q.prepare(QStringLiteral("DELETE FROM YQ_RES_FLUJOS_PROCDET"));
        q.exec();
    }
}

StringArray200 monedasAdicionales() {
    core::Query q = db().query();
    q.exec(QStringLiteral("SELECT valor FROM YQ_SYS_PARAM_PROCESO WHERE Proceso = 'CIR-188' AND Parametro = 'MON_ADIC'"));
    QStringList valores;
    bool primera = true;
    while (q.next()) {
        if (primera && q.isNull(0)) {
            break;
        }
        primera = false;
        valores << q.asString(0);
    }
    StringArray200 lista{};
    if (!valores.isEmpty()) {
        DM_Comun().Separa_Campos_String(QLatin1Char(','), QLatin1Char('"'), valores.join(QLatin1Char(',')), lista);
    }
    return lista;
}

// Step 11: every cache the development reads, each after its progress text. False: the run was
// cancelled.
bool cargaCaches(const ProjectionRun& run) {
    TDM_FuncionesMemory& mem = DM_FuncionesMemory();
    const TDateTime d = run.dFecha_Proceso;
    mostrar(QStringLiteral("Cargando Valores Memoria ..."));
    // An earlier run of the session may have read this date's values before a correction.
    mem.forgetExchangeValues();
    mem.Carga_Valores_Monedas_Periodo_Mem();
    if (run.sEjecuta_TSA) {
        mostrar(QStringLiteral("Cargando Tipos de cambio ..."));
        mem.Carga_Valores_de_Cambio_Mem(QString(), d, d);
        mem.Carga_UF_Mem(d);
    }
    mostrar(QStringLiteral("Cargando Emisor Pagador ..."));
    mem.Carga_Emisor_Pagador_Mem(d);
    mostrar(QStringLiteral("Cargando Impagos ..."));
    mem.Carga_Folios_Impagos_Mem(d);
    mostrar(QStringLiteral("Cargando Numero Clasificación de Riesgo ..."));
    mem.Carga_Nro_Clasif_Riesgo();
    mostrar(QStringLiteral("Cargando Clasificación de Riesgo ..."));
    mem.Carga_Valores_Clasif_Riesgo_Mem(d);
    mostrar(QStringLiteral("Cargando IPC ..."));
    mem.Carga_IpcBR_Mem(d);
    mostrar(QStringLiteral("Cargando Numero Clasificación de Riesgo ..."));
    DM_Comun_Gestion().Carga_Clasificaciones_Riesgos();
    if (run.Reg_Parametros.bRecalcula_Posicion) {
        mostrar(QStringLiteral("Cargando TIRMRA ..."));
        mem.Carga_Valores_Tirmra_Mem(d);
        mostrar(QStringLiteral("Cargando Tasas de Mercado ..."));
        mem.Carga_Valores_Tasas_Mercado_Mem(d);
    }
    const bool conMemoria = DM_Variables_Menu().sImplica_NOMEM != QLatin1String("S");
    const std::vector<std::pair<QString, std::function<void()>>> pasos = {
        {QStringLiteral("Cargando Tasas Base ..."), [&] { mem.Carga_Valores_Tasa_base_Mem(); }},
        {QStringLiteral("Cargando Equivalencias ..."), [&] { mem.Carga_Valores_Equivalencia(d); }},
        {QStringLiteral("Cargando Implicancias ..."), [&] { mem.Carga_Tran_Implic_Mem(); }},
        {QStringLiteral("Excepciones Variación Cambiaria ..."), [&] { mem.Carga_Excepcion_Cambiaria_Mem(); }},
        {QStringLiteral("Cargando Base Conversión ..."), [&] { mem.Carga_Base_Conversion_Mem(); }},
        {QStringLiteral("Cargando Parametros Margen ..."), [&] { mem.Carga_Valores_Parametros_Margen_Mem(); }},
        {QStringLiteral("Cargando Metodos Tasa Básica ..."), [&] { mem.Carga_Metodo_Calcula_Tasa_Basica(d); }},
        {QStringLiteral("Cargando Tratamiento Fechas ..."), [&] { mem.Carga_Tratamiento_Fechas_Mem(); }},
        {QStringLiteral("Cargando Feriados ..."), [&] { mem.Carga_Dias_Feriados_Mem(); }},
        {QStringLiteral("Cargando Monedas País ..."), [&] { mem.Carga_Monedas_Pais_Mem(); }},
        {QStringLiteral("Cargando Rango Tasas ..."), [&] { mem.Carga_Rango_tasas_Mem(d); }},
        {QStringLiteral("Creando temporales de tasa flotante ..."), [&] { mem.Crea_Tablas_Temporales_Tasa_Flotante(); }},
        {QStringLiteral("Cargando Descriptores ..."),
         [&] {
             if (!conMemoria) {
                 return;
             }
             if (run.bFechaVig) {
                 mem.Carga_Descriptores_VIg_Mem(d);
             } else {
                 mem.Carga_Descriptores_Mem(d);
             }
         }},
        {QStringLiteral("Cargando Metodos Sin Tasa de Referencia ..."),
         [&] { mem.Carga_Valores_Metodo_Sin_Tasa_Referencia_Mem(); }},
        {QStringLiteral("Cargando Nemotecnicos ..."),
         [&] {
             if (conMemoria) {
                 mem.Carga_Nemotecnicos_Mem(d);
             }
         }},
        {QStringLiteral("Cargando Instrumentos Unicos ..."), [&] { mem.Carga_Instrumentos_Unicos_Mem(); }},
        {QStringLiteral("Cargando Divisiones Geograficas ..."), [&] { mem.Carga_Valores_Division_Geografica_Mem(); }},
        {QStringLiteral("Cargando Direcciones ..."), [&] { mem.Carga_Item_Direccion_Identidad_Mem(d); }},
        {QStringLiteral("Cargando Flujos Multiples Tasas ..."), [&] { mem.Carga_Flujos_Flotante_Mem(); }},
        {QStringLiteral("Cargando Desagios ..."), [&] { mem.Carga_Valores_Desagio_Mem(); }},
        {QStringLiteral("Cargando Codigos Generales ..."), [&] { mem.Carga_Valores_Default_Cod_General_Mem(); }},
        {QStringLiteral("Cargando Valores Redondeo ..."), [&] { mem.Carga_Valores_Redondeo_Monedas_Mem(d); }},
    };
    for (const auto& [texto, carga] : pasos) {
        if (abortar()) {
            return false;
        }
        mostrar(texto);
        carga();
    }
    return true;
}

void terminaVentana(bool cerrar, Mensajes_Procesos::RunEnd fin = Mensajes_Procesos::RunEnd::Done) {
    Mensajes_Procesos::Termino_proceso(fin);
    if (cerrar && Mensajes_Procesos::FrmMensajesProcesos) {
        Mensajes_Procesos::FrmMensajesProcesos->close();
    }
}

// Step 18's clean-up of the work rows of the run and of runs that ended more than two days ago.
void borraTemporales(qint64 pid) {
    const TDateTime limite = DM_Global_Var().dfecha_hora - 2;
    for (const QString& tabla : {QStringLiteral("YQ_TEMP_PROYVCTO_SUPER3"), QStringLiteral("YQ_TEMP_PROYVCTO_SUPER2")}) {
        core::Query q = db().query();
        q.prepare(QStringLiteral("DELETE FROM %1 WHERE PID = :Pid").arg(tabla));
        q.bind(QStringLiteral(":Pid"), pid);
        q.exec();
        q.prepare(QStringLiteral("DELETE FROM %1 WHERE fecha_creacion < :Fecha").arg(tabla));
        q.bindDate(QStringLiteral(":Fecha"), limite);
        q.exec();
    }
}

void indices(const QString& accion, const QStringList& sentencias, bool ignorarErrores, bool& Result) {
    for (int i = 0; i < sentencias.size(); ++i) {
        if (!accion.isEmpty()) {
            mostrar(i == 0 ? accion : accion.left(accion.size() - 3) + QStringLiteral(" (2)..."));
        }
        core::Query q = db().query();
        try {
            q.exec(sentencias.at(i));
        } catch (const core::DbError& e) {
            if (!ignorarErrores) {
                DM_Comun().ShowError(e);
                Result = false;
            }
        }
    }
}

}  // namespace

namespace projection_engine {

bool cargaCachesProyeccion(const ProjectionRun& run) {
    return cargaCaches(run);
}

void errorRow(const ProjectionRun& run, const QString& sEmpresa, const QString& sRegistro, const QString& sModulo,
              const QString& sDescripcion) {
    Mensajes_Procesos::Insertar_Registro_Errores(sEmpresa, kProceso, run.dFecha_Hora_Servidor,
                                                 DM_Variables_Menu().sidentidad_usuario, sRegistro, sModulo,
                                                 sDescripcion);
}

void Desarrolla_Seleccion(Tdm_Proyeccion_Vctos& dm, ProjectionRun& run, qint64 pid) {
    // 15. The selection.
    core::Query seleccion = db().query();
    seleccion.prepare(QStringLiteral("SELECT * FROM %1 WHERE PID = :Pid ORDER BY Empresa, Emisor, Instrumento, Serie,"
                                     " Fecha_Emision")
                          .arg(run.Reg_Parametros.bRecalcula_Posicion ? QStringLiteral("YQ_TEMP_PROYVCTO_SUPER2")
                                                     : QStringLiteral("YQ_TEMP_PROYVCTO_SUPER3")));
    seleccion.bind(QStringLiteral(":Pid"), pid);
    int filas = 0;
    {
        core::Query cuenta = db().query();
        cuenta.prepare(QStringLiteral("SELECT COUNT(*) FROM %1 WHERE PID = :Pid")
                           .arg(run.Reg_Parametros.bRecalcula_Posicion ? QStringLiteral("YQ_TEMP_PROYVCTO_SUPER2")
                                                      : QStringLiteral("YQ_TEMP_PROYVCTO_SUPER3")));
        cuenta.bind(QStringLiteral(":Pid"), pid);
        cuenta.exec();
        filas = cuenta.next() ? cuenta.asInt(0) : 0;
    }
    seleccion.exec();
    Mensajes_Procesos::Inicializar_Progreso_Reg(filas);
    if (dm.bImplica_LOG) {
        dm.Abre_Log();
    }

    // 16. Brackets and the currency factor of the adequacy test.
    std::vector<TDateTime> tramos;
    int iTramos = 0;
    DM_Comun_Gestion().Fechas_Tramificacion(QStringLiteral("TRAMOSSVS"), run.dFecha_Proceso, tramos, iTramos);
    run.dFecha_Comienzo_Tramo_9 = (tramos.size() > 8 ? tramos[8] : 0) + 1;
    dm.Valor_Moneda = 1.0;
    // The run writes no coupon table: each series' table is read once.
    const CouponTableBatch tablasDesarrollo;
    bool hayFila = seleccion.next();
    if (run.sEjecuta_TSA && run.sUtilizaProyeccion == QLatin1String("S")) {
        double valor = 0;
        QString modulo;
        QString texto;
        bool convertido = true;
        DM_Leer_Valor_Cambio().conversion_unidad_mon(dm.sMon_Proces, run.sMon_Conver, QStringLiteral("BC"), run.dFecha_Proceso,
                                                     1.0, valor, modulo, texto, convertido);
        if (convertido) {
            dm.Valor_Moneda = valor;
        } else {
            const QString registro = hayFila ? projection_engine::textoTenencia(seleccion) : QString();
            projection_engine::errorRow(run, hayFila ? seleccion.asString(QStringLiteral("Empresa")) : QString(), registro,
                                        QStringLiteral("No se encontro valor UF para fecha, Proceso TSA no se ejecutara"),
                                        texto);
            run.sEjecuta_TSA = false;
        }
    }

    // 17. The holdings.
    while (hayFila && !abortar() && !dm.bFalloEscritura) {
        Mensajes_Procesos::Mostrar_Progreso_Reg();
        projection_engine::Desarrolla_Registro(dm, run, seleccion);
        hayFila = seleccion.next();
    }
    seleccion.finish();

}

}  // namespace projection_engine

namespace {

// What the phases of one projection run share, from its set-up to its closing.
struct Proyeccion {
    Proyeccion(Tdm_Proyeccion_Vctos& modulo, TDateTime cierre) : dm(modulo), dFecha_Cierre(cierre) {}

    Tdm_Proyeccion_Vctos& dm;
    TDateTime dFecha_Cierre;
    ProjectionRun run;
    qint64 pid = 0;
    Retencion ret;
    QString textoBorrado;  // the progress text of the deletion of earlier results
    bool bProcesaOpcionIncluye = false;
    QStringList carteras;
    Instrumentos instrumentos;
    QString sElimina_Indices;  // "SI" drops the result indexes for the run and builds them back
    bool Result = true;
};

// 1-2. Defaults, the swap motive and the progress window.
void abreVentana(Proyeccion& c) {
    TDM_Variables_Menu& menu = DM_Variables_Menu();
    abortar() = false;
    c.run.sAgencia_Default = DM_Ayuda_Tipo_Empresas().Default_TipEmp(
        menu.sEmpresa_Usuario, menu.fItem_Dir_Usuario, QStringLiteral("AGENCIACLA"));
    c.run.sOrigen_Default =
        DM_Codigos_generales().default_codgen(QStringLiteral("ORIGEN"), QStringLiteral("FI"), QString());
    c.run.sMotivo_Swap = paramProceso(QStringLiteral("PRYVCTO"), QStringLiteral("MOTIVOSWAP"));
    auto* ventana = new TFrmMensajesProcesos;
    ventana->setAttribute(Qt::WA_DeleteOnClose);
    ventana->setWindowTitle(c.run.bEjecuta_Proceso
                                ? QStringLiteral("Proyección de Flujos para Valorización de Flujos Ajustados")
                                : QStringLiteral("Tramificación de Flujos"));
    Mensajes_Procesos::FrmMensajesProcesos = ventana;
    ventana->show();
    Mensajes_Procesos::Inicializar_Progreso(c.dFecha_Cierre, c.dFecha_Cierre);
}

// 3-5. Prepayable flows, the retention of earlier projections and the writers' statements.
void leeRetencion(Proyeccion& c) {
    c.run.bExcluye_Prepagables_Calce = DM_Comun().Existe_param_proceso(
        QStringLiteral("PRYVCTOS"), QStringLiteral("EXCPREPAGO"), QStringLiteral("NOELEG"));
    QString meses;
    if (DM_Comun().Busca_param_proceso(QStringLiteral("PRYVCTOESP"), DM_Variables_Menu().sEmpresa_Usuario,
                                       meses)) {
        c.ret.bConservar = true;
        if (!esFinDeMes(c.dFecha_Cierre)) {
            c.ret.bSolo_dia = true;
            c.ret.dFecha = c.dFecha_Cierre;
        } else {
            c.ret.dFecha = finDeMesAnterior(c.dFecha_Cierre, core::Trim(meses).toInt());
        }
    }
    c.dm.Prepara_Qry_Flujos();
    if (c.run.bEjecuta_Proceso) {
        c.dm.Prepara_Qry_Flujos_Proceso();
    }
}

// 6. The user's country.
void paisDelUsuario(Proyeccion& c) {
    TDM_Variables_Menu& menu = DM_Variables_Menu();
    c.run.dFecha_Proceso = c.dFecha_Cierre;
    menu.sPais_Usuario = DM_Paises().Pais_Para_CodGeo(menu.sCodigo_Div_Geo_Usuario);
    if (core::Trim(menu.sPais_Usuario).isEmpty()) {
        const QString texto = QStringLiteral("Error en definición de pais del usuario");
        projection_engine::errorRow(c.run, QString(), texto, kModulo, texto);
        abortar() = true;
    }
    c.run.bFechaVig =
        DM_FuncionesMemory().transaccion_implica_Mem(menu.sEmpresa_Usuario, QStringLiteral("FECHAVIG"));
}

// 7-9. Earlier results: what the run replaces (deleted in step 14, inside the run's transaction).
void alcanceDelReemplazo(Proyeccion& c) {
    const TParametros& p = c.run.Reg_Parametros;
    c.textoBorrado = c.run.bEjecuta_Proceso ? QStringLiteral("Borrando Tabla YQ_RES_FLUJOS_PROCDET .....")
                                            : QStringLiteral("Borrando Tabla YQ_RES_PROY_VCTOS .....");
    if (c.run.bEjecuta_Proceso) {
        c.run.sEjecuta_TSA = true;
    }
    bool ok = true;
    QString titulo;
    QString mensaje;
    DM_Comun().Existe_Tabla_en_Base_de_datos(DM_Variables_Menu().sDriver,
                                             QStringLiteral("YQ_SUP_PVCTO_INCLUYE"), ok,
                                             c.bProcesaOpcionIncluye, titulo, mensaje);
    c.carteras = carterasDelPid(c.pid);
    c.instrumentos = p.bInstrumentos ? instrumentosDelPid(c.pid, c.dFecha_Cierre) : Instrumentos{};
    if (c.bProcesaOpcionIncluye && !p.bRecalcula_Posicion) {
        core::Query q = db().query();
        q.exec(QStringLiteral("SELECT count(fecha_cierre) FROM YQ_SUP_PVCTO_INCLUYE"));
        c.bProcesaOpcionIncluye = q.next() && q.asDouble(0) != 0;
    }
    c.run.aMonedas_Adicionales = monedasAdicionales();
}

// 11. Caches; false when the run ends here (its window closed).
bool cargaCachesDelRun(Proyeccion& c) {
    if (!cargaCaches(c.run)) {
        terminaVentana(false);
        return false;
    }
    c.run.dFecha_Hora_Servidor = DM_Comun().fecha_hora_Servidor();
    DM_Global_Var().sValorizacion_Proceso = QStringLiteral("SI");
    mostrar(QStringLiteral("Seleccionando Registros ..."));
    if (abortar()) {
        DM_Global_Var().sValorizacion_Proceso = QStringLiteral("NO");
        terminaVentana(false);
        return false;
    }
    return true;
}

// 12. Result indexes dropped for the run when the company asks for it.
void eliminaIndices(Proyeccion& c) {
    c.sElimina_Indices = paramProceso(QStringLiteral("PROYVCTOS"), QStringLiteral("ELIMINAIDX"));
    if (c.run.bEjecuta_Proceso) {
        c.sElimina_Indices = QStringLiteral("NO");
    }
    if (c.sElimina_Indices != QLatin1String("SI")) {
        return;
    }
    const bool sqlite = DM_Variables_Menu().sDriver == QLatin1String("SQLITE");
    mostrar(QStringLiteral("Eliminando indices tabla YQ_RES_PROY_VCTOS ..."));
    indices(QString(),
            sqlite ? QStringList{QStringLiteral("DROP INDEX YQRESPROYVCTOS"),
                                 QStringLiteral("DROP INDEX i2YQRESPROYVCTOS")}
                   : QStringList{QStringLiteral("DROP INDEX YQ_RES_PROY_VCTOS.YQRESPROYVCTOS"),
                                 QStringLiteral("DROP INDEX YQ_RES_PROY_VCTOS.i2YQRESPROYVCTOS")},
            true, c.Result);
    mostrar(QString());
}

// 13. Currencies of the adequacy test; false when the run ends here (its window closed).
bool monedasDelTest(Proyeccion& c) {
    c.dm.sMon_Proces.clear();
    if (!c.run.sEjecuta_TSA) {
        return true;
    }
    c.dm.sMon_Proces = paramProceso(QStringLiteral("CIR-188"), QStringLiteral("Mon_Proces"));
    c.run.sMon_Conver = paramProceso(QStringLiteral("CIR-188"), QStringLiteral("Mon_Conver"));
    c.run.sUtilizaProyeccion = paramProceso(QStringLiteral("CIR-188"), QStringLiteral("Utiliza_Pr"));
    const QString tituloTsa = QStringLiteral("Proyección de Vencimientos");
    // A missing currency stops the run itself: a failure, not the user's cancel.
    bool faltaMoneda = true;
    if (c.dm.sMon_Proces.isEmpty()) {
        abortar() = true;
        DM_Comun().MensajeBox(
            tituloTsa, QStringLiteral("No existe Moneda de Proceso en parametros de TSA, se debe ingresar "));
    } else if (c.run.sUtilizaProyeccion == QLatin1String("S") && c.run.sMon_Conver.isEmpty()) {
        abortar() = true;
        DM_Comun().MensajeBox(
            tituloTsa,
            QStringLiteral("No existe Moneda de Conversión en parametros de TSA, se debe ingresar "));
    } else {
        faltaMoneda = false;
    }
    if (abortar()) {
        DM_Global_Var().sValorizacion_Proceso = QStringLiteral("NO");
        terminaVentana(false, faltaMoneda ? Mensajes_Procesos::RunEnd::Failed : Mensajes_Procesos::RunEnd::Done);
        return false;
    }
    return true;
}

// 14. The deletion of earlier results, the re-allocated positions and the selection; sets bFallido
// when the selection failed (it has shown its statement and rolled the transaction back).
void seleccionaDatos(Proyeccion& c, const core::TransactionGuard& transaccion) {
    Tdm_Proyeccion_Vctos& dm = c.dm;
    mostrar(c.textoBorrado);
    borraResultadosAnteriores(c.run, c.ret, c.bProcesaOpcionIncluye, c.carteras, c.instrumentos);
    mostrar(QStringLiteral("LLenando Tabla temporal Detalle OMD (Re-Allocation)."));
    if (!abortar()) {
        DM_Comun().Detalle_OMD_Re_Allocation(QStringLiteral("1=1"), true, false, false, true, true,
                                             c.dFecha_Cierre);
    }
    mostrar(QStringLiteral("Seleccionando Datos "));
    if (abortar()) {
        return;
    }
    dm.dFecha_Proceso = c.run.dFecha_Proceso;
    dm.sEjecuta_TSA = c.run.sEjecuta_TSA;
    dm.Seleccion_Datos(c.run.Reg_Parametros, listaSql(c.carteras), listaSql(c.instrumentos.sql),
                       c.run.sOpcion_que_llama, c.bProcesaOpcionIncluye, abortar());
    dm.bFallido = transaccion.ownsTransaction() && !db().InTransaction();
    if (dm.bFallido) {
        projection_engine::errorRow(c.run, QString(), QStringLiteral("Seleccionando Datos"), kModulo,
                                    QStringLiteral("Error de base de datos en la selección de datos"));
    }
}

// 14-18. One transaction holds the deletion of the earlier results, the re-allocated positions,
// the selection and every flow row: a run that fails or is interrupted leaves the earlier
// results as they were, never none.
void desarrollaEnTransaccion(Proyeccion& c) {
    Tdm_Proyeccion_Vctos& dm = c.dm;
    dm.bFalloEscritura = false;
    dm.bFallido = false;
    try {
        core::TransactionGuard transaccion(db());
        seleccionaDatos(c, transaccion);
        // 15-17. The holdings of the selection; a flow row that cannot be written ends the loop. A
        // cancel before the loop keeps the earlier results (the transaction is rolled back).
        const bool canceladoAntes = abortar();
        if (!dm.bFallido && !canceladoAntes) {
            projection_engine::Desarrolla_Seleccion(dm, c.run, c.pid);
            dm.bFallido = dm.bFalloEscritura;
            if (dm.bImplica_LOG) {
                dm.Cierra_Log();
            }
        }
        // 18. End of the run.
        if (!dm.bFallido && !canceladoAntes) {
            mostrar(QStringLiteral("Borrando Tabla temporal Detalle OMD (Re-Allocation)."));
            DM_Comun().Borra_OMD_Re_Allocation(c.dFecha_Cierre);
            borraTemporales(c.pid);
            transaccion.commit();
        }
    } catch (const core::DbError& e) {
        DM_Comun().ShowError_SQL(e, QStringList{e.sql()}, QString());
        // The failure belongs to no holding: the holding's column stays empty.
        projection_engine::errorRow(c.run, QString(), QString(), kModulo, e.driverText());
        dm.bFallido = true;
    }
    DM_Global_Var().sValorizacion_Proceso = QStringLiteral("NO");
}

// 19. Indexes back.
void recreaIndices(Proyeccion& c) {
    if (c.sElimina_Indices != QLatin1String("SI")) {
        return;
    }
    indices(
        QStringLiteral("Creando indices tabla YQ_RES_PROY_VCTOS ..."),
        {QStringLiteral(
             "CREATE INDEX YQRESPROYVCTOS ON YQ_RES_PROY_VCTOS(FECHA_VENCIMIENTO, CARTERA, MONEDA_INSTRUM)"),
         QStringLiteral(
             "CREATE UNIQUE INDEX i2YQRESPROYVCTOS ON YQ_RES_PROY_VCTOS(FECHA_PROCESO, FOLIO_INTERNO,"
             " ITEM_OMD, TRANSACCION, NRO_CUPON, CARTERA, EMPRESA)")},
        false, c.Result);
}

// 20. Closing; a failed run has shown its error and says nothing of an end.
void cierraRun(Proyeccion& c) {
    if (c.dm.bFallido) {
        mostrar(QStringLiteral("Proceso Fallido"));
        terminaVentana(false, Mensajes_Procesos::RunEnd::Failed);
        return;
    }
    mostrar(QStringLiteral("Proceso Finalizado"));
    if (c.run.Reg_Parametros.sTipo_de_Proceso == QLatin1String("A")) {
        terminaVentana(true);
    } else {
        terminaVentana(false);
        DM_Comun().MensajeBox(QStringLiteral("Cálculo de Vencimientos"),
                              abortar() ? QStringLiteral("Proyección de Vencimientos Abortado")
                                        : QStringLiteral("Proyección de Vencimientos Finalizado"));
    }
}

}  // namespace

void Tdm_Proyeccion_Vctos::Proyeccion_Vencimientos(TDateTime dFecha_Cierre, bool sEjecutaTSA, bool bSolo_Tsa,
                                                   bool bEjecuta_Proceso, const QString& sProceso,
                                                   const QString& sOpcion_que_llama,
                                                   const TParametros& Reg_Parametros) {
    Proyeccion c(*this, dFecha_Cierre);
    c.run.Reg_Parametros = Reg_Parametros;
    c.run.bSolo_Tsa = bSolo_Tsa;
    c.run.bEjecuta_Proceso = bEjecuta_Proceso;
    c.run.sProceso = sProceso;
    c.run.sOpcion_que_llama = sOpcion_que_llama;
    c.run.sEjecuta_TSA = sEjecutaTSA;
    c.pid = session::RunId();

    abreVentana(c);
    leeRetencion(c);
    paisDelUsuario(c);
    alcanceDelReemplazo(c);
    if (!cargaCachesDelRun(c)) {
        return;
    }
    eliminaIndices(c);
    if (!monedasDelTest(c)) {
        return;
    }
    desarrollaEnTransaccion(c);
    recreaIndices(c);
    cierraRun(c);
}
