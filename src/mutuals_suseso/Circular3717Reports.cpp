#include "mutuals_suseso/Circular3717Reports.h"

#include "mutuals_suseso/NoteReportParts.h"

#include <QMarginsF>
#include <QPageSize>

#include "core/db/LocalSql.h"
#include "core/db/Query.h"
#include "reports/export/ExportDataSet.h"
#include "reports/export/RPreview.h"
#include "session/dmBaseDatos.h"

namespace mutuals_suseso {

namespace {

using reports::ColumnFormat;

// The valuation of a row of the note at its own closing.
const QString kMercadoDeLaNota = QStringLiteral(
    " JOIN YQ_RES_MERCADO c ON c.Instrumento = a.INSTRUMENTO AND c.Fecha_Cierre = a.FECHA_CIERRE"
    " AND c.Empresa = a.EMPRESA AND c.Transaccion = a.TRANSACCION AND c.Folio_Interno = a.FOLIO_INTERNO"
    " AND c.Item_Omd = a.ITEM_OMD AND c.Cartera = a.CARTERA");

}  // namespace

core::MemTable nota7Resumen(const mutual_runs::ConsolidatedLists& listas, TDateTime cierre,
                            TDateTime anterior) {
    core::MemTable t(QStringLiteral("T_InformeNota8"));
    QStringList montos;
    for (const char* sufijo : {"1", "0"})
        for (const char* m : {"Valor_Corriente_", "Valor_NoCorriente_", "Total_Inversion_", "Deterioro_",
                              "Total_Neto_", "Valor_Razonable_"})
            montos << QString::fromLatin1(m) + QString::fromLatin1(sufijo);
    addFields(t, {QStringLiteral("Detalle")}, montos);
    for (const auto& [fecha, sufijo] :
         {std::pair{cierre, QStringLiteral("1")}, std::pair{anterior, QStringLiteral("0")}}) {
        core::Params params{{QStringLiteral(":Fecha"), core::ToIsoText(fecha)}};
        const QString sql =
            QStringLiteral(
                "SELECT b.Descripcion AS Detalle, '', '', '', '', SUM(a.VALOR_PTE_ACT_CORR),"
                " SUM(a.VALOR_PTE_ACT_NOCORR), SUM(c.Deterioro_MC), SUM(c.Valor_Pte_MC_Mdo)"
                " FROM YQ_SUP_3717 a JOIN YQ_FIN_CARTERAS b ON b.COD_CARTERA = a.CARTERA"
                " AND b.COD_EMPRESA = a.EMPRESA") +
            kMercadoDeLaNota + QStringLiteral(" WHERE a.NOTA = '7' AND a.FECHA_CIERRE = :Fecha") +
            listas.condition(QStringLiteral("a"), params) + QStringLiteral(" GROUP BY b.Descripcion");
        const core::MemTable filas = selectLineas(sql, params);
        for (int r : filas.rows()) {
            const double corr = filas.at(r, 5).asFloat(), noCorr = filas.at(r, 6).asFloat();
            const double deterioro = filas.at(r, 7).asFloat();
            t.append();
            t.setValue(QStringLiteral("Detalle"), filas.at(r, 0).asString());
            for (const auto& [campo, valor] : {std::pair{"Valor_Corriente_", corr},
                                               {"Valor_NoCorriente_", noCorr},
                                               {"Total_Inversion_", corr + noCorr},
                                               {"Deterioro_", -deterioro},
                                               {"Total_Neto_", corr + noCorr - deterioro},
                                               {"Valor_Razonable_", filas.at(r, 8).asFloat()}})
                t.setValue(QString::fromLatin1(campo) + sufijo, valor);
            for (const QString& m : montos)
                if (t.field(m).isNull())
                    t.setValue(m, 0.0);
            t.post();
        }
    }
    return t;
}

core::MemTable nota7Detalle(const mutual_runs::ConsolidatedLists& listas, TDateTime cierre) {
    core::MemTable t(QStringLiteral("T_InformeNota8Det"));
    const QStringList lado = {QStringLiteral("Tasa_Anual"),    QStringLiteral("Dias_Vcto"),
                              QStringLiteral("Capital"),       QStringLiteral("Reajuste"),
                              QStringLiteral("Variacion_TC"),  QStringLiteral("Intereses"),
                              QStringLiteral("Valor_Contable")};
    QStringList corr, noCorr;
    detalleFields(t, lado, corr, noCorr);
    addFields(t, {},
              {QStringLiteral("Total_Inversiones_Corr"), QStringLiteral("Deterioro_Corr"),
               QStringLiteral("Valor_Razonable_Corr"), QStringLiteral("Total_Inversiones_NoCorr"),
               QStringLiteral("Deterioro_NoCorr"), QStringLiteral("Valor_Razonable_NoCorr")});

    // Each selected line: Tipo, Cartera, Detalle, Moneda, side, then the sums in the order of 'sumas'.
    const QString sumas = QStringLiteral(
        "SUM(a.TASA * a.VALOR_PTE_TOTAL), SUM(%1 * a.VALOR_PTE_ACT_%2), SUM(a.CAPITAL_RESIDUAL_%2),"
        " SUM(a.REAJUSTE_%2), SUM(a.VARIACION_TC_%2), SUM(a.INTERES_DEVENGADO_%2), SUM(a.VALOR_PTE_ACT_%2),"
        " SUM(a.VALOR_PTE_TOTAL), SUM(c.Valor_Pte_MC_Cpa), SUM(c.Deterioro_MC), SUM(c.Valor_Pte_MC_Mdo)");
    const auto financieras = [&](bool corriente) {
        core::Params params{{QStringLiteral(":Fecha"), core::ToIsoText(cierre)}};
        const QString sql =
            QStringLiteral("SELECT 'IF', a.CARTERA, b.NOM_INSTRUMENTO, a.MONEDA, '%1', ")
                .arg(corriente ? QStringLiteral("C") : QStringLiteral("N")) +
            sumas.arg(
                corriente ? QStringLiteral("a.PLAZO_AL_VCTO") : QStringLiteral("a.PLAZO_AL_VCTO_NOCORR"),
                corriente ? QStringLiteral("CORR") : QStringLiteral("NOCORR")) +
            QStringLiteral(" FROM YQ_SUP_3717 a JOIN YQ_FIN_INSTRUM b ON b.COD_INSTRUMENTO = a.INSTRUMENTO") +
            // A row is on the side that carries its values: a current row maturing at the closing has
            // no days left, but only a non-current row has days on the non-current side.
            kMercadoDeLaNota +
            QStringLiteral(" WHERE a.NOTA = '7' AND a.FECHA_CIERRE = :Fecha AND a.PLAZO_AL_VCTO_NOCORR ") +
            (corriente ? QStringLiteral("<= 0") : QStringLiteral("> 0")) +
            listas.condition(QStringLiteral("a"), params) +
            QStringLiteral(" GROUP BY a.FECHA_CIERRE, a.CARTERA, b.NOM_INSTRUMENTO, a.MONEDA");
        return selectLineas(sql, params);
    };
    core::Params params = fechaParams(cierre);
    const QString vencidas =
        vencidasSql(true, QStringLiteral(
                              "SUM(b.TASA_MERCADO * a.MONTO_MC_MOVIMIENTO), 0, SUM(a.AMORTIZACION_UM), 0, 0,"
                              " SUM(a.INTERESES_UM), SUM(a.MONTO_UM_MOVIMIENTO), SUM(a.MONTO_MC_MOVIMIENTO),"
                              " SUM(d.Valor_Pte_MC_Cpa), SUM(d.Deterioro_MC), SUM(d.Valor_Pte_MC_Mdo)")) +
        listas.condition(QStringLiteral("a"), params) + kVencidasGrupo;

    for (const core::MemTable& filas :
         {financieras(true), financieras(false), selectLineas(vencidas, params)}) {
        for (int r : filas.rows()) {
            const QString tipo = filas.at(r, 0).asString(), cartera = filas.at(r, 1).asString();
            const bool corriente = filas.at(r, 4).asString() != QLatin1String("N");
            const auto v = [&](int i) { return filas.at(r, 5 + i).asFloat(); };
            const double valorContableTotal = v(7);
            t.append();
            t.setValue(QStringLiteral("Clave"), clave(tipo, cartera, cierre));
            t.setValue(QStringLiteral("Tipo"), tipo);
            t.field(QStringLiteral("Fecha_Cierre")).setAsDate(cierre);
            t.setValue(QStringLiteral("Cartera"), cartera);
            t.setValue(QStringLiteral("Detalle"), filas.at(r, 2).asString());
            t.setValue(QStringLiteral("Moneda_Corr"), filas.at(r, 3).asString().left(15));
            t.setValue(QStringLiteral("Moneda_NoCorr"), filas.at(r, 3).asString().left(15));
            const QStringList& usado = corriente ? corr : noCorr;
            const QStringList& otro = corriente ? noCorr : corr;
            const bool conValor = v(6) != 0 && valorContableTotal != 0;
            t.setValue(usado[0], promedio(v(0), valorContableTotal, conValor));
            t.setValue(usado[1], promedio(v(1), v(6), conValor));
            for (int i = 2; i <= 5; ++i)
                t.setValue(usado[i], v(i));
            t.setValue(usado[6], v(8) - v(9));
            for (const QString& f : otro)
                t.setValue(f, 0.0);
            const QString s = corriente ? QStringLiteral("_Corr") : QStringLiteral("_NoCorr");
            const QString n = corriente ? QStringLiteral("_NoCorr") : QStringLiteral("_Corr");
            t.setValue(QStringLiteral("Total_Inversiones") + s, v(8));
            t.setValue(QStringLiteral("Deterioro") + s, v(9));
            t.setValue(QStringLiteral("Valor_Razonable") + s, v(10));
            for (const char* f : {"Total_Inversiones", "Deterioro", "Valor_Razonable"})
                t.setValue(QString::fromLatin1(f) + n, 0.0);
            t.post();
        }
    }
    return t;
}

core::MemTable nota8Detalle(const mutual_runs::ConsolidatedLists& listas, TDateTime cierre,
                            TDateTime anterior) {
    core::MemTable t(QStringLiteral("T_InformeNota9Det"));
    const QStringList lado = {QStringLiteral("Tasa_Anual"),      QStringLiteral("Dias_Vcto"),
                              QStringLiteral("Capital"),         QStringLiteral("Reajuste"),
                              QStringLiteral("Variacion_TC"),    QStringLiteral("Intereses"),
                              QStringLiteral("Valor_Razonable"), QStringLiteral("Costo_Amortizado")};
    QStringList corr, noCorr;
    detalleFields(t, lado, corr, noCorr);

    // Each line: Tipo, Cartera, Detalle, Moneda, blank, then the eight current and eight
    // non-current sums in the order of 'lado'.
    core::Params params{{QStringLiteral(":Fecha"), core::ToIsoText(cierre)}};
    const QString financieras =
        QStringLiteral(
            "SELECT 'IF', a.CARTERA, b.NOM_INSTRUMENTO, a.MONEDA, '',"
            " SUM(a.TASA * a.VALOR_PTE_ACT_CORR), SUM(a.PLAZO_AL_VCTO * a.VALOR_PTE_ACT_CORR),"
            " SUM(a.CAPITAL_RESIDUAL_CORR), SUM(a.REAJUSTE_CORR), SUM(a.VARIACION_TC_CORR),"
            " SUM(a.INTERES_DEVENGADO_CORR), SUM(a.VALOR_PTE_ACT_CORR), SUM(c.Valor_Pte_MC_Mdo - "
            "c.Deterioro_MC),"
            " SUM(a.TASA * a.VALOR_PTE_ACT_NOCORR), SUM(a.PLAZO_AL_VCTO * a.VALOR_PTE_ACT_NOCORR),"
            " SUM(a.CAPITAL_RESIDUAL_NOCORR), SUM(a.REAJUSTE_NOCORR), SUM(a.VARIACION_TC_NOCORR),"
            " SUM(a.INTERES_DEVENGADO_NOCORR), SUM(a.VALOR_PTE_ACT_NOCORR), 0"
            " FROM YQ_SUP_3717 a JOIN YQ_FIN_INSTRUM b ON b.COD_INSTRUMENTO = a.INSTRUMENTO"
            " JOIN YQ_RES_MERCADO c ON c.Empresa = a.EMPRESA AND c.Transaccion = a.TRANSACCION"
            " AND c.Folio_Interno = a.FOLIO_INTERNO AND c.Item_Omd = a.ITEM_OMD AND c.Fecha_Cierre = "
            "a.FECHA_CIERRE"
            " AND c.Cartera = a.CARTERA"
            " WHERE a.NOTA = '8' AND a.FECHA_CIERRE = :Fecha") +
        listas.condition(QStringLiteral("a"), params) +
        QStringLiteral(" GROUP BY a.FECHA_CIERRE, a.CARTERA, b.NOM_INSTRUMENTO, a.INSTRUMENTO, a.MONEDA");
    const core::MemTable if_ = selectLineas(financieras, params);

    core::Params pv = fechaParams(cierre);
    const QString vencidas =
        vencidasSql(true, QStringLiteral(
                              "SUM(b.TASA_MERCADO * a.MONTO_MC_MOVIMIENTO), 0, SUM(a.AMORTIZACION_UM), 0, 0,"
                              " SUM(a.INTERESES_UM), SUM(a.MONTO_UM_MOVIMIENTO),"
                              " SUM(d.Valor_Pte_MC_Mdo - d.Deterioro_MC), 0, 0, 0, 0, 0, 0, 0, 0")) +
        listas.condition(QStringLiteral("a"), pv) + kVencidasGrupo;
    const core::MemTable iv = selectLineas(vencidas, pv);

    // An equity holding's exchange variation is that of the period: its difference less the one
    // at the previous closing, the whole difference when it was not held then.
    core::Params pr{{QStringLiteral(":Fecha"), core::ToIsoText(cierre)},
                    {QStringLiteral(":Anterior"), core::ToIsoText(anterior)}};
    const QString x = QStringLiteral("(COALESCE(a.Dif_Tipo_Cambio, 0) - COALESCE(b.Dif_Tipo_Cambio, 0))");
    const QString variacion = x + QStringLiteral(" - COALESCE(a.Corr_Mon, 0)");
    const QString acciones =
        QStringLiteral(
            "SELECT 'V', a.Cartera, c.NOM_INSTRUMENTO, a.Moneda_Precio_Mdo, '',"
            " 0, 0, SUM(COALESCE(a.Total_Final, 0) - (%1)), 0, SUM(%1), 0,"
            " SUM(COALESCE(a.Precio_Mdo, 0) + COALESCE(a.Valor_Mercado, 0) + COALESCE(a.Dif_Precio, 0)), 0,"
            " 0, 0, 0, 0, 0, 0, 0, 0"
            " FROM YQ_RES_VALORIZA_RV a"
            " LEFT JOIN YQ_RES_VALORIZA_RV b ON b.Fecha_Cierre = :Anterior AND b.Instrumento = a.Instrumento"
            " AND b.Cartera = a.Cartera AND b.Empresa = a.Empresa AND b.Nemotecnico = a.Nemotecnico"
            " JOIN YQ_FIN_INSTRUM c ON c.COD_INSTRUMENTO = a.Instrumento"
            " WHERE a.Fecha_Cierre = :Fecha")
            .arg(variacion) +
        listas.condition(QStringLiteral("a"), pr) +
        QStringLiteral(
            " GROUP BY a.Fecha_Cierre, a.Cartera, c.NOM_INSTRUMENTO, a.Instrumento, a.Moneda_Precio_Mdo");
    const core::MemTable v = selectLineas(acciones, pr);

    for (const core::MemTable* filas : {&if_, &iv, &v}) {
        for (int r : filas->rows()) {
            const QString tipo = filas->at(r, 0).asString(), cartera = filas->at(r, 1).asString();
            const auto c = [&](int i) { return filas->at(r, 5 + i).asFloat(); };
            const auto n = [&](int i) { return filas->at(r, 13 + i).asFloat(); };
            t.append();
            t.setValue(QStringLiteral("Clave"), clave(tipo, cartera, cierre));
            t.setValue(QStringLiteral("Tipo"), tipo);
            t.field(QStringLiteral("Fecha_Cierre")).setAsDate(cierre);
            t.setValue(QStringLiteral("Cartera"), cartera);
            t.setValue(QStringLiteral("Detalle"), filas->at(r, 2).asString());
            t.setValue(QStringLiteral("Moneda_Corr"), filas->at(r, 3).asString().left(15));
            t.setValue(QStringLiteral("Moneda_NoCorr"), filas->at(r, 3).asString().left(15));
            t.setValue(corr[0], promedio(c(0), c(6)));
            t.setValue(corr[1], promedio(c(1), c(6)));
            for (int i = 2; i <= 5; ++i)
                t.setValue(corr[i], c(i));
            // An equity line's fair value is its final total; its market sum only weighs the rate.
            t.setValue(corr[6], tipo == QLatin1String("V") ? c(2) + c(4) : c(6));
            t.setValue(corr[7], c(7));
            t.setValue(noCorr[0], promedio(n(0), n(6)));
            t.setValue(noCorr[1], promedio(n(1), n(6)));
            for (int i = 2; i <= 7; ++i)
                t.setValue(noCorr[i], n(i));
            t.post();
        }
    }
    return t;
}

reports::Report nota7ResumenReport(const core::MemTable& lineas, TDateTime cierre, TDateTime anterior) {
    reports::Report r = landscape(QStringLiteral("INFORME NOTA 7 ACTIVOS A COSTO AMORTIZADO"),
                                  QStringLiteral("ACTIVOS FINANCIEROS A COSTO AMORTIZADO "));
    QStringList sumas;
    for (int i = 1; i < lineas.fieldCount(); ++i)
        sumas << QStringLiteral("SUM(%1) / 1000.0 AS %1").arg(lineas.fieldName(i));
    r.setRows(local(lineas, lineas.name(),
                    QStringLiteral("SELECT Detalle, ") + sumas.join(QStringLiteral(", ")) +
                        QStringLiteral(" FROM ") + lineas.name() +
                        QStringLiteral(" GROUP BY Detalle ORDER BY Detalle")));
    r.subtitles = {fechaTexto(cierre) + QStringLiteral(" / ") + fechaTexto(anterior)};
    r.addColumn(QStringLiteral("Detalle"), QStringLiteral("Detalle"), 20);
    const struct {
        const char* sufijo;
        QString fecha;
    } fechas[] = {{"1", fechaTexto(cierre)}, {"0", fechaTexto(anterior)}};
    for (const auto& f : fechas) {
        const QString s = QString::fromLatin1(f.sufijo);
        const std::pair<const char*, const char*> columnas[] = {{"Valor_Corriente_", "Corriente\n M$"},
                                                                {"Valor_NoCorriente_", "No Corriente M$"},
                                                                {"Total_Inversion_", "Total Inversion M$"},
                                                                {"Deterioro_", "Deterioro\n M$"},
                                                                {"Total_Neto_", "Total\nM$"},
                                                                {"Valor_Razonable_", "Valor Razonable M$"}};
        for (const auto& [campo, etiqueta] : columnas)
            r.addColumn(QString::fromLatin1(campo) + s,
                        f.fecha + QStringLiteral("\n") + QString::fromUtf8(etiqueta), 9, ColumnFormat::Number)
                .setTotal();
    }
    r.totalLabel = QStringLiteral("Total");
    return r;
}

reports::Report nota7DetalleReport(const core::MemTable& lineas) {
    reports::Report r = landscape(QStringLiteral("INFORME NOTA 7 DETALLE ACTIVOS A COSTO AMORTIZADO"),
                                  QStringLiteral("DETALLE ACTIVOS FINANCIEROS A COSTO AMORTIZADO"));
    QStringList sumas;
    for (int i = 0; i < lineas.fieldCount(); ++i)
        if (lineas.fieldType(i) == core::FieldType::Float)
            sumas << QStringLiteral("SUM(%1) AS %1").arg(lineas.fieldName(i));
    core::MemTable filas = local(
        lineas, lineas.name(),
        QStringLiteral("SELECT Clave, Tipo, Fecha_Cierre, Cartera, Detalle, Moneda_Corr, Moneda_NoCorr, ") +
            sumas.join(QStringLiteral(", ")) + QStringLiteral(" FROM ") + lineas.name() +
            QStringLiteral(" GROUP BY Clave, Tipo, Fecha_Cierre, Cartera, Detalle, Moneda_Corr, Moneda_NoCorr"
                           " ORDER BY Tipo, Cartera, Fecha_Cierre DESC, Detalle"),
        {}, {{QStringLiteral("Fecha_Cierre"), core::FieldType::Date}});
    paginasPorClave(r, filas);
    r.addColumn(QStringLiteral("Detalle"), QStringLiteral("Detalle"), 14);
    const auto bloque = [&r](const QString& s, const QString& cabeza) {
        r.addColumn(QStringLiteral("Moneda") + s, cabeza + QStringLiteral("\nMon"), 4);
        r.addColumn(QStringLiteral("Tasa_Anual") + s, QStringLiteral("Tasa Anual\nPeriodo"), 5,
                    ColumnFormat::Number, 2);
        r.addColumn(QStringLiteral("Dias_Vcto") + s, QStringLiteral("Dias Promedio\nVencimiento"), 5,
                    ColumnFormat::Number);
        const std::pair<const char*, const char*> montos[] = {{"Capital", "Capital\nM$"},
                                                              {"Reajuste", "Reajuste \nM$"},
                                                              {"Variacion_TC", "Variacion\nTC M$"},
                                                              {"Intereses", "Intereses\nDevengados M$"},
                                                              {"Total_Inversiones", "Total\nInversiones M$"},
                                                              {"Deterioro", "Deterioro \nM$"},
                                                              {"Valor_Contable", "Valor\nContable M$"},
                                                              {"Valor_Razonable", "Valor\nRazonable M$"}};
        for (const auto& [campo, etiqueta] : montos)
            r.addColumn(QString::fromLatin1(campo) + s, QString::fromUtf8(etiqueta), 7, ColumnFormat::Number)
                .setTotal();
    };
    bloque(QStringLiteral("_Corr"), QStringLiteral("Activos Corrientes"));
    bloque(QStringLiteral("_NoCorr"), QStringLiteral("Activos No Corrientes"));
    r.totalLabel = QStringLiteral("Total");
    return r;
}

reports::Report nota8ResumenReport(const core::MemTable& lineas, TDateTime cierre, TDateTime anterior) {
    reports::Report r = landscape(QStringLiteral("INFORME NOTA 8 ACTIVOS A VALOR RAZONABLE"),
                                  QStringLiteral("ACTIVOS FINANCIEROS A VALOR RAZONABLE "));
    r.subtitles = {fechaTexto(cierre) + QStringLiteral(" / ") + fechaTexto(anterior)};
    // Each portfolio's line is labelled with the portfolio.
    r.setRows(local(
        lineas, lineas.name(),
        QStringLiteral("SELECT Cartera AS Detalle, SUM(Valor_Razonable_Corr) / 1000.0 AS Valor_Corriente_1,"
                       " SUM(Costo_Amortizado_Corr) / 1000.0 AS Costo_Amortizado_1,"
                       " SUM(Valor_Razonable_NoCorr) / 1000.0 AS Valor_Corriente_0,"
                       " SUM(Costo_Amortizado_NoCorr) / 1000.0 AS Costo_Amortizado_0 FROM ") +
            lineas.name() + QStringLiteral(" WHERE Fecha_Cierre = :Fecha GROUP BY Cartera ORDER BY Cartera"),
        {{QStringLiteral(":Fecha"), core::ToIsoText(cierre)}}));
    r.addColumn(QStringLiteral("Detalle"), QStringLiteral("Detalle"), 20);
    r.addColumn(QStringLiteral("Valor_Corriente_1"), fechaTexto(cierre) + QStringLiteral("\nM$"), 10,
                ColumnFormat::Number)
        .setTotal();
    r.addColumn(QStringLiteral("Costo_Amortizado_1"),
                fechaTexto(cierre) + QStringLiteral("\nCosto Amortizado 1"), 10, ColumnFormat::Number)
        .setTotal();
    r.addColumn(QStringLiteral("Valor_Corriente_0"), fechaTexto(anterior) + QStringLiteral("\nM$"), 10,
                ColumnFormat::Number)
        .setTotal();
    r.addColumn(QStringLiteral("Costo_Amortizado_0"),
                fechaTexto(anterior) + QStringLiteral("\nCosto Amortizado 0"), 10, ColumnFormat::Number)
        .setTotal();
    r.totalLabel = QStringLiteral("Total");
    return r;
}

reports::Report nota8DetalleReport(const core::MemTable& lineas, TDateTime cierre) {
    reports::Report r = landscape(QStringLiteral("INFORME NOTA 8 DETALLE ACTIVOS A VALOR RAZONABLE"),
                                  QStringLiteral("DETALLE ACTIVOS FINANCIEROS A VALOR RAZONABLE"));
    QStringList sumas = {QStringLiteral("Tasa_Anual_Corr + Tasa_Anual_NoCorr AS Tasa_Anual_Corr"),
                         QStringLiteral("Dias_Vcto_Corr + Dias_Vcto_NoCorr AS Dias_Vcto_Corr")};
    const char* montos[] = {"Capital",   "Reajuste",        "Variacion_TC",
                            "Intereses", "Valor_Razonable", "Costo_Amortizado"};
    for (const char* m : montos)
        sumas << QStringLiteral("(%1_Corr + %1_NoCorr) / 1000.0 AS %1_Corr").arg(QString::fromLatin1(m));
    core::MemTable filas = local(
        lineas, lineas.name(),
        QStringLiteral("SELECT Clave, Tipo, Fecha_Cierre, Cartera, Detalle, Moneda_Corr, ") +
            sumas.join(QStringLiteral(", ")) + QStringLiteral(" FROM ") + lineas.name() +
            QStringLiteral(" WHERE Fecha_Cierre = :Fecha ORDER BY Tipo, Cartera, Fecha_Cierre DESC, Detalle"),
        {{QStringLiteral(":Fecha"), core::ToIsoText(cierre)}},
        {{QStringLiteral("Fecha_Cierre"), core::FieldType::Date}});
    paginasPorClave(r, filas);
    r.addColumn(QStringLiteral("Detalle"), QStringLiteral("Activos Corrientes\nDetalle"), 14);
    r.addColumn(QStringLiteral("Moneda_Corr"), QStringLiteral("Moneda"), 5);
    r.addColumn(QStringLiteral("Tasa_Anual_Corr"), QStringLiteral("Tasa Anual\nPeriodo"), 6,
                ColumnFormat::Number, 2);
    r.addColumn(QStringLiteral("Dias_Vcto_Corr"), QStringLiteral("Dias Promedio\nVencimiento"), 6,
                ColumnFormat::Number);
    const char* etiquetas[] = {"Capital M$",       "Reajuste M$",
                               "Variacion TC M$",  "Intereses\nDevengados M$",
                               "Valor\nRazonable", "Costo\nAmortizado M$"};
    for (int i = 0; i < 6; ++i)
        r.addColumn(QString::fromLatin1(montos[i]) + QStringLiteral("_Corr"),
                    QString::fromLatin1(etiquetas[i]), 8, ColumnFormat::Number)
            .setTotal();
    r.totalLabel = QStringLiteral("Total");
    return r;
}

void exportNota3717(const QString& nota, const mutual_runs::ConsolidatedLists& listas, TDateTime cierre,
                    const QString& titulo) {
    core::Params params{{QStringLiteral(":Nota"), nota}, {QStringLiteral(":Fecha"), core::ToIsoText(cierre)}};
    const QString sql =
        QStringLiteral("SELECT * FROM YQ_SUP_3717 a WHERE a.NOTA = :Nota AND a.FECHA_CIERRE = :Fecha") +
        listas.condition(QStringLiteral("a"), params);
    reports::ExportQuery qry =
        reports::OpenExportQuery(sql, params, {{QStringLiteral("FECHA_CIERRE"), core::FieldType::Date}});
    RPreview().Genera_Excel_Qry(qry, titulo);
}

}  // namespace mutuals_suseso
