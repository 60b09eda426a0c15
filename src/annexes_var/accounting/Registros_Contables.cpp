#include "annexes_var/accounting/Registros_Contables.h"

#include <QCoreApplication>
#include <QDateTime>
#include <cmath>

#include "caches/DM_FuncionesMemory.h"
#include "core/PacedProgress.h"
#include "core/Strings.h"
#include "core/db/DbError.h"
#include "core/db/InList.h"
#include "core/db/SqlName.h"
#include "core/db/TransactionGuard.h"
#include "investments/DM_ComunInversiones.h"
#include "reports/errors/TFrm_Lista_Errores.h"
#include "reports/export/ExportValueText.h"
#include "session/DM_Comun.h"
#include "session/DM_Global_Var.h"
#include "session/DM_Variables_Menu.h"
#include "session/common/OperationMotives.h"
#include "session/dmBaseDatos.h"
#include "session/lookups/DM_Carteras.h"
#include "session/lookups/LookupSupport.h"
#include "valuation/holdings/InvestmentMotive.h"

namespace Registros_Contables {

using session::lookups::prepareOnMainDb;

namespace {

// UM amounts are whole units.
constexpr int iRedondeo_Decimales_UM = 0;

void error(const QString& line) {
    Inf_Lista_Errores::Insert_Error_Conta(line);
}

// The progress window shows the run's line on its own timer: its events go through at the pace a
// user can follow, not once a row or a journal line.
void letEventsThrough() {
    static const std::function<bool()> pass = core::pacedCancel([] {
        QCoreApplication::processEvents();
        return false;
    });
    pass();
}

QString numberText(double value) {
    return QString::number(value, 'g', 15);
}

bool isBankProcess(const QString& p) {
    return p == QLatin1String("D-PARTBCO") || p == QLatin1String("LIBBCO");
}
bool isDerivativeProcess(const QString& p) {
    return p == QLatin1String("D-PART1D") || p == QLatin1String("D-PART3D") ||
           p == QLatin1String("D-PART4D") || p == QLatin1String("D-PART5D");
}

// The forward tables a posting may read: its SQL names one of these, never a text from outside.
const QString kForwardTable1 = QStringLiteral("YQ_GAAP_DBPART1");
const QString kForwardTable3 = QStringLiteral("YQ_GAAP_DBPART3");
const QString kForwardTable5 = QStringLiteral("YQ_GAAP_DBPART5");

const QString& forwardTable(const QString& proceso) {
    if (proceso == QLatin1String("DBPART3NOC") || proceso == QLatin1String("DBPART3CON"))
        return kForwardTable3;
    if (proceso == QLatin1String("DBPART5NOC") || proceso == QLatin1String("DBPART5CON"))
        return kForwardTable5;
    return kForwardTable1;
}

// One value of a row of the link cascade: the event and the link's operation type.
struct LinkEvent {
    QString Hecho_Econ;
    QString Tipo_Operacion;
    double Clasificacion = 0;
};

// The last journal line of an event marked as its adjustment line.
struct TReg_Contable {
    TDateTime Fecha_Cierre = 0, Fecha_Cierre_Anterior = 0, Fecha_Inicio_Anterior = 0;
    QString Tipo_Conversion, Moneda_Conversion, Codigo_HC, Columna, Columna_UM, Debe_Haber;
    QString Operacion = QStringLiteral("X"), Proceso, Plan_Cuenta, Cod_Contable, Folio;
    double Cuenta = 0, Monto = 0, Monto_UM = 0, MaxAjuste = 0, MaxAjuste_UM = 0, Item = 0;
    bool set = false;
};

class Posting {
  public:
    Posting(const core::MemTable& row, const QString& codContab, const QString& tipoOper,
            const QString& operacion, const QString& proceso, TDateTime fechaCierre, const QString& empresa,
            const QString& fileError)
        : T_Datos(row),
          sCod_Contab(codContab),
          sTipo_Oper(tipoOper),
          sOperacion(operacion),
          sProceso(proceso),
          dFecha_Cierre(fechaCierre),
          sEmpresa(empresa),
          sFileError(fileError) {}

    void run();

  private:
    bool has(const QString& name) const { return T_Datos.fieldIndex(name) >= 0; }
    QString text(const QString& name) const { return T_Datos.asString(name); }
    double number(const QString& name) const { return T_Datos.asFloat(name); }
    TDateTime date(const QString& name) const { return T_Datos.asDate(name); }
    void fileMessage(const QString& text) const { DM_Comun().Escribe_Pdox(sFileError, text, false); }

    bool checkParameters();
    // False when a key field is missing: the row cannot be posted.
    bool readRow();
    void findMotives();
    QList<LinkEvent> searchLinks();
    QList<LinkEvent> cascade(const QString& stepFilter, const QList<QPair<QString, QVariant>>& stepValues);
    QList<LinkEvent> lookup(const QString& table, const QString& own, const core::Params& ownValues,
                            bool classification, const QString& stepFilter,
                            const QList<QPair<QString, QVariant>>& stepValues);
    // One line of an event's definition.
    struct EventLine {
        QString plan, debeHaber, tipo, codigo, codigoUm, ajuste, cuentaBanco;
        double cuenta, maxAjuste, maxAjusteUm;
    };
    // One event's values its phases share: its lines, the entry currency, the running totals, the
    // adjustment line and the bank account of its bank lines.
    struct EventPosting {
        const LinkEvent& link;
        QString HC, omd;  // the event, and the operation item as messages name it
        QList<EventLine> lines{};
        QString columnaMoneda{}, currencyColumn{}, monedaAsiento{};
        double debe = 0, haber = 0, debeUm = 0, haberUm = 0;
        TReg_Contable ajuste{};
        QString lastAjuste{}, lastCuentaLinea{}, banco{}, cuenta{}, monedaCuenta{};
    };
    // One journal line as it is worked out.
    struct JournalLine {
        const EventLine& l;
        double cuentaLinea;
        QString debeHaber;
        double monto = 0, montoUm = 0;
        QString columna{}, columnaUm{};
    };
    void postEvent(const LinkEvent& link);
    bool readLines(EventPosting& e);
    bool checkAccounts(EventPosting& e);
    bool checkCurrencyColumn(EventPosting& e);
    void writeLines(EventPosting& e);
    bool lineAmounts(EventPosting& e, JournalLine& j);
    bool lineBankAccount(EventPosting& e, JournalLine& j);
    void signAndRound(EventPosting& e, JournalLine& j);
    void rememberAdjustment(EventPosting& e, const JournalLine& j);
    void insertLine(core::Query& insert, const EventPosting& e, const JournalLine& j);
    bool balance(EventPosting& e, bool um);
    void bankCurrency(EventPosting& e);
    void bindOptionalDate(core::Query& q, const QString& param, const QString& field) const;
    void bindOptionalText(core::Query& q, const QString& param, const QString& field, bool wanted) const;
    bool bankAccount(const QString& cuentaBanco, const LinkEvent& link, QString& banco, QString& cuenta);
    bool treasuryBank(const QString& pattern, QString& banco, QString& cuenta) const;
    bool headerBank(bool origen, QString& banco, QString& cuenta) const;
    QString treasuryPattern(const QString& cuentaBanco) const;
    void dividendBank(const QString& pattern, QString& banco, QString& cuenta) const;
    void operationBank(const QString& cuentaBanco, QString& banco, QString& cuenta) const;
    void itemBank(QString& banco, QString& cuenta) const;
    // The bank query of a forward on its forward table, all but folio, transaction and company bound.
    core::Query forwardBank() const;
    TDateTime operationDate() const;
    QString entryCurrency(const QString& currencyColumn) const;

    const core::MemTable& T_Datos;
    QString sCod_Contab, sTipo_Oper, sOperacion, sProceso;
    TDateTime dFecha_Cierre;
    QString sEmpresa, sFileError;

    QString sTransaccion, sFolio_Interno, sCartera, sMoneda_Cartera, sNemotecnico, sEmisor, sInstrumento;
    QString sMoneda_Instrum, sCustodia, sContraparte, sMotivo, sMotivo_OMD, sEvento, sTipo_Movimiento, sBanco;
    QString sCuenta_Banco, tabla_fwd, sMoneda_Asiento_Fwd;
    double fItem_Omd = 0;
    bool bForward = false, bCuenta_Banco_Habilitada = false;
    bool bNemotecnico_Ok = true, bEmisor_Ok = true, bCustodia_Ok = true, bContraparte_Ok = true;
    bool bMoneda_Instrum_Ok = true, bInstrumento_Ok = true;
    bool bCaja_Banco_Ok = false, bSpot_Ok = false, bDerivado_Ok = false;
    bool bClasifica = false;
    double fClasificacion = 0;
};

bool Posting::checkParameters() {
    if (!sCod_Contab.isEmpty() && !sTipo_Oper.isEmpty() && !sProceso.isEmpty() && !sOperacion.isEmpty() &&
        !sEmpresa.isEmpty() && dFecha_Cierre >= core::EncodeDate(1900, 1, 1)) {
        return true;
    }
    error(QStringLiteral("Parámetros Inválidos en Registros Contables."));
    error(QStringLiteral("Cod_Contab ..: ") + sCod_Contab);
    error(QStringLiteral("Tipo_Oper ...: ") + sTipo_Oper);
    error(QStringLiteral("Proceso .....: ") + sProceso);
    error(QStringLiteral("Operacion ...: ") + sOperacion);
    error(QStringLiteral("Fecha_Cierre : ") + core::DateToStr(dFecha_Cierre));
    error(QStringLiteral("Empresa .....: ") + sEmpresa);
    error(QStringLiteral("Custodia ....: ") +
          (has(QStringLiteral("Custodia_Destino")) ? text(QStringLiteral("Custodia_Destino")) : QString()));
    return false;
}

bool Posting::readRow() {
    sTransaccion = text(QStringLiteral("Transaccion"));
    fItem_Omd = number(QStringLiteral("Item_Omd"));
    if (bCaja_Banco_Ok) {
        bNemotecnico_Ok = bEmisor_Ok = bCustodia_Ok = bContraparte_Ok = bMoneda_Instrum_Ok = false;
        bInstrumento_Ok = has(QStringLiteral("Instrumento"));
        sFolio_Interno = text(QStringLiteral("Folio_Interno"));
        if (sFolio_Interno.isEmpty())
            sFolio_Interno = sCartera;
        sTipo_Movimiento = text(QStringLiteral("Tipo_Movimiento"));
        sMoneda_Instrum = text(QStringLiteral("Moneda"));
        sBanco = text(QStringLiteral("Banco"));
        sCuenta_Banco = text(QStringLiteral("Cta_Cte"));
        sNemotecnico = text(QStringLiteral("Nemotecnico"));
        sEmisor = text(QStringLiteral("Emisor"));
        if (bInstrumento_Ok)
            sInstrumento = text(QStringLiteral("Instrumento"));
        sMotivo = text(QStringLiteral("Motivo_Inversion"));
        return true;
    }
    sFolio_Interno = text(QStringLiteral("Folio_Interno"));
    // Reading a missing key field fails the row as the data layer does.
    bool complete = true;
    for (const char* name : {"Nemotecnico", "Contraparte", "Instrumento"}) {
        if (!has(QString::fromLatin1(name))) {
            error(QStringLiteral("No existe campo: [") + QString::fromLatin1(name) + QStringLiteral("]"));
            complete = false;
        }
    }
    if (!complete)
        return false;
    if (isDerivativeProcess(sProceso)) {
        bDerivado_Ok = true;
        bEmisor_Ok = bCustodia_Ok = bMoneda_Instrum_Ok = false;
    } else if (sProceso == QLatin1String("D-PARTS")) {
        bSpot_Ok = true;
        bCustodia_Ok = bMoneda_Instrum_Ok = false;
    } else {
        const std::pair<const char*, bool*> optional[] = {{"Emisor", &bEmisor_Ok},
                                                          {"Custodia_Destino", &bCustodia_Ok},
                                                          {"Moneda_Instrum", &bMoneda_Instrum_Ok}};
        for (const auto& [name, flag] : optional) {
            if (!has(QString::fromLatin1(name))) {
                *flag = false;
                fileMessage(QStringLiteral("No existe campo: [") + QString::fromLatin1(name) +
                            QStringLiteral("]"));
            }
        }
    }
    sNemotecnico = text(QStringLiteral("Nemotecnico"));
    sContraparte = text(QStringLiteral("Contraparte"));
    sInstrumento = text(QStringLiteral("Instrumento"));
    sEmisor = bEmisor_Ok ? text(QStringLiteral("Emisor")) : QString();
    if (bMoneda_Instrum_Ok)
        sMoneda_Instrum = text(QStringLiteral("Moneda_Instrum"));
    sCustodia = bCustodia_Ok ? text(QStringLiteral("Custodia_Destino")) : QString();
    if (has(QStringLiteral("Motivo")))
        sMotivo = text(QStringLiteral("Motivo"));
    if (has(QStringLiteral("Motivo_OMD")))
        sMotivo_OMD = text(QStringLiteral("Motivo_OMD"));
    findMotives();
    return true;
}

void Posting::findMotives() {
    TDM_FuncionesMemory& mem = DM_FuncionesMemory();
    if (mem.transaccion_implica_Mem(sTransaccion, QStringLiteral("RV"))) {
        if (sMotivo.isEmpty()) {
            QString compra;
            if (!DM_Comun().Busca_param_proceso(QStringLiteral("CONTRANRV"), sTransaccion, compra) ||
                compra.isEmpty())
                compra = sTransaccion;
            sMotivo = Rutinas_Informes::Busca_Motivo_Inv_RV(sEmpresa, sCartera, compra, sNemotecnico,
                                                            dFecha_Cierre);
        }
        if (sMotivo_OMD.isEmpty()) {
            sMotivo_OMD = session::Busca_Motivo_OMD(sEmpresa, QString(), sTransaccion, sFolio_Interno, 0,
                                                    dFecha_Cierre);
        }
        return;
    }
    QString transaccionCpa = sTransaccion;
    QString folioCpa = sFolio_Interno;
    if (mem.transaccion_implica_Mem(sTransaccion, QStringLiteral("VENTA")) && !bForward) {
        core::Query q = prepareOnMainDb(QStringLiteral(
            "SELECT Transaccion_Rel, Folio_Interno_Rel FROM YQ_TRA_OMD_DET_RF WHERE Folio_Interno = :f"
            " AND Item_Omd = :i AND Transaccion = :t AND Empresa = :e"));
        q.bind(QStringLiteral(":f"), sFolio_Interno);
        q.bind(QStringLiteral(":i"), fItem_Omd);
        q.bind(QStringLiteral(":t"), sTransaccion);
        q.bind(QStringLiteral(":e"), sEmpresa);
        q.exec();
        transaccionCpa.clear();
        folioCpa.clear();
        if (q.next()) {
            transaccionCpa = q.asString(0);
            folioCpa = q.asString(1);
        }
    }
    if (sMotivo_OMD.isEmpty()) {
        const bool propia =
            mem.transaccion_implica_Mem(QStringLiteral("MOTIVO_OMD"), QStringLiteral("VENTA"));
        sMotivo_OMD = session::Busca_Motivo_OMD(sEmpresa, QString(), propia ? sTransaccion : transaccionCpa,
                                                propia ? sFolio_Interno : folioCpa, 0, dFecha_Cierre);
    }
    if (sMotivo.isEmpty()) {
        sMotivo = session::Busca_Motivo(sEmpresa, QString(), transaccionCpa, folioCpa, 0, dFecha_Cierre);
    }
}

QList<LinkEvent> Posting::lookup(const QString& table, const QString& own, const core::Params& ownValues,
                                 bool classification, const QString& stepFilter,
                                 const QList<QPair<QString, QVariant>>& stepValues) {
    QString sql =
        QStringLiteral(
            "SELECT l.Hecho_Econ, l.Tipo_operacion%1 FROM %2 l%3"
            " WHERE l.Cod_contabilidad = :cc AND l.Tipo_operacion = :to AND l.Proceso = :pr"
            " AND l.Operacion = :op AND %4 AND %5 AND l.Fecha_Desde <= :desde"
            " AND (l.Fecha_Hasta IS NULL OR l.Fecha_Hasta >= :hasta) AND %6 ORDER BY l.Hecho_Econ")
            .arg(classification ? QStringLiteral(", o.Nodo") : QString(), table,
                 classification ? QStringLiteral(", YQ_SYS_CLASIF_OBJ o") : QString(), stepFilter,
                 sEvento.isEmpty() ? QStringLiteral("l.Evento IS NULL") : QStringLiteral("l.Evento = :ev"),
                 own);
    core::Query q = prepareOnMainDb(sql);
    q.bind(QStringLiteral(":cc"), sCod_Contab);
    q.bind(QStringLiteral(":to"), sTipo_Oper);
    q.bind(QStringLiteral(":pr"), sProceso);
    q.bind(QStringLiteral(":op"), sOperacion);
    if (!sEvento.isEmpty())
        q.bind(QStringLiteral(":ev"), sEvento);
    q.bindDate(QStringLiteral(":desde"), core::DateOf(dFecha_Cierre));
    q.bindDate(QStringLiteral(":hasta"), core::DateOf(dFecha_Cierre));
    q.bindAll(stepValues);
    q.bindAll(ownValues);
    q.exec();
    QList<LinkEvent> rows;
    while (q.next()) {
        rows.append(
            {q.isNull(0) ? QString() : q.asString(0), q.asString(1), classification ? q.asDouble(2) : 0});
    }
    return rows;
}

QList<LinkEvent> Posting::cascade(const QString& stepFilter,
                                  const QList<QPair<QString, QVariant>>& stepValues) {
    QList<LinkEvent> last;
    bool hit = false;
    auto run = [&](const QString& table, const QString& own, const core::Params& values,
                   bool classification = false) {
        last = lookup(table, own, values, classification, stepFilter, stepValues);
        hit = !last.isEmpty() && !last.first().Hecho_Econ.isEmpty();
        if (classification) {
            bClasifica = hit;
            fClasificacion = hit ? last.first().Clasificacion : 0;
        }
    };
    if (!(bEmisor_Ok || bInstrumento_Ok || bNemotecnico_Ok || bMoneda_Instrum_Ok || bCaja_Banco_Ok ||
          bSpot_Ok || bDerivado_Ok)) {
        return last;
    }
    const QString empty = QStringLiteral("(%1 IS NULL OR %1 = '')");
    const QString emisor = QStringLiteral("l.Emisor = :emisor");
    const core::Params emisorValue{{QStringLiteral(":emisor"), sEmisor}};
    const core::Params emisorInstrumento{{QStringLiteral(":emisor"), sEmisor},
                                         {QStringLiteral(":instr"), sInstrumento}};
    const core::Params emisorMoneda{{QStringLiteral(":emisor"), sEmisor},
                                    {QStringLiteral(":moneda"), sMoneda_Instrum}};
    if (bNemotecnico_Ok)
        run(QStringLiteral("YQ_CON_ENL_NEMOTEC"), QStringLiteral("l.NEMOTECNICO = :nemo"),
            {{QStringLiteral(":nemo"), sNemotecnico}});
    if (!hit)
        run(QStringLiteral("YQ_CON_ENL_EMISOR"),
            emisor + QStringLiteral(" AND l.Instrumento = :instr AND l.Moneda_Instrum = :moneda"),
            {{QStringLiteral(":emisor"), sEmisor},
             {QStringLiteral(":instr"), sInstrumento},
             {QStringLiteral(":moneda"), sMoneda_Instrum}});
    if (!hit && bEmisor_Ok && bInstrumento_Ok)
        run(QStringLiteral("YQ_CON_ENL_EMISOR"),
            emisor + QStringLiteral(" AND l.Instrumento = :instr AND ") +
                empty.arg(QStringLiteral("l.Moneda_Instrum")),
            emisorInstrumento);
    if (!hit && bEmisor_Ok && bMoneda_Instrum_Ok)
        run(QStringLiteral("YQ_CON_ENL_EMISOR"),
            emisor + QStringLiteral(" AND ") + empty.arg(QStringLiteral("l.Instrumento")) +
                QStringLiteral(" AND l.Moneda_Instrum = :moneda"),
            emisorMoneda);
    if (!hit && bEmisor_Ok)
        run(QStringLiteral("YQ_CON_ENL_EMISOR"),
            emisor + QStringLiteral(" AND ") + empty.arg(QStringLiteral("l.Instrumento")) +
                QStringLiteral(" AND ") + empty.arg(QStringLiteral("l.Moneda_Instrum")),
            emisorValue);
    if (!hit && bCustodia_Ok && bInstrumento_Ok)
        run(QStringLiteral("YQ_CON_ENL_IDENTIDAD"),
            QStringLiteral("l.Identidad = :cust AND l.Instrumento = :instr"),
            {{QStringLiteral(":cust"), sCustodia}, {QStringLiteral(":instr"), sInstrumento}});
    if (!hit && bCustodia_Ok)
        run(QStringLiteral("YQ_CON_ENL_IDENTIDAD"),
            QStringLiteral("l.Identidad = :cust AND ") + empty.arg(QStringLiteral("l.Instrumento")),
            {{QStringLiteral(":cust"), sCustodia}});
    if (!hit && bContraparte_Ok && bInstrumento_Ok)
        run(QStringLiteral("YQ_CON_ENL_CONTRA"),
            QStringLiteral("l.Contraparte = :contra AND l.Instrumento = :instr"),
            {{QStringLiteral(":contra"), sContraparte}, {QStringLiteral(":instr"), sInstrumento}});
    if (!hit && bContraparte_Ok)
        run(QStringLiteral("YQ_CON_ENL_CONTRA"),
            QStringLiteral("l.Contraparte = :contra AND ") + empty.arg(QStringLiteral("l.Instrumento")),
            {{QStringLiteral(":contra"), sContraparte}});
    if (!hit && bInstrumento_Ok)
        run(QStringLiteral("YQ_CON_ENL_INSTRUM"),
            QStringLiteral(
                "l.Instrumento = :instr AND (l.Moneda_Instrum IS NULL OR l.Moneda_Instrum = :moneda)"),
            {{QStringLiteral(":instr"), sInstrumento}, {QStringLiteral(":moneda"), sMoneda_Instrum}});
    const QString byNode = QStringLiteral(
        "o.Codigo_Clasif = l.Codigo_Clasif AND l.Clasificacion = o.Nodo AND l.Codigo_Clasif = :clasif"
        " AND o.Elemento = :elemento AND o.Objeto = :objeto");
    const QString clasif = DM_Global_Var().sClasif_Contab;
    if (!hit && bNemotecnico_Ok)
        run(QStringLiteral("YQ_CON_ENL_CLASIF"), byNode,
            {{QStringLiteral(":clasif"), clasif},
             {QStringLiteral(":elemento"), sNemotecnico},
             {QStringLiteral(":objeto"), QStringLiteral("NEMOTECNIC")}},
            true);
    if (!hit && bNemotecnico_Ok)
        run(QStringLiteral("YQ_CON_ENL_CLASIF"), byNode,
            {{QStringLiteral(":clasif"), clasif},
             {QStringLiteral(":elemento"), sNemotecnico},
             {QStringLiteral(":objeto"), QStringLiteral("NEMRVAR")}},
            true);
    if (!hit && bInstrumento_Ok)
        run(QStringLiteral("YQ_CON_ENL_CLASIF"), byNode,
            {{QStringLiteral(":clasif"), clasif},
             {QStringLiteral(":elemento"), sInstrumento},
             {QStringLiteral(":objeto"), QStringLiteral("INSTRUM")}},
            true);
    if (!hit && bCaja_Banco_Ok)
        run(QStringLiteral("YQ_CON_ENL_BANCO"),
            QStringLiteral("l.Tipo_Movimiento = :mov AND l.Moneda = :moneda"),
            {{QStringLiteral(":mov"), sTipo_Movimiento}, {QStringLiteral(":moneda"), sMoneda_Instrum}});
    return last;
}

QList<LinkEvent> Posting::searchLinks() {
    DM_Global_Var().sString_Avance_Informe += QStringLiteral(" Buscando Enlace Contable.");
    letEventsThrough();
    const QString cartera = core::Trim(sCartera);
    for (int iPaso = 1; iPaso <= 8; ++iPaso) {
        const bool porCartera = iPaso <= 4;
        const int forma =
            (iPaso - 1) % 4;  // 0: both motives, 1: investment motive, 2: operation motive, 3: none
        const bool usaMotivo = forma == 0 || forma == 1;
        const bool usaMotivoOmd = forma == 0 || forma == 2;
        if ((usaMotivo && sMotivo.isEmpty()) || (usaMotivoOmd && sMotivo_OMD.isEmpty()))
            continue;
        QStringList filter;
        core::Params values;
        if (porCartera) {
            filter << QStringLiteral("l.Cartera = :cartera");
            values.append({QStringLiteral(":cartera"), cartera});
        } else {
            filter << QStringLiteral("l.Cartera IS NULL");
        }
        if (usaMotivo) {
            filter << QStringLiteral("l.Motivo_Inversion = :motivo");
            values.append({QStringLiteral(":motivo"), sMotivo});
        } else {
            filter << QStringLiteral("l.Motivo_Inversion IS NULL");
        }
        if (usaMotivoOmd) {
            filter << QStringLiteral("l.MOTIVO_OMD = :motivoOmd");
            values.append({QStringLiteral(":motivoOmd"), sMotivo_OMD});
        } else {
            filter << QStringLiteral("l.MOTIVO_OMD IS NULL");
        }
        const QString stepFilter = filter.join(QStringLiteral(" AND "));

        core::Query count =
            prepareOnMainDb(QStringLiteral("SELECT COUNT(*) FROM YQ_CON_ENLACE l WHERE l.Cod_contabilidad = "
                                           ":cc AND l.Tipo_operacion = :to"
                                           " AND l.Proceso = :pr AND l.Operacion = :op AND ") +
                            stepFilter +
                            (sEvento.isEmpty() ? QStringLiteral(" AND l.Evento IS NULL")
                                               : QStringLiteral(" AND l.Evento = :ev")));
        count.bind(QStringLiteral(":cc"), sCod_Contab);
        count.bind(QStringLiteral(":to"), sTipo_Oper);
        count.bind(QStringLiteral(":pr"), sProceso);
        count.bind(QStringLiteral(":op"), sOperacion);
        if (!sEvento.isEmpty())
            count.bind(QStringLiteral(":ev"), sEvento);
        count.bindAll(values);
        count.exec();
        if (!count.next() || count.asInt(0) == 0)
            continue;
        count.finish();

        QList<LinkEvent> events;
        for (const LinkEvent& e : cascade(stepFilter, values)) {
            if (!e.Hecho_Econ.isEmpty())
                events.append(e);
        }
        if (!events.isEmpty())
            return events;
    }
    return {};
}

TDateTime Posting::operationDate() const {
    if (bCaja_Banco_Ok)
        return date(QStringLiteral("Fecha_Liquidacion"));
    const QString n = T_Datos.name().toUpper();
    if (n.endsWith(QLatin1String("1DF")))
        return date(QStringLiteral("Fecha_de_Cierre"));
    if (n.endsWith(QLatin1String("3DF")) || n.endsWith(QLatin1String("3RDF")))
        return date(QStringLiteral("FECHA_REALLOCATION"));
    if (n.endsWith(QLatin1String("4DF")) || n.endsWith(QLatin1String("5DF")))
        return date(QStringLiteral("FECHA_VENTA_CPA_NUEVA"));
    if (n.endsWith(QLatin1String("4RDF")) || n.endsWith(QLatin1String("5RDF")))
        return date(QStringLiteral("FECHA_REALLOCATION"));
    return date(QStringLiteral("Fecha_Operacion"));
}

QString Posting::entryCurrency(const QString& currencyColumn) const {
    if (!has(QStringLiteral("Moneda_Conversion")))
        return QString();
    QString moneda = bForward && !core::Trim(sMoneda_Asiento_Fwd).isEmpty()
                         ? sMoneda_Asiento_Fwd
                         : text(QStringLiteral("Moneda_Conversion"));
    if (!currencyColumn.isEmpty() && has(currencyColumn))
        moneda = text(currencyColumn);
    return moneda;
}

// The bank and account of a query's first row, when its account is given.
bool usableBank(core::Query& q, const QString& bancoCol, const QString& cuentaCol, QString& banco,
                QString& cuenta) {
    q.exec();
    if (q.next() && !q.isNull(cuentaCol) && !core::Trim(q.asString(cuentaCol)).isEmpty()) {
        banco = q.asString(bancoCol);
        cuenta = q.asString(cuentaCol);
        return true;
    }
    return false;
}

// The treasury's latest movement of the operation up to its date, of the kinds the pattern takes.
bool Posting::treasuryBank(const QString& pattern, QString& banco, QString& cuenta) const {
    core::Query q = prepareOnMainDb(QStringLiteral(
        "SELECT CODIGO_BANCO, CUENTA_BANCO FROM YQ_TES_EGRING WHERE FOLIO_INTERNO = :f AND TRANSACCION = "
        ":t"
        " AND EMPRESA = :e AND CUENTA_BANCO IS NOT NULL AND TIPO_MOVIMIENTO LIKE :p AND FECHA_MOV ="
        " (SELECT MAX(x.FECHA_MOV) FROM YQ_TES_EGRING x WHERE x.FOLIO_INTERNO = :f2 AND x.TRANSACCION = "
        ":t2"
        " AND x.EMPRESA = :e2 AND x.FECHA_MOV <= :d)"));
    q.bindAll({{QStringLiteral(":f"), sFolio_Interno},
               {QStringLiteral(":t"), sTransaccion},
               {QStringLiteral(":e"), sEmpresa},
               {QStringLiteral(":p"), pattern},
               {QStringLiteral(":f2"), sFolio_Interno},
               {QStringLiteral(":t2"), sTransaccion},
               {QStringLiteral(":e2"), sEmpresa}});
    q.bindDate(QStringLiteral(":d"), date(QStringLiteral("Fecha_Operacion")));
    return usableBank(q, QStringLiteral("CODIGO_BANCO"), QStringLiteral("CUENTA_BANCO"), banco, cuenta);
}

// The operation header's origin or destination bank; a forward's, its forward table's.
bool Posting::headerBank(bool origen, QString& banco, QString& cuenta) const {
    core::Query q = bForward ? forwardBank()
                             : prepareOnMainDb(QStringLiteral(
                                   "SELECT BANCO_ORIGEN, BANCO_DESTINO, CTA_BANCO_ORIGEN, "
                                   "CTA_BANCO_DESTINO FROM YQ_TRA_OMD"
                                   " WHERE FOLIO_INTERNO = :f AND TRANSACCION = :t AND EMPRESA = :e"));
    q.bindAll({{QStringLiteral(":f"), sFolio_Interno},
               {QStringLiteral(":t"), sTransaccion},
               {QStringLiteral(":e"), sEmpresa}});
    return origen ? usableBank(q, QStringLiteral("BANCO_ORIGEN"), QStringLiteral("CTA_BANCO_ORIGEN"), banco,
                               cuenta)
                  : usableBank(q, QStringLiteral("BANCO_DESTINO"), QStringLiteral("CTA_BANCO_DESTINO"), banco,
                               cuenta);
}

// A currency trade moves money in on one side and out on the other: the side of the line picks
// the kind of treasury movement.
QString Posting::treasuryPattern(const QString& cuentaBanco) const {
    TDM_FuncionesMemory& mem = DM_FuncionesMemory();
    if (!mem.transaccion_implica_Mem(sTransaccion, QStringLiteral("DIVISA")))
        return QStringLiteral("%");
    QString pattern;
    const bool menos = mem.transaccion_implica_Mem(sTransaccion, QStringLiteral("TES(-)"));
    const bool mas = mem.transaccion_implica_Mem(sTransaccion, QStringLiteral("TES(+)"));
    if (cuentaBanco == QLatin1String("O")) {
        if (menos)
            pattern = QStringLiteral("I%");
        if (mas)
            pattern = QStringLiteral("E%");
    } else {
        if (menos)
            pattern = QStringLiteral("E%");
        if (mas)
            pattern = QStringLiteral("I%");
    }
    return pattern;
}

// A dividend's bank: the treasury's latest dividend of the ticker in the portfolio.
void Posting::dividendBank(const QString& pattern, QString& banco, QString& cuenta) const {
    core::Query q = prepareOnMainDb(QStringLiteral(
        "SELECT CODIGO_BANCO, CUENTA_BANCO FROM YQ_TES_EGRING WHERE CARTERA = :c AND TRANSACCION = "
        "'DIVIDENDO'"
        " AND EMPRESA = :e AND NEMOTECNICO = :n AND CUENTA_BANCO IS NOT NULL AND CUENTA_BANCO <> ''"
        " AND TIPO_MOVIMIENTO LIKE :p AND FECHA_MOV = (SELECT MAX(x.FECHA_MOV) FROM YQ_TES_EGRING x"
        " WHERE x.CARTERA = :c2 AND x.TRANSACCION = 'DIVIDENDO' AND x.EMPRESA = :e2 AND "
        "x.NEMOTECNICO = :n2)"));
    q.bindAll({{QStringLiteral(":c"), sFolio_Interno},
               {QStringLiteral(":e"), sEmpresa},
               {QStringLiteral(":n"), sNemotecnico},
               {QStringLiteral(":p"), pattern},
               {QStringLiteral(":c2"), sFolio_Interno},
               {QStringLiteral(":e2"), sEmpresa},
               {QStringLiteral(":n2"), sNemotecnico}});
    usableBank(q, QStringLiteral("CODIGO_BANCO"), QStringLiteral("CUENTA_BANCO"), banco, cuenta);
}

// The bank of an operation's line: its treasury movement, a dividend's, else its header's.
void Posting::operationBank(const QString& cuentaBanco, QString& banco, QString& cuenta) const {
    const QString pattern = treasuryPattern(cuentaBanco);
    treasuryBank(pattern, banco, cuenta);
    if (sTransaccion == QLatin1String("DIV"))
        dividendBank(pattern, banco, cuenta);
    if (banco.isEmpty() || cuenta.isEmpty()) {
        const bool venta =
            DM_FuncionesMemory().transaccion_implica_Mem(sTransaccion, QStringLiteral("VENTA"));
        headerBank(cuentaBanco == QLatin1String("O") || (cuentaBanco == QLatin1String("S") && venta), banco,
                   cuenta);
    }
}

// The bank of an item's line: the treasury's movement of the item, of the operation, else the
// header's destination.
void Posting::itemBank(QString& banco, QString& cuenta) const {
    core::Query q = prepareOnMainDb(QStringLiteral(
        "SELECT CODIGO_BANCO, CUENTA_BANCO FROM YQ_TES_EGRING WHERE FOLIO_INTERNO_OMD = :f AND ITEM_OMD "
        "= :i"
        " AND TRANSACCION_OMD = :t AND EMPRESA = :e AND CUENTA_BANCO IS NOT NULL AND FECHA_MOV ="
        " (SELECT MAX(x.FECHA_MOV) FROM YQ_TES_EGRING x WHERE x.FOLIO_INTERNO_OMD = :f2 AND x.ITEM_OMD = "
        ":i2"
        " AND x.TRANSACCION_OMD = :t2 AND x.EMPRESA = :e2 AND x.FECHA_MOV <= :d)"));
    q.bindAll({{QStringLiteral(":f"), sFolio_Interno},
               {QStringLiteral(":i"), fItem_Omd},
               {QStringLiteral(":t"), sTransaccion},
               {QStringLiteral(":e"), sEmpresa},
               {QStringLiteral(":f2"), sFolio_Interno},
               {QStringLiteral(":i2"), fItem_Omd},
               {QStringLiteral(":t2"), sTransaccion},
               {QStringLiteral(":e2"), sEmpresa}});
    q.bindDate(QStringLiteral(":d"), core::DateOf(dFecha_Cierre));
    if (!usableBank(q, QStringLiteral("CODIGO_BANCO"), QStringLiteral("CUENTA_BANCO"), banco, cuenta) &&
        !treasuryBank(QStringLiteral("%"), banco, cuenta))
        headerBank(false, banco, cuenta);
}

bool Posting::bankAccount(const QString& cuentaBanco, const LinkEvent& link, QString& banco,
                          QString& cuenta) {
    if (bCaja_Banco_Ok) {
        banco = sBanco;
        cuenta = sCuenta_Banco;
        return true;
    }
    if (!bCuenta_Banco_Habilitada) {
        error(QStringLiteral(
                  "No esta habilitado el uso de cuenta banco en las OMD de esta instalación  Se debe "
                  "corregir el Hecho Economico ") +
              link.Hecho_Econ + QStringLiteral("."));
        return false;
    }
    banco.clear();
    cuenta.clear();
    if (link.Tipo_Operacion == QLatin1String("T"))
        operationBank(cuentaBanco, banco, cuenta);
    else
        itemBank(banco, cuenta);
    if (core::Trim(cuenta).isEmpty()) {
        error(QStringLiteral("Folio: ") + core::Trim(sTransaccion) + QStringLiteral("-") +
              core::Trim(sFolio_Interno) +
              QStringLiteral(" No tiene especificado Cuenta Banco. Hecho Económico: ") + link.Hecho_Econ);
        return false;
    }
    return true;
}

// The row's text when it is wanted and the row has the field; NULL otherwise.
void Posting::bindOptionalText(core::Query& q, const QString& param, const QString& field,
                               bool wanted) const {
    if (wanted && has(field))
        q.bind(param, text(field));
    else
        q.bindNull(param);
}

void Posting::bindOptionalDate(core::Query& q, const QString& param, const QString& field) const {
    if (has(field) && !T_Datos.isNull(field))
        q.bindDate(param, date(field));
    else
        q.bindNull(param, QMetaType::fromType<double>());
}

core::Query Posting::forwardBank() const {
    // A forward has one bank and account, its forward table's, for both sides.
    const QString sql =
        QStringLiteral(
            "SELECT BANCO AS BANCO_ORIGEN, BANCO AS BANCO_DESTINO, CUENTA_BANCO AS CTA_BANCO_ORIGEN,"
            " CUENTA_BANCO AS CTA_BANCO_DESTINO FROM %1"
            " WHERE FOLIO_INTERNO = :f AND TRANSACCION = :t AND EMPRESA = :e")
            .arg(tabla_fwd);
    if (tabla_fwd == kForwardTable1)
        return prepareOnMainDb(sql);
    // The closing tables keep a row per closing: the row's own closing and conversion.
    core::Query q = prepareOnMainDb(
        sql + QStringLiteral(" AND FECHA_DE_CIERRE = :cierre AND FECHA_CIERRE_ANTERIOR = :anterior"
                             " AND FECHA_INICIO_ANTERIOR = :inicio AND PROCESO = :proceso"
                             " AND TIPO_CONVERSION = :conversion"));
    const auto rowDate = [&](const QString& name) { return has(name) ? date(name) : TDateTime(0); };
    q.bindDate(QStringLiteral(":cierre"), dFecha_Cierre);
    q.bindDate(QStringLiteral(":anterior"), rowDate(QStringLiteral("Fecha_cierre_anterior")));
    q.bindDate(QStringLiteral(":inicio"), rowDate(QStringLiteral("Fecha_Inicio_anterior")));
    q.bind(QStringLiteral(":proceso"), sProceso);
    q.bind(QStringLiteral(":conversion"),
           has(QStringLiteral("Tipo_conversion")) ? text(QStringLiteral("Tipo_conversion")) : QString());
    return q;
}

// The event's lines, the adjustment line last; none is an error.
bool Posting::readLines(EventPosting& e) {
    core::Query detail = prepareOnMainDb(
        QStringLiteral(
            "SELECT d.Plan_Cuenta, d.Cuenta, d.Debe_Haber, d.Tipo, d.Codigo, d.Codigo_UM, d.Ajuste,"
            " d.Max_Ajuste, d.Max_Ajuste_UM, d.Cuenta_Banco, h.Columna_Moneda"
            " FROM YQ_CON_H_ECON_DET d LEFT JOIN YQ_CON_H_ECON h ON h.Hecho_Econ = d.Hecho_Econ"
            " WHERE d.Hecho_Econ = :hc ORDER BY ") +
        // A null Ajuste sorts first on one engine and last on the other: the adjustment line goes last.
        (DM_Variables_Menu().sDriver == QLatin1String("ORACLE") ? QStringLiteral("d.Ajuste DESC")
                                                                : QStringLiteral("d.Ajuste")));
    detail.bind(QStringLiteral(":hc"), e.HC);
    detail.exec();
    while (detail.next()) {
        if (e.lines.isEmpty())
            e.columnaMoneda = detail.asString(10);
        e.lines.append({detail.asString(0), detail.asString(2), detail.asString(3), detail.asString(4),
                        detail.asString(5), detail.asString(6), detail.asString(9), detail.asDouble(1),
                        detail.asDouble(7), detail.asDouble(8)});
    }
    if (e.lines.isEmpty()) {
        error(QStringLiteral("No existe definición de cuentas para Hecho Económico: ") + e.HC + e.omd);
        return false;
    }
    return true;
}

// At least one line not of a bank goes to an account of the chart.
bool Posting::checkAccounts(EventPosting& e) {
    core::Query check = prepareOnMainDb(QStringLiteral(
        "SELECT 1 FROM YQ_CON_H_ECON_DET d WHERE d.Hecho_Econ = :hc AND d.Cuenta_Banco = 'N' AND EXISTS"
        " (SELECT 1 FROM YQ_SYS_EST_CLA e WHERE e.Codigo_Objeto = d.Plan_Cuenta AND e.Nodo = d.Cuenta)"));
    check.bind(QStringLiteral(":hc"), e.HC);
    check.exec();
    if (!check.next()) {
        error(QStringLiteral("No existe cuentas para Hecho Económico: ") + e.HC + e.omd);
        return false;
    }
    check.finish();
    return true;
}

// The column that gives the entry's currency, when the event names one, must hold a currency.
bool Posting::checkCurrencyColumn(EventPosting& e) {
    if (e.columnaMoneda != QLatin1String(" ") && !e.columnaMoneda.isEmpty()) {
        e.currencyColumn = Columna_Monto(QStringLiteral("COD-MONTO"), e.columnaMoneda);
        // A skipped event is listed: its absence from the books must not go unseen.
        if (!e.currencyColumn.isEmpty() && !has(e.currencyColumn)) {
            error(QStringLiteral("Hecho Económico: ") + e.HC +
                  QStringLiteral(" No se encontro Columna Moneda : ") + e.currencyColumn);
            return false;
        }
        if (!e.currencyColumn.isEmpty() &&
            !DM_ComunInversiones().Existe_Moneda_Indice(text(e.currencyColumn))) {
            error(QStringLiteral("Hecho Económico: ") + e.HC + QStringLiteral(" Columna Moneda : ") +
                  text(e.currencyColumn) + QStringLiteral(" no corresponde a una moneda valida."));
            return false;
        }
    }

    e.monedaAsiento = entryCurrency(e.currencyColumn);
    return true;
}

// The event's journal lines, each from its columns; a line without an amount writes nothing.
void Posting::writeLines(EventPosting& e) {
    core::Query insert = prepareOnMainDb(QStringLiteral(
        "INSERT INTO YQ_CON_ASIENTO (Hecho_Econ, Columna, Columna_UM, Cod_Columna, Cod_Columna_UM, "
        "Fecha_Hora,"
        " Fecha_Cierre, Fecha_Operacion, Operacion, Proceso, Cod_Contabilidad, Identidad, Instrumento, "
        "Codigo_Clasif,"
        " Clasificacion, Plan_Cuenta, Cuenta, Debe_Haber, Monto, Monto_UM, Empresa, Cartera, Folio_Interno,"
        " Transaccion, Item_OMD, Moneda_Instrum, Fecha_Ini_Calculo, Fecha_Fin_Calculo, Fecha_cierre_anterior,"
        " Fecha_Inicio_anterior, Tipo_conversion, Moneda_Asiento, TIPO_CAMBIO, Glosa_Fechas, NEMOTECNICO, "
        "EMISOR,"
        " EVENTO, MOTIVO_INVERSION, MOTIVO_OMD) VALUES (:Hecho_Econ, :Columna, :Columna_UM, :Cod_Columna,"
        " :Cod_Columna_UM, :Fecha_Hora, :Fecha_Cierre, :Fecha_Operacion, :Operacion, :Proceso, "
        ":Cod_Contabilidad,"
        " :Identidad, :Instrumento, :Codigo_Clasif, :Clasificacion, :Plan_Cuenta, :Cuenta, :Debe_Haber, "
        ":Monto,"
        " :Monto_UM, :Empresa, :Cartera, :Folio_Interno, :Transaccion, :Item_OMD, :Moneda_Instrum,"
        " :Fecha_Ini_Calculo, :Fecha_Fin_Calculo, :Fecha_cierre_anterior, :Fecha_Inicio_anterior, "
        ":Tipo_conversion,"
        " :Moneda_Asiento, :TIPO_CAMBIO, :Glosa_Fechas, :NEMOTECNICO, :EMISOR, :EVENTO, :MOTIVO_INVERSION,"
        " :MOTIVO_OMD)"));
    int counter = 0;
    for (const EventLine& l : e.lines) {
        ++counter;
        DM_Global_Var().sString_Avance_Informe = QStringLiteral("Hecho Económico ") + e.HC +
                                                 QStringLiteral(" Asiento ") + QString::number(counter);
        letEventsThrough();
        e.lastAjuste = l.ajuste;
        JournalLine j{l, l.cuenta, l.debeHaber};
        if (!lineAmounts(e, j) || j.monto == 0 || !lineBankAccount(e, j))
            continue;
        signAndRound(e, j);
        e.lastCuentaLinea = numberText(j.cuentaLinea);
        if (l.ajuste == QLatin1String("S"))
            rememberAdjustment(e, j);
        insertLine(insert, e, j);
    }
}

// The line's amount and UM amount from the row's columns, or a recovery's share; false skips the line.
bool Posting::lineAmounts(EventPosting& e, JournalLine& j) {
    j.columna = Columna_Monto(QStringLiteral("COD-MONTO"), j.l.codigo);
    if (j.columna != QLatin1String("NULO")) {
        if (j.l.tipo == QLatin1String("MONTO")) {
            if (j.columna.isEmpty() || !has(j.columna)) {
                error(QStringLiteral("No existe columna: ") + j.l.codigo + QStringLiteral(" [") + j.columna +
                      QStringLiteral("].") + QStringLiteral(" Para Hecho Economico ") + e.HC +
                      QStringLiteral("."));
                return false;
            }
            j.monto = number(j.columna);
            j.columnaUm = Columna_Monto(QStringLiteral("COD-MONTO"), j.l.codigoUm);
            if (!j.columnaUm.isEmpty()) {
                if (!has(j.columnaUm)) {
                    error(QStringLiteral("No existe columna: ") + j.l.codigoUm + QStringLiteral(" [") +
                          j.columnaUm + QStringLiteral("].") + QStringLiteral(" Para Hecho Economico ") +
                          e.HC + QStringLiteral("."));
                    return false;
                }
                j.montoUm = number(j.columnaUm);
            }
        } else if (j.l.tipo == QLatin1String("REC-DES")) {
            const double total = Obtiene_Total_Invertido(T_Datos, sEmpresa);
            if (!has(QStringLiteral("Valor_Invertido_MC"))) {
                error(QStringLiteral(
                          "No existe columna de necesaria para asiento por REC-DES Para Hecho Economico ") +
                      e.HC + QStringLiteral("."));
                return false;
            }
            // Nothing invested leaves nothing to share: the line has no amount.
            if (total != 0) {
                j.monto = Obtiene_Rec_Des_Impto(QStringLiteral("YQ_TRA_OMD_RECDEST"), sEmpresa,
                                                text(QStringLiteral("Folio_Interno")),
                                                text(QStringLiteral("Transaccion")), j.l.codigo) *
                          number(QStringLiteral("Valor_Invertido_MC")) / total;
            }
        }
    }
    return true;
}

// A bank line takes the account of its bank account in the chart and remembers its currency;
// false skips the line.
bool Posting::lineBankAccount(EventPosting& e, JournalLine& j) {
    if (j.l.cuentaBanco == QLatin1String("S") || j.l.cuentaBanco == QLatin1String("O") ||
        j.l.cuentaBanco == QLatin1String("D")) {
        if (!bankAccount(j.l.cuentaBanco, e.link, e.banco, e.cuenta))
            return false;
        const QString folio = QStringLiteral("Folio: ") + core::Trim(sTransaccion) + QStringLiteral("-") +
                              core::Trim(sFolio_Interno) + QStringLiteral(" Cuenta Banco: ") +
                              core::Trim(e.banco) + QStringLiteral("-") + core::Trim(e.cuenta);
        core::Query node = prepareOnMainDb(QStringLiteral(
            "SELECT NODO FROM YQ_SYS_CLASIF_OBJ WHERE RTRIM(ELEMENTO) = :cuenta AND OBJETO = 'CTACTE'"
            " AND CODIGO_CLASIF = :plan"));
        node.bind(QStringLiteral(":cuenta"), core::TrimRight(e.cuenta));
        node.bind(QStringLiteral(":plan"), j.l.plan);
        node.exec();
        if (!node.next()) {
            error(folio + QStringLiteral(" No tiene cuenta contable para Plan de cuenta: ") +
                  core::Trim(j.l.plan));
            return false;
        }
        j.cuentaLinea = node.asDouble(0);
        core::Query moneda = prepareOnMainDb(QStringLiteral(
            "SELECT MONEDA FROM YQ_SYS_ID_CTA WHERE CODIGO_IDENTIDAD = :e AND TIPO_CUENTA = 'BCO'"
            " AND IDENTIDAD_CTA = :b AND NRO_CUENTA = :c"));
        moneda.bindAll({{QStringLiteral(":e"), sEmpresa},
                        {QStringLiteral(":b"), e.banco},
                        {QStringLiteral(":c"), e.cuenta}});
        moneda.exec();
        if (!moneda.next() || moneda.isNull(0)) {
            error(folio + QStringLiteral(" No se puede obtener moneda de la cuenta corriente. "));
            return false;
        }
        e.monedaCuenta = moneda.asString(0);
    }
    return true;
}

// A negative amount changes sides; amounts are rounded and added to the event's totals.
void Posting::signAndRound(EventPosting& e, JournalLine& j) {
    if (j.monto < 0) {
        j.monto = -j.monto;
        j.montoUm = -j.montoUm;
        j.debeHaber = j.debeHaber == QLatin1String("D") ? QStringLiteral("H") : QStringLiteral("D");
    } else if (j.debeHaber != QLatin1String("D")) {
        j.debeHaber = QStringLiteral("H");
    }
    j.monto = DM_Comun().redondeo_moneda(sMoneda_Cartera, j.monto, dFecha_Cierre);
    j.montoUm = DM_Comun().Redondeo(iRedondeo_Decimales_UM, j.montoUm);
    if (j.debeHaber == QLatin1String("D")) {
        e.debe += j.monto;
        e.debeUm += j.montoUm;
    } else {
        e.haber += j.monto;
        e.haberUm += j.montoUm;
    }
}

// The adjustment line of the event: where a small imbalance goes.
void Posting::rememberAdjustment(EventPosting& e, const JournalLine& j) {
    e.ajuste = TReg_Contable{};
    e.ajuste.set = true;
    e.ajuste.Codigo_HC = e.HC;
    e.ajuste.Columna = j.l.codigo;
    e.ajuste.Columna_UM = j.l.codigoUm;
    e.ajuste.Debe_Haber = j.debeHaber;
    e.ajuste.Operacion = sOperacion;
    e.ajuste.Plan_Cuenta = j.l.plan;
    e.ajuste.Cuenta = j.cuentaLinea;
    e.ajuste.Fecha_Cierre = dFecha_Cierre;
    e.ajuste.Proceso = sProceso;
    e.ajuste.Cod_Contable = sCod_Contab;
    e.ajuste.Monto = j.monto;
    e.ajuste.Monto_UM = j.montoUm;
    e.ajuste.MaxAjuste = j.l.maxAjuste;
    e.ajuste.MaxAjuste_UM = j.l.maxAjusteUm;
    e.ajuste.Folio = text(QStringLiteral("Folio_Interno"));
    e.ajuste.Item = number(QStringLiteral("Item_Omd"));
    if (has(QStringLiteral("Fecha_cierre_anterior")))
        e.ajuste.Fecha_Cierre_Anterior = date(QStringLiteral("Fecha_cierre_anterior"));
    if (has(QStringLiteral("Fecha_inicio_anterior")))
        e.ajuste.Fecha_Inicio_Anterior = date(QStringLiteral("Fecha_inicio_anterior"));
    if (has(QStringLiteral("Tipo_Conversion")))
        e.ajuste.Tipo_Conversion = text(QStringLiteral("Tipo_Conversion"));
    if (has(QStringLiteral("Moneda_Conversion")))
        e.ajuste.Moneda_Conversion = text(QStringLiteral("Moneda_Conversion"));
}

void Posting::insertLine(core::Query& insert, const EventPosting& e, const JournalLine& j) {
    insert.bind(QStringLiteral(":Hecho_Econ"), e.HC);
    insert.bind(QStringLiteral(":Columna"), j.columna.left(30));
    insert.bind(QStringLiteral(":Columna_UM"), j.columnaUm.left(30));
    insert.bind(QStringLiteral(":Cod_Columna"), j.l.codigo);
    insert.bind(QStringLiteral(":Cod_Columna_UM"), j.l.codigoUm);
    insert.bindDate(QStringLiteral(":Fecha_Hora"), core::Now());
    insert.bindDate(QStringLiteral(":Fecha_Cierre"), dFecha_Cierre);
    insert.bindDate(QStringLiteral(":Fecha_Operacion"), operationDate());
    insert.bind(QStringLiteral(":Operacion"), sOperacion);
    insert.bind(QStringLiteral(":Proceso"), sProceso);
    insert.bind(QStringLiteral(":Cod_Contabilidad"), sCod_Contab);
    bindOptionalText(insert, QStringLiteral(":Identidad"), QStringLiteral("Custodia_Destino"), bCustodia_Ok);
    bindOptionalText(insert, QStringLiteral(":Instrumento"), QStringLiteral("Instrumento"), bInstrumento_Ok);
    insert.bind(QStringLiteral(":Codigo_Clasif"), bClasifica ? DM_Global_Var().sClasif_Contab : QString());
    insert.bind(QStringLiteral(":Clasificacion"), bClasifica ? fClasificacion : 0.0);
    insert.bind(QStringLiteral(":Plan_Cuenta"), j.l.plan);
    insert.bind(QStringLiteral(":Cuenta"), j.cuentaLinea);
    insert.bind(QStringLiteral(":Debe_Haber"), j.debeHaber);
    insert.bind(QStringLiteral(":Monto"), j.monto);
    insert.bind(QStringLiteral(":Monto_UM"), j.montoUm);
    insert.bind(QStringLiteral(":Empresa"), sEmpresa);
    insert.bind(QStringLiteral(":Cartera"), text(QStringLiteral("Cartera")));
    insert.bind(QStringLiteral(":Folio_Interno"), sFolio_Interno);
    insert.bind(QStringLiteral(":Transaccion"), sTransaccion);
    insert.bind(QStringLiteral(":Item_OMD"), fItem_Omd);
    bindOptionalText(insert, QStringLiteral(":Moneda_Instrum"), QStringLiteral("Moneda_Instrum"),
                     bMoneda_Instrum_Ok);
    bindOptionalDate(insert, QStringLiteral(":Fecha_Ini_Calculo"), QStringLiteral("FechaDesdeCalculo"));
    bindOptionalDate(insert, QStringLiteral(":Fecha_Fin_Calculo"), QStringLiteral("FechaHastaCalculo"));
    bindOptionalDate(insert, QStringLiteral(":Fecha_cierre_anterior"),
                     QStringLiteral("Fecha_cierre_anterior"));
    bindOptionalDate(insert, QStringLiteral(":Fecha_Inicio_anterior"),
                     QStringLiteral("Fecha_Inicio_anterior"));
    insert.bind(QStringLiteral(":Tipo_conversion"), has(QStringLiteral("Tipo_conversion"))
                                                        ? text(QStringLiteral("Tipo_conversion"))
                                                        : QStringLiteral("Moneda_Cartera"));
    insert.bind(QStringLiteral(":Moneda_Asiento"), e.monedaAsiento);
    if (has(QStringLiteral("TIPO_CAMBIO_ACTUAL")))
        insert.bind(QStringLiteral(":TIPO_CAMBIO"), number(QStringLiteral("TIPO_CAMBIO_ACTUAL")));
    else
        insert.bindNull(QStringLiteral(":TIPO_CAMBIO"), QMetaType::fromType<double>());
    insert.bind(QStringLiteral(":Glosa_Fechas"),
                has(QStringLiteral("Glosa_Fechas")) ? text(QStringLiteral("Glosa_Fechas")) : QString());
    bindOptionalText(insert, QStringLiteral(":NEMOTECNICO"), QStringLiteral("NEMOTECNICO"),
                     !sNemotecnico.isEmpty());
    bindOptionalText(insert, QStringLiteral(":EMISOR"), QStringLiteral("EMISOR"), !sEmisor.isEmpty());
    insert.bind(QStringLiteral(":EVENTO"), sEvento.isEmpty() ? QString() : text(QStringLiteral("Evento")));
    insert.bind(QStringLiteral(":MOTIVO_INVERSION"), sMotivo);
    insert.bind(QStringLiteral(":MOTIVO_OMD"), sMotivo_OMD);
    insert.exec();
}

// Balancing: a small difference goes into the event's adjustment line; a larger one is listed.
bool Posting::balance(EventPosting& e, bool um) {
    const double d = DM_Comun().Redondeo(um ? iRedondeo_Decimales_UM : 10, um ? e.debeUm : e.debe);
    const double h = DM_Comun().Redondeo(um ? iRedondeo_Decimales_UM : 10, um ? e.haberUm : e.haber);
    const double diferencia = DM_Comun().Redondeo(5, d - h);
    if (diferencia == 0)
        return true;
    const double tolerancia = um ? e.ajuste.MaxAjuste_UM : e.ajuste.MaxAjuste;
    if (e.ajuste.set && tolerancia >= std::fabs(d - h) && e.lastAjuste == QLatin1String("S")) {
        const double nuevo = (um ? e.ajuste.Monto_UM : e.ajuste.Monto) +
                             (e.ajuste.Debe_Haber != QLatin1String("H") ? (h - d) : (d - h));
        QString sql = QStringLiteral(
                          "UPDATE YQ_CON_ASIENTO SET %1 = :monto WHERE Fecha_Cierre = :fc"
                          " AND Operacion = :op AND Proceso = :pr AND Debe_Haber = :dh"
                          " AND Cod_Contabilidad = :cc AND %2 = :col AND Hecho_Econ = :hc"
                          " AND Folio_interno = :f AND Item_Omd = :i AND Empresa = :e")
                          .arg(um ? QStringLiteral("Monto_UM") : QStringLiteral("Monto"),
                               um ? QStringLiteral("Cod_Columna_UM") : QStringLiteral("Cod_Columna"));
        if (e.ajuste.Fecha_Cierre_Anterior != 0)
            sql += QStringLiteral(" AND Fecha_Cierre_Anterior = :fca");
        if (e.ajuste.Fecha_Inicio_Anterior != 0)
            sql += QStringLiteral(" AND Fecha_Inicio_Anterior = :fia");
        if (!e.ajuste.Tipo_Conversion.isEmpty())
            sql += QStringLiteral(" AND Tipo_Conversion = :tc");
        if (e.ajuste.Tipo_Conversion == QLatin1String("Moneda_Conversion"))
            sql += QStringLiteral(" AND Moneda_Asiento = :ma");
        core::Query u = prepareOnMainDb(sql);
        u.bind(QStringLiteral(":monto"), nuevo);
        u.bindDate(QStringLiteral(":fc"), e.ajuste.Fecha_Cierre);
        u.bindAll({{QStringLiteral(":op"), e.ajuste.Operacion},
                   {QStringLiteral(":pr"), e.ajuste.Proceso},
                   {QStringLiteral(":dh"), e.ajuste.Debe_Haber},
                   {QStringLiteral(":cc"), e.ajuste.Cod_Contable},
                   {QStringLiteral(":col"), um ? e.ajuste.Columna_UM : e.ajuste.Columna},
                   {QStringLiteral(":hc"), e.ajuste.Codigo_HC},
                   {QStringLiteral(":f"), e.ajuste.Folio},
                   {QStringLiteral(":i"), e.ajuste.Item},
                   {QStringLiteral(":e"), sEmpresa}});
        if (e.ajuste.Fecha_Cierre_Anterior != 0)
            u.bindDate(QStringLiteral(":fca"), e.ajuste.Fecha_Cierre_Anterior);
        if (e.ajuste.Fecha_Inicio_Anterior != 0)
            u.bindDate(QStringLiteral(":fia"), e.ajuste.Fecha_Inicio_Anterior);
        if (!e.ajuste.Tipo_Conversion.isEmpty())
            u.bind(QStringLiteral(":tc"), e.ajuste.Tipo_Conversion);
        if (e.ajuste.Tipo_Conversion == QLatin1String("Moneda_Conversion"))
            u.bind(QStringLiteral(":ma"), e.ajuste.Moneda_Conversion);
        u.exec();
        return true;
    }
    error(QStringLiteral("Se produjo un descuadre de :") +
          core::FormatFixedThousands(std::fabs(d - h), 2, reports::SessionDecimalSeparator(),
                                     reports::SessionThousandsSeparator()) +
          (um ? QStringLiteral(" UM para Hecho Económico: ") : QStringLiteral(" para Hecho Económico: ")) +
          e.HC + e.omd);
    error(QStringLiteral("    Proceso: ") + sProceso);
    return false;
}

// The lines of a bank's event take the bank account's currency.
void Posting::bankCurrency(EventPosting& e) {
    const QString tipoConversion =
        has(QStringLiteral("Tipo_conversion")) ? text(QStringLiteral("Tipo_conversion")) : QString();
    if (!e.banco.isEmpty() && !e.cuenta.isEmpty() && !e.monedaCuenta.isEmpty() &&
        tipoConversion != QLatin1String("Moneda_Conversion")) {
        QString sql = QStringLiteral(
            "UPDATE YQ_CON_ASIENTO SET Moneda_Asiento = :moneda WHERE Fecha_Cierre = :fc AND Operacion = :op"
            " AND Proceso = :pr AND Cod_Contabilidad = :cc AND Hecho_Econ = :hc AND Folio_interno = :f"
            " AND Item_Omd = :i AND Empresa = :e AND Cuenta = :cuenta");
        if (has(QStringLiteral("Fecha_cierre_anterior")))
            sql += QStringLiteral(" AND Fecha_Cierre_Anterior = :fca");
        if (has(QStringLiteral("Fecha_Inicio_anterior")))
            sql += QStringLiteral(" AND Fecha_Inicio_Anterior = :fia");
        if (has(QStringLiteral("Tipo_conversion")))
            sql += QStringLiteral(" AND Tipo_Conversion = :tc");
        core::Query u = prepareOnMainDb(sql);
        u.bindDate(QStringLiteral(":fc"), dFecha_Cierre);
        u.bindAll({{QStringLiteral(":moneda"), e.monedaCuenta},
                   {QStringLiteral(":op"), sOperacion},
                   {QStringLiteral(":pr"), sProceso},
                   {QStringLiteral(":cc"), sCod_Contab},
                   {QStringLiteral(":hc"), e.HC},
                   {QStringLiteral(":f"), sFolio_Interno},
                   {QStringLiteral(":i"), fItem_Omd},
                   {QStringLiteral(":e"), sEmpresa},
                   {QStringLiteral(":cuenta"), e.lastCuentaLinea.toDouble()}});
        if (has(QStringLiteral("Fecha_cierre_anterior")))
            u.bindDate(QStringLiteral(":fca"), date(QStringLiteral("Fecha_cierre_anterior")));
        if (has(QStringLiteral("Fecha_Inicio_anterior")))
            u.bindDate(QStringLiteral(":fia"), date(QStringLiteral("Fecha_Inicio_anterior")));
        if (has(QStringLiteral("Tipo_conversion")))
            u.bind(QStringLiteral(":tc"), tipoConversion);
        u.exec();
    }
}

void Posting::postEvent(const LinkEvent& link) {
    EventPosting e{link, link.Hecho_Econ,
                   QStringLiteral(" OMD: ") + sFolio_Interno + QStringLiteral("-") + numberText(fItem_Omd)};
    if (!readLines(e) || !checkAccounts(e) || !checkCurrencyColumn(e))
        return;
    writeLines(e);
    if (balance(e, false))
        balance(e, true);
    bankCurrency(e);
}

void Posting::run() {
    DM_Global_Var().sString_Avance_Informe = text(QStringLiteral("Transaccion")) + QStringLiteral(" ") +
                                             text(QStringLiteral("Folio_Interno")) + QStringLiteral(" ") +
                                             numberText(number(QStringLiteral("Item_Omd")));
    letEventsThrough();
    TDM_FuncionesMemory& mem = DM_FuncionesMemory();
    const bool filtroEvento = (mem.transaccion_implica_Mem(sCod_Contab, QStringLiteral("CONTAB_FECPAGO")) ||
                               mem.transaccion_implica_Mem(sCod_Contab, QStringLiteral("EVENTO"))) &&
                              has(QStringLiteral("Evento"));
    sEvento = filtroEvento ? core::Trim(text(QStringLiteral("Evento"))) : QString();
    if (mem.transaccion_implica_Mem(text(QStringLiteral("Transaccion")), QStringLiteral("FORWARD"))) {
        bForward = true;
        tabla_fwd = forwardTable(sProceso);
        if (has(QStringLiteral("Moneda_banco")))
            sMoneda_Asiento_Fwd = text(QStringLiteral("Moneda_banco"));
    }
    {
        core::Query probe = prepareOnMainDb(QStringLiteral(
            "SELECT * FROM YQ_TRA_OMD WHERE FOLIO_INTERNO = 'X' AND TRANSACCION = 'X' AND EMPRESA = 'X'"));
        probe.exec();
        const QStringList columns = probe.columnNames();
        auto present = [&](const char* c) {
            return columns.contains(QString::fromLatin1(c), Qt::CaseInsensitive);
        };
        bCuenta_Banco_Habilitada = present("BANCO_ORIGEN") && present("BANCO_DESTINO") &&
                                   present("CTA_BANCO_ORIGEN") && present("CTA_BANCO_DESTINO");
    }
    sCartera = text(QStringLiteral("Cartera"));
    {
        QString descripcion, identidad, prorrateo;
        bool found = false;
        DM_Carteras().Leer_Cartera(sEmpresa, sCartera, descripcion, identidad, sMoneda_Cartera, prorrateo,
                                   found);
    }
    if (!checkParameters())
        return;
    bCaja_Banco_Ok = isBankProcess(sProceso);
    if (!readRow())
        return;

    const QList<LinkEvent> events = searchLinks();
    if (events.isEmpty()) {
        const QStringList lines{QStringLiteral("No existe Enlace Contable para OMD:") + sFolio_Interno +
                                    QStringLiteral("-") + numberText(fItem_Omd),
                                QStringLiteral("Proceso............: ") + sProceso,
                                QStringLiteral("Tipo Contabilidad..: ") + sCod_Contab,
                                QStringLiteral("Tipo Operacion.....: ") + sTipo_Oper,
                                QStringLiteral("Operacion .........: ") + sOperacion,
                                QStringLiteral("Cartera ...........: ") + sCartera,
                                QStringLiteral("Motivo ............: ") + sMotivo,
                                QStringLiteral("Motivo_OMD ........: ") + sMotivo_OMD,
                                QStringLiteral("Evento ............: ") + sEvento,
                                QStringLiteral("Nemotecnico........: ") + sNemotecnico,
                                QStringLiteral("Emisor.............: ") + sEmisor,
                                QStringLiteral("Instrumento....... : ") + sInstrumento,
                                QStringLiteral("Moneda Instrumento : ") + sMoneda_Instrum,
                                QStringLiteral("Custodia...........: ") + sCustodia,
                                QStringLiteral("Contraparte........: ") + sContraparte,
                                QStringLiteral("Clasificación......: ") + DM_Global_Var().sClasif_Contab,
                                QString(48, QLatin1Char('.'))};
        for (const QString& line : lines)
            error(line);
        return;
    }
    for (const LinkEvent& e : events) {
        // An event is written whole: a database error rolls back its lines.
        core::TransactionGuard guard(dmBaseDatos().Conexion_BaseDatos);
        postEvent(e);
        guard.commit();
    }
}

}  // namespace

void Registra_Hecho_Econ(const core::MemTable& T_Datos, const QString& sCod_Contab, const QString& sTipo_Oper,
                         const QString& sOperacion, const QString& sProceso, TDateTime dFecha_Cierre,
                         const QString& sEmpresa, const QString& sFileError) {
    Posting(T_Datos, sCod_Contab, sTipo_Oper, sOperacion, sProceso, dFecha_Cierre, sEmpresa, sFileError)
        .run();
}

void Borra_Asientos(const QString& sProceso, TDateTime dFecha_Cierre) {
    Borra_Asientos(sProceso, dFecha_Cierre, {}, {});
}

void Borra_Asientos(const QString& sProceso, TDateTime dFecha_Cierre, const QStringList& empresas,
                    const QStringList& carteras) {
    QString sql = QStringLiteral(
        "DELETE FROM YQ_CON_ASIENTO WHERE Fecha_Cierre = :fecha AND Proceso = :proceso AND Cod_Contabilidad "
        "= :tipo");
    core::Params values{{QStringLiteral(":proceso"), sProceso},
                        {QStringLiteral(":tipo"), DM_Global_Var().sTipo_Contab}};
    auto in = [&](const QString& column, const QStringList& codes, const QString& prefix) {
        const core::InList list = core::makeInList(prefix, codes);
        sql += QStringLiteral(" AND %1 IN %2").arg(column, list.sql);
        values.append(list.params);
    };
    if (!carteras.isEmpty())
        in(QStringLiteral("Cartera"), carteras, QStringLiteral("cartera"));
    in(QStringLiteral("Empresa"),
       empresas.isEmpty() ? QStringList{DM_Variables_Menu().sEmpresa_Usuario} : empresas,
       QStringLiteral("empresa"));
    core::Query q = prepareOnMainDb(sql);
    q.bindDate(QStringLiteral(":fecha"), core::DateOf(dFecha_Cierre));
    q.bindAll(values);
    q.exec();
}

void Carga_monto_CodMonto() {
    core::Query q = prepareOnMainDb(
        QStringLiteral("SELECT Cod_Detail, Desc_Detail FROM YQ_SYS_COD_DET WHERE COD_GENERAL = 'COD-MONTO'"));
    q.exec();
    TReg_CodMonto& cache = DM_Global_Var().Reg_CodMonto;
    cache = {};
    while (q.next()) {
        cache.Cod_Detail << q.asString(0);
        cache.Desc_Detail << q.asString(1);
    }
}

QString Columna_Monto(const QString& sCod_General, const QString& sCod_Detail) {
    Q_UNUSED(sCod_General);
    TReg_CodMonto& cache = DM_Global_Var().Reg_CodMonto;
    if (cache.Cod_Detail.isEmpty())
        Carga_monto_CodMonto();
    const qsizetype i = cache.Cod_Detail.indexOf(sCod_Detail);
    if (i < 0)
        return QString();
    const QString& desc = cache.Desc_Detail.at(i);
    const qsizetype open = desc.indexOf(QLatin1Char('['));
    const qsizetype close = desc.indexOf(QLatin1Char(']'));
    if (open < 0 || close < 0 || close < open)
        return QString();
    return desc.mid(open + 1, close - open - 1);
}

double Obtiene_Rec_Des_Impto(const QString& sTabla, const QString& sEmpresa, const QString& sFolio_Interno,
                             const QString& sTransaccion, const QString& sCodigo) {
    QString sql =
        QStringLiteral("SELECT Monto FROM %1 WHERE Empresa = :e AND Folio_Interno = :f AND Transaccion = :t")
            .arg(core::requireSqlTableName(sTabla, "tabla de recuperos"));
    if (!sCodigo.isEmpty())
        sql += QStringLiteral(" AND Codigo_RecDes = :c");
    core::Query q = prepareOnMainDb(sql);
    q.bindAll({{QStringLiteral(":e"), sEmpresa},
               {QStringLiteral(":f"), sFolio_Interno},
               {QStringLiteral(":t"), sTransaccion}});
    if (!sCodigo.isEmpty())
        q.bind(QStringLiteral(":c"), sCodigo);
    q.exec();
    return q.next() ? q.asDouble(0) : 0;
}

double Obtiene_Total_Invertido(const core::MemTable& Tbl, const QString& sEmpresa) {
    core::Query q =
        prepareOnMainDb(QStringLiteral("SELECT SUM(Valor_Invertido_MC) AS Total FROM YQ_TRA_OMD_DET_RF WHERE "
                                       "Empresa = :e AND Transaccion = :t"
                                       " AND Folio_Interno = :f"));
    q.bindAll({{QStringLiteral(":e"), sEmpresa},
               {QStringLiteral(":t"), Tbl.asString(QStringLiteral("Transaccion"))},
               {QStringLiteral(":f"), Tbl.asString(QStringLiteral("Folio_Interno"))}});
    q.exec();
    return q.next() ? q.asDouble(0) : 0;
}

}  // namespace Registros_Contables
