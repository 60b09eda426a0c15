#include "svci/SvciDescriptorRf.h"

#include <QHash>
#include <QXmlStreamWriter>

#include "caches/DM_FuncionesMemory.h"
#include "core/Ui.h"
#include "core/db/Query.h"
#include "investments/DM_ComunInversiones.h"
#include "mutual_runs/ConsolidatedLists.h"
#include "mutual_runs/MutualErrorList.h"
#include "mutual_runs/SusesoCustody.h"
#include "session/DM_Variables_Menu.h"
#include "session/dmBaseDatos.h"
#include "svci/SvciDescriptorRfRows.h"
#include "svci/SvciNumbers.h"
#include "svci/SvciOutputs.h"
#include "svci/SvciRowRun.h"
#include "svci/SvciService.h"
#include "svci/SvciSql.h"

namespace svci {

namespace {

using mutual_runs::StockRfOutcome;

const QString kDescriptorTable = QStringLiteral("YQ_SVCI_DESCRIPTOR");

// One distinct combination of a holding's ticker with its series' descriptor.
struct DescriptorSource {
    QString nemotecnico, empresa, emisor, instrumento, unidad, diasRef, tipoNominales, tipoVencimiento,
        tipoInstrumento, tasaValorPar;
    TDateTime fechaEmision = 0;
    double tasaEmision = 0, tasaDescuento = 0, nroFlujos = 0, meses = 0;
};

// Purchases outright, not annulled, of tickers in force with a descriptor; a ticker already reported
// at the date or before, by any company, is left out. The floating-rate flag takes part in the
// distinctness though nothing reads it.
QString descriptorSelection(const QString& instrumentos, const QString& filtro) {
    return QStringLiteral(
               "SELECT DISTINCT x.Nemotecnico, x.Empresa, x.Emisor, b.Instrumento AS Tipo_Instrum,"
               " g.Fecha_Emision, g.Tasa_Emision, g.Tasa_Efectiva AS Tasa_Descuento,"
               " g.Unidad_Mon AS Unidad_Monetaria, g.Tasa_Valor_PTE AS Dias_Ref_Tasa_Dcto,"
               " g.Nro_Cupones AS Nro_Flujos, g.Periodo_Pago AS Meses_Entre_Vencimiento,"
               " g.Tasa_Flotante AS Tipo_Interes, g.Tipo_Nominales, g.Tipo_Vencimiento,"
               " b.Tipo_Instrum AS Tipo_Instrumento_De, g.Tasa_Valor_PAR"
               " FROM YQ_RES_MERCADO x"
               " JOIN YQ_TRA_OMD_DET_RF b ON b.Folio_Interno = x.Folio_Interno AND b.Item_Omd = x.Item_Omd"
               " AND b.Transaccion = x.Transaccion AND b.Empresa = x.Empresa"
               " JOIN YQ_TRA_OMD a ON a.Folio_Interno = b.Folio_Interno AND a.Transaccion = b.Transaccion"
               " AND a.Empresa = b.Empresa"
               " JOIN YQ_FIN_NEM_RFIJA c ON c.Codigo_Nemotecnico = x.Nemotecnico"
               " JOIN YQ_FIN_INSTRUM h ON h.Cod_Instrumento = c.Codigo_Instrumento"
               " JOIN YQ_FIN_DESCRIPTOR g ON g.Serie = c.Serie AND g.Codigo_Instrumento = "
               "c.Codigo_Instrumento"
               " AND g.Codigo_Emisor = c.Codigo_Identidad"
               " WHERE x.Fecha_Cierre = :Fecha AND a.Folio_Preimpreso <> ' '"
               " AND a.Transaccion IN (SELECT d.Codigo_Transaccion FROM YQ_SYS_TRAN_IMPLIC d"
               " WHERE d.Implicancia = 'COMPRA')"
               " AND a.Transaccion NOT IN (SELECT p.Codigo_Transaccion FROM YQ_SYS_TRAN_IMPLIC p"
               " WHERE p.Implicancia = 'PACTO')"
               " AND NOT EXISTS (SELECT 1 FROM YQ_CTR_ANULACION e WHERE e.Folio = a.Folio_Interno"
               " AND e.Transaccion = a.Transaccion AND e.Empresa = a.Empresa)"
               " AND c.Fecha_Vencimiento >= :Fecha"
               " AND NOT EXISTS (SELECT 1 FROM YQ_SVCI_DESCRIPTOR y WHERE y.CODIGO_NEMOTECNICO = "
               "x.Nemotecnico"
               " AND y.FECHA_PROCESO <= :Fecha)%1%2")
        .arg(instrumentos, filtro);
}

class DescriptorRun {
  public:
    DescriptorRun(const QString& caption, const mutual_runs::StockRfInputs& in,
                  mutual_runs::MutualErrorList& errores, core::Progress& progress)
        : caption_(caption), in_(in), errores_(errores), progress_(progress) {}

    StockRfOutcome run();

  private:
    std::vector<DescriptorSource> select();
    // False when the row is in the error list instead.
    bool derive(const DescriptorSource& s, SvciDescriptorRow& r);
    bool equivalencia(const QString& objeto, const QString& codigo, QString& equiv) const {
        return mutual_runs::equivalenciaSuseso(objeto, codigo, in_.fechaCierre, equiv);
    }
    QString interestType(const QString& tasaBase);

    QString caption_;
    mutual_runs::StockRfInputs in_;
    mutual_runs::MutualErrorList& errores_;
    core::Progress& progress_;
    StockRfOutcome out_;
    QString empresa_;
    mutual_runs::ConsolidatedLists listas_;
    QHash<QString, QString> tiposInteres_;  // by rate base, read once per run
};

StockRfOutcome DescriptorRun::run() {
    if (!mutual_runs::stockInputsValid(caption_, in_, out_))
        return out_;
    empresa_ = DM_Variables_Menu().sEmpresa_Usuario.trimmed();
    RowRun<DescriptorSource, SvciDescriptorRow> filas;
    filas.caption = caption_;
    filas.prepare = [this] {
        progress_.setText(QStringLiteral("Seleccionando :"));
        mutual_runs::custodyNodes(in_.custodiable, in_.excepcion, in_.noCustodiable);
        TDM_FuncionesMemory& mem = DM_FuncionesMemory();
        mem.Carga_Identidad_Credencial_Mem();
        mem.Carga_Emisor_Pagador_Mem(in_.fechaCierre);
        listas_ = mutual_runs::stockLists(in_.cartera);
        return companyRowsOfDate(in_.fechaCierre, empresa_, QStringLiteral("Generación Operaciones RF"));
    };
    // Selected after the delete: the tickers this company reported at the date come back.
    filas.select = [this] { return select(); };
    filas.rows = oneRowEach<DescriptorSource, SvciDescriptorRow>(
        [this](const DescriptorSource& s, SvciDescriptorRow& r) {
            errores_.setHolding(s.nemotecnico, s.emisor, QString(), QString());
            return derive(s, r);
        });
    replaceRows(filas, errores_, progress_, out_);
    return out_;
}

std::vector<DescriptorSource> DescriptorRun::select() {
    core::Params params = {{QStringLiteral(":Fecha"), core::ToIsoText(in_.fechaCierre)}};
    const QString instrumentos = listedInstruments(QStringLiteral("c.Codigo_Instrumento"), params);
    const QString filtro = holdingsOfRun(in_.consolida, listas_, empresa_, in_.cartera, params);
    core::Query q(dmBaseDatos().Conexion_BaseDatos);
    q.prepare(descriptorSelection(instrumentos, filtro));
    q.bindAll(params);
    q.exec();
    std::vector<DescriptorSource> out;
    while (q.next()) {
        DescriptorSource s;
        s.nemotecnico = q.asString(0).trimmed();
        s.empresa = q.asString(1).trimmed();
        s.emisor = q.asString(2).trimmed();
        s.instrumento = q.asString(3).trimmed();
        s.fechaEmision = q.asDate(4);
        s.tasaEmision = q.asDouble(5);
        s.tasaDescuento = q.asDouble(6);
        s.unidad = q.asString(7).trimmed();
        s.diasRef = q.asString(8).trimmed();
        s.nroFlujos = q.asDouble(9);
        s.meses = q.asDouble(10);
        s.tipoNominales = q.asString(12).trimmed();
        s.tipoVencimiento = q.asString(13).trimmed();
        s.tipoInstrumento = q.asString(14).trimmed();
        s.tasaValorPar = q.asString(15).trimmed();
        out.push_back(s);
    }
    return out;
}

bool DescriptorRun::derive(const DescriptorSource& s, SvciDescriptorRow& r) {
    const QString emisor = payingIssuer(s.emisor, in_.fechaCierre);
    QString rut;
    if (!issuerCredential(emisor, errores_, rut))
        return false;
    QString nemEquiv;
    if (!equivalencia(QStringLiteral("NEMOTECNIC"), s.nemotecnico, nemEquiv))
        nemEquiv = s.nemotecnico;
    QString dias;
    if (!s.diasRef.isEmpty()) {
        QString digitos;
        DM_ComunInversiones().Obtiene_Cuenta_Contable(s.diasRef, digitos);
        if (!equivalencia(QStringLiteral("DIAS_REF"), digitos, dias)) {
            errores_.Inserta_Errores(
                QStringLiteral(" Codigo Equivalencia(SVCI): "),
                QStringLiteral("No existe Código de Equivalencia Para Dias de Refencia Tasa :") + s.diasRef);
            return false;
        }
    }
    QString instrumentoEquiv;
    if (!equivalencia(QStringLiteral("INSTRUM"), s.instrumento, instrumentoEquiv)) {
        errores_.Inserta_Errores(
            QStringLiteral(" Codigo Equivalencia(SVCI): "),
            QStringLiteral("No existe Código de Equivalencia Para Instrumento :") + s.instrumento);
        return false;
    }
    r.Empresa = s.empresa;
    r.FECHA_PROCESO = in_.fechaCierre;
    r.EMISOR = emisor;
    r.RUT_DEL_EMISOR = rut;
    r.CODIGO_NEMOTECNICO = s.nemotecnico;
    r.NEMOTECNICO_EQUIV = nemEquiv;
    r.TIPO_INSTRUMENTO = s.instrumento;
    r.INSTRUMENTO_EQUIV = instrumentoEquiv;
    r.FECHA_EMISION = s.fechaEmision;
    r.TASA_EMISION = s.tasaEmision;
    r.TASA_DESCUENTO = s.tasaDescuento;
    r.UNIDAD_MONETARIA = s.unidad;
    r.DIAS_REF_TASA_DCTO = dias;
    r.TRATAMIENTO = descriptorTreatment(s.tipoInstrumento, s.tipoVencimiento);
    r.NRO_FLUJOS = QString::number(s.nroFlujos, 'g', 15);
    r.MESES_ENTRE_VENCIMIENTO = s.meses;
    r.TIPO_INTERES = interestType(s.tasaValorPar).left(1);
    r.TIPO_NOMINALES = s.tipoNominales;
    return true;
}

QString DescriptorRun::interestType(const QString& tasaBase) {
    const auto found = tiposInteres_.constFind(tasaBase);
    if (found != tiposInteres_.cend())
        return *found;
    const QString tipo = firstText(QStringLiteral("SELECT TIPO_INTERES_TASA FROM YQ_FIN_TASA_BASE"
                                                  " WHERE COD_TASA_BASE = :t"),
                                   {{QStringLiteral(":t"), tasaBase}})
                             .trimmed();
    tiposInteres_.insert(tasaBase, tipo);
    return tipo;
}

void writeDescriptor(QXmlStreamWriter& w, const SvciDescriptorRow& r) {
    const QString tasa = QStringLiteral("##0.####");
    w.writeStartElement(QStringLiteral("Detalle"));
    writeText(w, QStringLiteral("RUT_EMISOR"), r.RUT_DEL_EMISOR);
    writeText(w, QStringLiteral("NEMOTECNICO"), r.CODIGO_NEMOTECNICO);
    writeText(w, QStringLiteral("TIPO_INSTRUMENTO"), r.INSTRUMENTO_EQUIV);
    writeDate(w, QStringLiteral("FECHA_EMISION"), r.FECHA_EMISION);
    writeText(w, QStringLiteral("TASA_EMISION"), formatMask(r.TASA_EMISION, tasa));
    writeText(w, QStringLiteral("TASA_DESCUENTO"), formatMask(r.TASA_DESCUENTO, tasa));
    writeText(w, QStringLiteral("UNIDAD_MONETARIA"), r.UNIDAD_MONETARIA);
    writeText(w, QStringLiteral("DIAS_REF_TASA_DCTO"), r.DIAS_REF_TASA_DCTO);
    writeText(w, QStringLiteral("TRATAMIENTO"), r.TRATAMIENTO);
    writeText(w, QStringLiteral("NRO_FLUJOS"), r.NRO_FLUJOS);
    writeText(w, QStringLiteral("MESES_ENTRE_VENCIMIENTO"),
              formatMask(r.MESES_ENTRE_VENCIMIENTO, QStringLiteral("####")));
    writeText(w, QStringLiteral("TIPO_INTERES"), r.TIPO_INTERES);
    writeText(w, QStringLiteral("TIPO_NOMINALES"), r.TIPO_NOMINALES);
    w.writeEndElement();
}

}  // namespace

QString descriptorTreatment(const QString& tipoInstrumento, const QString& tipoVencimiento) {
    if (tipoInstrumento != QLatin1String("S"))
        return QStringLiteral("SC");
    return tipoVencimiento == QLatin1String("VA") ? QStringLiteral("CV") : QStringLiteral("CC");
}

StockRfOutcome runDescriptorRf(const QString& caption, const mutual_runs::StockRfInputs& in,
                               mutual_runs::MutualErrorList& errores, core::Progress& progress) {
    return DescriptorRun(caption, in, errores, progress).run();
}

DataSet descriptorRfDataSet() {
    DataSet set;
    set.tabla = kDescriptorTable;
    set.prefijo = QStringLiteral("DESCRIPTORES_");
    set.formatoPeriodo = QStringLiteral("yyyyMM");
    set.archivoLog = QStringLiteral("Web_Service_Descriptor.txt");
    set.servicio = &service(QStringLiteral("IWsDescriptores1"));
    set.porTipoFondo = false;
    set.deLaEmpresa = false;
    set.entradaLog = [](const QString&, const QString& respuesta) {
        return QStringLiteral("DESCRIPTOR   \r\n") + respuesta + QStringLiteral(" \r\n \r\n");
    };
    set.mensajeFinal = QStringLiteral("Archivo Generado ...");
    set.detalles = [](const DocumentRows& filas) {
        return detailsOf<SvciDescriptorRow>(filas, writeDescriptor);
    };
    return set;
}

void exportDescriptorRf(TDateTime fecha, bool formatoSvci, const QStringList& carteras) {
    exportRows(
        kDescriptorTable,
        QStringLiteral(
            "b.CREDENCIAL AS RUT_INFORMA, b.RAZON_SOCIAL_PAT AS NOMBRE, a.FECHA_PROCESO AS PERIODO,"
            " a.RUT_DEL_EMISOR AS RUT_EMISOR, a.CODIGO_NEMOTECNICO AS NEMOTECNICO, a.INSTRUMENTO_EQUIV,"
            " a.FECHA_EMISION, a.TASA_EMISION, a.TASA_DESCUENTO, a.UNIDAD_MONETARIA, a.DIAS_REF_TASA_DCTO,"
            " a.TRATAMIENTO, a.NRO_FLUJOS, a.MESES_ENTRE_VENCIMIENTO, a.TIPO_INTERES, a.TIPO_NOMINALES"),
        formatoSvci, false, carteras, fecha, QStringLiteral("Descriptores R.F. (SVCI) ("));
}

}  // namespace svci
