#include "argentina/ssn/OperationComputation.h"

#include "argentina/ssn/SsnJsonFile.h"
#include "argentina/ssn/SsnSupervisorCodes.h"
#include "caches/DM_FuncionesMemory.h"
#include "core/Progress.h"
#include "core/db/WorkTable.h"
#include "session/DM_Comun.h"
#include "session/DM_Variables_Menu.h"
#include "session/dmBaseDatos.h"

namespace argentina::ssn {

namespace {

// The fixed-income detail of an order item; an item without one reads as zeros.
class OmdDetail {
  public:
    OmdDetail() : query_(dmBaseDatos().Conexion_BaseDatos.query()) {
        query_.prepare(
            QStringLiteral("SELECT VALOR_INVERTIDO_UM, VALOR_NOMINAL, PORCEN_VALOR_PAR, PRECIO_SUCIO"
                           " FROM YQ_TRA_OMD_DET_RF WHERE FOLIO_INTERNO = :folio AND ITEM_OMD = :item"
                           " AND TRANSACCION = :transaccion AND EMPRESA = :empresa"));
    }

    double invertido = 0;
    double nominal = 0;
    double porcenPar = 0;
    double precioSucio = 0;

    // Throws core::DbError.
    void read(const QString& empresa, const QString& transaccion, const QString& folio, double item) {
        invertido = nominal = porcenPar = precioSucio = 0;
        query_.bind(QStringLiteral(":folio"), folio);
        query_.bind(QStringLiteral(":item"), item);
        query_.bind(QStringLiteral(":transaccion"), transaccion);
        query_.bind(QStringLiteral(":empresa"), empresa);
        query_.exec();
        if (query_.next()) {
            const auto number = [&](int c) { return query_.isNull(c) ? 0.0 : query_.asDouble(c); };
            invertido = number(0);
            nominal = number(1);
            porcenPar = number(2);
            precioSucio = number(3);
        }
        query_.finish();
    }
    // The invested value per unit of nominal, 0 without nominal.
    double perNominal() const { return nominal == 0 ? 0 : invertido / nominal; }

  private:
    core::Query query_;
};

template <class Source>
bool fixedIncome(const Source& g) {
    return g.TIPO_INSTRUMENTO == u"RF";
}

// What a purchase and a sale take alike from their movement; false for an operation that is not
// reported.
template <class Source, class Row>
bool codeOperation(const Source& g, const SsnInputs& in, generator::RunErrorList& errors, Row& r) {
    const TDateTime cierre = in.closing.cierre;
    bool ok = true;
    convertToReport(g.MONEDA_CONVERSION, in.monedaInforme, cierre, 1.0, errors, ok);
    r = Row();
    r.EMPRESA = g.Empresa.str();
    r.FECHA_DE_CIERRE = g.FECHA_DE_CIERRE;
    r.FECHA_CIERRE_ANTERIOR = g.FECHA_CIERRE_ANTERIOR;
    r.FECHA_INICIO_ANTERIOR = g.FECHA_INICIO_ANTERIOR;
    r.TIPO_CONVERSION = g.TIPO_CONVERSION.str();
    r.MONEDA_CONVERSION = g.MONEDA_CONVERSION.str();
    r.MONEDA_CONVERSION_INFORME = in.monedaInforme;
    r.TRANSACCION = g.Transaccion.str();
    r.FOLIO_INTERNO = g.Folio_Interno.str();
    r.ITEM_OMD = g.Item_OMD;
    r.EMISOR = g.Emisor.str();
    r.INSTRUMENTO = g.Instrumento.str();
    r.SERIE = g.Serie.str();
    r.NEMOTECNICO = g.Nemotecnico.str();
    r.MOTIVO = g.MOTIVO.str();
    r.CARTERA = g.Cartera.str();

    const QString tipo = speciesType(g.Instrumento, cierre, errors);
    if (speciesOfOtherDataSet(tipo))
        return false;
    r.TIPO_DE_ESPECIE = checkedSpeciesType(tipo, g.Instrumento, errors);

    bool found = false;
    const QString codigo = ssnEquivalence(QStringLiteral("SSN_CODSSN"), QStringLiteral("NEMOTECNIC"),
                                          g.Nemotecnico, cierre, found);
    if (!found)
        errors.Inserta_Errores(QStringLiteral("Equivalencia NEMOTECNIC Codigo SSN"),
                               QStringLiteral("No existe equivalencia para: ") + quoted(g.Nemotecnico) +
                                   QStringLiteral(" Codigo Proceso: \"SSN_CODSSN\""));
    r.CODIGO_SSN = codigo;
    r.CANTIDAD_ESPECIES = g.Valor_Nominal;
    r.CODIGO_AFECTACION = affectationCode(g.Cartera, cierre, errors);

    QString interno;
    r.TIPO_VALUACION = valuationType({in.procesoValuacion, g.Cartera.str(), g.Serie.str(), g.Emisor.str(),
                                      g.Instrumento.str(), g.MOTIVO.str(), g.FECHA_DE_CIERRE, fixedIncome(g)},
                                     cierre, interno);
    r.TIPO_VALUACION_XJV = interno;
    r.FECHA_LIQUIDACION = g.SETTLEMENT_DATE;
    return true;
}

// Reads the movements of 'tables' and inserts each reported one; 'code' fills its row.
template <class Source, class Row, class Code>
void runOperations(const RunContext& ctx, const QString& text, const QStringList& tables,
                   const QString& extra, Code code) {
    core::Database& db = dmBaseDatos().Conexion_BaseDatos;
    ctx.progress.start(text, 0);
    DM_FuncionesMemory().Carga_Metodos_Valuacion_Mem();
    core::Params params;
    const QString sql =
        gaapSelection(ctx.inputs, ctx.carteras, tables, core::selectColumns(Source::table()), extra, params);
    if (DM_Variables_Menu().bDesarrollo)
        keepSelectionText(sql);
    core::WorkTableReader reader(db, sql, params);
    core::WorkTableWriter writer(db, Row::table());
    OmdDetail detail;
    Source source;
    Row row;
    int done = 0;
    while (reader.next()) {
        if (ctx.progress.cancelled())
            return;
        reader.read(source);
        if (code(source, detail, row))
            writer.insert(row);
        ctx.progress.setRecord(++done);
    }
}

}  // namespace

void computeCompras(const RunContext& ctx) {
    runOperations<GaapPurchaseRow, CompraRow>(
        ctx, QStringLiteral("Generación registros Compras SSN"),
        {QStringLiteral("YQ_GAAP_DPART3"), QStringLiteral("YQ_GAAP_DAPART3")}, {},
        [&ctx](const GaapPurchaseRow& g, OmdDetail& detail, CompraRow& r) {
            if (!codeOperation(g, ctx.inputs, ctx.errors, r))
                return false;
            r.TIPO_DE_OPERACION = QStringLiteral("C");
            r.FECHA_DE_MOVIMIENTO = g.Date_Acquired;
            detail.read(g.Empresa, g.Transaccion, g.Folio_Interno, g.Item_OMD);
            const double precio = fixedIncome(g) ? detail.perNominal() : detail.porcenPar;
            r.PRECIO_COMPRA = precio == 0 ? QString() : generalNumber(DM_Comun().Redondeo(8, precio));
            return true;
        });
}

void computeVentas(const RunContext& ctx) {
    runOperations<GaapSaleRow, VentaRow>(
        ctx, QStringLiteral("Generación registros Ventas SSN"),
        {QStringLiteral("YQ_GAAP_DPART4"), QStringLiteral("YQ_GAAP_DAPART4"),
         QStringLiteral("YQ_GAAP_DPART5"), QStringLiteral("YQ_GAAP_DAPART5")},
        QStringLiteral(" AND Operacion = 'VENTA'"),
        [&ctx](const GaapSaleRow& g, OmdDetail& detail, VentaRow& r) {
            if (!codeOperation(g, ctx.inputs, ctx.errors, r))
                return false;
            TDataModule_Comun& comun = DM_Comun();
            r.TRANSACCION_COMPRA = g.TRANSACCION_COMPRA.str();
            r.FOLIO_INTERNO_COMPRA = g.FOLIO_INTERNO_COMPRA.str();
            r.ITEM_OMD_COMPRA = g.ITEM_OMD_COMPRA;
            r.TIPO_DE_OPERACION = QStringLiteral("V");
            r.FECHA_DE_MOVIMIENTO = g.DISPOSAL_DATE;

            // The purchase leg per 100 of nominal, the sale at its dirty price per unit.
            detail.read(g.Empresa, g.TRANSACCION_COMPRA, g.FOLIO_INTERNO_COMPRA, g.ITEM_OMD_COMPRA);
            const double compra = fixedIncome(g) ? detail.perNominal() * 100 : detail.porcenPar;
            if (r.TIPO_VALUACION == u"T") {
                r.PRECIO_PASE_VT = compra == 0 ? QString() : generalNumber(comun.Redondeo(8, compra));
                r.FECHA_PASE_VT = g.Date_Acquired;
            }
            detail.read(g.Empresa, g.Transaccion, g.Folio_Interno, g.Item_OMD);
            r.PRECIO_VENTA = comun.Redondeo(8, fixedIncome(g) ? detail.precioSucio / 100 : detail.porcenPar);
            return true;
        });
}

const DataSetMember& comprasMember() {
    static const DataSetMember member{
        QStringLiteral("Generación Archivo Compras SSN"),
        QStringLiteral("YQ_SSN_COMPRAS"),
        false,
        true,
        QStringLiteral("Generación de Archivo Compras para la SSN ya Existe. ¿Reemplazar?"),
        QStringLiteral("Generación registros Compras SSN con errores"),
        QStringLiteral("Generación registros Compras SSN Finalizado")};
    return member;
}

const DataSetMember& ventasMember() {
    static const DataSetMember member{
        QStringLiteral("Generación Archivo Ventas SSN"),
        QStringLiteral("YQ_SSN_VENTAS"),
        false,
        false,
        QStringLiteral("Generación de Archivo Ventas para la SSN ya Existe. ¿Reemplazar?"),
        QStringLiteral("Generación registros Ventas SSN con errores"),
        QStringLiteral("Generación registros Ventas SSN Finalizado")};
    return member;
}

}  // namespace argentina::ssn
