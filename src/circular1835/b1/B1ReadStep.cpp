#include "circular1835/b1/B1ReadStep.h"

#include <QDate>
#include <QStringBuilder>
#include <optional>

#include "caches/DM_FuncionesMemory.h"
#include "circular1835/b1/B1Caches.h"
#include "circular1835/b1/B1ClassificationsLookups.h"
#include "circular1835/b1/B1FinalValues.h"
#include "circular1835/b1/B1HoldingPhases.h"
#include "circular1835/b1/B1Identities.h"
#include "circular1835/b1/B1WorkRow.h"
#include "core/DateTime.h"
#include "core/Progress.h"
#include "core/Settings.h"
#include "core/Ui.h"
#include "core/db/Database.h"
#include "core/db/DbError.h"
#include "core/db/Dialect.h"
#include "core/db/InList.h"
#include "core/db/Query.h"
#include "core/db/StatementEvents.h"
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
const QString kSinDatos = QStringLiteral("No existen datos para Procesar (Valorización)");

core::Database& db() {
    return dmBaseDatos().Conexion_BaseDatos;
}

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

// Whether the query gives a row: its first row answers, the others are never read (a register of a
// large portfolio holds a row per operation).
bool hayFilas(const QString& sql, const core::Params& params) {
    return db().scalar(sql, params).isValid();  // every caller selects a constant: no NULL first column
}

// A register the schema may lack counts as empty; one that is there and cannot be read fails the
// run, as any read of the set-up does.
bool registroConFilas(const QString& tabla) {
    return core::tableExists(db(), tabla) && hayFilas(QStringLiteral("SELECT 1 FROM ") + tabla, {});
}

// File B1's part of the generator's read step: its own checks, lists and questions, the
// re-allocated operation detail it reads, and the phases that derive each holding's row.
class B1ReadBody : public generator::ReadBody {
  public:
    B1ReadBody(const B1FormInputs& form, B1ErrorList& errores, const B1ReadOptions& opciones)
        : errores_(errores), op_(opciones), bCierre_(DM_Global_Var().bCierre) {
        run_.form = form;
    }

    const B1RunState& state() const { return run_; }
    bool filasBorradas() const { return filasBorradas_; }
    int posiciones() const { return posicionesContadas_; }

    const core::WorkTable& table() const override { return B1WorkRow::table(); }
    bool accepts(const generator::ReadRun& r, generator::Control&) override;
    bool prepare(const generator::ReadRun& r) override;
    generator::Scope scope(const generator::ReadRun&, const QString& prefix, bool deleting) override {
        // The issuer and instrument filters narrow what is replaced, not the question.
        return alcanceB1(run_, prefix, deleting);
    }
    void beforeRun(const generator::ReadRun& r, generator::ErrorList&) override;
    void setUp(const generator::ReadRun&) override { filasBorradas_ = true; }
    int count(const generator::ReadRun&) override;
    void open(const generator::ReadRun&, core::Query& q) override {
        q = std::move(*posiciones_);
        posiciones_.reset();
    }
    bool nextRow(const generator::ReadRun&, core::Query& q) override {
        if (!primeraEntregada_) {
            primeraEntregada_ = true;
            return hayPosiciones_;
        }
        return q.next();
    }
    void tearDown(const generator::ReadRun&) override {
        posiciones_.reset();
        eventosSentencias_.reset();
    }
    bool ready(const generator::ReadRun&, const core::Query& first) override;
    bool derive(const core::Query& posicion, generator::ErrorList&) override;
    void insert(core::WorkTableWriter& writer) override;
    void afterRun(const generator::ReadRun& r) override;

  private:
    bool tasaBaseDefinida(core::Ui& ui);
    bool fechaTasaSinCosto(core::Ui& ui);
    void parametrosDeEmpresa(const core::Query& first);
    QString param(const QString& proceso, const QString& parametro, bool* encontro = nullptr) {
        QString valor;
        bool found = false;
        DM_Comun().Busca_param_proceso(proceso, parametro, valor, found);
        if (encontro)
            *encontro = found;
        return found ? valor : QString();
    }

    B1ErrorList& errores_;
    const B1ReadOptions& op_;
    const bool bCierre_;
    B1RunState run_;
    B1WorkRow row_;
    B1PositionValues leidos_;  // the current row's, its slots reused from one holding to the next
    TArray_Mem_Desarr tablaCupones_;
    B1TablaAmortizacion tablaAmortizacion_;
    B1DescriptorGuardado descriptorGuardado_;
    std::shared_ptr<B1PhaseLookups> runLookups_ = std::make_shared<B1PhaseLookups>();
    // The run reads no coupon table it writes: each series' table is read once.
    std::optional<CouponTableBatch> tablasDesarrollo_;
    // The holdings from the count to the loop, their first row read.
    std::optional<core::Query> posiciones_;
    bool hayPosiciones_ = false;
    bool primeraEntregada_ = false;
    core::Progress* progreso_ = nullptr;
    // From the set-up to the first holding derived: single statements that take seconds on a large
    // portfolio (the detail copy, the deletion, the selection, the caches and registers read once
    // the holdings are known, the first holding's lookups) let the windows paint.
    std::optional<core::StatementEvents> eventosSentencias_;
    int contador_ = 0;
    bool recorrio_ = false;
    bool reAllocation_ = false;
    bool filasBorradas_ = false;
    int posicionesContadas_ = 0;  // the holdings the run was to read
};

// The run's parameters and the TSA date (nothing is written until the deletion).
bool B1ReadBody::accepts(const generator::ReadRun& r, generator::Control&) {
    B1RunState& run = run_;
    run.pid = r.pid;
    run.empresaUsuario = r.empresaUsuario;
    if (run.form.fechaTsa == 0 && !bCierre_) {
        core::ui().error(
            kCaptionGeneracionB1,
            QStringLiteral(
                "ADVERTENCIA: al No ingresar Fecha TSA todos los registros informaran \"NO\" en campo TSA "));
    }

    const QString distinctValor = QStringLiteral("SELECT DISTINCT Valor FROM YQ_SYS_PARAM_PROCESO");
    run.bModelo_RF = !valores(distinctValor + QStringLiteral(" WHERE Parametro = :Parametro"),
                                            {{QStringLiteral(":Parametro"), QStringLiteral("MODELO-RF")}})
                          .isEmpty();
    run.bParamEfectoPatri =
        !valores(distinctValor + QStringLiteral(" WHERE PROCESO = :Parametro"),
                               {{QStringLiteral(":Parametro"), QStringLiteral("EFECTPATRI")}})
             .isEmpty();
    run.bBusca_Equiv_Instrum = registroConFilas(QStringLiteral("YQ_SYS_EQUIV_INST"));

    run.tiposValorizacion = valores(
        QStringLiteral(
            "SELECT Valor FROM YQ_SYS_PARAM_PROCESO WHERE Proceso = :Proceso AND Parametro = :Parametro"),
        {{QStringLiteral(":Proceso"), QStringLiteral("CIRC-1835")},
         {QStringLiteral(":Parametro"), QStringLiteral("TASAMERC")}});
    run.bResult_TipoVal = !run.tiposValorizacion.isEmpty();

    bool found = false;
    run.sCodigo_Proceso_Deterioro = param(QStringLiteral("VALORIZA"), QStringLiteral("CODPROCDET"), &found);
    if (!found)
        run.sCodigo_Proceso_Deterioro = QStringLiteral("PROV-1629");

    run.bProceso_TSA = false;
    if (run.form.fechaTsa != 0) {
        if (run.form.fechaTsa > run.form.fechaProceso) {
            core::ui().error(kCaptionGeneracionB1,
                             QStringLiteral("Fecha TSA no puede ser Mayor a Fecha de Proceso "));
            return false;
        }
        run.sProceso_TSA = param(QStringLiteral("PROC-TSA"), QStringLiteral("P_DEFECTO"), &found);
        if (!found) {
            core::ui().error(kCaptionGeneracionB1,
                             QStringLiteral("No existe definicion de parametro: 'PROC-TSA' ,'P_DEFECTO' "));
            return false;
        }
        run.bProceso_TSA = true;
    }
    errores_.clear();
    return true;
}

// The run's lists, then the projection question.
bool B1ReadBody::prepare(const generator::ReadRun& r) {
    B1RunState& run = run_;
    run.nodoCustodiable = r.nodoCustodiable;
    run.nodoExcepcion = r.nodoExcepcion;
    run.nodoNoCustodiable = r.nodoNoCustodiable;
    run.empresas = valores(
        QStringLiteral("SELECT DISTINCT valor AS Empresa FROM YQ_SYS_PARAM_PROCESO WHERE proceso = :proceso"
                       " AND parametro = 'EMPRESA'"),
        {{QStringLiteral(":proceso"), QString::number(run.pid)}});
    if (run.empresas.isEmpty())
        run.empresas = QStringList{run.empresaUsuario.trimmed()};

    const core::InList empresas = core::makeInList(QStringLiteral("emp"), run.empresas);
    core::Params pares = empresas.params;
    pares.append({QStringLiteral(":Pid"), run.pid});
    run.carteras = valores(
        QStringLiteral("SELECT DISTINCT z.Cartera FROM YQ_SYS_PARAM_EMPRESA z WHERE z.Empresa IN ") +
            empresas.sql + QStringLiteral(" AND z.Pid = :Pid"),
        pares);
    if (run.carteras.isEmpty())
        run.carteras = QStringList{run.form.cartera.trimmed()};

    const auto elegidos = [&](const QString& parametro) {
        QStringList v = valores(
            QStringLiteral(
                "SELECT valor FROM YQ_SYS_PARAM_PROCESO WHERE proceso = :proceso AND parametro = :parametro"),
            {{QStringLiteral(":proceso"), QString::number(run.pid)},
             {QStringLiteral(":parametro"), parametro}});
        v.removeAll(QString());
        return v;
    };
    run.emisores = run.form.filtroEmisores ? elegidos(QStringLiteral("B1_EMISOR")) : QStringList();
    run.instrumentos = run.form.filtroInstrumentos ? elegidos(QStringLiteral("B1_INST")) : QStringList();

    if (!bCierre_) {
        const core::InList carteras = core::makeInList(QStringLiteral("car"), run.carteras);
        core::Params p = carteras.params;
        p.append({QStringLiteral(":Empresa"), run.empresaUsuario});
        core::Query q = db().query();
        q.prepare(QStringLiteral(
                      "SELECT DISTINCT a.elegible FROM YQ_RES_PROY_VCTOS a WHERE a.Fecha_Proceso = :Fecha"
                      " AND a.Empresa = :Empresa AND a.Cartera IN ") +
                  carteras.sql);
        q.bindAll(p);
        q.bindDate(QStringLiteral(":Fecha"), run.form.fechaProceso);
        q.exec();
        if (!q.next()) {
            if (!core::ui().question(kCaptionPregunta,
                                     QStringLiteral("No Existe Proyeccion de Vctos. al ") +
                                         fechaComoSeMuestra(run.form.fechaProceso) +
                                         QStringLiteral(", Desea Procesar?"),
                                     false)) {
                return false;
            }
            run.bSinProy = true;
        }
    }
    return true;
}

// Before the run's transaction: the operation detail re-allocated for the date, which afterRun drops.
void B1ReadBody::beforeRun(const generator::ReadRun& r, generator::ErrorList&) {
    B1RunState& run = run_;
    const TDateTime fecha = run.form.fechaProceso;
    run.sClasificadora_Default = DM_Ayuda_Tipo_Empresas().Default_TipEmp(
        run.empresaUsuario, DM_Variables_Menu().fItem_Dir_Usuario, QStringLiteral("AGENCIACLA"));
    progreso_ = r.progress;
    eventosSentencias_.emplace(db(), core::StatementEvents::paintPass());
    // Each slow statement before the holdings' count is said as it starts: on a large portfolio
    // the window would otherwise stay blank for seconds after the replace question.
    progreso_->start(QStringLiteral("Preparando detalle de operaciones ..."), 0);
    progreso_->setDays(fecha, fecha, fecha);
    // Only the scope's companies' items of folios with a re-allocation are copied, the ones the copy
    // mends: the position query reads every other item as it stands.
    const QStringList empresas = run.form.consolida ? run.empresas : QStringList{run.empresaUsuario};
    DM_Comun().Detalle_OMD_Re_Allocation(QStringLiteral("b.Empresa IN ") + core::quotedInList(empresas) +
                                             QStringLiteral(" AND ") + session::reAllocatedItems(),
                                         true, false, false, true, false, fecha);
    reAllocation_ = true;
    run.implicanciaCompra = DM_Comun().transactionsWithImplication(QStringLiteral("COMPRA"));
    run.bImplicancia_AdminisMH = DM_FuncionesMemory().transaccion_implica_Mem(run.empresaUsuario.trimmed(),
                                                                              QStringLiteral("ADMINIS_MH"));
    run.bImplicancia_BRVencidos = DM_FuncionesMemory().transaccion_implica_Mem(run.empresaUsuario.trimmed(),
                                                                               QStringLiteral("BRVENCIDOS"));
}

// The holdings' statement runs here, once, and stays open for the loop. Straight from SQLite its
// rows are read ahead and counted; otherwise the count comes with their first row (or from the
// options' own count).
int B1ReadBody::count(const generator::ReadRun&) {
    posiciones_.emplace(db());
    posiciones_->setDirect(true);  // one row per holding, a few dozen of its columns read
    op_.abrePosiciones(run_, *posiciones_);
    const int kept = op_.cuentaPosiciones ? -1 : posiciones_->keepRows();
    hayPosiciones_ = posiciones_->next();
    primeraEntregada_ = false;
    posicionesContadas_ = op_.cuentaPosiciones ? op_.cuentaPosiciones(run_, db())
                          : kept >= 0          ? kept
                          : hayPosiciones_     ? posiciones_->asInt(kB1TotalPosiciones)
                                               : 0;
    return posicionesContadas_;
}

// The parameters the phases need and the caches they read, once the holdings are known.
bool B1ReadBody::ready(const generator::ReadRun&, const core::Query& first) {
    B1RunState& run = run_;
    TDM_Variables_Menu& menu = DM_Variables_Menu();
    core::Ui& ui = core::ui();
    const TDateTime fecha = run.form.fechaProceso;
    if (first.isNull(QStringLiteral("Empresa"))) {
        if (!bCierre_)
            ui.information(kCaptionGeneracionB1, kSinDatos);
        return false;
    }

    if (!tasaBaseDefinida(ui))
        return false;

    DM_Global_Var().sValorizacion_Proceso = QStringLiteral("SI");
    if (op_.cargaCaches) {
        cargaCachesB1(fecha, *run.cachesIdentidad,
                      [this](const QString& nombre) { progreso_->setText(nombre + QStringLiteral(" ...")); });
        run.cachesIdentidad->Carga_Tipo_Emisor_Mem(fecha);
        run.cachesIdentidad->Carga_Valores_Equivalencia_Instrum(fecha);
    }

    run.sCartera_BR =
        DM_Comun().Busca_Cartera_Clasif(QStringLiteral("CARTERA"), QStringLiteral("SVS-1835B1"));
    if (menu.sDriver == QStringLiteral("MSSQL")) {
        QString tabla = QStringLiteral("YQ_SUP_1835_B1");
        if (!DM_Comun().pone_owner_MSSQL(tabla)) {
            ui.error(QStringLiteral("Sistema"), QStringLiteral("Error al Abrir Tabla ") + tabla);
            return false;
        }
    }

    if (!fechaTasaSinCosto(ui))
        return false;

    parametrosDeEmpresa(first);
    tablasDesarrollo_.emplace();
    return true;
}

// The base rate of the file must be defined and readable.
bool B1ReadBody::tasaBaseDefinida(core::Ui& ui) {
    bool found = false;
    const QString tasaBase = param(QStringLiteral("SUPERB1"), QStringLiteral("TASABASE"), &found);
    if (!found) {
        ui.information(
            QStringLiteral("Generación de Archivo B1"),
            QStringLiteral("No esta definida Tasa Base en Parametros de Proceso ('SUPERB1','TASABASE')"));
        return false;
    }
    BaseRateDefinition definicion;
    QString modulo;
    QString mensaje;
    bool ok = false;
    DM_ComunInversiones().Obtener_Tasa_base(tasaBase, definicion, modulo, mensaje, ok);
    if (!ok) {
        ui.error(QStringLiteral("Obtener Tasa"), mensaje);
        return false;
    }
    return true;
}

// The cut-off date of the cost-free rate, "dd/mm/yyyy" in its parameter.
bool B1ReadBody::fechaTasaSinCosto(core::Ui& ui) {
    bool found = false;
    const QString corte = param(QStringLiteral("FEC_TASASC"), QStringLiteral("FEC_TASASC"), &found);
    if (!found) {
        ui.error(QStringLiteral("Fecha Tasa sin Costo"),
                 QStringLiteral("No existe parametro FEC_TASASC Para Tasa sin costo"));
        return false;
    }
    bool okD = false;
    bool okM = false;
    bool okA = false;
    const int d = corte.mid(0, 2).trimmed().toInt(&okD);
    const int m = corte.mid(3, 2).trimmed().toInt(&okM);
    const int a = corte.mid(6, 4).trimmed().toInt(&okA);
    if (!okD || !okM || !okA) {
        ui.error(kCaptionGeneracionB1,
                 QStringLiteral("'") + corte + QStringLiteral("' no es un valor entero válido"));
        return false;
    }
    // A day the calendar lacks would put every operation after the cut-off.
    if (!core::TryEncodeDate(a, m, d, run_.dFecha_TasaSinCosto)) {
        ui.error(kCaptionGeneracionB1,
                 QStringLiteral("'") + corte + QStringLiteral("' no es una fecha válida"));
        return false;
    }
    return true;
}

// The run-wide answers for the company at the date: hedges, cash equivalents, default class,
// the company's own code, margins, universal data and registers that exist.
void B1ReadBody::parametrosDeEmpresa(const core::Query& first) {
    bool found = false;
    // Hedges are looked up per holding only when the day's market results hold derivatives.
    run_.bCobertura = Existen_Registros_para_coberturaB1(run_.empresaUsuario, run_.form.fechaProceso);

    param(QStringLiteral("SUPERB1"), QStringLiteral("EFECTEQUIV"), &found);
    run_.bEfectivo_Equiv = found;
    const QString claseDefecto = param(QStringLiteral("PROC-EEFF"), QStringLiteral("P_DEFECTO"), &found);
    run_.sClaseValorizacionDefault = found ? claseDefecto : QStringLiteral("XX");

    bool equivalencia = false;
    DM_FuncionesMemory().Busca_Equivalencia_Mem(QStringLiteral("SVS-1835"), QStringLiteral("IDENTIDAD"),
                                                run_.empresaUsuario.trimmed(), run_.form.fechaProceso,
                                                run_.sEquiv_Identidad, equivalencia);
    if (!equivalencia) {
        errores_.setHolding(first);
        errores_.Inserta_Errores(QStringLiteral("Equivalencia(SVS-1835): "),
                                 QStringLiteral("No existe Código de Equivalencia Para Empresa ;") +
                                     run_.empresaUsuario + QStringLiteral(" Cod.Objeto : IDENTIDAD"));
    }
    run_.bExisten_transacciones_en_Margen =
        DM_ComunInversiones().Existen_transacciones_en_Margen(run_.empresaUsuario, run_.form.fechaProceso);
    if (run_.bExisten_transacciones_en_Margen) {
        run_.activosEnMargen = std::make_shared<const B1MarginPledges>(
            DM_ComunInversiones().Activos_En_Margen(run_.form.fechaProceso));
    }
    const QString tipo = QStringLiteral("SELECT 1 FROM YQ_TRA_OMD_DATADI_UNI WHERE Tipo_Dato = :tipo");
    run_.bPais_Universal = hayFilas(tipo, {{QStringLiteral(":tipo"), QStringLiteral("PAIS")}});
    run_.bTipCalce_Universal = hayFilas(tipo, {{QStringLiteral(":tipo"), QStringLiteral("TIPCALCE")}});
    run_.bTipoCob_Universal = hayFilas(tipo, {{QStringLiteral(":tipo"), QStringLiteral("TIPOCOB")}});
    run_.bBusca_Prohibiciones = registroConFilas(QStringLiteral("YQ_FIN_PROHIBICION_EMI")) ||
                                registroConFilas(QStringLiteral("YQ_TRA_PROHIBICION_OMD"));

    // Fund classes per operation item and the hedge register: read only when their tables exist. A
    // check that fails is no answer: classifying every holding as if the registers were empty would
    // file wrong classes.
    run_.Flag_CLAFON = core::tableExists(db(), QStringLiteral("YQ_TRA_OMD_CLAFON"));
    run_.Flag_Cobertura = core::tableExists(db(), QStringLiteral("YQ_TRA_OMD_COBERTURA"));
}

bool B1ReadBody::derive(const core::Query& posicion, generator::ErrorList&) {
    recorrio_ = true;
    row_.reset();
    leidos_.nuevaFila();
    leidos_.queryFixed = true;
    leidos_.columnsKnown = false;  // its list is looked at again once per holding
    B1Holding h{run_, posicion, row_, errores_, tablaCupones_};
    h.tablaAmortizacion = &tablaAmortizacion_;
    h.descriptorGuardado = &descriptorGuardado_;
    h.runLookups = runLookups_;
    h.leidos = &leidos_;
    identidades::nombraEnErrores(h);
    const bool escribe = b1RunPhases(h);
    // The loop's own pass, once a holding, takes over.
    eventosSentencias_.reset();
    // A phase's database error rolled the run's transaction back and was shown.
    if (run_.bTerminaPorErrorBD)
        throw generator::ReadFailed{};
    ++contador_;
    // The count's digits written here: QString::number would cost as much as the rest of the text.
    char16_t digitos[12];
    char16_t* const fin = std::end(digitos);
    char16_t* d = fin;
    for (unsigned n = static_cast<unsigned>(contador_); d == fin || n != 0; n /= 10)
        *--d = static_cast<char16_t>(u'0' + n % 10);
    progreso_->setText(QStringLiteral(" Registro( Proceso B1 ) : ") % QStringView(d, fin) % u' ' %
                       row_.Instrumento_Equiv.str());
    return escribe;
}

void B1ReadBody::insert(core::WorkTableWriter& writer) {
    try {
        writer.insert(row_);
    } catch (const core::DbError& e) {
        DM_Comun().ShowError(e);
        errores_.Inserta_Errores(QStringLiteral("BASE DE DATOS : "),
                                 QStringLiteral("Error al Insertar Registro en Tabla YQ_SUP_1835_B1"));
        throw generator::ReadFailed{};
    }
}

void B1ReadBody::afterRun(const generator::ReadRun&) {
    eventosSentencias_.reset();
    tablasDesarrollo_.reset();
    run_.sentencias->libera();
    if (reAllocation_) {
        try {
            DM_Comun().Borra_OMD_Re_Allocation(run_.form.fechaProceso);
        } catch (const core::DbError& e) {
            DM_Comun().ShowError(e);
        }
    }
    // A run that reached its holdings ends the automatic run's turn, whatever became of it.
    if (recorrio_)
        DM_Global_Var().bCierre = false;
    DM_Comun().habilita_mapeo();
}

}  // namespace

B1Scope alcanceB1(const B1RunState& run, const QString& prefijo, bool conFiltros) {
    generator::Scope scope;
    const auto agrega = [&](const QString& columna, const QString& prefijoParam, const QStringList& lista) {
        const core::InList in = core::makeInList(prefijoParam, lista);
        scope.sql += QStringLiteral(" AND ") + prefijo + columna + QStringLiteral(" IN ") + in.sql;
        scope.params.append(in.params);
    };
    if (!run.form.consolida) {
        scope.sql += QStringLiteral(" AND ") + prefijo + QStringLiteral("EMPRESA = :scopeEmpresa AND ") +
                     prefijo + QStringLiteral("CARTERA = :scopeCartera");
        scope.params.append({QStringLiteral(":scopeEmpresa"), run.empresaUsuario});
        scope.params.append({QStringLiteral(":scopeCartera"), run.form.cartera.trimmed()});
    } else {
        if (!run.empresas.isEmpty())
            agrega(QStringLiteral("Empresa"), QStringLiteral("scopeEmp"), run.empresas);
        if (!run.carteras.isEmpty())
            agrega(QStringLiteral("Cartera"), QStringLiteral("scopeCar"), run.carteras);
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

B1ReadOutcome ejecutaLecturaB1(const B1FormInputs& form, B1ErrorList& errores,
                               const B1ReadOptions& opciones) {
    generator::ReadFile file;
    file.archivo = QStringLiteral("B1");
    file.caption = kCaptionGeneracionB1;
    file.workTable = QStringLiteral("YQ_SUP_1835_B1");
    file.missingPortfolio = QStringLiteral("Seleccione una Cartera");
    file.noRows = kSinDatos;
    file.noRowsTitle = kCaptionGeneracionB1;
    file.replaceQuestion = QStringLiteral("Generación de Archivo Ya Existe, Reemplaza");
    file.questionCaption = kCaptionPregunta;
    file.reading = QStringLiteral("Seleccionando Registros OMD's ...");
    file.finished.clear();
    file.custodyProcess = QStringLiteral("SUPERB1");
    file.consolidationSkipsGrupo = true;
    file.emptyKeepsEarlierRows = true;
    file.cancelKeepsRows = true;
    generator::ReadOptions options;
    options.abreProgreso = opciones.abreProgreso;
    options.habilitaControles = opciones.habilitaControles;
    options.muestraErrores = opciones.muestraErrores;
    B1ReadBody body(form, errores, opciones);
    const bool automatica = DM_Global_Var().bCierre;
    const generator::ReadOutcome o = generator::runReadStep(file, form, errores, body, options);
    // The date's earlier rows were deleted before the first holding: a cancelled run leaves only the
    // holdings read so far, which the user must know before a file is written from them.
    if (o.fin == generator::ReadOutcome::Fin::Cancelado && !automatica)
        core::ui().warning(kCaptionGeneracionB1,
                           QStringLiteral("Proceso cancelado en el registro %1 de %2.\nLos registros de trabajo "
                                          "del %3 quedan incompletos: procese de nuevo antes de generar el "
                                          "archivo B1.")
                               .arg(o.leidos)
                               .arg(body.posiciones())
                               .arg(fechaComoSeMuestra(form.fechaProceso)));
    B1ReadOutcome out;
    out.fin = o.fin;
    out.insertados = o.insertados;
    out.filasBorradas = body.filasBorradas();
    out.foco = o.foco;
    out.run = body.state();
    return out;
}

}  // namespace circular1835
