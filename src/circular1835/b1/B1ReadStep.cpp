#include "circular1835/b1/B1ReadStep.h"

#include <QDate>

#include "caches/DM_FuncionesMemory.h"
#include "circular1835/b1/B1Caches.h"
#include "circular1835/b1/B1ClassificationsLookups.h"
#include "circular1835/b1/B1FinalValues.h"
#include "circular1835/b1/B1HoldingPhases.h"
#include "circular1835/generator/WindowProgress.h"
#include "circular1835/b1/B1WorkRow.h"
#include "core/Progress.h"
#include "core/Settings.h"
#include "core/Ui.h"
#include "core/db/Database.h"
#include "core/db/Dialect.h"
#include "core/db/DbError.h"
#include "core/db/InList.h"
#include "core/db/Query.h"
#include "core/db/WorkTable.h"
#include "investments/DM_ComunInversiones.h"
#include "session/DM_Comun.h"
#include "session/DM_Global_Var.h"
#include "session/DM_Variables_Menu.h"
#include "session/dmBaseDatos.h"
#include "session/lookups/DM_Ayuda_Tipo_Empresas.h"
#include "session/startup/RunId.h"
#include "valuation/coupons/CouponLoaders.h"

namespace circular1835 {

namespace {

const QString kCaptionPregunta = QStringLiteral("Generación Archivo B1");

core::Database& db() { return dmBaseDatos().Conexion_BaseDatos; }

QString fechaComoSeMuestra(TDateTime fecha) {
    return QDate(1899, 12, 30).addDays(static_cast<qint64>(fecha)).toString(QStringLiteral("dd/MM/yyyy"));
}

QStringList valores(const QString& sql, const core::Params& params) {
    core::Query q = db().query();
    q.prepare(sql);
    q.bindAll(params);
    q.exec();
    QStringList out;
    while (q.next()) {
        out << q.asString(0).trimmed();
    }
    return out;
}

// A question of the set-up: its database error is shown and the answer stays the default.
QStringList valoresMostrandoError(const QString& sql, const core::Params& params) {
    try {
        return valores(sql, params);
    } catch (const core::DbError& e) {
        DM_Comun().ShowError(e);
        return {};
    }
}

// A register the schema may lack counts as empty.
bool registroConFilas(const QString& tabla) {
    try {
        return !valores(QStringLiteral("SELECT 1 FROM ") + tabla, {}).isEmpty();
    } catch (const core::DbError&) {
        return false;
    }
}

class ReadStep {
  public:
    ReadStep(const B1FormInputs& form, B1ErrorList& errores, const B1ReadOptions& opciones)
        : errores_(errores), op_(opciones), bCierre_(DM_Global_Var().bCierre) {
        out_.run.form = form;
        out_.run.pid = session::RunId();
        out_.run.empresaUsuario = DM_Variables_Menu().sEmpresa_Usuario;
    }

    B1ReadOutcome run();

  private:
    bool preparacion();
    bool alcance();
    bool preguntas();
    bool borraYCarga();
    void recorre();
    void termina();
    void abreProgreso();
    void cierraProgresoPorParada();
    // A database error ends the run: shown once, listed, the outcome Fallido (the transaction is
    // rolled back by whoever ends the run). Returns false for the set-up's "return falla(e)".
    bool falla(const core::DbError& e);
    QString pidText() const { return QString::number(out_.run.pid); }
    QString param(const QString& proceso, const QString& parametro, bool* encontro = nullptr) {
        QString valor;
        bool found = false;
        DM_Comun().Busca_param_proceso(proceso, parametro, valor, found);
        if (encontro) *encontro = found;
        return found ? valor : QString();
    }

    B1ErrorList& errores_;
    const B1ReadOptions& op_;
    const bool bCierre_;
    B1ReadOutcome out_;
    std::unique_ptr<core::Progress> progreso_;
    std::unique_ptr<core::Query> posiciones_;
    std::unique_ptr<core::WorkTableWriter> insert_;
    TArray_Mem_Desarr tablaCupones_;
    B1TablaAmortizacion tablaAmortizacion_;
    std::shared_ptr<B1PhaseLookups> runLookups_ = std::make_shared<B1PhaseLookups>();
    bool reAllocation_ = false;
    bool controlesDeshabilitados_ = false;
};

void ReadStep::abreProgreso() {
    if (progreso_) return;
    progreso_ = op_.abreProgreso ? op_.abreProgreso(bCierre_)
                                 : std::make_unique<generator::WindowProgress>(generator::WindowProgress::Paso::Lectura, bCierre_);
}

// A stop after the windows were opened: the run's temporary detail goes and the window may close.
void ReadStep::cierraProgresoPorParada() {
    if (reAllocation_) {
        try {
            DM_Comun().Borra_OMD_Re_Allocation(out_.run.form.fechaProceso);
        } catch (const core::DbError& e) {
            DM_Comun().ShowError(e);
        }
    }
    if (db().InTransaction()) {
        db().Rollback();
    }
    if (progreso_) {
        progreso_->finish();
        if (bCierre_) progreso_.reset();
    }
    if (controlesDeshabilitados_ && op_.habilitaControles) op_.habilitaControles(true);
    DM_Comun().habilita_mapeo();
}

bool ReadStep::falla(const core::DbError& e) {
    DM_Comun().ShowError(e);
    errores_.Inserta_Errores(QStringLiteral("BASE DE DATOS : "), e.driverText());
    out_.fin = B1ReadOutcome::Fin::Fallido;
    return false;
}

B1ReadOutcome ReadStep::run() {
    if (!preparacion() || !alcance() || !preguntas()) {
        return out_;
    }
    if (!borraYCarga()) {
        cierraProgresoPorParada();
        return out_;
    }
    recorre();
    termina();
    return out_;
}

// Input checks and run parameters (nothing is written until the deletion).
bool ReadStep::preparacion() {
    B1RunState& run = out_.run;
    core::Ui& ui = core::ui();
    if (run.form.cartera.trimmed().isEmpty()) {
        ui.error(kCaptionGeneracionB1, QStringLiteral("Seleccione una Cartera"));
        out_.foco = B1Control::Cartera;
        return false;
    }
    if (run.form.fechaProceso == 0) {
        ui.error(kCaptionGeneracionB1, QStringLiteral("Seleccione Fecha Proceso"));
        out_.foco = B1Control::FechaProceso;
        return false;
    }
    if (run.form.fechaTsa == 0 && !bCierre_) {
        ui.error(kCaptionGeneracionB1,
                 QStringLiteral("ADVERTENCIA: al No ingresar Fecha TSA todos los registros informaran \"NO\" en campo TSA "));
    }

    const QString distinctValor = QStringLiteral("SELECT DISTINCT Valor FROM YQ_SYS_PARAM_PROCESO");
    run.bModelo_RF = !valoresMostrandoError(distinctValor + QStringLiteral(" WHERE Parametro = :Parametro"),
                                            {{QStringLiteral(":Parametro"), QStringLiteral("MODELO-RF")}})
                          .isEmpty();
    run.bParamEfectoPatri = !valoresMostrandoError(distinctValor + QStringLiteral(" WHERE PROCESO = :Parametro"),
                                                   {{QStringLiteral(":Parametro"), QStringLiteral("EFECTPATRI")}})
                                 .isEmpty();
    run.bBusca_Equiv_Instrum = registroConFilas(QStringLiteral("YQ_SYS_EQUIV_INST"));

    run.tiposValorizacion = valoresMostrandoError(
        QStringLiteral("SELECT Valor FROM YQ_SYS_PARAM_PROCESO WHERE Proceso = :Proceso AND Parametro = :Parametro"),
        {{QStringLiteral(":Proceso"), QStringLiteral("CIRC-1835")}, {QStringLiteral(":Parametro"), QStringLiteral("TASAMERC")}});
    run.bResult_TipoVal = !run.tiposValorizacion.isEmpty();

    bool found = false;
    run.sCodigo_Proceso_Deterioro = param(QStringLiteral("VALORIZA"), QStringLiteral("CODPROCDET"), &found);
    if (!found) run.sCodigo_Proceso_Deterioro = QStringLiteral("PROV-1629");

    run.bProceso_TSA = false;
    if (run.form.fechaTsa != 0) {
        if (run.form.fechaTsa > run.form.fechaProceso) {
            ui.error(kCaptionGeneracionB1, QStringLiteral("Fecha TSA no puede ser Mayor a Fecha de Proceso "));
            return false;
        }
        run.sProceso_TSA = param(QStringLiteral("PROC-TSA"), QStringLiteral("P_DEFECTO"), &found);
        if (!found) {
            ui.error(kCaptionGeneracionB1, QStringLiteral("No existe definicion de parametro: 'PROC-TSA' ,'P_DEFECTO' "));
            return false;
        }
        run.bProceso_TSA = true;
    }
    errores_.clear();

    if (run.form.consolida) {
        const QStringList empresas = valoresMostrandoError(
            QStringLiteral("SELECT DISTINCT empresa FROM YQ_SYS_PARAM_EMPRESA WHERE pid = :pid AND Empresa <> 'GRUPO'"),
            {{QStringLiteral(":pid"), run.pid}});
        if (empresas.size() >= 2) {
            ui.information(QStringLiteral("Generación de Archivos"),
                           QStringLiteral("Para esta generación, solo se pueden consolidar Carteras, No empresas"));
            return false;
        }
    }
    return true;
}

// The saved choices, the custody nodes and the lists of the run.
bool ReadStep::alcance() {
    B1RunState& run = out_.run;
    const QString ini = DM_Variables_Menu().sArchivo_Ini;
    if (!ini.isEmpty()) {
        core::IniSettings(ini).writeString(QStringLiteral("SVS-1835"), QStringLiteral("Directorio_Destino"),
                                           run.form.directorioDestino);
    }
    const QString textos[] = {run.form.custodiable, run.form.excepcion, run.form.noCustodiable};
    int* nodos[] = {&run.nodoCustodiable, &run.nodoExcepcion, &run.nodoNoCustodiable};
    for (int i = 0; i < 3; ++i) {
        try {
            DM_Comun().Graba_param_proceso(QStringLiteral("SUPERB1"), QStringLiteral("CUSTODIA%1").arg(i + 1),
                                           textos[i].left(30));
        } catch (const core::DbError& e) {
            return falla(e);
        }
        // The picker's text ends in the node's level marker: three characters left out.
        const QString patron = textos[i].left(qMax(0, textos[i].size() - 3)) + QStringLiteral("%");
        const QStringList nodo = valoresMostrandoError(
            QStringLiteral("SELECT NODO FROM YQ_SYS_EST_CLA WHERE CODIGO_OBJETO = 'CUSTODIA'"
                           " AND DESCRIPCION_NODO LIKE :patron ORDER BY NODO"),
            {{QStringLiteral(":patron"), patron}});
        *nodos[i] = nodo.isEmpty() ? 0 : nodo.first().toInt();
    }

    if (bCierre_) {
        abreProgreso();
    }

    run.empresas = valoresMostrandoError(
        QStringLiteral("SELECT DISTINCT valor AS Empresa FROM YQ_SYS_PARAM_PROCESO WHERE proceso = :proceso"
                       " AND parametro = 'EMPRESA'"),
        {{QStringLiteral(":proceso"), pidText()}});
    if (run.empresas.isEmpty()) run.empresas = QStringList{run.empresaUsuario.trimmed()};

    const core::InList empresas = core::makeInList(QStringLiteral("emp"), run.empresas);
    core::Params p = empresas.params;
    p.append({QStringLiteral(":Pid"), run.pid});
    run.carteras = valoresMostrandoError(
        QStringLiteral("SELECT DISTINCT z.Cartera FROM YQ_SYS_PARAM_EMPRESA z WHERE z.Empresa IN ") + empresas.sql +
            QStringLiteral(" AND z.Pid = :Pid"),
        p);
    if (run.carteras.isEmpty()) run.carteras = QStringList{run.form.cartera.trimmed()};

    const auto elegidos = [&](const QString& parametro) {
        QStringList v = valoresMostrandoError(
            QStringLiteral("SELECT valor FROM YQ_SYS_PARAM_PROCESO WHERE proceso = :proceso AND parametro = :parametro"),
            {{QStringLiteral(":proceso"), pidText()}, {QStringLiteral(":parametro"), parametro}});
        v.removeAll(QString());
        return v;
    };
    run.emisores = run.form.filtroEmisores ? elegidos(QStringLiteral("B1_EMISOR")) : QStringList();
    run.instrumentos = run.form.filtroInstrumentos ? elegidos(QStringLiteral("B1_INST")) : QStringList();
    return true;
}

bool ReadStep::preguntas() {
    B1RunState& run = out_.run;
    if (!bCierre_) {
        const core::InList carteras = core::makeInList(QStringLiteral("car"), run.carteras);
        core::Params p = carteras.params;
        p.append({QStringLiteral(":Empresa"), run.empresaUsuario});
        core::Query q = db().query();
        q.prepare(QStringLiteral("SELECT DISTINCT a.elegible FROM YQ_RES_PROY_VCTOS a WHERE a.Fecha_Proceso = :Fecha"
                                 " AND a.Empresa = :Empresa AND a.Cartera IN ") +
                  carteras.sql);
        q.bindAll(p);
        q.bindDate(QStringLiteral(":Fecha"), run.form.fechaProceso);
        bool hay = false;
        try {
            q.exec();
            hay = q.next();
        } catch (const core::DbError& e) {
            return falla(e);
        }
        if (!hay) {
            if (!core::ui().question(kCaptionPregunta,
                                     QStringLiteral("No Existe Proyeccion de Vctos. al ") +
                                         fechaComoSeMuestra(run.form.fechaProceso) + QStringLiteral(", Desea Procesar?"),
                                     false)) {
                return false;
            }
            run.bSinProy = true;
        }
    }

    const B1Scope scope = alcanceB1(run, QStringLiteral("a."), false);
    bool existen = false;
    try {
        core::Query q = db().query();
        q.prepare(QStringLiteral("SELECT DISTINCT a.EMPRESA FROM YQ_SUP_1835_B1 a WHERE a.Fecha_Proceso = :Fecha_Proceso") +
                  scope.sql);
        q.bindAll(scope.params);
        q.bindDate(QStringLiteral(":Fecha_Proceso"), run.form.fechaProceso);
        q.exec();
        existen = q.next();
    } catch (const core::DbError& e) {
        // Unknown whether earlier rows exist: the run does not replace them without asking.
        return falla(e);
    }
    if (existen && !bCierre_ &&
        !core::ui().question(kCaptionPregunta, QStringLiteral("Generación de Archivo Ya Existe, Reemplaza"), false)) {
        return false;
    }
    return true;
}

// From the deletion of the old rows to the last preparation before the loop. The deletion opens
// the run's transaction, which the loop's rows join: a run that stops or fails leaves the scope's
// earlier rows as they were. False: the run stopped (Detenido) or failed (Fallido).
bool ReadStep::borraYCarga() {
    B1RunState& run = out_.run;
    TDM_Variables_Menu& menu = DM_Variables_Menu();
    core::Ui& ui = core::ui();
    const TDateTime fecha = run.form.fechaProceso;

    run.sClasificadora_Default =
        DM_Ayuda_Tipo_Empresas().Default_TipEmp(run.empresaUsuario, menu.fItem_Dir_Usuario, QStringLiteral("AGENCIACLA"));
    abreProgreso();
    progreso_->setDays(fecha, fecha, fecha);

    try {
        DM_Comun().Detalle_OMD_Re_Allocation(QStringLiteral("1=1"), true, false, false, true, false, fecha);
        reAllocation_ = true;
    } catch (const core::DbError& e) {
        return falla(e);
    }

    run.implicanciaCompra = DM_Comun().transactionsWithImplication(QStringLiteral("COMPRA"));
    run.bImplicancia_AdminisMH =
        DM_FuncionesMemory().transaccion_implica_Mem(run.empresaUsuario.trimmed(), QStringLiteral("ADMINIS_MH"));
    run.bImplicancia_BRVencidos =
        DM_FuncionesMemory().transaccion_implica_Mem(run.empresaUsuario.trimmed(), QStringLiteral("BRVENCIDOS"));

    // The old rows of the scope go first, in the run's transaction.
    try {
        if (!db().InTransaction()) db().StartTransaction();
        const B1Scope scope = alcanceB1(run, QString(), true);
        core::Params p = scope.params;
        core::Query q = db().query();
        q.prepare(QStringLiteral("DELETE FROM YQ_SUP_1835_B1 WHERE Fecha_Proceso = :Fecha_Proceso") + scope.sql);
        q.bindAll(p);
        q.bindDate(QStringLiteral(":Fecha_Proceso"), fecha);
        q.exec();
        out_.filasBorradas = true;
    } catch (const core::DbError& e) {
        return falla(e);
    }

    try {
        insert_ = std::make_unique<core::WorkTableWriter>(db(), B1WorkRow::table());
    } catch (const core::DbError& e) {
        return falla(e);
    }

    progreso_->setText(QStringLiteral("Seleccionando Registros OMD's ..."));
    bool hay = false;
    try {
        const int total = op_.cuentaPosiciones(run, db());
        posiciones_ = std::make_unique<core::Query>(db());
        posiciones_->setDirect(true);  // one row per holding, a few dozen of its columns read
        op_.abrePosiciones(run, *posiciones_);
        hay = posiciones_->next() && !posiciones_->isNull(QStringLiteral("Empresa"));
        progreso_->start(QStringLiteral("Seleccionando Registros OMD's ..."), total);
    } catch (const core::DbError& e) {
        // Not "no data": the holdings could not be read.
        return falla(e);
    }
    if (!hay) {
        if (!bCierre_) {
            ui.information(kCaptionGeneracionB1, QStringLiteral("No existen datos para Procesar (Valorización)"));
        }
        return false;
    }

    bool found = false;
    const QString tasaBase = param(QStringLiteral("SUPERB1"), QStringLiteral("TASABASE"), &found);
    if (!found) {
        ui.information(QStringLiteral("Generación de Archivo B1"),
                       QStringLiteral("No esta definida Tasa Base en Parametros de Proceso ('SUPERB1','TASABASE')"));
        return false;
    }
    {
        BaseRateDefinition definicion;
        QString modulo;
        QString mensaje;
        bool ok = false;
        DM_ComunInversiones().Obtener_Tasa_base(tasaBase, definicion, modulo, mensaje, ok);
        if (!ok) {
            ui.error(QStringLiteral("Obtener Tasa"), mensaje);
            return false;
        }
    }

    DM_Global_Var().sValorizacion_Proceso = QStringLiteral("SI");
    if (op_.cargaCaches) {
        try {
            cargaCachesB1(fecha, *run.cachesIdentidad,
                          [this](const QString& nombre) { progreso_->setText(nombre + QStringLiteral(" ...")); });
            run.cachesIdentidad->Carga_Tipo_Emisor_Mem(fecha);
            run.cachesIdentidad->Carga_Valores_Equivalencia_Instrum(fecha);
        } catch (const core::DbError& e) {
            return falla(e);
        }
    }

    run.sCartera_BR = DM_Comun().Busca_Cartera_Clasif(QStringLiteral("CARTERA"), QStringLiteral("SVS-1835B1"));
    if (menu.sDriver == QStringLiteral("MSSQL")) {
        QString tabla = QStringLiteral("YQ_SUP_1835_B1");
        if (!DM_Comun().pone_owner_MSSQL(tabla)) {
            ui.error(QStringLiteral("Sistema"), QStringLiteral("Error al Abrir Tabla ") + tabla);
            return false;
        }
    }

    const QString corte = param(QStringLiteral("FEC_TASASC"), QStringLiteral("FEC_TASASC"), &found);
    if (!found) {
        ui.error(QStringLiteral("Fecha Tasa sin Costo"), QStringLiteral("No existe parametro FEC_TASASC Para Tasa sin costo"));
        return false;
    }
    {
        bool okD = false;
        bool okM = false;
        bool okA = false;
        const int d = corte.mid(0, 2).trimmed().toInt(&okD);
        const int m = corte.mid(3, 2).trimmed().toInt(&okM);
        const int a = corte.mid(6, 4).trimmed().toInt(&okA);
        if (!okD || !okM || !okA) {
            ui.error(kCaptionGeneracionB1, QStringLiteral("'") + corte + QStringLiteral("' no es un valor entero válido"));
            return false;
        }
        const QDate date(a, m, d);
        run.dFecha_TasaSinCosto = date.isValid() ? static_cast<TDateTime>(QDate(1899, 12, 30).daysTo(date)) : 0;
    }

    if (op_.habilitaControles) op_.habilitaControles(false);
    controlesDeshabilitados_ = true;

    // Hedges are looked up per holding only when the day's market results hold derivatives.
    try {
        run.bCobertura = Existen_Registros_para_coberturaB1(run.empresaUsuario, fecha);
    } catch (const core::DbError& e) {
        return falla(e);
    }

    param(QStringLiteral("SUPERB1"), QStringLiteral("EFECTEQUIV"), &found);
    run.bEfectivo_Equiv = found;
    const QString claseDefecto = param(QStringLiteral("PROC-EEFF"), QStringLiteral("P_DEFECTO"), &found);
    run.sClaseValorizacionDefault = found ? claseDefecto : QStringLiteral("XX");

    bool equivalencia = false;
    DM_FuncionesMemory().Busca_Equivalencia_Mem(QStringLiteral("SVS-1835"), QStringLiteral("IDENTIDAD"),
                                                run.empresaUsuario.trimmed(), fecha, run.sEquiv_Identidad, equivalencia);
    if (!equivalencia) {
        errores_.setHolding(*posiciones_);
        errores_.Inserta_Errores(QStringLiteral("Equivalencia(SVS-1835): "),
                                 QStringLiteral("No existe Código de Equivalencia Para Empresa ;") + run.empresaUsuario +
                                     QStringLiteral(" Cod.Objeto : IDENTIDAD"));
    }
    try {
        run.bExisten_transacciones_en_Margen =
            DM_ComunInversiones().Existen_transacciones_en_Margen(run.empresaUsuario, fecha);
        const QString tipo = QStringLiteral("SELECT 1 FROM YQ_TRA_OMD_DATADI_UNI WHERE Tipo_Dato = :tipo");
        run.bPais_Universal = !valores(tipo, {{QStringLiteral(":tipo"), QStringLiteral("PAIS")}}).isEmpty();
        run.bTipCalce_Universal = !valores(tipo, {{QStringLiteral(":tipo"), QStringLiteral("TIPCALCE")}}).isEmpty();
        run.bTipoCob_Universal = !valores(tipo, {{QStringLiteral(":tipo"), QStringLiteral("TIPOCOB")}}).isEmpty();
    } catch (const core::DbError& e) {
        return falla(e);
    }
    run.bBusca_Prohibiciones = registroConFilas(QStringLiteral("YQ_FIN_PROHIBICION_EMI")) ||
                               registroConFilas(QStringLiteral("YQ_TRA_PROHIBICION_OMD"));

    // Fund classes per operation item and the hedge register: read only when their tables exist. A
    // check that fails is no answer: classifying every holding as if the registers were empty would
    // file wrong classes.
    try {
        run.Flag_CLAFON = core::tableExists(db(), QStringLiteral("YQ_TRA_OMD_CLAFON"));
        run.Flag_Cobertura = core::tableExists(db(), QStringLiteral("YQ_TRA_OMD_COBERTURA"));
    } catch (const core::DbError& e) {
        return falla(e);
    }
    return true;
}

void ReadStep::recorre() {
    B1RunState& run = out_.run;
    // The run reads no coupon table it writes: each series' table is read once.
    const CouponTableBatch tablasDesarrollo;
    B1WorkRow row;
    bool cancelado = false;
    bool hay = true;
    int contador = 0;
    out_.fin = B1ReadOutcome::Fin::Terminado;
    while (hay && !cancelado) {
        progreso_->setRecord(contador + 1);
        errores_.setHolding(*posiciones_);
        row.reset();
        B1Holding h{run, *posiciones_, row, errores_, tablaCupones_};
        h.tablaAmortizacion = &tablaAmortizacion_;
        h.runLookups = runLookups_;
        const bool escribe = b1RunPhases(h);
        if (run.bTerminaPorErrorBD) {
            // A phase's database error rolled the run's transaction back: nothing more is written.
            out_.fin = B1ReadOutcome::Fin::Fallido;
            break;
        }
        if (escribe) {
            try {
                insert_->insert(row);
                ++out_.insertados;
            } catch (const core::DbError& e) {
                // The run fails whole: the rollback in termina() gives the scope its earlier rows back.
                DM_Comun().ShowError(e);
                errores_.Inserta_Errores(QStringLiteral("BASE DE DATOS : "),
                                         QStringLiteral("Error al Insertar Registro en Tabla YQ_SUP_1835_B1"));
                out_.fin = B1ReadOutcome::Fin::Fallido;
                break;
            }
        }
        try {
            hay = posiciones_->next();
        } catch (const core::DbError& e) {
            falla(e);
            break;
        }
        ++contador;
        progreso_->setText(QStringLiteral(" Registro( Proceso B1 ) : ") + QString::number(contador) + QStringLiteral(" ") +
                           row.Instrumento_Equiv.str());
        cancelado = progreso_->cancelled();
    }
    if (cancelado && hay) {
        out_.fin = B1ReadOutcome::Fin::Cancelado;
    }
}

void ReadStep::termina() {
    posiciones_.reset();
    insert_.reset();
    try {
        if (out_.fin == B1ReadOutcome::Fin::Fallido) {
            if (db().InTransaction()) db().Rollback();
        } else if (db().InTransaction()) {
            db().Commit();
        }
    } catch (const core::DbError& e) {
        falla(e);
        if (db().InTransaction()) db().Rollback();
    }
    try {
        DM_Comun().Borra_OMD_Re_Allocation(out_.run.form.fechaProceso);
    } catch (const core::DbError& e) {
        DM_Comun().ShowError(e);
    }
    if (bCierre_) {
        progreso_.reset();
    } else {
        progreso_->finish();
    }
    if (!errores_.empty() && !bCierre_ && op_.muestraErrores) {
        op_.muestraErrores();
    }
    DM_Global_Var().bCierre = false;
    if (op_.habilitaControles) op_.habilitaControles(true);
    DM_Comun().habilita_mapeo();
}

}  // namespace

B1Scope alcanceB1(const B1RunState& run, const QString& prefijo, bool conFiltros) {
    B1Scope scope;
    const auto agrega = [&](const QString& columna, const QString& prefijoParam, const QStringList& lista) {
        const core::InList in = core::makeInList(prefijoParam, lista);
        scope.sql += QStringLiteral(" AND ") + prefijo + columna + QStringLiteral(" IN ") + in.sql;
        scope.params.append(in.params);
    };
    if (!run.form.consolida) {
        scope.sql += QStringLiteral(" AND ") + prefijo + QStringLiteral("EMPRESA = :scopeEmpresa AND ") + prefijo +
                     QStringLiteral("CARTERA = :scopeCartera");
        scope.params.append({QStringLiteral(":scopeEmpresa"), run.empresaUsuario});
        scope.params.append({QStringLiteral(":scopeCartera"), run.form.cartera.trimmed()});
    } else {
        if (!run.empresas.isEmpty()) agrega(QStringLiteral("Empresa"), QStringLiteral("scopeEmp"), run.empresas);
        if (!run.carteras.isEmpty()) agrega(QStringLiteral("Cartera"), QStringLiteral("scopeCar"), run.carteras);
    }
    if (conFiltros) {
        if (run.form.filtroEmisores && !run.emisores.isEmpty()) {
            agrega(QStringLiteral("Emisor"), QStringLiteral("scopeEmi"), run.emisores);
        }
        if (run.form.filtroInstrumentos && !run.instrumentos.isEmpty()) {
            agrega(QStringLiteral("Instrumento"), QStringLiteral("scopeIns"), run.instrumentos);
        }
    }
    return scope;
}

B1ReadOutcome ejecutaLecturaB1(const B1FormInputs& form, B1ErrorList& errores, const B1ReadOptions& opciones) {
    ReadStep step(form, errores, opciones);
    return step.run();
}

}  // namespace circular1835
