#include "mutuals_suseso/NoteReportParts.h"

#include <QMarginsF>
#include <QPageSize>

#include "session/dmBaseDatos.h"

namespace mutuals_suseso {

QString fechaTexto(TDateTime fecha) {
    return core::ToQDate(fecha).toString(QStringLiteral("dd/MM/yyyy"));
}

core::MemTable selectLineas(const QString& sql, const core::Params& params) {
    core::Query q(dmBaseDatos().Conexion_BaseDatos);
    q.prepare(sql);
    q.bindAll(params);
    q.exec();
    core::MemTable t;
    const QStringList columnas = q.columnNames();
    // The line's keys come first, its sums after them.
    for (int i = 0; i < columnas.size(); ++i)
        t.addField(QStringLiteral("C%1").arg(i), i < 5 ? core::FieldType::String : core::FieldType::Float);
    while (q.next()) {
        t.append();
        for (int i = 0; i < columnas.size(); ++i)
            t.field(i).setValue(i < 5 ? QVariant(q.asString(i).trimmed()) : QVariant(q.asDouble(i)));
        t.post();
    }
    return t;
}

void addFields(core::MemTable& t, const QStringList& texts, const QStringList& numbers) {
    for (const QString& f : texts)
        t.addField(f, f == QLatin1String("Fecha_Cierre") ? core::FieldType::Date : core::FieldType::String);
    for (const QString& f : numbers)
        t.addField(f, core::FieldType::Float);
}

// A valuation joined only where asked: a second match would count a matured item twice.
QString vencidasSql(bool conMercado, const QString& columnas) {
    const QString mercado =
        conMercado
            ? QStringLiteral(
                  " LEFT JOIN YQ_RES_MERCADO d ON d.Folio_Interno = a.FOLIO_INTERNO_OMD AND d.Item_Omd = "
                  "a.ITEM_OMD"
                  " AND d.Transaccion = a.TRANSACCION_OMD AND d.Empresa = a.EMPRESA AND d.Instrumento "
                  "= b.INSTRUMENTO"
                  " AND d.Fecha_Cierre = :Fecha AND d.Cartera = a.CARTERA")
            : QString();
    return QStringLiteral(
               "SELECT 'IV' AS Tipo, a.CARTERA AS Cartera, c.NOM_INSTRUMENTO AS Detalle, b.MONEDA_INSTRUM AS "
               "Moneda, '' AS Vacio, %1"
               " FROM YQ_TES_EGRING a"
               " JOIN YQ_TRA_OMD_DET_RF b ON b.FOLIO_INTERNO = a.FOLIO_INTERNO_OMD AND b.ITEM_OMD = "
               "a.ITEM_OMD"
               " AND b.TRANSACCION = a.TRANSACCION_OMD AND b.EMPRESA = a.EMPRESA"
               " JOIN YQ_FIN_INSTRUM c ON c.COD_INSTRUMENTO = b.INSTRUMENTO%2"
               " WHERE a.TRANSACCION = 'VCTO' AND a.FECHA_MOV <= :Fecha"
               " AND (a.FECHA_PAGO > :Fecha OR a.FECHA_PAGO IS NULL OR a.FECHA_PAGO = :FechaNula)")
        .arg(columnas, mercado);
}

const QString kVencidasGrupo = QStringLiteral(" GROUP BY a.CARTERA, c.NOM_INSTRUMENTO, b.MONEDA_INSTRUM");

core::Params fechaParams(TDateTime cierre) {
    return {{QStringLiteral(":Fecha"), core::ToIsoText(cierre)},
            {QStringLiteral(":FechaNula"), core::ToIsoText(core::kNullDate)}};
}

QString clave(const QString& tipo, const QString& cartera, TDateTime cierre) {
    return tipo + cartera + fechaTexto(cierre);
}

double promedio(double suma, double peso, bool conPeso) {
    return conPeso && peso != 0 ? suma / peso : 0;
}

reports::Report landscape(const QString& nombre, const QString& titulo) {
    reports::Report r(nombre);
    r.pageLayout = QPageLayout(QPageSize(QPageSize::Letter), QPageLayout::Landscape,
                               QMarginsF(10, 10, 10, 10), QPageLayout::Millimeter);
    r.orientationFixed = true;
    r.title = titulo;
    return r;
}

core::MemTable local(const core::MemTable& tabla, const QString& nombre, const QString& sql,
                     const core::LocalSql::Params& params, const core::ColumnTypes& tipos) {
    core::LocalSql l(dmBaseDatos().SQLLITEConnexion.connectionName());
    l.registerTable(nombre, tabla);
    return l.select(sql, params, tipos);
}

namespace {
const QStringList kDetalleTextos = {QStringLiteral("Clave"), QStringLiteral("Tipo"),
                                    QStringLiteral("Fecha_Cierre"), QStringLiteral("Cartera"),
                                    QStringLiteral("Detalle")};

}  // namespace

// A detail table's keys, then each amount of 'lado' on the current side and on the non-current
// side, each side after its currency.
void detalleFields(core::MemTable& t, const QStringList& lado, QStringList& corr, QStringList& noCorr) {
    for (const QString& c : lado) {
        corr << c + QStringLiteral("_Corr");
        noCorr << c + QStringLiteral("_NoCorr");
    }
    addFields(t, kDetalleTextos, {});
    addFields(t, {QStringLiteral("Moneda_Corr")}, corr);
    addFields(t, {QStringLiteral("Moneda_NoCorr")}, noCorr);
}

namespace {
// The page's subtitle of a detail line.
QString subtitulo(const QString& tipo, const QString& cartera, TDateTime cierre) {
    return (tipo == QLatin1String("IF") ? QStringLiteral("Inversiones Financieras ")
                                        : QStringLiteral("Inversiones Vencidas y No Pagadas ")) +
           cartera + QStringLiteral(" al ") + fechaTexto(cierre);
}

}  // namespace

// The detail lines on a page per kind of line, portfolio and date, each page under its subtitle.
void paginasPorClave(reports::Report& r, core::MemTable& filas) {
    filas.addField(QStringLiteral("Subtitulo"), core::FieldType::String);
    for (filas.first(); !filas.eof(); filas.next()) {
        filas.edit();
        filas.setValue(QStringLiteral("Subtitulo"),
                       subtitulo(filas.field(QStringLiteral("Tipo")).asString(),
                                 filas.field(QStringLiteral("Cartera")).asString(),
                                 filas.field(QStringLiteral("Fecha_Cierre")).asDate()));
        filas.post();
    }
    r.setRows(filas);
    r.addGroup(QStringLiteral("Subtitulo"), QStringLiteral("%1"), QStringLiteral("Total")).newPage = true;
}

}  // namespace mutuals_suseso
