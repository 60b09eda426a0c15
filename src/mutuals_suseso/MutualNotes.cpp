#include "mutuals_suseso/MutualNotes.h"

#include "core/db/Query.h"
#include "mutuals_suseso/NoteReportParts.h"
#include "reports/export/ExportDataSet.h"
#include "reports/export/RPreview.h"

namespace mutuals_suseso {

namespace {

using reports::ColumnFormat;

bool esNota8(NotaMutual nota) {
    return nota == NotaMutual::Nota8;
}

// The valuation columns of the note's side: purchase rate for note 8, market for note 9.
QString lado(NotaMutual nota) {
    return esNota8(nota) ? QStringLiteral("CPA") : QStringLiteral("MDO");
}

QString nombreTabla(NotaMutual nota, const QString& sufijo) {
    return QStringLiteral("T_InformeNota%1%2").arg(static_cast<int>(nota)).arg(sufijo);
}

QString valorCampo(NotaMutual nota) {
    return esNota8(nota) ? QStringLiteral("Valor_Contable") : QStringLiteral("Valor_Razonable");
}

const QString kValorizacion = QStringLiteral(
    " FROM YQ_RES_VALORIZA_CORRIENTE a JOIN YQ_FIN_INSTRUM b ON b.COD_INSTRUMENTO = a.INSTRUMENTO"
    " WHERE a.FECHA_CIERRE = :Fecha");

}  // namespace

core::MemTable notaMutualResumen(NotaMutual nota, const mutual_runs::ConsolidatedLists& listas,
                                 TDateTime cierre, TDateTime anterior) {
    core::MemTable t(nombreTabla(nota, QString()));
    addFields(t, {QStringLiteral("Detalle")},
              {QStringLiteral("Valor_Corriente_1"), QStringLiteral("Valor_NoCorriente_1"),
               QStringLiteral("Valor_Corriente_0"), QStringLiteral("Valor_NoCorriente_0")});
    for (const auto& [fecha, sufijo] :
         {std::pair{cierre, QStringLiteral("1")}, std::pair{anterior, QStringLiteral("0")}}) {
        core::Params params{{QStringLiteral(":Fecha"), core::ToIsoText(fecha)}};
        const QString sql = QStringLiteral(
                                "SELECT b.NOM_INSTRUMENTO, '', '', '', '', SUM(a.VALOR_PTE_%1_ACT_CORR),"
                                " SUM(a.VALOR_PTE_%1_ACT_NOCORR)")
                                .arg(lado(nota)) +
                            kValorizacion + listas.condition(QStringLiteral("a"), params) +
                            QStringLiteral(" GROUP BY b.NOM_INSTRUMENTO");
        const core::MemTable filas = selectLineas(sql, params);
        for (int r : filas.rows()) {
            t.append();
            t.setValue(QStringLiteral("Detalle"), filas.at(r, 0).asString().left(60));
            for (const char* s : {"0", "1"}) {
                t.setValue(QStringLiteral("Valor_Corriente_") + QLatin1String(s), 0.0);
                t.setValue(QStringLiteral("Valor_NoCorriente_") + QLatin1String(s), 0.0);
            }
            t.setValue(QStringLiteral("Valor_Corriente_") + sufijo, filas.at(r, 5).asFloat());
            t.setValue(QStringLiteral("Valor_NoCorriente_") + sufijo, filas.at(r, 6).asFloat());
            t.post();
        }
    }
    t.sort({QStringLiteral("Detalle")});
    return t;
}

core::MemTable notaMutualDetalle(NotaMutual nota, const mutual_runs::ConsolidatedLists& listas,
                                 TDateTime cierre, TDateTime anterior) {
    core::MemTable t(nombreTabla(nota, QStringLiteral("Det")));
    QStringList corr, noCorr;
    detalleFields(t,
                  {QStringLiteral("Tasa_Anual"), QStringLiteral("Dias_Vcto"), QStringLiteral("Capital"),
                   QStringLiteral("Intereses"), valorCampo(nota)},
                  corr, noCorr);
    const QString l = lado(nota);
    // Each line: Tipo, Cartera, Detalle, Moneda, a blank, then the sums of rate, days, capital,
    // interest and value on each side, and the weight of the rates.
    const QString tasas =
        esNota8(nota)
            ? QStringLiteral(
                  "SUM(a.TASA_CPA * a.VALOR_PTE_CPA_TOTAL), SUM(a.TASA_CPA * a.VALOR_PTE_CPA_TOTAL),")
            : QStringLiteral(
                  "SUM(a.TASA_MDO * a.VALOR_PTE_MDO_ACT_CORR), SUM(a.TASA_MDO * "
                  "a.VALOR_PTE_MDO_ACT_NOCORR),");
    const QString diasNoCorr =
        esNota8(nota) ? QStringLiteral("a.PLAZO_AL_VCTO_NOCORR") : QStringLiteral("a.PLAZO_AL_VCTO");
    const QString financieras =
        QStringLiteral("SELECT 'IF', a.CARTERA, b.NOM_INSTRUMENTO, a.MONEDA, '', ") + tasas +
        QStringLiteral(
            " SUM(a.PLAZO_AL_VCTO * a.VALOR_PTE_%1_ACT_CORR), SUM(%2 * a.VALOR_PTE_%1_ACT_NOCORR),"
            " SUM(a.CAPITAL_RESIDUAL_CORR), SUM(a.INTERES_DEVENGADO_CORR), SUM(a.CAPITAL_RESIDUAL_NOCORR),"
            " SUM(a.INTERES_DEVENGADO_NOCORR), SUM(a.VALOR_PTE_%1_ACT_CORR), SUM(a.VALOR_PTE_%1_ACT_NOCORR), "
            "%3")
            .arg(l, diasNoCorr,
                 esNota8(nota) ? QStringLiteral("SUM(a.VALOR_PTE_CPA_TOTAL)") : QStringLiteral("0")) +
        kValorizacion;
    const QString vencidas = vencidasSql(
        false, QStringLiteral(
                   "SUM(b.TASA_MERCADO * a.MONTO_MC_MOVIMIENTO), 0, 0, 0, SUM(a.AMORTIZACION_UM),"
                   " SUM(a.INTERESES_UM), 0, 0, SUM(a.MONTO_UM_MOVIMIENTO), 0, SUM(a.MONTO_MC_MOVIMIENTO)"));
    for (const TDateTime fecha : {cierre, anterior}) {
        core::Params pf{{QStringLiteral(":Fecha"), core::ToIsoText(fecha)}};
        const QString sqlIf =
            financieras + listas.condition(QStringLiteral("a"), pf) +
            QStringLiteral(" GROUP BY a.FECHA_CIERRE, a.CARTERA, b.NOM_INSTRUMENTO, a.MONEDA");
        core::Params pv = fechaParams(fecha);
        const QString sqlIv = vencidas + listas.condition(QStringLiteral("a"), pv) + kVencidasGrupo;
        for (const core::MemTable& filas : {selectLineas(sqlIf, pf), selectLineas(sqlIv, pv)}) {
            for (int r : filas.rows()) {
                const QString tipo = filas.at(r, 0).asString(), cartera = filas.at(r, 1).asString();
                const auto v = [&](int i) { return filas.at(r, 5 + i).asFloat(); };
                // v: 0-1 rates, 2-3 days, 4-5 capital and interest current, 6-7 non-current,
                // 8-9 values, 10 the weight of the rates.
                const bool vencida = tipo == QLatin1String("IV");
                t.append();
                t.setValue(QStringLiteral("Clave"), clave(tipo, cartera, fecha));
                t.setValue(QStringLiteral("Tipo"), tipo);
                t.field(QStringLiteral("Fecha_Cierre")).setAsDate(fecha);
                t.setValue(QStringLiteral("Cartera"), cartera);
                t.setValue(QStringLiteral("Detalle"), filas.at(r, 2).asString().left(60));
                t.setValue(QStringLiteral("Moneda_Corr"), filas.at(r, 3).asString().left(15));
                t.setValue(QStringLiteral("Moneda_NoCorr"), filas.at(r, 3).asString().left(15));
                if (esNota8(nota)) {
                    t.setValue(corr[0], promedio(v(0), v(10), v(8) != 0));
                    t.setValue(corr[1], promedio(v(2), v(8), v(10) != 0));
                    t.setValue(noCorr[0], promedio(v(1), v(10), v(9) != 0));
                    t.setValue(noCorr[1], promedio(v(3), v(9), v(10) != 0));
                } else {
                    // A matured item's rate is weighted by its amount in the portfolio currency, so
                    // it must be divided by that amount, not by the amount in its own unit.
                    t.setValue(corr[0], vencida ? promedio(v(0), v(10), v(8) != 0) : promedio(v(0), v(8)));
                    t.setValue(corr[1], promedio(v(2), v(8)));
                    t.setValue(noCorr[0], promedio(v(1), v(9)));
                    t.setValue(noCorr[1], promedio(v(3), v(9)));
                }
                t.setValue(corr[2], v(4));
                t.setValue(corr[3], v(5));
                t.setValue(corr[4], v(8));
                t.setValue(noCorr[2], v(6));
                t.setValue(noCorr[3], v(7));
                t.setValue(noCorr[4], v(9));
                t.post();
            }
        }
    }
    return t;
}

reports::Report notaMutualResumenReport(NotaMutual nota, const core::MemTable& lineas, const QString& cierre,
                                        const QString& anterior) {
    reports::Report r = esNota8(nota) ? landscape(QStringLiteral("INFORME NOTA 8 ACTIVOS A COSTO AMORTIZADO"),
                                                  QStringLiteral("ACTIVOS FINANCIEROS A COSTO AMORTIZADO "))
                                      : landscape(QStringLiteral("INFORME NOTA 9 ACTIVOS A VALOR RAZONABLE"),
                                                  QStringLiteral("ACTIVOS FINANCIEROS A VALOR RAZONABLE "));
    // Note 9 prints only the current values.
    const QStringList campos =
        esNota8(nota)
            ? QStringList{QStringLiteral("Valor_Corriente_1"), QStringLiteral("Valor_NoCorriente_1"),
                          QStringLiteral("Valor_Corriente_0"), QStringLiteral("Valor_NoCorriente_0")}
            : QStringList{QStringLiteral("Valor_Corriente_1"), QStringLiteral("Valor_Corriente_0")};
    QStringList sumas;
    for (const QString& c : campos)
        sumas << QStringLiteral("SUM(%1) / 1000.0 AS %1").arg(c);
    r.setRows(local(lineas, lineas.name(),
                    QStringLiteral("SELECT Detalle, ") + sumas.join(QStringLiteral(", ")) +
                        QStringLiteral(" FROM ") + lineas.name() +
                        QStringLiteral(" GROUP BY Detalle ORDER BY Detalle")));
    r.addColumn(QStringLiteral("Detalle"), QStringLiteral("Detalle"), 24);
    for (const QString& c : campos) {
        const QString fecha = c.endsWith(QLatin1Char('1')) ? cierre : anterior;
        const QString etiqueta = !esNota8(nota) ? QStringLiteral("M$")
                                 : c.startsWith(QLatin1String("Valor_Corriente"))
                                     ? QStringLiteral("Corriente M$")
                                     : QStringLiteral("No Corriente M$");
        r.addColumn(c, fecha + QLatin1Char('\n') + etiqueta, 12, ColumnFormat::Number).setTotal();
    }
    r.totalLabel = QStringLiteral("Total");
    return r;
}

reports::Report notaMutualDetalleReport(NotaMutual nota, const core::MemTable& lineas) {
    reports::Report r = esNota8(nota)
                            ? landscape(QStringLiteral("INFORME NOTA 8 DETALLE ACTIVOS A COSTO AMORTIZADO"),
                                        QStringLiteral("DETALLE ACTIVOS FINANCIEROS A COSTO AMORTIZADO"))
                            : landscape(QStringLiteral("INFORME NOTA 9 DETALLE ACTIVOS A VALOR RAZONABLE"),
                                        QStringLiteral("DETALLE ACTIVOS FINANCIEROS A VALOR RAZONABLE"));
    const QString valor = valorCampo(nota);
    QStringList columnas = {
        QStringLiteral("Clave"),           QStringLiteral("Tipo"),           QStringLiteral("Fecha_Cierre"),
        QStringLiteral("Cartera"),         QStringLiteral("Detalle"),        QStringLiteral("Moneda_Corr"),
        QStringLiteral("Tasa_Anual_Corr"), QStringLiteral("Dias_Vcto_Corr"), QStringLiteral("Capital_Corr"),
        QStringLiteral("Intereses_Corr"),  valor + QStringLiteral("_Corr")};
    if (esNota8(nota))
        columnas << QStringLiteral("Moneda_NoCorr") << QStringLiteral("Tasa_Anual_NoCorr")
                 << QStringLiteral("Dias_Vcto_NoCorr") << QStringLiteral("Capital_NoCorr")
                 << QStringLiteral("Intereses_NoCorr") << valor + QStringLiteral("_NoCorr");
    core::MemTable filas =
        local(lineas, lineas.name(),
              QStringLiteral("SELECT ") + columnas.join(QStringLiteral(", ")) + QStringLiteral(" FROM ") +
                  lineas.name() + QStringLiteral(" ORDER BY Tipo, Cartera, Fecha_Cierre DESC, Detalle"),
              {}, {{QStringLiteral("Fecha_Cierre"), core::FieldType::Date}});
    paginasPorClave(r, filas);
    r.addColumn(QStringLiteral("Detalle"), QStringLiteral("Detalle"), 16);
    const auto bloque = [&](const QString& s, const QString& cabeza) {
        r.addColumn(QStringLiteral("Moneda") + s, cabeza + QStringLiteral("\nMoneda"), 5);
        r.addColumn(QStringLiteral("Tasa_Anual") + s, QStringLiteral("Tasa Anual\nPeriodo"), 6,
                    ColumnFormat::Number, 2);
        r.addColumn(QStringLiteral("Dias_Vcto") + s,
                    esNota8(nota) ? QStringLiteral("Dias Prom.\nVencimiento")
                                  : QStringLiteral("Dias Promedio\nVencimiento"),
                    6, ColumnFormat::Number);
        r.addColumn(QStringLiteral("Capital") + s, QStringLiteral("Capital M$"), 8, ColumnFormat::Number)
            .setTotal();
        r.addColumn(QStringLiteral("Intereses") + s,
                    esNota8(nota) ? QStringLiteral("Intereses\nDeveng. M$")
                                  : QStringLiteral("Intereses\nDevengados M$"),
                    8, ColumnFormat::Number)
            .setTotal();
        r.addColumn(valor + s,
                    esNota8(nota) ? QStringLiteral("Valor\nContable") : QStringLiteral("Valor\nRazonable"), 8,
                    ColumnFormat::Number)
            .setTotal();
    };
    bloque(QStringLiteral("_Corr"), QStringLiteral("Activos Corrientes"));
    if (esNota8(nota))
        bloque(QStringLiteral("_NoCorr"), QStringLiteral("Activos No Corrientes"));
    r.totalLabel = QStringLiteral("Total");
    return r;
}

void exportNotaMutual8(const mutual_runs::ConsolidatedLists& listas, TDateTime cierre, TDateTime anterior) {
    core::Params params{{QStringLiteral(":Fecha"), core::ToIsoText(cierre)},
                        {QStringLiteral(":Anterior"), core::ToIsoText(anterior)}};
    const QString condicion = listas.condition(QStringLiteral("a"), params);
    const QString sql =
        QStringLiteral("SELECT a.* FROM YQ_RES_VALORIZA_CORRIENTE a WHERE a.FECHA_CIERRE = :Fecha") +
        condicion +
        QStringLiteral(
            " UNION SELECT a.* FROM YQ_RES_VALORIZA_CORRIENTE a WHERE a.FECHA_CIERRE = :Anterior") +
        condicion;
    reports::ExportQuery qry =
        reports::OpenExportQuery(sql, params, {{QStringLiteral("FECHA_CIERRE"), core::FieldType::Date}});
    RPreview().Genera_Excel_Qry(qry, QStringLiteral("Detalle Activos Financieros a Valor Razonable"));
}

}  // namespace mutuals_suseso
