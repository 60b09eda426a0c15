// unity-build: separate (its file-local names repeat those of a file beside it)
#include "svci/SvciTablaDesarrollo.h"

#include <QXmlStreamWriter>

#include "caches/DM_FuncionesMemory.h"
#include "core/Progress.h"
#include "core/Ui.h"
#include "core/db/DbError.h"
#include "core/db/InList.h"
#include "core/db/Query.h"
#include "investments/DM_ComunInversiones.h"
#include "mutual_runs/MutualErrorList.h"
#include "records/CouponTableRecord.h"
#include "records/SeriesDescriptor.h"
#include "records/ValuationRecords.h"
#include "reports/export/ExportDataSet.h"
#include "reports/export/RPreview.h"
#include "session/DM_Comun.h"
#include "session/DM_Variables_Menu.h"
#include "session/dmBaseDatos.h"
#include "session/startup/RunId.h"
#include "svci/SvciNumbers.h"
#include "svci/SvciOutputs.h"
#include "svci/SvciRowRun.h"
#include "svci/SvciRows.h"
#include "svci/SvciService.h"
#include "svci/SvciSql.h"
#include "valuation/entry/Valoriza_General.h"

namespace svci {

namespace {

using mutual_runs::StockRfOutcome;

const QString kTabla = QStringLiteral("YQ_SVCI_TABLA_DESARROLLO");

struct Serie {
    QString empresa, emisor, instrumento, serie, nemotecnico, implicita;
    TDateTime vencimiento = 0, emision = 0;
};

// Purchases outright of series not annulled; a series whose rows already carry a date up to the
// closing is left out, whichever company reported it.
QString selectionSql(const QString& filtro, const QString& instrumentos) {
    return QStringLiteral(
               "SELECT DISTINCT x.Empresa, x.Emisor, x.Instrumento, x.Serie, x.Nemotecnico, "
               "a.Fecha_Vencimiento,"
               " a.Fecha_Emision, a.Emision_Implicita"
               " FROM YQ_RES_MERCADO x JOIN YQ_FIN_NEM_RFIJA a ON a.Codigo_Identidad = x.Emisor"
               " AND a.Codigo_Nemotecnico = x.Nemotecnico AND a.Codigo_Instrumento = x.Instrumento"
               " AND a.Serie = x.Serie"
               " WHERE x.Fecha_Cierre = :Fecha"
               " AND x.Transaccion IN (SELECT t.Codigo_Transaccion FROM YQ_SYS_TRAN_IMPLIC t"
               " WHERE t.Implicancia = 'COMPRA')"
               " AND x.Transaccion NOT IN (SELECT p.Codigo_Transaccion FROM YQ_SYS_TRAN_IMPLIC p"
               " WHERE p.Implicancia = 'PACTO')"
               " AND NOT EXISTS (SELECT 1 FROM YQ_CTR_ANULACION n WHERE n.Folio = x.Folio_Interno"
               " AND n.Transaccion = x.Transaccion AND n.Empresa = x.Empresa)"
               " AND NOT EXISTS (SELECT 1 FROM YQ_SVCI_TABLA_DESARROLLO y WHERE y.Nemotecnico = x.Nemotecnico"
               " AND y.Instrumento = x.Instrumento AND y.Serie = x.Serie AND y.Emisor = x.Emisor"
               " AND y.Fecha_Proceso <= x.Fecha_Cierre)%1%2")
        .arg(instrumentos.isEmpty() ? QString() : QStringLiteral(" AND x.Instrumento IN ") + instrumentos,
             filtro);
}

class Run {
  public:
    Run(const QString& caption, const TablaDesarrolloInputs& in, mutual_runs::MutualErrorList& errores,
        core::Progress& progress)
        : caption_(caption), in_(in), errores_(errores), progress_(progress) {}

    StockRfOutcome run();

  private:
    std::vector<Serie> select(const core::InList& empresas, const core::InList& carteras);
    // The series' coupons as rows, none when it was reported or is listed; false when its coupons
    // could not be loaded.
    bool couponRows(const Serie& s, std::vector<SvciTablaDesarrolloRow>& filas);
    // False when the engine could not load the series: its message shown, the run to stop.
    bool coupons(const Serie& s, const QString& emisor, TArray_Mem_Desarr& tabla);
    bool reported(const Serie& s, const QString& emisor);

    QString caption_;
    TablaDesarrolloInputs in_;
    mutual_runs::MutualErrorList& errores_;
    core::Progress& progress_;
    StockRfOutcome out_;
    QString empresa_;
};

StockRfOutcome Run::run() {
    if (!inputsValid(caption_, in_.cartera, in_.fechaCierre, out_))
        return out_;
    empresa_ = DM_Variables_Menu().sEmpresa_Usuario.trimmed();
    core::InList enEmpresas, enCarteras;
    RowRun<Serie, SvciTablaDesarrolloRow> filas;
    filas.caption = caption_;
    filas.prepare = [this, &enEmpresas, &enCarteras] {
        progress_.setText(QStringLiteral("Seleccionando :"));
        TDM_FuncionesMemory& mem = DM_FuncionesMemory();
        mem.Carga_Identidad_Credencial_Mem();
        mem.Carga_Emisor_Pagador_Mem(in_.fechaCierre);
        const QStringList empresas = allTexts(
            QStringLiteral(
                "SELECT DISTINCT Empresa FROM YQ_SYS_PARAM_EMPRESA WHERE Pid = :pid ORDER BY Empresa"),
            {{QStringLiteral(":pid"), session::RunId()}});
        enEmpresas = core::makeInList(QStringLiteral("emp"), empresas);
        enCarteras = core::makeInList(QStringLiteral("car"), DM_ComunInversiones().Carteras());

        // The rows this run replaces: the run's companies, or the user's.
        RowsOfDate deLaFecha{QStringLiteral("FECHA_PROCESO = :Fecha"),
                             {{QStringLiteral(":Fecha"), core::ToIsoText(in_.fechaCierre)}},
                             QStringLiteral("Generación Operaciones RF")};
        if (!in_.consolida) {
            deLaFecha.donde += QStringLiteral(" AND Empresa = :Empresa");
            deLaFecha.clave.append({QStringLiteral(":Empresa"), empresa_});
        } else if (!empresas.isEmpty()) {
            deLaFecha.donde += QStringLiteral(" AND Empresa IN ") + enEmpresas.sql;
            deLaFecha.clave << enEmpresas.params;
        }
        return deLaFecha;
    };
    filas.select = [this, &enEmpresas, &enCarteras] { return select(enEmpresas, enCarteras); };
    filas.rows = [this](const Serie& s, std::vector<SvciTablaDesarrolloRow>& cupones) {
        return couponRows(s, cupones);
    };
    filas.admiteParada = false;
    replaceRows(filas, errores_, progress_, out_);
    return out_;
}

bool Run::couponRows(const Serie& s, std::vector<SvciTablaDesarrolloRow>& filas) {
    TDM_FuncionesMemory& mem = DM_FuncionesMemory();
    const QString emisor = payingIssuer(s.emisor, in_.fechaCierre);
    // Rows under the paying issuer say the series was reported already.
    if (emisor != s.emisor && reported(s, emisor))
        return true;
    TArray_Mem_Desarr tabla;
    if (!coupons(s, emisor, tabla))
        return false;  // the series before this one stay
    QString rut;
    if (!issuerCredential(emisor, errores_, rut))
        return true;
    QString nemEquiv;
    bool encontro = false;
    mem.Busca_Equivalencia_Mem(QStringLiteral("SUSESO"), QStringLiteral("NEMOTECNIC"), s.nemotecnico,
                               in_.fechaCierre, nemEquiv, encontro);
    if (!encontro || nemEquiv.trimmed().isEmpty())
        nemEquiv = s.nemotecnico;
    // The series' own coupons: numbered 1, 2, ... up to its last one.
    const std::size_t ultimo =
        tabla.lastCoupon > 0 ? std::min<std::size_t>(tabla.lastCoupon, tabla.size() - 1) : tabla.size() - 1;
    for (std::size_t i = 1; i <= ultimo && tabla[i].Nro_Cupon == static_cast<double>(i); ++i) {
        SvciTablaDesarrolloRow r;
        r.Empresa = s.empresa.left(10);
        r.FECHA_PROCESO = in_.fechaCierre;
        r.EMISOR = emisor.left(10);
        r.RUT_DEL_EMISOR = rut.trimmed().left(10);
        r.INSTRUMENTO = s.instrumento;
        r.SERIE = s.serie;
        r.NEMOTECNICO = s.nemotecnico;
        r.NEMOTECNICO_EQUIV = nemEquiv.trimmed().left(60);
        r.NRO_CUPON = tabla[i].Nro_Cupon;
        r.FECHA_VCTO_CUPON = tabla[i].Fecha_Vcto;
        r.INTERES = tabla[i].Interes;
        r.AMORTIZACION = tabla[i].Amortizacion;
        r.SALDO_INSOLUTO = tabla[i].Saldo_Insoluto;
        filas.push_back(r);
    }
    return true;
}

std::vector<Serie> Run::select(const core::InList& empresas, const core::InList& carteras) {
    const QStringList lista = allTexts(QStringLiteral("SELECT DISTINCT Valor FROM YQ_SYS_PARAM_PROCESO"
                                                      " WHERE Proceso = 'SUSESO' AND Parametro = 'INSTEXT'"),
                                       {});
    core::Params params = {{QStringLiteral(":Fecha"), core::ToIsoText(in_.fechaCierre)}};
    QString instrumentos;
    if (!lista.isEmpty()) {
        const core::InList x = core::makeInList(QStringLiteral("ins"), lista);
        instrumentos = x.sql;
        params << x.params;
    }
    QString filtro;
    if (in_.consolida) {
        if (!empresas.params.isEmpty()) {
            filtro += QStringLiteral(" AND x.Empresa IN ") + empresas.sql;
            params << empresas.params;
        }
        if (!carteras.params.isEmpty()) {
            filtro += QStringLiteral(" AND x.Cartera IN ") + carteras.sql;
            params << carteras.params;
        }
    } else {
        filtro = QStringLiteral(" AND x.Empresa = :Empresa AND x.Cartera = :Cartera");
        params.append({QStringLiteral(":Empresa"), empresa_});
        params.append({QStringLiteral(":Cartera"), in_.cartera.trimmed()});
    }
    core::Query q(dmBaseDatos().Conexion_BaseDatos);
    q.prepare(selectionSql(filtro, instrumentos));
    q.bindAll(params);
    q.exec();
    std::vector<Serie> out;
    while (q.next()) {
        Serie s;
        s.empresa = q.asString(0).trimmed();
        s.emisor = q.asString(1).trimmed();
        s.instrumento = q.asString(2).trimmed();
        s.serie = q.asString(3).trimmed();
        s.nemotecnico = q.asString(4).trimmed();
        s.vencimiento = q.asDate(5);
        s.emision = q.asDate(6);
        s.implicita = q.asString(7).trimmed();
        out.push_back(s);
    }
    return out;
}

bool Run::reported(const Serie& s, const QString& emisor) {
    return firstText(
               QStringLiteral("SELECT COUNT(*) FROM YQ_SVCI_TABLA_DESARROLLO WHERE Nemotecnico = :n"
                              " AND Instrumento = :i AND Serie = :s AND Emisor = :e AND Fecha_Proceso <= :f"),
               {{QStringLiteral(":n"), s.nemotecnico},
                {QStringLiteral(":i"), s.instrumento},
                {QStringLiteral(":s"), s.serie},
                {QStringLiteral(":e"), emisor},
                {QStringLiteral(":f"), core::ToIsoText(in_.fechaCierre)}})
               .toInt() > 0;
}

bool Run::coupons(const Serie& s, const QString& emisor, TArray_Mem_Desarr& tabla) {
    const TDateTime fecha = in_.fechaCierre;
    core::Query compra(dmBaseDatos().Conexion_BaseDatos);
    compra.prepare(
        QStringLiteral("SELECT MAX(Fecha_Operacion) AS fecha_operacion FROM YQ_RES_MERCADO"
                       " WHERE Fecha_Cierre = :f AND Empresa = :c AND Nemotecnico = :n AND Instrumento = :i"
                       " AND Serie = :s AND Emisor = :e"));
    compra.bindAll({{QStringLiteral(":f"), core::ToIsoText(fecha)},
                    {QStringLiteral(":c"), s.empresa},
                    {QStringLiteral(":n"), s.nemotecnico},
                    {QStringLiteral(":i"), s.instrumento},
                    {QStringLiteral(":s"), s.serie},
                    {QStringLiteral(":e"), emisor}});
    compra.exec();
    QString modulo, mensaje;
    bool ok = false;
    TReg_descriptor descriptor;
    // The descriptor is the series' own issuer's, whoever pays it.
    Valoriza_General::Carga_RegDes(QStringLiteral("S"), s.nemotecnico, s.emisor, s.instrumento, s.serie,
                                   QString(), 0, descriptor, modulo, mensaje, ok);
    TRegistro_Fechas fechas;
    fechas.Fecha_Calculo = fecha;
    fechas.Fecha_Compra = compra.next() ? compra.asDate(0) : core::kNullDate;
    TDateTime emision = s.emision, vencimiento = s.vencimiento;
    if (ok && s.implicita == QLatin1String("S")) {
        fechas.Fecha_Emision = emision;
        fechas.Fecha_Vencimiento = vencimiento;
        DM_ComunInversiones().Emision_Implicita(s.nemotecnico, s.emisor, s.instrumento, s.serie, fechas,
                                                QStringLiteral("NO"), emision, vencimiento, descriptor,
                                                modulo, mensaje, ok);
    }
    if (ok) {
        fechas.Fecha_Emision = emision;
        fechas.Fecha_Vencimiento = vencimiento;
        QString metodo;
        DM_FuncionesMemory().Metodo_Sin_Tasa_Referencia_Mem(descriptor.COD_CALC_PAR_D, metodo, fecha);
        const TRegFormulaPAR formula;
        Valoriza_General::Carga_TabDesarr(
            QStringLiteral("S"), s.emisor, s.instrumento, s.serie, s.nemotecnico, descriptor.TIPO_NOMINALES,
            0, descriptor.TASA_EMISION, emision, vencimiento, fecha, QString(), true, tabla, descriptor,
            fechas, metodo, formula, modulo, mensaje, ok);
    }
    if (!ok)
        core::ui().error(modulo, mensaje);
    return ok;
}

void writeDetalle(QXmlStreamWriter& w, const SvciTablaDesarrolloRow& r) {
    const QString monto = QStringLiteral("##0.####");
    w.writeStartElement(QStringLiteral("Detalle"));
    writeText(w, QStringLiteral("RUT_EMISOR"), r.RUT_DEL_EMISOR);
    writeText(w, QStringLiteral("NEMOTECNICO"), r.NEMOTECNICO_EQUIV);
    writeText(w, QStringLiteral("NRO_CUPON"), formatMask(r.NRO_CUPON, QStringLiteral("##0")));
    writeDate(w, QStringLiteral("FECHA_VCTO_CUPON"), r.FECHA_VCTO_CUPON);
    writeText(w, QStringLiteral("INTERES"), formatMask(r.INTERES, monto));
    writeText(w, QStringLiteral("AMORTIZACION"), formatMask(r.AMORTIZACION, monto));
    writeText(w, QStringLiteral("SALDO_INSOLUTO"), formatMask(r.SALDO_INSOLUTO, monto));
    w.writeEndElement();
}

}  // namespace

StockRfOutcome runTablaDesarrollo(const QString& caption, const TablaDesarrolloInputs& in,
                                  mutual_runs::MutualErrorList& errores, core::Progress& progress) {
    return Run(caption, in, errores, progress).run();
}

DataSet tablaDesarrolloDataSet() {
    DataSet set;
    set.tabla = kTabla;
    set.prefijo = QStringLiteral("TABLADESARROLLO_");
    set.formatoPeriodo = QStringLiteral("yyyyMM");
    set.archivoLog = QStringLiteral("Respuesta_Web_Service_TablaDesarrollo.txt");
    set.servicio = &service(QStringLiteral("IWsDesarrollo1"));
    set.porTipoFondo = false;
    set.entradaLog = [](const QString&, const QString& respuesta) {
        return QStringLiteral("RESPUESTA  ") + respuesta + QStringLiteral(" \r\n \r\n");
    };
    set.mensajeFinal = QStringLiteral("Archivo Generado ...");
    set.detalles = [](const DocumentRows& filas) {
        return detailsOf<SvciTablaDesarrolloRow>(filas, writeDetalle);
    };
    return set;
}

void exportTablaDesarrollo(TDateTime fecha, bool formatoSvci, const QStringList& carteras) {
    exportRows(kTabla,
               QStringLiteral(
                   "b.CREDENCIAL AS RUT_INFORMA, b.RAZON_SOCIAL_PAT AS NOMBRE, a.FECHA_PROCESO AS PERIODO,"
                   " a.RUT_DEL_EMISOR AS RUT_EMISOR, a.NEMOTECNICO_EQUIV AS NEMOTECNICO, a.NRO_CUPON,"
                   " a.FECHA_VCTO_CUPON, a.INTERES, a.AMORTIZACION, a.SALDO_INSOLUTO"),
               formatoSvci, false, carteras, fecha, QStringLiteral("Tabla de Desarrollo (SVCI) ("));
}

}  // namespace svci
