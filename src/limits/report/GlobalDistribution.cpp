#include "limits/report/GlobalDistribution.h"

#include <functional>

#include "caches/DM_FuncionesMemory.h"
#include "core/AnsiTextFile.h"
#include "core/Ui.h"
#include "core/db/Database.h"
#include "core/db/DbError.h"
#include "core/db/InList.h"
#include "core/db/Query.h"
#include "core/db/TransactionGuard.h"
#include "investments/DM_ComunInversiones.h"
#include "limits/TDM_Rutinas_CalculoLimites.h"
#include "reports/export/GeneratedFiles.h"
#include "reports/export/RPreview.h"
#include "reports/preview/Report.h"
#include "session/DM_Comun.h"
#include "session/DM_Variables_Menu.h"
#include "session/dmBaseDatos.h"
#include "session/lookups/DM_Ayuda_Tipo_Empresas.h"
#include "session/lookups/DM_Identidad_Direccion.h"
#include "valuation/holdings/InvestmentMotive.h"

namespace limits::report {

namespace {

const QString kColumns = QStringLiteral(
    "PID, FECHA_HORA, Empresa, Cartera, FECHA_PROCESO, Transaccion, Folio_interno, Item_OMD, INSTRUMENTO, EMISOR,"
    " SERIE, Nemotecnico, Valor_Final, Motivo_Inversion, estrategia, NODO, DESCRIPCION_NODO, ORDEN,"
    " NOM_INSTRUMENTO, CLASIF_RIESGO");

const QString kClafon = QStringLiteral(
    "EXISTS (SELECT 1 FROM YQ_SYS_CLASIF_OBJ k WHERE k.OBJETO = 'CARTERA' AND k.CODIGO_CLASIF = 'CLAFON-132'"
    " AND k.ELEMENTO = %1.Cartera)");

QString inClafon(const QString& alias) { return kClafon.arg(alias); }
QString outsideClafon(const QString& alias) { return QStringLiteral("NOT ") + kClafon.arg(alias); }

// The item's dated row current at :Fecha: the latest start not after it among the rows that end
// after it or not at all.
QString currentRow(const QString& table, const QString& alias, const QString& extra = {}) {
    return QStringLiteral(
               "%2.FECHA_DESDE = (SELECT MAX(x.FECHA_DESDE) FROM %1 x WHERE x.FOLIO_INTERNO = b.Folio_interno"
               " AND x.ITEM_OMD = b.Item_OMD AND x.TRANSACCION = b.Transaccion AND x.EMPRESA = b.Empresa%3"
               " AND x.FECHA_DESDE <= :Fecha AND (x.FECHA_HASTA IS NULL OR x.FECHA_HASTA > :Fecha))")
        .arg(table, alias, extra);
}

core::Database& db() { return dmBaseDatos().Conexion_BaseDatos; }

core::Query prepared(const QString& sql) {
    core::Query q(db());
    q.prepare(sql);
    return q;
}

// How the fixed-income holdings of the B1 work table find their node.
enum class Placement { ByTicker, ByInstrument, Clafon };

QString fixedIncomeInsert(Placement placement) {
    QString node, where;
    switch (placement) {
        case Placement::ByTicker:
        case Placement::ByInstrument:
            node = QStringLiteral(
                       " JOIN YQ_SYS_CLASIF_OBJ o ON o.OBJETO = '%1' AND o.ELEMENTO = b.%2 AND o.CODIGO_CLASIF = :Clasif"
                       " JOIN YQ_SYS_EST_CLA e ON e.CODIGO_OBJETO = :Clasif AND e.NODO = o.NODO")
                       .arg(placement == Placement::ByTicker ? QStringLiteral("NEMOTECNIC") : QStringLiteral("INSTRUM"),
                            placement == Placement::ByTicker ? QStringLiteral("Nemotecnico") : QStringLiteral("INSTRUMENTO"));
            where = QStringLiteral(" AND ") + outsideClafon(QStringLiteral("b"));
            break;
        case Placement::Clafon:
            node = QStringLiteral(" JOIN YQ_SYS_EST_CLA e ON e.CODIGO_OBJETO = :Clasif AND e.NODO = 6");
            where = QStringLiteral(" AND ") + inClafon(QStringLiteral("b"));
            break;
    }
    // A holding already placed by its ticker is not placed again by its instrument.
    if (placement == Placement::ByInstrument) {
        where += QStringLiteral(
            " AND NOT EXISTS (SELECT 1 FROM YQ_TMP_DISTGLOBAL_PASO2 p WHERE p.PID = :Pid"
            " AND p.FECHA_PROCESO = b.FECHA_PROCESO AND p.Folio_interno = b.Folio_interno AND p.Item_OMD = b.Item_OMD"
            " AND p.Transaccion = b.Transaccion)");
    }
    return QStringLiteral("INSERT INTO YQ_TMP_DISTGLOBAL_PASO2 (") + kColumns +
           QStringLiteral(") SELECT :Pid, :Stamp, b.Empresa, b.Cartera, b.FECHA_PROCESO, b.Transaccion, b.Folio_interno,"
                          " b.Item_OMD, b.INSTRUMENTO, b.EMISOR, b.SERIE, b.Nemotecnico, b.Valor_Final_MC * 1000,"
                          " m.Cod_Motivo, d.VALOR, e.NODO, e.DESCRIPCION_NODO, e.ORDEN, i.NOM_INSTRUMENTO,"
                          " b.CLASIF_RIESGO_CIERRE FROM YQ_SUP_1835_B1 b"
                          " JOIN YQ_TRA_OMD_MOTIVO m ON m.FOLIO_INTERNO = b.Folio_interno AND m.ITEM_OMD = b.Item_OMD"
                          " AND m.TRANSACCION = b.Transaccion AND m.EMPRESA = b.Empresa AND ") +
           currentRow(QStringLiteral("YQ_TRA_OMD_MOTIVO"), QStringLiteral("m")) +
           QStringLiteral(" JOIN YQ_TRA_OMD_DATADI_UNI d ON d.FOLIO_INTERNO = b.Folio_interno AND d.ITEM_OMD = b.Item_OMD"
                          " AND d.TRANSACCION = b.Transaccion AND d.EMPRESA = b.Empresa AND d.TIPO_DATO = 'ESTRATEGIA' AND ") +
           currentRow(QStringLiteral("YQ_TRA_OMD_DATADI_UNI"), QStringLiteral("d"),
                      QStringLiteral(" AND x.TIPO_DATO = 'ESTRATEGIA'")) +
           QStringLiteral(" JOIN YQ_FIN_INSTRUM i ON i.COD_INSTRUMENTO = b.INSTRUMENTO") + node +
           QStringLiteral(" WHERE b.FECHA_PROCESO = :Fecha AND b.Empresa = :Empresa") + where;
}

void bindRun(core::Query& q, double pid, TDateTime stamp, TDateTime fecha, const QString& empresa,
             const QString& clasif) {
    q.bind(QStringLiteral(":Pid"), pid);
    q.bindDate(QStringLiteral(":Stamp"), stamp);
    q.bindDate(QStringLiteral(":Fecha"), fecha);
    q.bind(QStringLiteral(":Empresa"), empresa);
    q.bind(QStringLiteral(":Clasif"), clasif);
}

// One row of the equity or real-estate loops.
struct PlacedRow {
    QString cartera, instrumento, nemotecnico, motivo, estrategia, descripcion, nombre, clasif;
    TDateTime fecha = 0;
    double valor = 0, nodo = 0, orden = 0;
};

class RowInsert {
  public:
    RowInsert(double pid, TDateTime stamp, const QString& empresa)
        : q_(prepared(QStringLiteral("INSERT INTO YQ_TMP_DISTGLOBAL_PASO2 (") + kColumns +
                      QStringLiteral(") VALUES (:Pid, :Stamp, :Empresa, :Cartera, :Fecha, :Transaccion, :Folio, 0,"
                                     " :Instrumento, :Emisor, :Serie, :Nemotecnico, :Valor, :Motivo, :Estrategia,"
                                     " :Nodo, :Descripcion, :Orden, :Nombre, :Clasif)"))),
          pid_(pid), stamp_(stamp), empresa_(empresa) {}

    void insert(const PlacedRow& r) {
        q_.bind(QStringLiteral(":Pid"), pid_);
        q_.bindDate(QStringLiteral(":Stamp"), stamp_);
        q_.bind(QStringLiteral(":Empresa"), empresa_);
        q_.bind(QStringLiteral(":Cartera"), r.cartera);
        q_.bindDate(QStringLiteral(":Fecha"), r.fecha);
        for (const char* blank : {":Transaccion", ":Folio", ":Emisor", ":Serie"}) {
            q_.bind(QString::fromLatin1(blank), QString());
        }
        q_.bind(QStringLiteral(":Instrumento"), r.instrumento);
        q_.bind(QStringLiteral(":Nemotecnico"), r.nemotecnico);
        q_.bind(QStringLiteral(":Valor"), r.valor);
        q_.bind(QStringLiteral(":Motivo"), r.motivo);
        q_.bind(QStringLiteral(":Estrategia"), r.estrategia);
        q_.bind(QStringLiteral(":Nodo"), r.nodo);
        q_.bind(QStringLiteral(":Descripcion"), r.descripcion);
        q_.bind(QStringLiteral(":Orden"), r.orden);
        q_.bind(QStringLiteral(":Nombre"), r.nombre);
        q_.bind(QStringLiteral(":Clasif"), r.clasif);
        q_.exec();
    }

  private:
    core::Query q_;
    double pid_;
    TDateTime stamp_;
    QString empresa_;
};

// The rows of a source statement for the closing date and company, each read by read.
QList<PlacedRow> sourceRows(const QString& sql, const DistributionInput& in, const QString& empresa,
                            const std::function<PlacedRow(const core::Query&)>& read) {
    core::Query q = prepared(sql);
    q.bindDate(QStringLiteral(":Fecha"), in.dFecha_Cierre);
    q.bind(QStringLiteral(":Empresa"), empresa);
    q.exec();
    QList<PlacedRow> rows;
    while (q.next()) rows << read(q);
    return rows;
}

const QString kStrategyEquity = QStringLiteral("ESTRATEGIA");
const QString kOtherStrategy = QStringLiteral("RP1092");  // other investments and real estate

void insertOtherInvestments(double pid, TDateTime stamp, const DistributionInput& in, const QString& empresa) {
    const QString blank = db().dialect().blankText();
    // A node without its row in the tree still counts: the investment keeps its place in the totals.
    core::Query q = prepared(
        QStringLiteral("INSERT INTO YQ_TMP_DISTGLOBAL_PASO2 (") + kColumns +
        QStringLiteral(") SELECT :Pid, :Stamp, b.EMPRESA, b.CARTERA, b.FECHA_PROCESO, %1, %1, 0, b.TIPO_INVERSION,"
                       " %1, %1, %1, b.VALOR_FINAL * 1000, %1, :Estrategia, o.NODO, e.DESCRIPCION_NODO, e.ORDEN,"
                       " i.NOM_INSTRUMENTO, b.CLASIFICACION_RIESGO FROM YQ_SUP_1835_B6 b"
                       " JOIN YQ_SYS_CLASIF_OBJ o ON o.OBJETO = 'INSTRUM' AND o.ELEMENTO = b.TIPO_INVERSION"
                       " AND o.CODIGO_CLASIF = :Clasif"
                       " LEFT JOIN YQ_SYS_EST_CLA e ON e.CODIGO_OBJETO = :Clasif AND e.NODO = o.NODO"
                       " JOIN YQ_FIN_INSTRUM i ON i.COD_INSTRUMENTO = b.TIPO_INVERSION"
                       " WHERE b.FECHA_PROCESO = :Fecha AND b.EMPRESA = :Empresa AND ")
            .arg(blank) +
        outsideClafon(QStringLiteral("b")));
    bindRun(q, pid, stamp, in.dFecha_Cierre, empresa, in.sCodigo_Objeto);
    q.bind(QStringLiteral(":Estrategia"), kOtherStrategy);
    q.exec();
}

void insertEquities(RowInsert& insert, TDateTime stamp, double pid, const DistributionInput& in,
                    const QString& empresa) {
    QList<PlacedRow> rows = sourceRows(
        QStringLiteral("SELECT b.Cartera, b.FECHA_CIERRE, b.INSTRUMENTO, b.Nemotecnico, b.Total_Final, b.CLASIF_RIESGO,"
                       " i.NOM_INSTRUMENTO FROM YQ_RES_VALORIZA_RV b JOIN YQ_FIN_INSTRUM i ON i.COD_INSTRUMENTO = b.INSTRUMENTO"
                       " WHERE b.FECHA_CIERRE = :Fecha AND b.Empresa = :Empresa AND ") +
            outsideClafon(QStringLiteral("b")) + QStringLiteral(" ORDER BY b.Cartera, b.Nemotecnico, b.Transaccion"),
        in, empresa, [](const core::Query& q) {
            PlacedRow r;
            r.cartera = q.asString(0);
            r.fecha = q.asDate(1);
            r.instrumento = q.asString(2);
            r.nemotecnico = q.asString(3);
            r.valor = q.asDouble(4);
            r.clasif = q.asString(5);
            r.nombre = q.asString(6);
            return r;
        });
    core::Query nodeRow = prepared(QStringLiteral(
        "SELECT DESCRIPCION_NODO, ORDEN FROM YQ_SYS_EST_CLA WHERE CODIGO_OBJETO = :Clasif AND NODO = :Nodo"));
    TDM_Rutinas_CalculoLimites rutinas(RunStamp{pid, stamp});
    double orden = 0;  // a node without a description keeps the order of the equity before it
    for (PlacedRow& r : rows) {
        DM_ComunInversiones().Determina_Nodo_Clasificacion(QStringLiteral("NEMRVAR"), r.nemotecnico,
                                                           in.sCodigo_Objeto, r.nodo);
        if (r.nodo == 0) {
            DM_ComunInversiones().Determina_Nodo_Clasificacion(QStringLiteral("INSTRUM"), r.instrumento,
                                                               in.sCodigo_Objeto, r.nodo);
        }
        if (r.nodo == 0) continue;
        nodeRow.bind(QStringLiteral(":Clasif"), in.sCodigo_Objeto);
        nodeRow.bind(QStringLiteral(":Nodo"), r.nodo);
        nodeRow.exec();
        if (nodeRow.next() && !nodeRow.asString(0).trimmed().isEmpty()) orden = nodeRow.asDouble(1);
        nodeRow.finish();
        r.orden = orden;
        DM_ComunInversiones().Busca_Descripcion_Clasificacion(in.sCodigo_Objeto, r.nodo, r.descripcion);
        r.motivo = Rutinas_Informes::Busca_Motivo_Inv_RV(empresa, r.cartera, QStringLiteral("CRV"), r.nemotecnico,
                                                         in.dFecha_Cierre);
        r.estrategia = rutinas.Busca_Estrategia_RV(empresa, QStringLiteral("CRV"), r.cartera, r.nemotecnico,
                                                   kStrategyEquity, in.dFecha_Cierre);
        insert.insert(r);
    }
}

void insertRealEstate(RowInsert& insert, const DistributionInput& in, const QString& empresa) {
    QList<PlacedRow> rows = sourceRows(
        QStringLiteral("SELECT b.cartera, b.fecha_proceso, b.tipo_instrumento, b.uso, b.valor_final FROM YQ_SUP_1835_B4 b"
                       " WHERE b.fecha_proceso = :Fecha AND b.empresa = :Empresa AND b.uso IN ('S', 'A', 'P') AND ") +
            outsideClafon(QStringLiteral("b")),
        in, empresa, [](const core::Query& q) {
            PlacedRow r;
            r.cartera = q.asString(0);
            r.fecha = q.asDate(1);
            r.instrumento = q.asString(2);
            r.nombre = q.asString(3).trimmed() == QLatin1String("P") ? QStringLiteral("BIENES RAÍCES USO PROPIO")
                                                                     : QStringLiteral("BIENES RAÍCES DE INVERSIÓN");
            r.valor = q.asDouble(4) * 1000;
            r.nodo = 7;
            r.orden = 6;
            r.estrategia = kOtherStrategy;
            r.descripcion = QStringLiteral("INVERSIONES INMOBILIARIAS");
            return r;
        });
    const TDM_Variables_Menu& menu = DM_Variables_Menu();
    const QString agencia =
        DM_Ayuda_Tipo_Empresas().Default_TipEmp(menu.sEmpresa_Usuario, menu.fItem_Dir_Usuario, QStringLiteral("AGENCIACLA"));
    DM_FuncionesMemory().Carga_Valores_Clasif_Riesgo_Mem(in.dFecha_Cierre);
    for (PlacedRow& r : rows) {
        QString origen = agencia, tipo, clasificacion, pagador;
        double factor = 0;
        DM_FuncionesMemory().Busca_Clasif_Riesgo_Origen_Tipo_Mem(QString(), r.instrumento, QString(), QString(),
                                                                 in.dFecha_Cierre, origen, tipo, false, clasificacion,
                                                                 factor, pagador);
        r.clasif = clasificacion.trimmed().isEmpty() ? QStringLiteral("S/C") : clasificacion;
        insert.insert(r);
    }
}

// Rows of a ticked filter whose value is not among the chosen ones go. The chosen values carry a
// blank entry as the shared selection lists do, so rows that have no such value stay.
void applyFilter(double pid, const QString& column, const std::optional<QStringList>& chosen) {
    if (!chosen) return;
    const core::InList list = core::makeInList(QStringLiteral("v"), QStringList(*chosen) << QStringLiteral(" "));
    core::Query q = prepared(QStringLiteral("DELETE FROM YQ_TMP_DISTGLOBAL_PASO2 WHERE PID = :Pid AND ") + column +
                             QStringLiteral(" NOT IN ") + list.sql);
    q.bind(QStringLiteral(":Pid"), pid);
    q.bindAll(list.params);
    q.exec();
}

}  // namespace

bool GlobalDistribution::exchangeRate(const DistributionInput& in, const QString& caption, double& rate) {
    rate = 1;
    const QString nacional = DM_Comun().moneda_nacional_pais_Usuario(DM_Variables_Menu().sPais_Usuario);
    if (in.sMoneda == nacional) return true;
    // An earlier report of the session may have read this date's values before a correction.
    DM_FuncionesMemory().forgetExchangeValues();
    DM_FuncionesMemory().Carga_Valores_de_Cambio_Mem(QString(), in.dFecha_Cierre, in.dFecha_Cierre);
    if (DM_FuncionesMemory().leer_valor_cambio2_Mem(nacional, in.sMoneda, QStringLiteral("BC"), in.dFecha_Cierre, rate)) {
        return true;
    }
    core::ui().error(caption, QStringLiteral("No se encontro Tipo Cambio, Fecha - Moneda ") +
                                  core::ToQDate(in.dFecha_Cierre).toString(QStringLiteral("dd/MM/yyyy")) +
                                  QStringLiteral(" - ") + nacional);
    return false;
}

void GlobalDistribution::cleanUp(TDateTime stamp) {
    core::TransactionGuard guard(db());
    for (const char* table : {"YQ_TMP_DISTGLOBAL_PASO1", "YQ_TMP_DISTGLOBAL_PASO2"}) {
        core::Query q = prepared(QStringLiteral("DELETE FROM ") + QString::fromLatin1(table) +
                                 QStringLiteral(" WHERE PID = :Pid OR FECHA_HORA < :Stamp"));
        q.bind(QStringLiteral(":Pid"), pid_);
        q.bindDate(QStringLiteral(":Stamp"), stamp);
        q.exec();
    }
    guard.commit();
}

void GlobalDistribution::build(const DistributionInput& in, double rate, TDateTime stamp) {
    core::TransactionGuard guard(db());
    for (Placement p : {Placement::ByTicker, Placement::ByInstrument, Placement::Clafon}) {
        core::Query q = prepared(fixedIncomeInsert(p));
        bindRun(q, pid_, stamp, in.dFecha_Cierre, empresa_, in.sCodigo_Objeto);
        q.exec();
    }
    insertOtherInvestments(pid_, stamp, in, empresa_);
    RowInsert insert(pid_, stamp, empresa_);
    insertEquities(insert, stamp, pid_, in, empresa_);
    insertRealEstate(insert, in, empresa_);

    if (rate != 1) {
        core::Query q = prepared(QStringLiteral("UPDATE YQ_TMP_DISTGLOBAL_PASO2 SET VALOR_FINAL = VALOR_FINAL * :Rate"
                                                " WHERE PID = :Pid"));
        q.bind(QStringLiteral(":Rate"), rate);
        q.bind(QStringLiteral(":Pid"), pid_);
        q.exec();
    }
    applyFilter(pid_, QStringLiteral("CARTERA"), in.carteras);
    applyFilter(pid_, QStringLiteral("INSTRUMENTO"), in.instrumentos);
    applyFilter(pid_, QStringLiteral("EMISOR"), in.emisores);

    core::Query copy = prepared(QStringLiteral("INSERT INTO YQ_TMP_DISTGLOBAL_PASO1 (") + kColumns +
                                QStringLiteral(") SELECT ") + kColumns +
                                QStringLiteral(" FROM YQ_TMP_DISTGLOBAL_PASO2 WHERE PID = :Pid"));
    copy.bind(QStringLiteral(":Pid"), pid_);
    copy.exec();
    guard.commit();
}

QString GlobalDistribution::writePage(const DistributionInput& in) {
    const TDM_Variables_Menu& menu = DM_Variables_Menu();
    PageHeading heading;
    heading.fechaCierre = in.dFecha_Cierre;
    bool found = false;
    DM_Identidad_Direccion().Leer_Identidad_Direccion(menu.sEmpresa_Usuario, menu.fItem_Dir_Usuario,
                                                      heading.razonSocial, heading.direccion, heading.ubicacion, found);
    const DistributionFigures figures = readFigures(pid_, empresa_, in.dFecha_Cierre);
    const QTime now = core::ToQDateTime(DM_Comun().fecha_hora_Servidor()).time();
    const QString path = DM_Comun().directorio_temp() + QStringLiteral("DISTR_GLOBAL") +
                         QString::number(static_cast<qint64>(pid_)) + QString::number(now.hour()) +
                         QString::number(now.minute()) + QString::number(now.second()) + QStringLiteral(".Html");
    core::AnsiTextFile file(path);
    QString error;
    if (file.open(&error)) {
        for (const QString& line : pageLines(figures, heading, in.escala, reports::reportLocale())) file.writeLine(line);
        if (file.commit(&error)) {
            pagePath_ = path;
            reports::OpenGeneratedFile(path);
            return {};
        }
    }
    return error;
}

RunOutcome GlobalDistribution::Resumen(const DistributionInput& in, const QString& caption) {
    rowsKept_ = false;
    pagePath_.clear();
    try {
        double rate = 1;
        if (!exchangeRate(in, caption, rate)) return RunOutcome::Refused;
        const TDateTime stamp = DM_Comun().solo_fecha(DM_Comun().fecha_hora_Servidor());
        cleanUp(stamp);
        build(in, rate, stamp);
        rowsKept_ = true;
        const QString fileError = writePage(in);
        if (!fileError.isEmpty()) {
            core::ui().error(caption, fileError);
            return RunOutcome::Failed;
        }
    } catch (const core::DbError& e) {
        DM_Comun().ShowError(e);
        return RunOutcome::Failed;
    }
    core::ui().information(caption, QStringLiteral("Informe Finalizado"));
    return RunOutcome::Done;
}

GlobalDistribution::Statement GlobalDistribution::detailStatement(TDateTime dFecha_Cierre,
                                                                  const QString& sProceso) const {
    const QString blank = db().dialect().blankText();
    auto part = [&](const QString& join, const QString& withOperation) {
        return QStringLiteral("SELECT DISTINCT p.*, d.codigo_limite FROM YQ_TMP_DISTGLOBAL_PASO2 p"
                              " LEFT JOIN YQ_SUP_251_DET d ON d.proceso = :Proceso AND d.fecha_proceso = :Fecha"
                              " AND d.EMPRESA = p.Empresa AND ") +
               join +
               QStringLiteral(" WHERE p.PID = :Pid AND p.FECHA_PROCESO = :Fecha AND p.Empresa = :Empresa AND ") +
               withOperation;
    };
    Statement s;
    s.sql = part(QStringLiteral("d.transaccion = p.Transaccion AND d.folio_interno = p.Folio_interno"
                                " AND d.item_omd = p.Item_OMD"),
                 QStringLiteral("p.Transaccion IS NOT NULL AND p.Transaccion <> %1").arg(blank)) +
            QStringLiteral(" UNION ALL ") +
            part(QStringLiteral("d.instrumento = p.INSTRUMENTO"),
                 QStringLiteral("(p.Transaccion IS NULL OR p.Transaccion = %1)").arg(blank));
    s.params = {{QStringLiteral(":Proceso"), sProceso},
                {QStringLiteral(":Fecha"), core::ToQDate(dFecha_Cierre)},
                {QStringLiteral(":Pid"), pid_},
                {QStringLiteral(":Empresa"), empresa_}};
    return s;
}

void GlobalDistribution::Detalle(TDateTime dFecha_Cierre, const QString& sProceso) {
    reports::runShowingFailure(QStringLiteral("Distribucion Global"), [&] {
        const Statement s = detailStatement(dFecha_Cierre, sProceso);
        reports::ExportQuery query = reports::OpenExportQuery(
            s.sql, s.params,
            {{QStringLiteral("FECHA_HORA"), core::FieldType::Date}, {QStringLiteral("FECHA_PROCESO"), core::FieldType::Date}});
        RPreview().Genera_Excel_Qry(query, QStringLiteral("Distribucion Global"));
    });
}

}  // namespace limits::report
