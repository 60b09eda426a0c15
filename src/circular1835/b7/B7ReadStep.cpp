// unity-build: separate (its file-local names repeat those of a file beside it)
#include "circular1835/b7/B7ReadStep.h"

#include "caches/DM_FuncionesMemory.h"
#include "circular1835/CountedSelection.h"
#include "circular1835/b7/B7ForwardRows.h"
#include "circular1835/b7/B7SwapRows.h"
#include "generator/GeneratorFile.h"
#include "core/Progress.h"
#include "core/Settings.h"
#include "core/Ui.h"
#include "core/db/Database.h"
#include "core/db/DbError.h"
#include "core/db/InList.h"
#include "core/db/TransactionGuard.h"
#include "investments/DM_ComunInversiones.h"
#include "investments/DM_Leer_Valor_Cambio.h"
#include "session/DM_Comun.h"
#include "session/DM_Global_Var.h"
#include "session/DM_Variables_Menu.h"
#include "session/dmBaseDatos.h"
#include "session/lookups/DM_Ayuda_Empresas_Holding.h"
#include "session/lookups/DM_Identidad_Direccion.h"
#include "session/lookups/DM_Paises.h"
#include "session/startup/RunId.h"

namespace circular1835::b7 {

namespace {

using generator::Control;
using generator::ErrorList;
using generator::ReadOutcome;
using generator::Scope;

const QString kCaption = QStringLiteral("Generación Archivo B7 (1835)");
const QString kEquivalencia = QStringLiteral(" Equivalencia(SVS-1835): ");

core::Database& db() {
    return dmBaseDatos().Conexion_BaseDatos;
}

// Ends the step where a check, a question or a stop ends it: nothing of the run is kept.
struct StepEnded {};

class B7Read {
  public:
    B7Read(const B7ReadInputs& in, ErrorList& errores, const B7ReadOptions& op)
        : in_(in), errores_(errores), op_(op), bCierre_(DM_Global_Var().bCierre) {}

    B7ReadOutcome run();

  private:
    bool checks();
    void scopeOfRun();
    bool tsa();
    Scope scope(const QString& prefix, const QString& suffix = QString()) const {
        return generator::scopeOf(in_.form.consolida, empresa_, in_.form.cartera, empresas_, carteras_,
                                  prefix, suffix);
    }
    // The replace question of a table holding rows of the date, then their deletion.
    void replace(const QString& table, const QString& question);
    bool forwardsPresent();
    bool swapsPresent();
    void marginRows();
    void repoRows();
    // One repo item's values its phases share: the selected row, the insert it feeds, and what a
    // phase leaves for a later one.
    struct Repo {
        const core::Query& q;
        core::Query& ins;
        QString transaccion{}, folio{}, emisor{}, contraparte{}, monedaPacto{}, monedaOperacion{};
        double item = 0;
        TDateTime fechaOperacion = 0, vctoPacto = 0;
        QString tipo{};
        double valorSuscripcion = 0;
        QString nombre{}, nacionalidad{};
        double rut = 0;
        QString digito{};
        QString moneda{}, activo{};
        bool holding = false;
        double interes = 0;
        bool enTSA = false;
    };
    // The phases of one repo item's row, in order (kRepoPhases); false: an error row was added.
    bool clavesDelPacto(Repo& r);
    bool nombreContraparte(Repo& r);
    bool paisDelEmisor(Repo& r);
    bool rutDelEmisor(Repo& r);
    bool valorPactado(Repo& r);
    bool monedasDelPacto(Repo& r);
    bool activoObjeto(Repo& r);
    bool relacionEInteres(Repo& r);
    bool escribePacto(Repo& r);
    using RepoPhase = bool (B7Read::*)(Repo&);
    static const RepoPhase kRepoPhases[];
    bool repoRow(const core::Query& q, core::Query& ins);
    void forwardValuation();
    void derivativeRows();
    QString equivalence(const QString& objeto, const QString& codigo) {
        QString equiv;
        bool found = false;
        DM_FuncionesMemory().Busca_Equivalencia_Mem(QStringLiteral("SVS-1835"), objeto, codigo, fecha(),
                                                    equiv, found);
        return found ? equiv.trimmed() : QString();
    }
    TDateTime fecha() const { return in_.form.fechaProceso; }

    const B7ReadInputs& in_;
    ErrorList& errores_;
    const B7ReadOptions& op_;
    const bool bCierre_;
    B7ReadOutcome out_;
    std::unique_ptr<core::Progress> progress_;
    qint64 pid_ = 0;
    QString empresa_;
    QStringList empresas_, carteras_;
    bool procesoTSA_ = false;
    QString sProceso_TSA;
};

B7ReadOutcome B7Read::run() {
    if (!checks())
        return out_;
    bool controlsOff = false;
    // A transaction found open belongs to whoever opened it: the step joins it and ends only its own.
    std::optional<core::TransactionGuard> tx;
    try {
        errores_.clear();
        // An earlier run of the session may have kept this date's values from before a correction.
        DM_FuncionesMemory().forgetExchangeValues();
        scopeOfRun();
        if (bCierre_ && op_.abreProgreso)
            progress_ = op_.abreProgreso(true);
        const QString ini = DM_Variables_Menu().sArchivo_Ini;
        if (!ini.isEmpty())
            core::IniSettings(ini).writeString(
                QStringLiteral("SVS-1835"), QStringLiteral("Directorio_Destino"), in_.form.directorioDestino);
        if (!tsa())
            throw StepEnded{};
        tx.emplace(db());
        replace(QStringLiteral("YQ_SUP_1835_B7_6"),
                QStringLiteral("Generacion de Archivo de Pactos Ya Existe, Reemplaza"));
        out_.forwards = forwardsPresent();
        if (out_.forwards)
            replace(QStringLiteral("YQ_SUP_1835_B7_3"),
                    QStringLiteral("Generacion de Archivo de Forward Ya Existe, ¿Reemplaza?"));
        out_.swaps = swapsPresent();
        if (out_.swaps)
            replace(QStringLiteral("YQ_SUP_1835_B7_5"),
                    QStringLiteral("Generacion de Archivo de Swap Ya Existe, Reemplaza"));
        marginRows();

        if (!progress_ && op_.abreProgreso)
            progress_ = op_.abreProgreso(bCierre_);
        if (op_.habilitaControles)
            op_.habilitaControles(false);
        controlsOff = true;
        repoRows();
        if (out_.forwards || out_.swaps)
            derivativeRows();
        if (db().InTransaction())
            tx->commit();
        out_.fin = ReadOutcome::Fin::Terminado;
    } catch (const StepEnded&) {
        tx.reset();
    } catch (const core::DbError& e) {
        tx.reset();
        DM_Comun().ShowError(e);
        errores_.Inserta_Errores(QStringLiteral("BASE DE DATOS : "), e.driverText());
        out_.fin = ReadOutcome::Fin::Fallido;
    }
    if (progress_)
        progress_->finish();
    progress_.reset();
    if (out_.fin == ReadOutcome::Fin::Terminado && !bCierre_)
        core::ui().information(kCaption, QStringLiteral("Proceso Finalizado"));
    if (!errores_.empty()) {
        if (!bCierre_ && op_.muestraErrores && out_.fin != ReadOutcome::Fin::Detenido)
            op_.muestraErrores();
        DM_Global_Var().bCierre = false;
    }
    if (controlsOff && op_.habilitaControles)
        op_.habilitaControles(true);
    return out_;
}

bool B7Read::checks() {
    if (in_.form.cartera.trimmed().isEmpty()) {
        core::ui().error(kCaption, QStringLiteral("Seleccione una Cartera"));
        out_.foco = Control::Cartera;
        return false;
    }
    if (in_.form.fechaProceso == 0) {
        core::ui().error(kCaption, QStringLiteral("Seleccione Fecha Proceso"));
        out_.foco = Control::FechaProceso;
        return false;
    }
    return true;
}

void B7Read::scopeOfRun() {
    pid_ = session::RunId();
    empresa_ = DM_Variables_Menu().sEmpresa_Usuario;
    if (in_.form.consolida) {
        empresas_ = generator::runPairs(QStringLiteral("Empresa"), pid_);
        if (empresas_.size() > 1) {
            DM_Comun().MensajeBox(
                QStringLiteral("Generación de Archivos"),
                QStringLiteral("Para esta generación, solo se pueden consolidar Carteras, No empresas"));
            throw StepEnded{};
        }
        carteras_ = generator::runPairs(QStringLiteral("Cartera"), pid_);
    } else {
        empresas_ = QStringList{empresa_};
        carteras_ = QStringList{in_.form.cartera.trimmed()};
    }
}

bool B7Read::tsa() {
    procesoTSA_ = false;
    if (in_.fechaTSA == 0)
        return true;
    if (in_.fechaTSA > fecha()) {
        core::ui().error(kCaption, QStringLiteral("Fecha TSA no puede ser Mayor a Fecha de Proceso "));
        out_.foco = Control::FechaProceso;
        return false;
    }
    if (!DM_Comun().Busca_param_proceso(QStringLiteral("PROC-TSA"), QStringLiteral("P_DEFECTO"),
                                        sProceso_TSA)) {
        core::ui().error(kCaption,
                         QStringLiteral("No existe definicion de parametro: 'PROC-TSA' ,'P_DEFECTO' "));
        out_.foco = Control::FechaProceso;
        return false;
    }
    procesoTSA_ = true;
    return true;
}

void B7Read::replace(const QString& table, const QString& question) {
    const Scope s = scope(QString());
    core::Query q = db().query();
    q.prepare(QStringLiteral("SELECT 1 FROM ") + table + QStringLiteral(" WHERE Fecha_Proceso = :fecha") +
              s.sql);
    q.bindAll(s.params);
    q.bindDate(QStringLiteral(":fecha"), fecha());
    q.exec();
    const bool existen = q.next();
    q.finish();
    if (existen && !bCierre_ && !core::ui().question(kCaption, question, false))
        throw StepEnded{};
    core::Query del = db().query();
    del.prepare(QStringLiteral("DELETE FROM ") + table + QStringLiteral(" WHERE Fecha_Proceso = :fecha") +
                s.sql);
    del.bindAll(s.params);
    del.bindDate(QStringLiteral(":fecha"), fecha());
    del.exec();
}

bool B7Read::forwardsPresent() {
    bool ok = false, existe = false;
    QString titulo, mensaje;
    DM_Comun().Existe_Tabla_en_Base_de_datos(DM_Variables_Menu().sDriver, QStringLiteral("YQ_TRA_FWD"), ok,
                                             existe, titulo, mensaje);
    if (!ok || !existe)
        return false;
    core::Query q = db().query();
    q.exec(QStringLiteral("SELECT Empresa FROM YQ_TRA_FWD UNION SELECT Empresa FROM YQ_TRA_FWD_CURVA"));
    return q.next();
}

bool B7Read::swapsPresent() {
    core::Query q = db().query();
    q.exec(
        QStringLiteral("SELECT 1 FROM YQ_TRA_OMD a WHERE EXISTS (SELECT 1 FROM YQ_SYS_TRAN_IMPLIC i"
                       " WHERE i.Codigo_Transaccion = a.Transaccion AND i.Implicancia = 'DERIVADO')"));
    return q.next();
}

// The payable derivatives of the date, whose share of each counterparty's pledged margin the
// forward and swap rows report. The rows of every finished run are stale by now.
void B7Read::marginRows() {
    const TDateTime ahora = DM_Comun().fecha_hora_Servidor();
    core::Query del = db().query();
    del.prepare(
        QStringLiteral("DELETE FROM YQ_TEMP_B7_MARGEN_PASO1 WHERE PID = :pid OR FECHA_HORA < :ahora"));
    del.bind(QStringLiteral(":pid"), pid_);
    del.bindDate(QStringLiteral(":ahora"), ahora);
    del.exec();
    const QString implica = QStringLiteral(
        " AND EXISTS (SELECT 1 FROM YQ_SYS_TRAN_IMPLIC i WHERE i.Codigo_Transaccion = a.Transaccion"
        " AND i.Implicancia = '%1')");
    core::Query ins = db().query();
    ins.prepare(
        QStringLiteral("INSERT INTO YQ_TEMP_B7_MARGEN_PASO1 SELECT :pid, :ahora, a.Empresa, a.Transaccion,"
                       " a.Folio_Interno, f.Contraparte, ABS(a.Valor_Pte_MC_Mdo) FROM YQ_RES_MERCADO a"
                       " JOIN YQ_TRA_FWD_CURVA f ON f.Folio_Interno = a.Folio_Interno"
                       " AND f.Transaccion = a.Transaccion AND f.Empresa = a.Empresa"
                       " WHERE a.Fecha_Cierre = :fecha AND a.Valor_Pte_MC_Mdo < 0") +
        implica.arg(QStringLiteral("FORWARD")));
    ins.bind(QStringLiteral(":pid"), pid_);
    ins.bindDate(QStringLiteral(":ahora"), ahora);
    ins.bindDate(QStringLiteral(":fecha"), fecha());
    ins.exec();
    core::Query der = db().query();
    der.prepare(
        QStringLiteral("INSERT INTO YQ_TEMP_B7_MARGEN_PASO1 SELECT :pid, :ahora, a.Empresa, a.Transaccion,"
                       " a.Folio_Interno, o.Contraparte, ABS(b.Valor_Pte_MC_Mdo - a.Valor_Pte_MC_Mdo)"
                       " FROM YQ_RES_MERCADO a JOIN YQ_RES_MERCADO b ON b.Fecha_Cierre = a.Fecha_Cierre"
                       " AND b.Folio_Interno = a.Folio_Interno AND b.Transaccion = a.Transaccion"
                       " AND b.Empresa = a.Empresa AND b.Item_Omd = 2"
                       " JOIN YQ_TRA_OMD o ON o.Folio_Interno = a.Folio_Interno"
                       " AND o.Transaccion = a.Transaccion AND o.Empresa = a.Empresa"
                       " WHERE a.Fecha_Cierre = :fecha AND a.Item_Omd = 1"
                       " AND b.Valor_Pte_MC_Mdo - a.Valor_Pte_MC_Mdo < 0") +
        implica.arg(QStringLiteral("DERIVADO")));
    der.bind(QStringLiteral(":pid"), pid_);
    der.bindDate(QStringLiteral(":ahora"), ahora);
    der.bindDate(QStringLiteral(":fecha"), fecha());
    der.exec();
}

void B7Read::repoRows() {
    // A repo's transaction is tested on the market row (the item's and the operation's, joined on
    // it): most rows of the date are of other transactions, and they leave before the look-ups into
    // the operations.
    const QString from = QStringLiteral(
        " FROM YQ_RES_MERCADO c"
        " JOIN YQ_TRA_OMD_DET_RF b ON b.Folio_Interno = c.Folio_Interno AND b.Item_Omd = c.Item_Omd"
        " AND b.Transaccion = c.Transaccion AND b.Empresa = c.Empresa"
        " JOIN YQ_TRA_OMD a ON a.Folio_Interno = b.Folio_Interno AND a.Transaccion = b.Transaccion"
        " AND a.Empresa = b.Empresa"
        " JOIN YQ_RES_MERCADO x ON x.Fecha_Cierre = :fechaX AND x.Folio_Interno = b.Folio_Interno_Rel"
        " AND x.Item_Omd = b.Item_Omd_Rel AND x.Transaccion = b.Transaccion_Rel AND x.Empresa = b.Empresa_Rel"
        " AND x.Comprometido = 'I'"
        " WHERE c.Fecha_Cierre = :fecha AND a.Empresa = :empresa"
        " AND EXISTS (SELECT 1 FROM YQ_SYS_TRAN_IMPLIC i WHERE i.Codigo_Transaccion = c.Transaccion"
        " AND i.Implicancia = 'PACTO')");
    // The run filter on the operation's company and the item's portfolio.
    QString where;
    core::Params params;
    if (in_.form.consolida) {
        const core::InList e = core::makeInList(QStringLiteral("runEmp"), empresas_);
        const core::InList c = core::makeInList(QStringLiteral("runCar"), carteras_);
        where = QStringLiteral(" AND a.Empresa IN ") + e.sql + QStringLiteral(" AND b.Cartera IN ") + c.sql;
        params << e.params << c.params;
    } else {
        where = QStringLiteral(" AND a.Empresa = :runEmp AND b.Cartera = :runCar");
        params.append({QStringLiteral(":runEmp"), empresa_});
        params.append({QStringLiteral(":runCar"), carteras_.value(0)});
    }
    const auto bindAll = [&](core::Query& q) {
        q.bindDate(QStringLiteral(":fecha"), fecha());
        q.bindDate(QStringLiteral(":fechaX"), fecha());
        q.bind(QStringLiteral(":empresa"), empresa_);
        q.bindAll(params);
        q.exec();
    };
    // The item's share of the operation: whole amounts on both sides must not divide as integers.
    CountedSelection rows;
    const int total = rows.open(
        QStringLiteral(
            "SELECT c.*, b.Valor_Invertido_MC AS Item_Invertido_MC, b.Valor_Pactado_UM, b.Valor_Pactado_MC,"
            " b.Tasa_Mercado AS Tir_Compra, a.Contraparte, a.Moneda_Operacion, b.Moneda_Pacto AS "
            "Moneda_Pacto,"
            " a.Fecha_Operacion AS Fecha_Operacion_Pacto, a.Tasa_Pacto AS Tasa_Pacto_Operacion,"
            " a.Fecha_Vcto_Pacto AS Fecha_Vcto_Pacto_Operacion, x.Valor_Pte_MC_Cpa AS ACTIVO_OBJETO_FEC_SUS,"
            " CASE WHEN a.Valor_Invertido_MC = 0 THEN 0 ELSE ") +
        db().dialect().quotient(QStringLiteral("b.Valor_Invertido_MC"),
                                QStringLiteral("a.Valor_Invertido_MC")) +
        QStringLiteral(" * a.Valor_Invertido_UM END AS Valor_Invertido_UM_Item") + from + where,
        bindAll);
    if (progress_)
        progress_->start(QStringLiteral("Procesando Archivo B7"), total);
    core::Query ins = db().query();
    int leidos = 0;
    while (rows.next()) {
        const core::Query& q = rows.row();
        ++leidos;
        if (progress_) {
            progress_->setRecord(leidos);
            if (progress_->cancelled()) {
                out_.fin = ReadOutcome::Fin::Cancelado;
                throw StepEnded{};
            }
        }
        if (repoRow(q, ins))
            ++out_.pactos;
    }
}

const B7Read::RepoPhase B7Read::kRepoPhases[] = {
    &B7Read::clavesDelPacto, &B7Read::nombreContraparte, &B7Read::paisDelEmisor,
    &B7Read::rutDelEmisor,   &B7Read::valorPactado,      &B7Read::monedasDelPacto,
    &B7Read::activoObjeto,   &B7Read::relacionEInteres,  &B7Read::escribePacto,
};

bool B7Read::repoRow(const core::Query& q, core::Query& ins) {
    errores_.setHolding(q);
    Repo r{q, ins};
    for (const RepoPhase phase : kRepoPhases) {
        if (!(this->*phase)(r))
            return false;
    }
    return true;
}

bool B7Read::clavesDelPacto(Repo& r) {
    const core::Query& q = r.q;
    r.transaccion = q.asString(QStringLiteral("Transaccion")).trimmed();
    r.folio = q.asString(QStringLiteral("Folio_Interno")).trimmed();
    r.emisor = q.asString(QStringLiteral("Emisor")).trimmed();
    r.contraparte = q.asString(QStringLiteral("Contraparte")).trimmed();
    r.monedaPacto = q.asString(QStringLiteral("Moneda_Pacto")).trimmed();
    r.monedaOperacion = q.asString(QStringLiteral("Moneda_Operacion")).trimmed();
    r.item = q.asDouble(QStringLiteral("Item_Omd"));
    r.fechaOperacion = q.asDate(QStringLiteral("Fecha_Operacion_Pacto"));
    r.vctoPacto = q.asDate(QStringLiteral("Fecha_Vcto_Pacto_Operacion"));
    r.tipo = DM_Comun().transaccion_implica(r.transaccion, QStringLiteral("VENTA")) ? QStringLiteral("PVCC")
                                                                                    : QStringLiteral("PCCV");
    r.valorSuscripcion = Obtiene_VALORES_A_FECHA_SUSCRIP(q.asString(QStringLiteral("Empresa")), r.transaccion,
                                                         r.item, r.folio, r.fechaOperacion);
    return true;
}

bool B7Read::nombreContraparte(Repo& r) {
    core::Query id = db().query();
    id.prepare(QStringLiteral("SELECT Razon_Social_Pat FROM YQ_SYS_IDENTIDAD WHERE Codigo_Identidad = :id"));
    id.bind(QStringLiteral(":id"), r.contraparte);
    id.exec();
    r.nombre = id.next() && !id.isNull(0) ? id.asString(0).trimmed() : QString();
    id.finish();
    if (r.nombre.isEmpty()) {
        errores_.Inserta_Errores(QStringLiteral("Datos Contraparte : "),
                                 QStringLiteral("No existe Razón Social Para Contraparte ") + r.contraparte);
        return false;
    }
    return true;
}

bool B7Read::paisDelEmisor(Repo& r) {
    const double itemDir = DM_Identidad_Direccion().default_direccion(r.emisor, fecha());
    const QString pais =
        DM_Paises().Pais_Para_CodGeo(DM_Identidad_Direccion().Codigo_Geo_IdDir(r.emisor, itemDir)).trimmed();
    if (pais.isEmpty()) {
        errores_.Inserta_Errores(QStringLiteral("Datos Emisor : "),
                                 QStringLiteral("No existe Pais,para Emisor ") + r.emisor);
        return false;
    }
    r.nacionalidad = equivalence(QStringLiteral("PAISES"), pais);
    if (r.nacionalidad.isEmpty()) {
        errores_.Inserta_Errores(kEquivalencia,
                                 QStringLiteral("No existe Código de Equivalencia Para Pais :") + pais +
                                     QStringLiteral(" Emisor :") + r.emisor);
        return false;
    }
    return true;
}

bool B7Read::rutDelEmisor(Repo& r) {
    QString razon;
    if (!DM_ComunInversiones().Valores_Identidad(r.emisor, r.rut, r.digito, razon)) {
        // Without the issuer's tax id no repo can be reported: the whole step stops, nothing kept.
        core::ui().error(kCaption,
                         QStringLiteral("No Existe Información para Código de Identidad ") + r.emisor);
        throw StepEnded{};
    }
    return true;
}

// The agreed amount must convert at the repo's maturity, or at least at the process date.
bool B7Read::valorPactado(Repo& r) {
    double convertido = 0;
    QString modulo, mensaje;
    bool ok = false;
    const double pactado = r.q.asDouble(QStringLiteral("Valor_Pactado_UM"));
    DM_Leer_Valor_Cambio().conversion_unidad_mon(r.monedaPacto, r.monedaOperacion, QStringLiteral("BC"),
                                                 r.vctoPacto, pactado, convertido, modulo, mensaje, ok);
    if (!ok)
        DM_Leer_Valor_Cambio().conversion_unidad_mon(r.monedaPacto, r.monedaOperacion, QStringLiteral("BC"),
                                                     fecha(), pactado, convertido, modulo, mensaje, ok);
    if (!ok) {
        errores_.Inserta_Errores(modulo, mensaje);
        return false;
    }
    return true;
}

bool B7Read::monedasDelPacto(Repo& r) {
    const QString monedaPactoEquiv = equivalence(QStringLiteral("MONEDA"), r.monedaPacto);
    if (monedaPactoEquiv.isEmpty()) {
        errores_.Inserta_Errores(
            kEquivalencia, QStringLiteral("No existe Equivalencia(SVS-1835) Para Moneda :") + r.monedaPacto);
        return false;
    }
    const QString monedaInstrum = r.q.asString(QStringLiteral("Moneda_Instrum")).trimmed();
    r.moneda = equivalence(QStringLiteral("MONEDA"), monedaInstrum);
    if (r.moneda.isEmpty()) {
        errores_.Inserta_Errores(
            kEquivalencia, QStringLiteral("No existe Equivalencia(SVS-1835) Para Moneda :") + monedaInstrum);
        return false;
    }
    return true;
}

// The asset's ticker; a deposit's is cut to its first six letters and its maturity.
bool B7Read::activoObjeto(Repo& r) {
    const core::Query& q = r.q;
    const QString instrumento = q.asString(QStringLiteral("Instrumento")).trimmed();
    const QString instrumEquiv = equivalence(QStringLiteral("INSTRUM"), instrumento);
    if (instrumEquiv.isEmpty()) {
        errores_.Inserta_Errores(
            kEquivalencia,
            QStringLiteral("No existe Código de Equivalencia Para Instrumento ;") + instrumento);
        return false;
    }
    r.activo = q.asString(QStringLiteral("Nemotecnico")).trimmed();
    if (instrumEquiv == QLatin1String("DPC"))
        r.activo = r.activo.left(6) +
                   core::ToQDate(q.asDate(QStringLiteral("Fecha_Vcto"))).toString(QStringLiteral("ddMMyy"));
    return true;
}

// The counterparty's relation to the company, the interest earned since the start, and TSA.
bool B7Read::relacionEInteres(Repo& r) {
    const core::Query& q = r.q;
    QString razonHolding;
    DM_Ayuda_Empresas_Holding().Leer_Emp_Holding(empresa_, r.contraparte, razonHolding, r.holding);
    QString modulo, mensaje;
    bool ok = false;
    DM_Leer_Valor_Cambio().conversion_unidad_mon(r.monedaPacto, r.monedaOperacion, QStringLiteral("BC"),
                                                 fecha(),
                                                 q.asDouble(QStringLiteral("Valor_Pte_UM_Cpa")) -
                                                     q.asDouble(QStringLiteral("Valor_Invertido_UM_Item")),
                                                 r.interes, modulo, mensaje, ok);
    if (!ok) {
        errores_.Inserta_Errores(modulo, mensaje);
        return false;
    }
    r.enTSA = DM_ComunInversiones().Existe_en_TSA(in_.fechaTSA, empresa_, r.transaccion, r.folio, r.item,
                                                  QString(), procesoTSA_, sProceso_TSA);
    return true;
}

bool B7Read::escribePacto(Repo& r) {
    const core::Query& q = r.q;
    core::Query& ins = r.ins;
    auto& comun = DM_Comun();
    if (ins.sql().isEmpty())
        ins.prepare(QStringLiteral(
            "INSERT INTO YQ_SUP_1835_B7_6 (EMPRESA, CARTERA, FECHA_PROCESO, TRANSACCION, TIPO_OPERACION,"
            " FOLIO_OPERACION, ITEM_OPERACION, FECHA_OPERACION, FECHA_VENCIMIENTO, TASA_PACTO, NOMBRE, "
            "NACIONALIDAD,"
            " RELACIONADO, ACTIVO_OBJETO_NOMBRE, SERIE_ACTIVO_OBJETO, NRO_RUT_ACTIVO_OBJETO, "
            "DIG_RUT_ACTIVO_OBJETO,"
            " VALOR_NOMINAL, TIR_COMPRA, TASA_EMISION, ACTIVO_OBJETO_MONTO, MONEDA, TASA_PRECIO_MERCADO,"
            " VALOR_MERCADO_FEC_SUS, VALOR_INICIAL, VALOR_PACTADO, INTERES_DEVENGADO, "
            "VALORIZACION_FECHA_CIERRE,"
            " VALOR_MERCADO_FEC_INF, TSA, METOD_CLASIF_VALORIZ_EEFF) VALUES (:EMPRESA, :CARTERA, "
            ":FECHA_PROCESO,"
            " :TRANSACCION, :TIPO_OPERACION, :FOLIO_OPERACION, :ITEM_OPERACION, :FECHA_OPERACION, "
            ":FECHA_VENCIMIENTO,"
            " :TASA_PACTO, :NOMBRE, :NACIONALIDAD, :RELACIONADO, :ACTIVO_OBJETO_NOMBRE, :SERIE_ACTIVO_OBJETO,"
            " :NRO_RUT_ACTIVO_OBJETO, :DIG_RUT_ACTIVO_OBJETO, :VALOR_NOMINAL, :TIR_COMPRA, :TASA_EMISION,"
            " :ACTIVO_OBJETO_MONTO, :MONEDA, :TASA_PRECIO_MERCADO, :VALOR_MERCADO_FEC_SUS, :VALOR_INICIAL,"
            " :VALOR_PACTADO, :INTERES_DEVENGADO, :VALORIZACION_FECHA_CIERRE, :VALOR_MERCADO_FEC_INF, :TSA,"
            " :METOD_CLASIF_VALORIZ_EEFF)"));
    const auto limpio = [&comun](const QString& s) { return comun.ValidaCaracteresCirculares(s); };
    ins.bind(QStringLiteral(":EMPRESA"), limpio(q.asString(QStringLiteral("Empresa")).trimmed()));
    ins.bind(QStringLiteral(":CARTERA"), q.asString(QStringLiteral("Cartera")).trimmed());
    ins.bindDate(QStringLiteral(":FECHA_PROCESO"), fecha());
    ins.bind(QStringLiteral(":TRANSACCION"), limpio(r.transaccion));
    ins.bind(QStringLiteral(":TIPO_OPERACION"), r.tipo);
    ins.bind(QStringLiteral(":FOLIO_OPERACION"), limpio(r.folio));
    ins.bind(QStringLiteral(":ITEM_OPERACION"), r.item);
    ins.bindDate(QStringLiteral(":FECHA_OPERACION"), r.fechaOperacion);
    ins.bindDate(QStringLiteral(":FECHA_VENCIMIENTO"), r.vctoPacto);
    ins.bind(QStringLiteral(":TASA_PACTO"), q.asDouble(QStringLiteral("Tasa_Pacto_Operacion")));
    ins.bind(QStringLiteral(":NOMBRE"), limpio(r.nombre));
    ins.bind(QStringLiteral(":NACIONALIDAD"), r.nacionalidad);
    ins.bind(QStringLiteral(":RELACIONADO"), r.holding ? QStringLiteral("RE") : QStringLiteral("NR"));
    ins.bind(QStringLiteral(":ACTIVO_OBJETO_NOMBRE"), limpio(r.activo));
    ins.bind(QStringLiteral(":SERIE_ACTIVO_OBJETO"), limpio(q.asString(QStringLiteral("Serie")).trimmed()));
    ins.bind(QStringLiteral(":NRO_RUT_ACTIVO_OBJETO"), r.rut);
    ins.bind(QStringLiteral(":DIG_RUT_ACTIVO_OBJETO"), r.digito);
    ins.bind(QStringLiteral(":VALOR_NOMINAL"), q.asDouble(QStringLiteral("Valor_Nominal")));
    ins.bind(QStringLiteral(":TIR_COMPRA"), q.asDouble(QStringLiteral("Tir_Compra")));
    ins.bind(QStringLiteral(":TASA_EMISION"), q.asDouble(QStringLiteral("Tasa_Emision")));
    ins.bind(QStringLiteral(":ACTIVO_OBJETO_MONTO"), q.asDouble(QStringLiteral("ACTIVO_OBJETO_FEC_SUS")));
    ins.bind(QStringLiteral(":MONEDA"), r.moneda);
    ins.bind(QStringLiteral(":TASA_PRECIO_MERCADO"), q.asDouble(QStringLiteral("Tasa_Mercado_Mdo")));
    ins.bind(QStringLiteral(":VALOR_MERCADO_FEC_SUS"), r.valorSuscripcion);
    ins.bind(QStringLiteral(":VALOR_INICIAL"), q.asDouble(QStringLiteral("Valor_Invertido_UM_Item")));
    ins.bind(QStringLiteral(":VALOR_PACTADO"), q.asDouble(QStringLiteral("Valor_Pactado_UM")));
    ins.bind(QStringLiteral(":INTERES_DEVENGADO"), r.interes / 1000);
    ins.bind(QStringLiteral(":VALORIZACION_FECHA_CIERRE"),
             q.asDouble(QStringLiteral("Valor_Pte_MC_Cpa")) / 1000);
    ins.bind(QStringLiteral(":VALOR_MERCADO_FEC_INF"), q.asDouble(QStringLiteral("Valor_Pte_MC_Mdo")) / 1000);
    ins.bind(QStringLiteral(":TSA"), r.enTSA ? QStringLiteral("SI") : QStringLiteral("NO"));
    ins.bind(QStringLiteral(":METOD_CLASIF_VALORIZ_EEFF"), QStringLiteral("OTRCLA"));
    ins.exec();
    return true;
}

// Runs in the step's transaction, which its rows join: the step commits them with its own.
void B7Read::forwardValuation() {
    const TDateTime inicioMes = core::StartOfMonth(fecha());
    std::unique_ptr<core::Progress> ventana = op_.abreValorizacion ? op_.abreValorizacion() : nullptr;
    const auto fin = Valorizacion_Forwards::Valoriza_Forwards(fecha(), inicioMes - 1, carteras_, empresas_,
                                                              out_.erroresValorizacion, ventana.get());
    if (ventana)
        ventana->finish();
    if (fin == Valorizacion_Forwards::ForwardRunEnd::Fallido) {
        out_.fin = ReadOutcome::Fin::Fallido;
        throw StepEnded{};
    }
    if (fin == Valorizacion_Forwards::ForwardRunEnd::Cancelado) {
        out_.fin = ReadOutcome::Fin::Cancelado;
        throw StepEnded{};
    }
    if (!out_.erroresValorizacion.empty()) {
        core::ui().information(kCaption, QStringLiteral("Errores en valorización de forward."));
        if (op_.muestraErroresValorizacion)
            op_.muestraErroresValorizacion(out_.erroresValorizacion);
    }
}

// The forward rows, after the valuation they are read from, then the swap rows.
void B7Read::derivativeRows() {
    QString origen;
    if (!DM_Comun().Busca_param_proceso(QStringLiteral("1835-IFRS"), QStringLiteral("ORIGEN"), origen)) {
        core::ui().error(kCaption,
                         QStringLiteral("No existe definicion de parametro: '1835-IFRS' ,'ORIGEN' "));
        out_.foco = Control::FechaProceso;
        throw StepEnded{};
    }
    B7RowsRun run;
    run.fecha = fecha();
    run.pid = pid_;
    run.consolida = in_.form.consolida;
    run.empresa = empresa_;
    run.cartera = in_.form.cartera.trimmed();
    run.empresas = empresas_;
    run.carteras = carteras_;
    run.otrcla = in_.otrcla;
    run.origen = origen;
    run.fechaTSA = in_.fechaTSA;
    run.procesoTSA = procesoTSA_;
    run.sProceso_TSA = sProceso_TSA;
    run.progress = progress_.get();
    if (out_.forwards) {
        DM_FuncionesMemory().Carga_Valores_de_Cambio_Tramo_Mem(fecha() - 3, fecha() + 5, QString());
        if (!DM_Variables_Menu().bDesarrollo)
            forwardValuation();
        out_.forwardRows = writeForwardRows(run, errores_);
    }
    if (out_.swaps)
        out_.swapRows = writeSwapRows(run, errores_);
}

}  // namespace

B7ReadOutcome runB7ReadStep(const B7ReadInputs& in, ErrorList& T_Paradox, const B7ReadOptions& options) {
    B7Read step(in, T_Paradox, options);
    B7ReadOutcome out = step.run();
    if (in.form.pasos)
        in.form.pasos->record(out.fin == generator::ReadOutcome::Fin::Terminado);
    return out;
}

double Obtiene_VALORES_A_FECHA_SUSCRIP(const QString& sEmpresa, const QString& sTransaccion, double fItem,
                                       const QString& sFolio, TDateTime dFecha) {
    core::Query q = db().query();
    q.prepare(
        QStringLiteral("SELECT Valor_Pte_MC_Mdo FROM YQ_RES_MERCADO WHERE Fecha_Cierre = :fecha"
                       " AND Folio_Interno = :folio AND Item_Omd = :item AND Transaccion = :transaccion"
                       " AND Empresa = :empresa"));
    q.bindDate(QStringLiteral(":fecha"), dFecha);
    q.bind(QStringLiteral(":folio"), sFolio);
    q.bind(QStringLiteral(":item"), fItem);
    q.bind(QStringLiteral(":transaccion"), sTransaccion);
    q.bind(QStringLiteral(":empresa"), sEmpresa);
    q.exec();
    return q.next() ? q.asDouble(0) : 0;
}

}  // namespace circular1835::b7
