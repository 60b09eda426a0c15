#include "mutuals_suseso/MutualTableReports.h"

#include <QMarginsF>
#include <QPageSize>

#include "core/db/Query.h"
#include "mutual_runs/SeriesInForce.h"
#include "session/DM_Variables_Menu.h"
#include "session/lookups/DM_Carteras.h"

namespace mutuals_suseso {

namespace {

using reports::ColumnFormat;

// The stored rows i of 'tabla' joined to their item b, operation a and issuer f: the series
// through the stored ticker, the other instruments through the item's own data. 'columnas' are
// i's, 'condicion' selects i's rows.
QString reportSql(const QString& tabla, const QString& columnas, const QString& condicion,
                  const QString& cartera) {
    const QString comun = QStringLiteral(
        "SELECT %1, %2 FROM %3 i"
        // The item is found by its own key: a re-allocated item lies in another portfolio than
        // its operation, whose portfolio the table keeps.
        " JOIN YQ_TRA_OMD_DET_RF b ON b.Empresa = i.Empresa"
        " AND b.Transaccion = i.Transaccion AND b.Folio_Interno = i.Folio_Interno AND b.Item_Omd = i.Item_Omd"
        " JOIN YQ_TRA_OMD a ON a.Empresa = b.Empresa AND a.Transaccion = b.Transaccion"
        " AND a.Folio_Interno = b.Folio_Interno%4"
        " LEFT JOIN YQ_SYS_IDENTIDAD f ON f.Codigo_Identidad = %5"
        " WHERE %6 AND a.Empresa = :Empresa AND %7.Cartera = :Cartera AND b.Tipo_Instrum %8 'S'");
    const QString datos = QStringLiteral(
        "b.Nemotecnico AS Nemotecnico_Det, b.Tasa_Mercado, b.Fecha_Emision AS Fecha_Emision_Det,"
        " a.Fecha_Operacion, f.RAZON_SOCIAL_PAT, ");
    const QString serie =
        comun.arg(columnas,
                  datos + QStringLiteral("c.Codigo_Instrumento AS Instrumento, c.Serie AS Serie,"
                                         " c.Fecha_Vencimiento, g.Unidad_Mon AS Moneda_Instrum"),
                  tabla, mutual_runs::seriesJoins(QStringLiteral("i.Nemotecnico"), QStringLiteral(":Fecha")),
                  QStringLiteral("c.Codigo_Identidad"), condicion, cartera, QStringLiteral("="));
    const QString otro =
        comun.arg(columnas,
                  datos + QStringLiteral("b.Instrumento, b.Serie, b.Fecha_Vencimiento,"
                                         " b.Moneda_Instrum"),
                  tabla, QStringLiteral(" JOIN YQ_FIN_INSTRUM h ON h.Cod_Instrumento = b.Instrumento"),
                  QStringLiteral("b.Emisor"), condicion, cartera, QStringLiteral("<>"));
    return serie + QStringLiteral(" UNION ") + otro;
}

core::Params params(const QString& cartera, TDateTime fecha) {
    return {{QStringLiteral(":Empresa"), DM_Variables_Menu().sEmpresa_Usuario.trimmed()},
            {QStringLiteral(":Cartera"), cartera.trimmed()},
            {QStringLiteral(":Fecha"), core::ToIsoText(fecha)}};
}

const QHash<QString, core::FieldType> kFechas = {
    {QStringLiteral("Fecha_Operacion"), core::FieldType::Date},
    {QStringLiteral("Fecha_Emision"), core::FieldType::Date},
    {QStringLiteral("Fecha_Emision_Det"), core::FieldType::Date},
    {QStringLiteral("Fecha_Vencimiento"), core::FieldType::Date},
    {QStringLiteral("Fecha_Movimiento"), core::FieldType::Date},
    {QStringLiteral("Fecha_Vencimiento_Fila"), core::FieldType::Date},
};

}  // namespace

QString descripcionCartera(const QString& cartera) {
    QString descripcion, identidad, moneda, prorrateo;
    bool ok = false;
    DM_Carteras().Leer_Cartera(QString(), cartera, descripcion, identidad, moneda, prorrateo, ok);
    return descripcion.trimmed();
}

reports::Report letterReport(const QString& nombre, const QString& titulo, const QString& cartera,
                             const QString& linea) {
    reports::Report r(nombre);
    r.pageLayout = QPageLayout(QPageSize(QPageSize::Letter), QPageLayout::Landscape,
                               QMarginsF(10, 10, 10, 10), QPageLayout::Millimeter);
    r.orientationFixed = true;
    r.title = titulo;
    r.subtitles = {linea, QStringLiteral("CARTERA : ") + descripcionCartera(cartera)};
    return r;
}

QString mesAnio(TDateTime fecha) {
    const QDate d = core::ToQDate(fecha);
    return QStringLiteral(" Mes ") + QString::number(d.month()) + QStringLiteral(" Año ") +
           QString::number(d.year());
}

reports::Report cuadro3Report(const QString& cartera, TDateTime fechaCierre, bool soloContable) {
    const QString descripcion = descripcionCartera(cartera);
    reports::Report r = letterReport(QStringLiteral("INFORME CUADRO 3"), QStringLiteral("CUADRO 3"), cartera,
                                     QStringLiteral("CARTERA DEL ") + descripcion + mesAnio(fechaCierre));
    r.addColumn(QStringLiteral("Fecha_Operacion"), QStringLiteral("FECHA\nMOVTO"), 8, ColumnFormat::Date);
    r.addColumn(QStringLiteral("Instrumento"), QStringLiteral("INSTRUMENTO\nTIPO"), 8);
    r.addColumn(QStringLiteral("Nemotecnico"), QStringLiteral("INSTRUMENTO\nNEMOTECNICO"), 12);
    r.addColumn(QStringLiteral("Serie"), QStringLiteral("INSTRUMENTO\nSERIE"), 10);
    r.addColumn(QStringLiteral("Plazo"), QStringLiteral("PLAZO"), 4);
    r.addColumn(QStringLiteral("Fecha_Emision"), QStringLiteral("FECHA\nEMISION"), 8, ColumnFormat::Date);
    r.addColumn(QStringLiteral("Numero_Unidades"), QStringLiteral("N° UNIDADES"), 14, ColumnFormat::Number,
                4);
    if (!soloContable) {
        r.addColumn(QStringLiteral("Valor_Mercado_MC"), QStringLiteral("VALOR MERCADO"), 12,
                    ColumnFormat::Number)
            .setTotal();
        r.addColumn(QStringLiteral("Valor_Invertido_MC"), QStringLiteral("VALOR PRESENTE"), 12,
                    ColumnFormat::Number)
            .setTotal();
    }
    r.addColumn(QStringLiteral("Valor_Contable_MC"), QStringLiteral("VALOR CONTABLE"), 12,
                ColumnFormat::Number)
        .setTotal();
    r.addColumn(QStringLiteral("Fecha_Vencimiento"), QStringLiteral("FECHA\nVCTO."), 8, ColumnFormat::Date);
    r.totalLabel = QStringLiteral("TOTALES");
    const QString columnas = QStringLiteral(
        "i.Empresa, i.Transaccion, i.Cartera, i.Folio_Interno, i.Item_Omd, i.Fecha_Cierre, i.Fecha_Emision,"
        " i.Plazo, i.Numero_Unidades, i.Tasa_Mercado_Mdo, i.Valor_Mercado_MC / 1000.0 AS Valor_Mercado_MC,"
        " i.Valor_Invertido_MC / 1000.0 AS Valor_Invertido_MC, i.Valor_Contable_MC / 1000.0 AS "
        "Valor_Contable_MC,"
        " i.Nemotecnico");
    r.setRowsFromSql(reportSql(QStringLiteral("YQ_SUP_CUADRO_3"), columnas,
                               QStringLiteral("i.Fecha_Cierre = :Fecha"), QStringLiteral("a")) +
                         QStringLiteral(" ORDER BY Plazo, Fecha_Vencimiento, Instrumento"),
                     params(cartera, fechaCierre), kFechas);
    return r;
}

namespace {

core::Params periodParams(const QString& cartera, TDateTime fechaInicial, TDateTime fechaFinal) {
    core::Params p = params(cartera, fechaFinal);
    p.append({QStringLiteral(":Fecha_Inicial"), core::ToIsoText(fechaInicial)});
    p.append({QStringLiteral(":Fecha_Final"), core::ToIsoText(fechaFinal)});
    return p;
}

const QString kPeriodo = QStringLiteral("i.Fecha_Inicial = :Fecha_Inicial AND i.Fecha_Final = :Fecha_Final");

// The columns the two period tables print alike, up to the issuer's name.
void periodColumns(reports::Report& r, const QString& fecha, const QString& nemotecnico) {
    r.addColumn(fecha, QStringLiteral("FECHA\nMOVTO"), 8, ColumnFormat::Date);
    r.addColumn(QStringLiteral("Instrumento"), QStringLiteral("INSTRUMENTO\nTIPO"), 8);
    r.addColumn(nemotecnico, QStringLiteral("INSTRUMENTO\nNEMOTECNICO"), 12);
    r.addColumn(QStringLiteral("Serie"), QStringLiteral("INSTRUMENTO\nSERIE"), 10);
    r.addColumn(QStringLiteral("Plazo"), QStringLiteral("PLAZO"), 4);
    r.addColumn(QStringLiteral("RAZON_SOCIAL_PAT"), QStringLiteral("NOMBRE EMISOR"), 20);
    r.addColumn(QStringLiteral("Fecha_Emision_Det"), QStringLiteral("FECHA\nEMISION"), 8, ColumnFormat::Date);
}

}  // namespace

reports::Report cuadro1Report(const QString& cartera, TDateTime fechaInicial, TDateTime fechaFinal) {
    reports::Report r =
        letterReport(QStringLiteral("INFORME CUADRO 1"), QStringLiteral("CUADRO No 1"), cartera,
                     QStringLiteral("ESTADO DE MOVIMIENTOS DE COMPRAS PARA ") + descripcionCartera(cartera) +
                         mesAnio(fechaFinal));
    periodColumns(r, QStringLiteral("Fecha_Operacion"), QStringLiteral("Nemotecnico_Det"));
    r.addColumn(QStringLiteral("Tasa_Mercado"), QStringLiteral("TIR\n(3)"), 6, ColumnFormat::Number, 2);
    r.addColumn(QStringLiteral("Numero_Unidades"), QStringLiteral("N° UNIDADES\n(4)"), 14,
                ColumnFormat::Number, 2);
    r.addColumn(QStringLiteral("Moneda_Instrum"), QString(), 4);
    r.addColumn(QStringLiteral("Valor_Invertido_MC"), QStringLiteral("VALOR PAGADO\nM$"), 12,
                ColumnFormat::Number);
    r.addColumn(QStringLiteral("Fecha_Vencimiento"), QStringLiteral("FECHA\nVCTO."), 8, ColumnFormat::Date);
    r.notes = {
        QStringLiteral(
            "(1) Indicar a qué tipo de instumento corresponde, por ejemplo si se trata de una letra, bono, "
            "depósito a plazo, etc.."),
        QStringLiteral(
            "(2) Indicar con una L si el instrumento es de largo plazo (más de un año para su vencimiento "
            "al momento de su adquisición), y con una C si es de corto plazo."),
        QStringLiteral(
            "(3) Se deberá indicar la TIR a la que fue adquirido el instrumento. Tratándose de  depósitos a "
            "plazos tomados directamente con el emisor, indicar la tasa de interés pactada."),
        QStringLiteral(
            "(4) Corresponde al número de unidades de valor por las que fue adquirido el instrumento (UF, "
            "US$, etc.), indicar tipo y cantidad de unidades."),
    };
    const QString columnas = QStringLiteral(
        "i.Empresa, i.Transaccion, i.Cartera, i.Folio_Interno AS Folio_Interno, i.Item_Omd AS Item_Omd,"
        " i.Fecha_Inicial, i.Fecha_Final, i.Plazo, i.Numero_Unidades, i.Valor_Invertido_UM, "
        "i.Valor_Invertido_MC / 1000.0 AS Valor_Invertido_MC");
    r.setRowsFromSql(reportSql(QStringLiteral("YQ_SUP_CUADRO_1"), columnas, kPeriodo, QStringLiteral("a")) +
                         QStringLiteral(" ORDER BY Fecha_Operacion, Folio_Interno, Item_Omd"),
                     periodParams(cartera, fechaInicial, fechaFinal), kFechas);
    return r;
}

reports::Report cuadro2Report(const QString& cartera, TDateTime fechaInicial, TDateTime fechaFinal) {
    reports::Report r =
        letterReport(QStringLiteral("INFORME CUADRO 2"), QStringLiteral("CUADRO No 2"), cartera,
                     QStringLiteral("ESTADO DE MOVIMIENTOS DE VENTAS O RESCATES DE ") +
                         descripcionCartera(cartera) + mesAnio(fechaFinal));
    periodColumns(r, QStringLiteral("Fecha_Movimiento"), QStringLiteral("Nemotecnico"));
    r.addColumn(QStringLiteral("Rescate"), QStringLiteral("TIR"), 6);
    r.addColumn(QStringLiteral("Numero_Unidades"), QStringLiteral("N° UNIDADES"), 14, ColumnFormat::Number,
                2);
    r.addColumn(QStringLiteral("Moneda_Instrum"), QString(), 4);
    r.addColumn(QStringLiteral("Valor_Cobrado"), QStringLiteral("VALOR COBRADO"), 12, ColumnFormat::Number);
    r.addColumn(QStringLiteral("Utilidad_Perdida"), QStringLiteral("UTILIDAD/PERDIDA"), 12,
                ColumnFormat::Number);
    r.addColumn(QStringLiteral("Fecha_Vencimiento_Fila"), QStringLiteral("FECHA\nVCTO."), 8,
                ColumnFormat::Date);
    const QString columnas = QStringLiteral(
        "i.Empresa, i.Transaccion, i.Cartera, i.Folio_Interno AS Folio_Interno, i.Item_Omd AS Item_Omd,"
        " i.Fecha_Inicial, i.Fecha_Final, i.Plazo, i.Rescate, i.Numero_Unidades, i.Fecha_Vencimiento AS "
        "Fecha_Vencimiento_Fila, i.Sorteo, i.Fecha_Movimiento AS Fecha_Movimiento,"
        " i.Nemotecnico, i.Valor_Invertido_MC / 1000.0 AS Valor_Cobrado,"
        " i.Utilidad_Perdida / 1000.0 AS Utilidad_Perdida");
    r.setRowsFromSql(reportSql(QStringLiteral("YQ_SUP_CUADRO_2"), columnas, kPeriodo, QStringLiteral("b")) +
                         QStringLiteral(" ORDER BY Fecha_Movimiento, Folio_Interno, Item_Omd"),
                     periodParams(cartera, fechaInicial, fechaFinal), kFechas);
    return r;
}

}  // namespace mutuals_suseso
