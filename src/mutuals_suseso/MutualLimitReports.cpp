#include "mutuals_suseso/MutualLimitReports.h"

#include "investments/DM_ComunInversiones.h"
#include "mutuals_suseso/MutualTableReports.h"

namespace mutuals_suseso {

namespace {

using reports::ColumnFormat;

QString palabraObjeto(const QString& sObjeto) {
    return sObjeto == QLatin1String("INSTRUM") ? QStringLiteral("INSTRUMENTOS") : QStringLiteral("EMISORES");
}

// The columns tables 4 and 5 print alike, with their totals.
void limitColumns(reports::Report& r, const CuadroLimitesReportInputs& in, const QString& descripcion) {
    r.addColumn(QStringLiteral("Descripcion"), palabraObjeto(in.sObjeto), 40);
    r.addColumn(QStringLiteral("Valor_Invertido_MC"), QStringLiteral("VALOR CARTERA\nM$"), 12,
                ColumnFormat::Number)
        .setTotal();
    r.addColumn(QStringLiteral("Porcentaje"), QStringLiteral("PORCENTAJE %\n") + descripcion, 12,
                ColumnFormat::Number, 1)
        .setTotal();
    r.totalLabel = QStringLiteral("TOTAL");
}

QString titulo45(const CuadroLimitesReportInputs& in, const QString& descripcion, bool blancoEmisores) {
    QString palabra = palabraObjeto(in.sObjeto);
    if (blancoEmisores && palabra == QLatin1String("EMISORES"))
        palabra += QLatin1Char(' ');
    return QStringLiteral("MONTO INVERTIDO Y LIMITES POR ") + palabra + QStringLiteral(" ") + descripcion +
           mesAnio(in.fechaCierre);
}

}  // namespace

reports::Report cuadro4Report(const core::MemTable& T_Cuadro4, const CuadroLimitesReportInputs& in) {
    const QString descripcion = descripcionCartera(in.cartera);
    reports::Report r = letterReport(QStringLiteral("INFORME CUADRO 4"), QStringLiteral("CUADRO No 4"),
                                     in.cartera, titulo45(in, descripcion, true));
    limitColumns(r, in, descripcion);
    r.addColumn(QStringLiteral("Limite"), QStringLiteral("LIMITE %"), 10, ColumnFormat::Number, 1);
    r.setRows(T_Cuadro4);
    return r;
}

reports::Report cuadro5Report(const core::MemTable& T_Cuadro5, const CuadroLimitesReportInputs& in) {
    const QString descripcion = descripcionCartera(in.cartera);
    reports::Report r = letterReport(QStringLiteral("INFORME CUADRO 5"), QStringLiteral("CUADRO No 5"),
                                     in.cartera, titulo45(in, descripcion, false));
    limitColumns(r, in, descripcion);
    // Each node's group is headed by the node's description and its limit; the group of the rows
    // found in no node is headed as such.
    core::MemTable filas;
    filas.copyStructureFrom(T_Cuadro5);
    filas.addField(QStringLiteral("Grupo"), core::FieldType::String, 80);
    QString grupo;
    double nodo = -1;
    for (int row : T_Cuadro5.rows()) {
        const double nodoFila = T_Cuadro5.at(row, QStringLiteral("Nodo")).asFloat();
        if (nodoFila != nodo) {
            nodo = nodoFila;
            QString descripcionNodo;
            const auto porcentaje = [](double valor) {
                return reports::reportLocale().toString(valor, 'f', 1) + QLatin1Char('%');
            };
            if (DM_ComunInversiones().Determina_Descripcion_nodo(
                    in.sObjeto, T_Cuadro5.at(row, QStringLiteral("Emisor")).asString(),
                    in.clasificacion.trimmed(), descripcionNodo))
                grupo = descripcionNodo.mid(1, 59).trimmed() + QStringLiteral("   ") +
                        porcentaje(T_Cuadro5.at(row, QStringLiteral("Limite")).asFloat());
            else
                grupo = QStringLiteral("OTROS NO CLASIFICADOS   ") + porcentaje(0);
        }
        filas.append();
        for (int f = 0; f < T_Cuadro5.fieldCount(); ++f)
            filas.field(f).setValue(T_Cuadro5.at(row, f).value());
        filas.setValue(QStringLiteral("Grupo"), grupo);
        filas.post();
    }
    r.addGroup(QStringLiteral("Grupo"), QStringLiteral("%1"), QString());
    r.setRows(filas);
    return r;
}

reports::Report cuadro6Report(const core::MemTable& T_Cuadro6, const CuadroLimitesReportInputs& in) {
    const QString descripcion = descripcionCartera(in.cartera);
    reports::Report r =
        letterReport(QStringLiteral("INFORME CUADRO 6"), QStringLiteral("CUADRO 6"), in.cartera, QString());
    r.subtitles = {QStringLiteral("INVERSION DE  ") + descripcion};
    for (const QString& nodo : in.nodos)
        r.subtitles << nodo.mid(1, 60).trimmed();
    r.subtitles << QStringLiteral("Y LIMITES POR SERIE DE ") + palabraObjeto(in.sObjeto) +
                       QStringLiteral(" al") + mesAnio(in.fechaCierre);
    r.addColumn(QStringLiteral("nemotecnico"), palabraObjeto(in.sObjeto), 14);
    r.addColumn(QStringLiteral("Serie"), QStringLiteral("SERIE"), 10);
    r.addColumn(QStringLiteral("Valor_Cartera"), QStringLiteral("VALOR CARTERA\nM$"), 12,
                ColumnFormat::Number);
    r.addColumn(QStringLiteral("Valor_Serie"), QStringLiteral("VALOR TOTAL\nDE LA SERIE M$"), 12,
                ColumnFormat::Number);
    r.addColumn(QStringLiteral("Porcentaje_Fondo"), QStringLiteral("PORCENTAJE\n") + descripcion, 12,
                ColumnFormat::Number, 2);
    r.addColumn(QStringLiteral("Porcentaje_Serie"), QStringLiteral("% POR\nSERIE"), 10, ColumnFormat::Number,
                2);
    // The typed limit heads its column; the rows leave it empty.
    r.addColumn(QStringLiteral("Limite"),
                QStringLiteral("LIMITE\nPOR SERIE\n") + in.limiteSerie + QLatin1Char('%'), 10,
                ColumnFormat::Number, 2);
    r.setRows(T_Cuadro6);
    return r;
}

}  // namespace mutuals_suseso
